/*
 * Hands the chooser's name, title and size to the shared window base, then blackens the
 * background.
 */
#include "colour_chooser_window.h"

namespace velisto {

TForm2::TForm2(SharedState &state, Dialogs &dialogs, WindowRegistry &windows)
    : ProtocolWindow(state, dialogs, windows, QStringLiteral("Form2"), QStringLiteral("Chakrenfarbe auswählen"), QSize(906, 332))
{
    setBackgroundColour(Qt::black);
}

} // namespace velisto
