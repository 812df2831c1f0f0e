/*
 * Builds the black editor window with its one explanation box; the text itself is loaded and saved
 * through TForm1.
 */
#include "question_set_editor_window.h"

#include <QPlainTextEdit>

namespace velisto {

TForm3::TForm3(SharedState &state, Dialogs &dialogs, WindowRegistry &windows)
    : ProtocolWindow(state, dialogs, windows, QStringLiteral("Form3"), QStringLiteral("Fragenset wählen/abändern"), QSize(788, 584))
{
    Memo8 = addDarkTextBox("Memo8", QRect(0, 36, 790, 70), Qt::white);
    setBackgroundColour(Qt::black);
}

} // namespace velisto
