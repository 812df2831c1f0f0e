/*
 * Turns a parsed backup or restore request into one archive call and one German line about its
 * outcome. The password is read first, so an empty password file ends the job before any archive
 * work begins. A velisto::Error from either step goes to `failed` and makes the result false.
 */
#include "archive_job.h"

#include "backup/data_root_backup.h"
#include "backup/data_root_restore.h"
#include "base/error.h"
#include "files/file_reading.h"

#include <QDir>

using namespace velisto;

namespace {

constexpr qint64 kPasswordFileMax = 64 * 1024;

// The password file's first line, without its line end; the file's bytes
// read are wiped.
SecretBytes passwordFrom(const QString &path)
{
    QByteArray content = readRegularFile(path, kPasswordFileMax);
    const qsizetype end = content.indexOf('\n');
    QByteArray line = content.left(end < 0 ? content.size() : end);
    wipeBytes(content);
    // A file with Windows line ends leaves a carriage return here: "abc\r\n" is cut to "abc\r" and
    // then to "abc".
    if (line.endsWith('\r'))
        line.chop(1);
    // An empty password counts as no password further down, so an empty first line must not pass
    // as one.
    if (line.isEmpty())
        throw Error(QStringLiteral("Die Passwortdatei %1 ist leer: ihre erste Zeile ist das Passwort.").arg(path));
    return SecretBytes(std::move(line));
}

} // namespace

bool runArchiveJob(const RenderOptions &options, const std::function<void(const QString &)> &told,
                   const std::function<void(const QString &)> &failed)
{
    try {
        const SecretBytes password = options.passwordFile ? passwordFrom(*options.passwordFile) : SecretBytes();
        // main() comes here for Backup and Restore alone, so whatever is not a backup is handled
        // as a restore.
        if (options.request == RenderOptions::Request::Backup) {
            const ArchiveSummary summary = backUpDataRoot(options.dataRoot, options.archivePath, password);
            told(
                QStringLiteral("Gesichert: %1 aus %2 in %3%4.")
                    .arg(summaryText(summary), QDir::toNativeSeparators(options.dataRoot), options.archivePath,
                         password.isEmpty() ? QStringLiteral(" (ohne Passwort)") : QStringLiteral(" (verschlüsselt)")));
        } else {
            const ArchiveSummary summary = restoreDataRoot(options.archivePath, options.restoreFolder, password);
            told(QStringLiteral("Wiederhergestellt und geprüft: %1 in %2.")
                     .arg(summaryText(summary), options.restoreFolder));
        }
        return true;
    } catch (const Error &error) {
        failed(error.message());
        return false;
    }
}
