/*
 * Saves the settings through Speichern and takes a returned path as the sign that a damaged file
 * was copied, which the user is then told; an empty path ends it silently.
 */
#include "framework/settings_saving.h"

#include "files/settings_file.h"
#include "framework/dialogs.h"

#include <QDir>

namespace velisto {

void saveSettings(QWidget *owner, Dialogs &dialogs, SharedState &state)
{
    const QString copy = Speichern(state);
    if (copy.isEmpty())
        return;
    // Both paths go into one arg() call, so a "%2" inside the first path is not taken for a
    // placeholder.
    dialogs.information(owner, QStringLiteral("Die Einstellungsdatei %1 war beschädigt. Ihr bisheriger Inhalt ist "
                                              "jetzt in %2 aufbewahrt; gespeichert sind die Werte, die bis zur "
                                              "beschädigten Zeile gelesen wurden, und die Änderungen seither.")
                                   .arg(QDir::toNativeSeparators(settingsFilePath(state.AppDir)),
                                        QDir::toNativeSeparators(copy)));
}

} // namespace velisto
