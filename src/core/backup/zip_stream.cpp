#include "backup/zip_stream.h"

#include "base/error.h"

#include <archive.h>
#include <archive_entry.h>
#include <clocale>
#include <exception>
#include <vector>

namespace velisto {
namespace {

constexpr int kBlockSize = 64 * 1024;

// What libarchive says, or what a callback threw: an exception thrown there
// is kept and thrown again once libarchive has returned, so that none
// crosses its C frames.
struct Callbacks {
    std::exception_ptr thrown;

    [[noreturn]] void fail(archive *handle, const QString &what)
    {
        if (thrown)
            std::rethrow_exception(std::exchange(thrown, nullptr));
        const char *said = archive_error_string(handle);
        throw Error(QStringLiteral("%1 (%2).")
                        .arg(what, said ? QString::fromLocal8Bit(said) : QStringLiteral("unbekannter Fehler")));
    }
};

// libarchive converts names between UTF-8 and the locale's characters; a
// cron job runs in the C locale, where no "ü" can be converted. The names
// are UTF-8 on every side (Qt 6 names files so), so the thread that works
// on an archive reads and writes them as UTF-8 for as long as it does.
class Utf8Names {
public:
    Utf8Names()
    {
        const locale_t base = ::duplocale(LC_GLOBAL_LOCALE);
        m_utf8 = base ? ::newlocale(LC_CTYPE_MASK, "C.UTF-8", base) : nullptr;
        if (m_utf8)
            m_before = ::uselocale(m_utf8);
        else if (base)
            ::freelocale(base);
    }
    Utf8Names(const Utf8Names &) = delete;
    Utf8Names &operator=(const Utf8Names &) = delete;
    ~Utf8Names()
    {
        if (m_utf8) {
            ::uselocale(m_before);
            ::freelocale(m_utf8);
        }
    }

private:
    locale_t m_utf8 = nullptr;
    locale_t m_before = nullptr;
};

} // namespace

struct ZipWriter::State : Callbacks {
    Utf8Names names;
    ByteSink sink;
    archive *handle = archive_write_new();
    archive_entry *entry = archive_entry_new();
    bool finished = false;
    bool discarding = false; // an archive given up: its last bytes go nowhere

    ~State()
    {
        archive_entry_free(entry);
        // Closing ends the entry begun, whose compressor libarchive would
        // otherwise not free.
        if (!finished) {
            discarding = true;
            archive_write_close(handle);
        }
        archive_write_free(handle);
    }

    static la_ssize_t write(archive *, void *client, const void *data, size_t size)
    {
        auto *state = static_cast<State *>(client);
        if (state->discarding)
            return la_ssize_t(size);
        try {
            state->sink(static_cast<const char *>(data), qint64(size));
            return la_ssize_t(size);
        } catch (...) {
            state->thrown = std::current_exception();
            return -1;
        }
    }
};

ZipWriter::ZipWriter(ByteSink sink) : m_state(std::make_unique<State>())
{
    m_state->sink = std::move(sink);
    archive *handle = m_state->handle;
    // Deflate at its fastest level: the pictures are mostly BMPs, which it
    // still shrinks well, at several times the speed of the default level.
    if (archive_write_set_format_zip(handle) != ARCHIVE_OK
        || archive_write_set_options(handle, "zip:compression=deflate,zip:compression-level=1,zip:hdrcharset=UTF-8")
               != ARCHIVE_OK
        || archive_write_set_bytes_per_block(handle, kBlockSize) != ARCHIVE_OK
        || archive_write_set_bytes_in_last_block(handle, 1) != ARCHIVE_OK
        || archive_write_open2(handle, m_state.get(), nullptr, &State::write, nullptr, nullptr) != ARCHIVE_OK)
        fail();
}

ZipWriter::~ZipWriter() = default;

void ZipWriter::fail() { m_state->fail(m_state->handle, QStringLiteral("Das Archiv kann nicht geschrieben werden")); }

void ZipWriter::beginFile(const QByteArray &name, qint64 size, qint64 modified)
{
    archive_entry *entry = m_state->entry;
    archive_entry_clear(entry);
    archive_entry_set_pathname_utf8(entry, name.constData());
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, 0644);
    archive_entry_set_size(entry, size);
    archive_entry_set_mtime(entry, modified, 0);
    if (archive_write_header(m_state->handle, entry) != ARCHIVE_OK)
        fail();
}

void ZipWriter::write(const char *data, qint64 size)
{
    if (size > 0 && archive_write_data(m_state->handle, data, size_t(size)) != la_ssize_t(size))
        fail();
}

void ZipWriter::finish()
{
    if (archive_write_close(m_state->handle) != ARCHIVE_OK)
        fail();
    m_state->finished = true;
}

struct ZipReader::State : Callbacks {
    Utf8Names names;
    ByteSource source;
    QIODevice *file = nullptr;
    archive *handle = archive_read_new();
    std::vector<char> block = std::vector<char>(kBlockSize);

    ~State() { archive_read_free(handle); }

    static la_int64_t seek(archive *, void *client, la_int64_t offset, int whence)
    {
        QIODevice &file = *static_cast<State *>(client)->file;
        const qint64 base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.pos() : file.size();
        return file.seek(base + offset) ? file.pos() : ARCHIVE_FATAL;
    }

    static la_ssize_t read(archive *, void *client, const void **buffer)
    {
        auto *state = static_cast<State *>(client);
        try {
            *buffer = state->block.data();
            return la_ssize_t(state->source(state->block.data(), kBlockSize));
        } catch (...) {
            state->thrown = std::current_exception();
            return -1;
        }
    }
};

ZipReader::ZipReader(ByteSource source) : m_state(std::make_unique<State>())
{
    m_state->source = std::move(source);
    archive *handle = m_state->handle;
    if (archive_read_support_format_zip_streamable(handle) != ARCHIVE_OK
        || archive_read_open(handle, m_state.get(), nullptr, &State::read, nullptr) != ARCHIVE_OK)
        fail();
}

ZipReader::ZipReader(QIODevice &file) : m_state(std::make_unique<State>())
{
    m_state->file = &file;
    m_state->source = [&file](char *data, qint64 size) {
        const qint64 read = file.read(data, size);
        if (read < 0)
            throw Error(QStringLiteral("Die Sicherung kann nicht gelesen werden: %1").arg(file.errorString()));
        return read;
    };
    archive *handle = m_state->handle;
    if (archive_read_support_format_zip_seekable(handle) != ARCHIVE_OK
        || archive_read_set_read_callback(handle, &State::read) != ARCHIVE_OK
        || archive_read_set_seek_callback(handle, &State::seek) != ARCHIVE_OK
        || archive_read_set_callback_data(handle, m_state.get()) != ARCHIVE_OK
        || archive_read_open1(handle) != ARCHIVE_OK)
        fail();
}

ZipReader::~ZipReader() = default;

void ZipReader::fail()
{
    m_state->fail(m_state->handle, QStringLiteral("Die Sicherung ist beschädigt oder kein ZIP-Archiv"));
}

std::optional<ZipEntry> ZipReader::next()
{
    archive_entry *entry = nullptr;
    const int result = archive_read_next_header(m_state->handle, &entry);
    if (result == ARCHIVE_EOF)
        return std::nullopt;
    if (result != ARCHIVE_OK)
        fail();
    ZipEntry read;
    const char *name = archive_entry_pathname_utf8(entry);
    read.name = name ? QByteArray(name) : QByteArray();
    read.modified = archive_entry_mtime(entry);
    switch (archive_entry_filetype(entry)) {
    case AE_IFREG: read.kind = ZipEntry::Kind::File; break;
    case AE_IFDIR: read.kind = ZipEntry::Kind::Folder; break;
    case AE_IFLNK: read.kind = ZipEntry::Kind::Link; break;
    default: read.kind = ZipEntry::Kind::Special; break;
    }
    // A hard link names another entry's file: a link all the same.
    if (archive_entry_hardlink(entry))
        read.kind = ZipEntry::Kind::Link;
    return read;
}

qint64 ZipReader::read(char *data, qint64 size)
{
    const la_ssize_t read = archive_read_data(m_state->handle, data, size_t(size));
    if (read < 0)
        fail();
    return qint64(read);
}

} // namespace velisto
