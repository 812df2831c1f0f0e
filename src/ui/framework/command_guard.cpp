/*
 * Runs a window's command with a callback set for lock waits, and turns a caught exception into an
 * error box and the result false.
 */
#include "framework/command_guard.h"

#include "base/error.h"
#include "files/folder_lock.h"
#include "framework/dialogs.h"
#include "framework/lock_wait_note.h"

#include <QString>
#include <new>

namespace velisto {

bool runCommand(QWidget *owner, Dialogs &dialogs, const std::function<void()> &command)
{
    // A save that waits for another program's save shows a note instead of
    // freezing the window.
    LockWaitNote note(owner);
    // Declared after the note, so it ends first and its callback never refers to a destroyed note.
    const LockWaitingScope waiting([&note](const QString &folder) { return note.keepWaiting(folder); });
    try {
        command();
        return true;
    } catch (const Error &error) {
        dialogs.error(owner, error.message());
    } catch (const std::bad_alloc &) {
        // Caught ahead of std::exception, its base class, which would otherwise take it with the
        // general message.
        dialogs.error(owner, QStringLiteral("Der Arbeitsspeicher reicht für diesen Schritt nicht aus."));
    } catch (const std::exception &error) {
        dialogs.error(owner, QStringLiteral("Unerwarteter Fehler: %1").arg(QString::fromLocal8Bit(error.what())));
    }
    return false;
}

} // namespace velisto
