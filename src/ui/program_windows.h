#pragma once
// Creates the program's windows at start-up, in the program's order
// (TForm1, TForm3, TForm4, TForm5, TForm6, TForm7, TForm2, TFormHilfe), and
// keeps them until the program ends. Only the main window is shown. This is
// the one place that lists the windows: a new window is one creation line.
#include "window_registry.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace velisto {

struct SharedState;
class Dialogs;

class ProgramWindows {
public:
    ProgramWindows(SharedState &state, Dialogs &dialogs);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    WindowRegistry &registry() { return m_registry; }

private:
    // Creates a window and keeps it; a protocol window also joins the
    // registry's list, which activation hand-over walks.
    template <typename Window>
    Window *create(SharedState &state, Dialogs &dialogs);

    WindowRegistry m_registry;
    std::vector<std::unique_ptr<QWidget>> m_windows; // in creation order
};

} // namespace velisto
