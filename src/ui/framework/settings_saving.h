#pragma once
// Saving the settings file from a window: after a damaged file was kept in
// a copy, an information box says once where its old content now is.
class QWidget;

namespace velisto {

class Dialogs;
struct SharedState;

// Speichern, then the information box when a copy was made. Throws Error.
void saveSettings(QWidget *owner, Dialogs &dialogs, SharedState &state);

} // namespace velisto
