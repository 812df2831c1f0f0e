#pragma once
// Creates the program's nine windows at start-up, in this order: TForm1,
// TForm3, TForm4, TForm5, TForm6, TForm7, TForm2, TFormHilfe, CropWindow;
// and keeps them until the program ends. Only the main window is shown. This
// is the one place that lists the windows: a new window is one creation line
// (add, for a window in a library of its own, as the history window).
#include "framework/activation_returning_dialogs.h"
#include "framework/window_registry.h"

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

namespace velisto {

struct SharedState;
class Dialogs;

class ProgramWindows {
public:
    // dataRoot: the folder with data/, AuraEval/ and Fotos/ that every window
    // works in (the state's AppDir), set before the first window is made.
    // The windows ask their dialogs through `dialogs`.
    ProgramWindows(SharedState &state, Dialogs &dialogs, const QString &dataRoot);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    // Shows what the start has to tell (the state's Notices) in one
    // information box over the main window, once; nothing when it is empty.
    void showStartupNotices(SharedState &state);

    WindowRegistry &registry() { return m_registry; }
    // The dialogs every window is handed: they hand the activation back.
    Dialogs &dialogs() { return m_dialogs; }

    // Creates a window of the program, keeps it and puts it on the
    // registry's list.
    template <typename Window>
    Window &add(SharedState &state)
    {
        auto window = std::make_unique<Window>(state, m_dialogs, m_registry);
        Window &created = *window;
        m_registry.created.push_back(&created);
        m_windows.push_back(std::move(window));
        return created;
    }

private:
    WindowRegistry m_registry;
    ActivationReturningDialogs m_dialogs;
    std::vector<std::unique_ptr<QWidget>> m_windows; // in creation order
};

} // namespace velisto
