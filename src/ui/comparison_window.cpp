/*
 * Hands the comparison's name, title and size to the shared window base, then blackens the
 * background.
 */
#include "comparison_window.h"

namespace velisto {

TForm7::TForm7(SharedState &state, Dialogs &dialogs, WindowRegistry &windows)
    : ProtocolWindow(state, dialogs, windows, QStringLiteral("Form7"), QStringLiteral("2 Datensätze vergleichen"), QSize(878, 489))
{
    setBackgroundColour(Qt::black);
}

} // namespace velisto
