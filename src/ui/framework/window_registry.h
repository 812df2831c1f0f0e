#pragma once
// The program's windows, each created once at start-up. One registry is
// handed to every window, so each reaches the others through it, and only
// through their named methods, never through their controls.
#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

namespace velisto {

class ProgramWindow;
class ProtocolWindow;
class TForm1;
class TFormHilfe;

struct WindowRegistry {
    TForm1 *Form1 = nullptr;         // main window
    TFormHilfe *FormHilfe = nullptr; // help window
    // Every window opened from the main window, in creation order. Filled
    // in one place only, where the windows are created (program_windows.cpp).
    std::vector<ProtocolWindow *> protocolWindows;
    // Opens the window of a client's history (every visit of the person in
    // the folder). The history window lives in a library of its own, which
    // sets this when it is added (addHistoryWindow); empty without it.
    std::function<void(const QString &folder, const QString &personName)> showClientHistory;

    // The one window of the given class among the protocol windows, found
    // by type: a window needs no member here to be reached.
    template <typename Window>
    Window &window() const
    {
        for (ProtocolWindow *candidate : protocolWindows)
            if (auto *found = qobject_cast<Window *>(candidate))
                return *found;
        qFatal("WindowRegistry: window %s was not created", Window::staticMetaObject.className());
    }

    // The visible protocol window that the user is working in while the
    // main window is blocked, or nullptr.
    ProgramWindow *windowInUse() const;
};

} // namespace velisto
