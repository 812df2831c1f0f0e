#pragma once
// Creates the program's eight windows at start-up, in the program's order
// (TForm1, TForm3, TForm4, TForm5, TForm6, TForm7, TForm2, TFormHilfe), and
// keeps them until the program ends. Only the main window is shown.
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
    WindowRegistry m_registry;
    std::vector<std::unique_ptr<QWidget>> m_windows; // in creation order
};

} // namespace velisto
