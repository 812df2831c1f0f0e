#pragma once
// The program's default error handler: every window command runs inside
// runCommand, which shows an error's German message in an error box and
// ends the command there. No exception ever reaches the Qt event loop. A
// save inside that waits for another program's lock shows a note with
// "Abbrechen" instead of freezing (framework/lock_wait_note).
#include <functional>

class QWidget;

namespace velisto {

class Dialogs;

// Runs the command; returns false when it stopped with an error.
bool runCommand(QWidget *owner, Dialogs &dialogs, const std::function<void()> &command);

} // namespace velisto
