/*
 * Builds the photo window as a ProtocolWindow of 834 x 489 on a mid-grey background.
 */
#include "photo_window.h"

namespace velisto {

TForm5::TForm5(SharedState &state, Dialogs &dialogs, WindowRegistry &windows)
    : ProtocolWindow(state, dialogs, windows, QStringLiteral("Form5"), QStringLiteral("Form5"), QSize(834, 489))
{
    setBackgroundColour(QColor(128, 128, 128));
}

} // namespace velisto
