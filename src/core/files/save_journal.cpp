/*
 * Writes, reads and checks the journal that lets an interrupted save be undone or finished. The
 * entries lie in the file's content, while its state lies only in the prefix of its name, so
 * committing is a single rename. Creating a SaveJournal checks the entries and puts them on disk;
 * the caller then changes its files, calls commit() and at last remove(). readJournal takes the
 * same content apart in the order journalContent wrote it and holds it to the same isEntryValid,
 * so both sides must change together.
 */
#include "files/save_journal.h"

#include "base/error.h"
#include "files/file_errors.h"
#include "files/save_file.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace velisto {
namespace {

const QByteArray kUncommittedPrefix = ".velisto-journal-";
const QByteArray kCommittedPrefix = ".velisto-erledigt-";
// readJournal compares this line byte for byte, so after any change to it a journal left by a
// crash counts as untrusted.
const QByteArray kHeader = "Velisto-Fotografie Speicherjournal 2\n";
// Proves that the content was written to its end; a journal with the header but without this is
// read as Incomplete.
const QByteArray kTrailer = "Ende\n";
const QByteArray kReplaced = "ersetzt";
const QByteArray kRenamed = "umbenannt";
// The largest journal kMostJournalEntries entries of the longest names make.
constexpr qint64 kLargestJournal = qint64(kMostJournalEntries) * 640 + 1024;

QByteArray joined(const QByteArray &folder, const QByteArray &name) { return folder + '/' + name; }

// Device 5, inode 77 and size 300 become "5", "77" and "300", each ended by a NUL, in the order
// FieldReader::proof takes them back.
void appendProof(QByteArray &content, const FileProof &proof)
{
    content += QByteArray::number(proof.device) + '\0' + QByteArray::number(proof.inode) + '\0'
               + QByteArray::number(proof.size) + '\0';
}

bool isEntryValid(const JournalEntry &entry)
{
    if (!isJournalFileName(entry.target))
        return false;
    if (entry.kind == JournalEntry::Kind::Rename)
        return isJournalFileName(entry.aside) && entry.aside != entry.target;
    // An empty aside stands for a file that had no old version, which is valid only for a replaced
    // file.
    return entry.aside.isEmpty() || isOldVersionName(entry.aside, entry.target);
}

// Reads the fields of a journal's body, each ended by a NUL, the one byte a
// file name cannot hold.
class FieldReader {
public:
    explicit FieldReader(const QByteArray &body) : m_body(body) {}
    bool atEnd() const { return m_at >= m_body.size(); }
    // Returns the bytes up to the next NUL and moves past it. An empty field is a value, not a
    // failure; only a missing NUL gives nothing, and then the position stays where it was.
    std::optional<QByteArray> field()
    {
        const qsizetype end = m_body.indexOf('\0', m_at);
        if (end < 0)
            return std::nullopt;
        const QByteArray value = m_body.mid(m_at, end - m_at);
        m_at = end + 1;
        return value;
    }
    // A number as QByteArray::number writes it: digits only, no leading zero.
    std::optional<quint64> number()
    {
        const std::optional<QByteArray> text = field();
        // The largest quint64 has 20 digits. A longer text is refused here, a 20-digit one that is
        // still too large by `ok` below; "0" passes, "07" does not.
        if (!text || text->isEmpty() || text->size() > 20 || (text->size() > 1 && text->startsWith('0')))
            return std::nullopt;
        for (const char c : *text)
            if (c < '0' || c > '9')
                return std::nullopt;
        bool ok = false;
        const quint64 value = text->toULongLong(&ok);
        return ok ? std::optional<quint64>(value) : std::nullopt;
    }
    std::optional<FileProof> proof()
    {
        const std::optional<quint64> device = number();
        const std::optional<quint64> inode = number();
        const std::optional<quint64> size = number();
        // A size beyond qint64 would turn negative in the cast below.
        if (!device || !inode || !size || *size > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return FileProof{*device, *inode, qint64(*size)};
    }
    // Three empty fields: no proof, for a file that had no old version.
    bool noProof() { return field() == QByteArray() && field() == QByteArray() && field() == QByteArray(); }

private:
    const QByteArray &m_body;
    qsizetype m_at = 0;
};

// One entry, or nothing when its fields do not make one; false when the
// body cannot be read on.
bool readEntry(FieldReader &reader, std::optional<JournalEntry> *entry)
{
    const std::optional<QByteArray> kind = reader.field();
    JournalEntry read;
    // A missing kind field equals neither word and so ends in the last branch, which returns
    // false.
    if (kind == kReplaced) {
        const std::optional<QByteArray> target = reader.field();
        const std::optional<FileProof> written = reader.proof();
        const std::optional<QByteArray> aside = reader.field();
        if (!target || !written || !aside)
            return false;
        read = {JournalEntry::Kind::Replace, *target, *written, *aside, {}};
        // The three empty fields must be consumed here, or the next entry would be read from the
        // wrong place.
        if (aside->isEmpty()) {
            if (!reader.noProof())
                return false;
        } else if (const std::optional<FileProof> kept = reader.proof()) {
            read.kept = *kept;
        } else {
            return false;
        }
    } else if (kind == kRenamed) {
        const std::optional<QByteArray> from = reader.field();
        const std::optional<QByteArray> to = reader.field();
        const std::optional<FileProof> kept = reader.proof();
        if (!from || !to || !kept)
            return false;
        // The old name comes first in the file but is kept as `aside`, the new one as `target`;
        // `written` stays empty, as a rename writes no new file.
        read = {JournalEntry::Kind::Rename, *to, {}, *from, *kept};
    } else {
        return false;
    }
    // All fields of the entry are consumed by now, so a broken rule costs only this entry and the
    // reader stands at the next one.
    if (isEntryValid(read))
        *entry = read;
    return true;
}

} // namespace

std::optional<FileProof> regularFileProof(const QByteArray &path)
{
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return FileProof{quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size)};
}

bool isJournalFileName(const QByteArray &name)
{
    if (name.isEmpty() || name.size() > 255 || name.contains('/') || name.contains('\0'))
        return false;
    // "a.PNG" passes, while ".png" alone does not, as something must stand before the suffix. A
    // name ending in the kept-aside suffix is refused too, so an old version can never be a target
    // itself.
    const QByteArray lower = name.toLower();
    for (const char *suffix : {".bmp", ".dat", ".png", ".jpg", ".jpeg", ".pdf", ".txt"})
        if (lower.endsWith(suffix) && lower.size() > qsizetype(qstrlen(suffix)))
            return true;
    return false; // also "." and "..", which end in none of them
}

bool isOldVersionName(const QByteArray &aside, const QByteArray &target)
{
    const QByteArray base = target + QFile::encodeName(keptAsideSuffix());
    if (aside == base)
        return true;
    if (!aside.startsWith(base + '-'))
        return false;
    const QByteArray number = aside.mid(base.size() + 1);
    // Nine digits at most keep toInt within range. For "a.png", "a.png.vorher-2" passes, but "-1",
    // "-02" and a bare "-" do not.
    if (number.isEmpty() || number.size() > 9 || number.startsWith('0'))
        return false;
    for (const char c : number)
        if (c < '0' || c > '9')
            return false;
    return number.toInt() >= 2;
}

QByteArray journalContent(const QList<JournalEntry> &entries)
{
    QByteArray content = kHeader;
    for (const JournalEntry &entry : entries) {
        if (entry.kind == JournalEntry::Kind::Rename) {
            content += kRenamed + '\0' + entry.aside + '\0' + entry.target + '\0';
            appendProof(content, entry.kept);
            continue;
        }
        content += kReplaced + '\0' + entry.target + '\0';
        appendProof(content, entry.written);
        content += entry.aside + '\0';
        // The empty fields keep every replaced file at nine fields, whether it had an old version
        // or not; `kept` is not looked at here.
        if (entry.aside.isEmpty())
            content += QByteArray(3, '\0');
        else
            appendProof(content, entry.kept);
    }
    return content + kTrailer;
}

SaveJournal::SaveJournal(const QString &folder, const QList<JournalEntry> &entries)
    : m_folder(QFile::encodeName(folder))
{
    // The save checked every name; a journal that recovery would not trust
    // is never written.
    bool valid = !entries.isEmpty() && entries.size() <= kMostJournalEntries;
    for (const JournalEntry &entry : entries)
        valid = valid && isEntryValid(entry);
    if (!valid)
        throw Error(QStringLiteral("Die Dateien in %1 können nicht gemeinsam gespeichert werden: "
                                   "ihre Namen sind keine Namen von Bildern, Datendateien, Notizen oder Seiten.")
                        .arg(folder));
    const QByteArray content = journalContent(entries);
    int descriptor = -1;
    // O_EXCL fails with EEXIST when the name is taken, even by a link, so another journal is never
    // overwritten; a new random name is tried then, and any other error ends the save.
    while (descriptor < 0) {
        m_name = kUncommittedPrefix + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        descriptor = ::open(joined(m_folder, m_name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            0644);
        if (descriptor < 0 && errno != EEXIST)
            throw Error(fileErrorMessage(QFile::decodeName(joined(m_folder, m_name)), errno));
    }
    int failure = writeAll(descriptor, content.constData(), content.size());
    if (failure == 0 && ::fsync(descriptor) != 0)
        failure = errno;
    ::close(descriptor);
    // No SaveJournal exists after the throw, so remove() cannot be called and the partial file
    // must go here.
    if (failure != 0) {
        ::unlink(joined(m_folder, m_name).constData());
        throw Error(fileErrorMessage(QFile::decodeName(joined(m_folder, m_name)), failure));
    }
    // Flushing the file alone does not ensure that its name in the folder survives a crash.
    flushFolder(m_folder);
}

void SaveJournal::commit()
{
    const QByteArray committed = kCommittedPrefix + m_name.mid(kUncommittedPrefix.size());
    // When the rename fails, m_name still holds the uncommitted name, so remove() finds the
    // journal.
    if (::rename(joined(m_folder, m_name).constData(), joined(m_folder, committed).constData()) != 0)
        throw Error(fileErrorMessage(QFile::decodeName(joined(m_folder, m_name)), errno));
    m_name = committed;
    // The new name should reach the disk before the caller deletes old versions; otherwise a crash
    // could bring back an uncommitted journal whose old versions are gone.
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
    // A journal that recovery set aside begins with another prefix, so it gives nothing here and
    // is not acted on again.
    if (name.startsWith(kCommittedPrefix))
        return JournalState::Committed;
    return std::nullopt;
}

JournalReading readJournal(const QByteArray &path)
{
    JournalReading untrusted;
    // A FIFO or a device under a journal's name must not block or be read.
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return untrusted;
    struct stat info {};
    QByteArray content;
    // The check is made on the open descriptor, so it concerns the very file that is read, and the
    // size limit bounds the memory taken below.
    const bool readable = ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kLargestJournal;
    if (readable) {
        content.resize(qsizetype(info.st_size));
        qsizetype done = 0;
        while (done < content.size()) {
            const ssize_t got = ::read(descriptor, content.data() + done, size_t(content.size() - done));
            if (got <= 0)
                break;
            done += got;
        }
        content.truncate(done);
    }
    ::close(descriptor);
    if (!readable)
        return untrusted;

    // Cut short while it was written: the save had changed nothing yet.
    const bool cutShort = content.startsWith(kHeader) ? !content.endsWith(kTrailer) : kHeader.startsWith(content);
    // An empty file or one holding only the first part of the header also counts as cut short;
    // content that departs from the header goes on to the next check.
    if (cutShort)
        return {JournalReading::Verdict::Incomplete, {}};
    if (!content.startsWith(kHeader) || content.size() < kHeader.size() + kTrailer.size())
        return untrusted;
    const QByteArray body = content.mid(kHeader.size(), content.size() - kHeader.size() - kTrailer.size());
    FieldReader reader(body);
    JournalReading reading{JournalReading::Verdict::Trusted, {}};
    while (!reader.atEnd()) {
        std::optional<JournalEntry> entry;
        // Where the next entry begins is unknown now, so reading stops, but the valid entries
        // found so far are handed on.
        if (!readEntry(reader, &entry))
            return {JournalReading::Verdict::Untrusted, reading.entries};
        if (entry)
            reading.entries.append(*entry);
        else
            reading.verdict = JournalReading::Verdict::Untrusted;
        // Unlike the other untrusted cases this one returns no entries at all: the constructor
        // refuses such a list, so 20001 valid entries cannot come from it.
        if (reading.entries.size() > kMostJournalEntries)
            return untrusted;
    }
    if (reading.entries.isEmpty())
        reading.verdict = JournalReading::Verdict::Untrusted;
    return reading;
}

bool renameWithoutReplacing(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // These two mean that the file system or the kernel lacks this kind of rename; any other
    // error, such as EEXIST for a taken name, is final.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // link() also fails when the new name exists, so nothing is replaced. A crash between the two
    // calls leaves one file under both names, which recovery recognizes by the equal proofs.
    return ::link(from.constData(), to.constData()) == 0 && ::unlink(from.constData()) == 0;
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
