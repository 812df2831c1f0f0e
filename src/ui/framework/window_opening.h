#pragma once
// How a command opens one of the windows TForm2..TForm7: set FreshOpen, load
// the window's help text into the help window with its caption (the help
// window stays hidden), then show the window over the window in use.
#include <QString>
#include <cstdint>

namespace velisto {

struct SharedState;
struct WindowRegistry;
class ProgramWindow;

void openWindow(SharedState &state, WindowRegistry &windows, ProgramWindow &target, std::uint8_t helpNumber,
                const QString &helpCaption);

} // namespace velisto
