#pragma once
// ZIP archives written and read as streams through libarchive, the one unit
// that includes it: nothing of an archive is held in memory beyond a block,
// so a data root of gigabytes is backed up and restored in a few megabytes.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace velisto {

// Takes the archive's bytes as they are made; throws Error when it cannot.
using ByteSink = std::function<void(const char *data, qint64 size)>;
// Fills up to `size` bytes of the archive; returns how many, 0 at its end;
// throws Error when it cannot.
using ByteSource = std::function<qint64(char *data, qint64 size)>;

// Writes regular files into a ZIP archive (deflated, with ZIP64 where a
// file needs it), one after another.
class ZipWriter {
public:
    explicit ZipWriter(ByteSink sink);
    ~ZipWriter();
    ZipWriter(const ZipWriter &) = delete;
    ZipWriter &operator=(const ZipWriter &) = delete;

    // Starts the file `name` (its path inside the archive, UTF-8) of `size` bytes, last modified at `modified` (seconds
    // since 1970); its bytes follow through write().
    void beginFile(const QByteArray &name, qint64 size, qint64 modified);
    void write(const char *data, qint64 size);
    // Writes the archive's directory at its end.
    void finish();

private:
    [[noreturn]] void fail();
    struct State;
    std::unique_ptr<State> m_state;
};

struct ZipEntry {
    enum class Kind { File, Folder, Link, Special };
    QByteArray name; // as stored, UTF-8
    Kind kind = Kind::File;
    qint64 modified = 0; // seconds since 1970
};

// Reads a ZIP archive entry by entry.
class ZipReader {
public:
    // From the start, without seeking: what a sealed archive gives. Only
    // the local headers are read, which cannot say whether an entry is a
    // link: such an entry is read as the file it names in its content.
    explicit ZipReader(ByteSource source);
    // Through the archive's directory at its end, as other programs read
    // it: every entry's kind, size and CRC as listed there.
    explicit ZipReader(QIODevice &file);
    ~ZipReader();
    ZipReader(const ZipReader &) = delete;
    ZipReader &operator=(const ZipReader &) = delete;

    // The next entry, or nothing at the archive's end. Throws Error when the
    // archive is damaged.
    std::optional<ZipEntry> next();
    // Up to `size` bytes of the current entry; 0 at its end. Throws Error
    // when the entry is damaged (its CRC does not match).
    qint64 read(char *data, qint64 size);

private:
    [[noreturn]] void fail();
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace velisto
