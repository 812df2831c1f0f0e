/*
 * Gives the shared protocol window its name, title, 878 by 489 client area and grey background.
 */
#include "evaluation_window.h"

namespace velisto {

TForm6::TForm6(SharedState &state, Dialogs &dialogs, WindowRegistry &windows)
    : ProtocolWindow(state, dialogs, windows, QStringLiteral("Form6"), QStringLiteral("Velisto-Foto und Auswertung"), QSize(878, 489))
{
    setBackgroundColour(QColor(192, 192, 192));
}

} // namespace velisto
