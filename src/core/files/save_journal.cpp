/*
 * Writes, renames and reads back the record of a multi-file save. The constructor frames the
 * entries with a header and a trailer and flushes them before it returns. The state lives in the
 * file name alone: commit swaps the prefix and leaves the content as it is, journalState reads the
 * prefix, and readJournal accepts only a complete frame. m_name follows each rename, so remove
 * deletes the journal under either name.
 */
#include "files/save_journal.h"

#include "base/error.h"
#include "files/file_errors.h"
#include "files/save_file.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace velisto {
namespace {

const QByteArray kUncommittedPrefix = ".velisto-journal-";
const QByteArray kCommittedPrefix = ".velisto-erledigt-";
const QByteArray kHeader = "Velisto-Fotografie Speicherjournal 1\n";
const QByteArray kTrailer = "Ende\n";

QByteArray joined(const QByteArray &folder, const QByteArray &name) { return folder + '/' + name; }

// Names are separated by NUL, the one byte a file name cannot hold.
QByteArray journalContent(const QList<JournalEntry> &entries)
{
    QByteArray content = kHeader;
    // An entry without an old version still gets both NULs: "a.bmp" with an empty aside becomes
    // "a.bmp", NUL, NUL.
    for (const JournalEntry &entry : entries)
        content += entry.target + '\0' + entry.aside + '\0';
    return content + kTrailer;
}

} // namespace

SaveJournal::SaveJournal(const QString &folder, const QList<JournalEntry> &entries)
    : m_folder(QFile::encodeName(folder))
{
    const QByteArray content = journalContent(entries);
    int descriptor = -1;
    while (descriptor < 0) {
        m_name = kUncommittedPrefix + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // O_EXCL refuses a name that is already taken, so another journal is never overwritten;
        // the loop then draws a new number.
        descriptor = ::open(joined(m_folder, m_name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (descriptor < 0 && errno != EEXIST)
            throw Error(fileErrorMessage(QFile::decodeName(joined(m_folder, m_name)), errno));
    }
    int failure = writeAll(descriptor, content.constData(), content.size());
    if (failure == 0 && ::fsync(descriptor) != 0)
        failure = errno;
    ::close(descriptor);
    if (failure != 0) {
        ::unlink(joined(m_folder, m_name).constData());
        throw Error(fileErrorMessage(QFile::decodeName(joined(m_folder, m_name)), failure));
    }
    flushFolder(m_folder);
}

void SaveJournal::commit()
{
    // Keeps the random part: ".velisto-journal-k3f" becomes ".velisto-erledigt-k3f".
    const QByteArray committed = kCommittedPrefix + m_name.mid(kUncommittedPrefix.size());
    if (::rename(joined(m_folder, m_name).constData(), joined(m_folder, committed).constData()) != 0)
        throw Error(fileErrorMessage(QFile::decodeName(joined(m_folder, m_name)), errno));
    // Changed only after the rename succeeded, so remove() still finds the journal when commit
    // throws.
    m_name = committed;
    // The new name is flushed before the caller deletes old versions; otherwise a power cut could
    // bring back the uncommitted name with some of them gone, and a rollback would mix old and new
    // files.
    flushFolder(m_folder);
}

void SaveJournal::remove()
{
    ::unlink(joined(m_folder, m_name).constData());
    flushFolder(m_folder);
}

std::optional<JournalState> journalState(const QByteArray &name)
{
    if (name.startsWith(kUncommittedPrefix))
        return JournalState::Uncommitted;
    if (name.startsWith(kCommittedPrefix))
        return JournalState::Committed;
    return std::nullopt;
}

std::optional<QList<JournalEntry>> readJournal(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    // A journal holds a few file names; anything much larger is not one.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 1 << 20)
        return std::nullopt;
    const QByteArray content = file.readAll();
    // The trailer is written last, so a journal cut short fails here.
    if (!content.startsWith(kHeader) || !content.endsWith(kTrailer))
        return std::nullopt;
    // One entry "a.bmp" with an empty aside splits into "a.bmp", "" and "": two parts per entry
    // plus one, hence the odd count.
    const QList<QByteArray> names =
        content.mid(kHeader.size(), content.size() - kHeader.size() - kTrailer.size()).split('\0');
    // Each entry ends with a NUL, so the split leaves one empty part at the end.
    if (names.size() % 2 != 1 || !names.last().isEmpty())
        return std::nullopt;
    QList<JournalEntry> entries;
    for (qsizetype i = 0; i + 1 < names.size(); i += 2) {
        // Only the aside may be empty; one entry without a target rejects the whole journal.
        if (names[i].isEmpty())
            return std::nullopt;
        entries.append({names[i], names[i + 1]});
    }
    return entries;
}

void flushFolder(const QByteArray &folder)
{
    // Best effort: some file systems cannot flush a folder, and the files'
    // own data were flushed before they were renamed.
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace velisto
