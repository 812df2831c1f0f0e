/*
 * Builds the black questionnaire window around its explanation box, which is read-only for the
 * user while code can still set its text.
 */
#include "questionnaire_window.h"

#include <QPlainTextEdit>

namespace velisto {

TForm4::TForm4(SharedState &state, Dialogs &dialogs, WindowRegistry &windows)
    : ProtocolWindow(state, dialogs, windows, QStringLiteral("Form4"), QStringLiteral("Start mit Fragenkatalog"), QSize(801, 464))
{
    Memo3 = addDarkTextBox("Memo3", QRect(5, 30, 790, 70), QColor(192, 192, 192));
    Memo3->setReadOnly(true);
    Memo3->setTabChangesFocus(false);
    setBackgroundColour(Qt::black);
}

} // namespace velisto
