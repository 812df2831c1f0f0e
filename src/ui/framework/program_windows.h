#pragma once
// Creates the program's nine windows at start-up, in this order: TForm1,
// TForm3, TForm4, TForm5, TForm6, TForm7, TForm2, TFormHilfe, CropWindow;
// and keeps them until the program ends. Only the main window is shown. This
// is the one place that lists the windows: a new window is one creation line.
#include "framework/window_registry.h"

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

namespace velisto {

struct SharedState;
class Dialogs;
class ProtocolWindow;

class ProgramWindows {
public:
    // dataRoot: the folder with data/, AuraEval/ and Fotos/ that every window
    // works in (the state's AppDir), set before the first window is made.
    ProgramWindows(SharedState &state, Dialogs &dialogs, const QString &dataRoot);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    WindowRegistry &registry() { return m_registry; }
    // Keeps a protocol window made by a library built on this one (the
    // history window, which links Qt Charts) and puts it on the list.
    void adopt(std::unique_ptr<ProtocolWindow> window);

private:
    // Creates a window and keeps it; a protocol window also joins the
    // registry's list, which activation hand-over walks.
    template <typename Window>
    Window *create(SharedState &state, Dialogs &dialogs);

    WindowRegistry m_registry;
    std::vector<std::unique_ptr<QWidget>> m_windows; // in creation order
};

} // namespace velisto
