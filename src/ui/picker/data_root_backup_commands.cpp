/*
 * Leads the user through a backup or a restore of the data root, one dialog after another, and
 * runs the actual work through runWithProgress. The choices of file, password and folder come
 * before the job, so cancelling one of them ends the command with nothing backed up or restored. A
 * job the user cancels ends with a notice; other errors leave the command as exceptions for its
 * caller.
 */
#include "picker/data_root_backup_commands.h"

#include "backup/data_root_backup.h"
#include "backup/data_root_restore.h"
#include "base/error.h"
#include "framework/dialogs.h"
#include "picker/archive_progress.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>

namespace velisto {
namespace {

const QString kArchiveFilter = QStringLiteral("ZIP-Archive (*.zip);;Alle Dateien (*)");

QString native(const QString &path) { return QDir::toNativeSeparators(path); }

// Runs the job; "Abbrechen" ends it with a notice instead of an error box.
// Returns whether it ran to its end.
bool ranToItsEnd(QWidget &owner, Dialogs &dialogs, const QString &label, const ArchiveJob &job, ArchiveSummary &summary)
{
    try {
        summary = runWithProgress(&owner, label, job);
        return true;
    } catch (const Error &error) {
        // runWithProgress carries only an error's text out of the worker, so a cancelled job is
        // recognised by its message; any other error goes on to the caller.
        if (error.message() != cancelledMessage())
            throw;
        dialogs.information(&owner, error.message());
        return false;
    }
}

} // namespace

// Keeps references to owner and dialogs, which must outlive this object; the data root's path is
// copied.
DataRootBackupCommands::DataRootBackupCommands(QWidget &owner, Dialogs &dialogs, const QString &dataRoot)
    : m_owner(owner), m_dialogs(dialogs), m_dataRoot(dataRoot)
{
}

// Cuts the last part off the absolute path and ends it with a slash, so that backUp can append a
// file name directly. A data root D:/praxis/daten, written without a closing slash, gives
// D:/praxis/.
QString DataRootBackupCommands::besideTheDataRoot() const
{
    return QFileInfo(m_dataRoot).absolutePath() + QLatin1Char('/');
}

void DataRootBackupCommands::backUp()
{
    // The ISO form, year first, has no characters that a file name forbids, and it makes backups
    // sort by day.
    const QString offered =
        besideTheDataRoot()
        + QStringLiteral("Velisto-Sicherung %1.zip").arg(QDate::currentDate().toString(Qt::ISODate));
    const QString archive = m_dialogs.saveFileName(&m_owner, QStringLiteral("Datenordner sichern"), offered,
                                                   kArchiveFilter, QStringLiteral("zip"));
    if (archive.isEmpty())
        return;
    std::optional<SecretBytes> password = m_dialogs.password(
        &m_owner, PasswordPurpose::NewBackup,
        QStringLiteral("Mit einem Passwort lassen sich weder die Daten noch die Dateinamen (die Namen der Klienten) "
                       "ohne dieses Passwort lesen. Es wird nirgends gespeichert: ohne das Passwort lässt sich die "
                       "Sicherung nie wiederherstellen.\n\nLeer gelassen, wird ohne Passwort gesichert."));
    // No value means the dialog was cancelled; an empty password is an answer and leads to the
    // question below.
    if (!password)
        return;
    if (password->isEmpty()
        && !m_dialogs.question(&m_owner, QStringLiteral("Ohne Passwort sichern? Dann kann jeder, der die Datei %1 "
                                                        "hat, alle Daten der Klienten lesen.")
                                             .arg(native(archive))))
        return;
    ArchiveSummary summary;
    // The lambda may hold archive and password by reference, since runWithProgress waits for the
    // worker before it returns or throws.
    if (!ranToItsEnd(
            m_owner, m_dialogs,
            QStringLiteral("Der Datenordner %1 wird gesichert und geprüft …").arg(native(m_dataRoot)),
            [&](const ArchiveProgress &progress) { return backUpDataRoot(m_dataRoot, archive, *password, progress); },
            summary))
        return;
    // Dividing by 1e6 gives decimal megabytes, shown with one decimal place and a German comma:
    // 12345678 bytes read 12,3.
    m_dialogs.information(&m_owner,
                          QStringLiteral("Die Sicherung ist fertig, jede Datei wurde nachgelesen und "
                                         "geprüft: %1 in %2 (%3, Archiv %4 MB).")
                              .arg(summaryText(summary), native(archive),
                                   password->isEmpty() ? QStringLiteral("ohne Passwort")
                                                       : QStringLiteral("mit Passwort verschlüsselt"),
                                   QLocale(QLocale::German).toString(double(summary.archiveBytes) / 1e6, 'f', 1)));
}

void DataRootBackupCommands::restore()
{
    const QString archive = m_dialogs.openFileName(&m_owner, QStringLiteral("Sicherung wiederherstellen"),
                                                   besideTheDataRoot(), kArchiveFilter);
    if (archive.isEmpty())
        return;
    SecretBytes password;
    // An archive that needs no password skips the dialog, and the empty password goes to
    // restoreDataRoot as it is.
    if (archiveNeedsPassword(archive)) {
        std::optional<SecretBytes> typed = m_dialogs.password(
            &m_owner, PasswordPurpose::OpenBackup,
            QStringLiteral("Die Sicherung %1 ist verschlüsselt. Bitte ihr Passwort eingeben.").arg(native(archive)));
        if (!typed)
            return;
        password = std::move(*typed);
    }
    const QString folder = m_dialogs.folderName(&m_owner,
                                                QStringLiteral("Neuer, leerer Ordner für die Wiederherstellung"),
                                                besideTheDataRoot());
    if (folder.isEmpty())
        return;
    // Comes before the job, so an error thrown here ends the command before the worker starts.
    checkRestoreFolder(folder);
    ArchiveSummary summary;
    if (!ranToItsEnd(
            m_owner, m_dialogs,
            QStringLiteral("Die Sicherung wird nach %1 wiederhergestellt und geprüft …").arg(native(folder)),
            [&](const ArchiveProgress &progress) { return restoreDataRoot(archive, folder, password, progress); },
            summary))
        return;
    // Answering no only skips the start; the restored folder stays where it is.
    if (!m_dialogs.question(&m_owner, QStringLiteral("Die Sicherung ist wiederhergestellt, jede Datei wurde geprüft: "
                                                     "%1 in %2.\n\nSoll das Programm jetzt mit diesem Datenordner "
                                                     "gestartet werden? Dieses Fenster bleibt dabei offen.")
                                          .arg(summaryText(summary), native(folder))))
        return;
    // The program's data root is the folder it starts in.
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), {}, folder))
        throw Error(QStringLiteral("Das Programm konnte im Ordner %1 nicht gestartet werden.").arg(native(folder)));
}

} // namespace velisto
