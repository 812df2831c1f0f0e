#pragma once
// The program's windows, each created once at start-up. One registry is
// handed to every window, so each reaches the others through it, and only
// through their named methods, never through their controls. It also keeps
// the windows in use, each over the window it was opened from, so that the
// activation always goes back to the right one.
#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

namespace velisto {

class HelpWindowRole;
class MainWindowRole;
class ProgramWindow;

struct WindowRegistry {
    MainWindowRole *Form1 = nullptr;     // main window
    HelpWindowRole *FormHilfe = nullptr; // help window
    // Every window, in creation order. Filled in one place only, where the
    // windows are created (ProgramWindows::add, src/program).
    std::vector<ProgramWindow *> created;
    // Opens the window of a client's history (every visit of the person in
    // the folder). The history window lives in a library of its own and
    // sets this when it is created; empty without it.
    std::function<void(const QString &folder, const QString &personName)> showClientHistory;

    // The one window of the given class, found by type: a window needs no
    // member here to be reached.
    template <typename Window>
    Window &window() const
    {
        for (ProgramWindow *candidate : created)
            if (auto *found = qobject_cast<Window *>(candidate))
                return *found;
        qFatal("WindowRegistry: window %s was not created", Window::staticMetaObject.className());
    }

    // The activation stack. Every window but the main window joins it when
    // it is shown, on top of the window it was opened from, and leaves it
    // when it is hidden, wherever it stands.
    void windowShown(ProgramWindow &window);
    void windowHidden(const ProgramWindow &window);
    // The window the user works in while the main window is blocked: the
    // top of the stack (the help window, where it is shown over the others),
    // or nullptr.
    ProgramWindow *windowInUse() const;
    // The windows in use, the first opened first.
    const std::vector<ProgramWindow *> &windowsInUse() const { return m_inUse; }
    // `leaving` closes: it leaves the stack, and the window it was opened
    // from (the new top) takes the activation back; with none left, the
    // main window takes input again.
    void handActivationBack(const ProgramWindow &leaving);

private:
    std::vector<ProgramWindow *> m_inUse;
};

} // namespace velisto
