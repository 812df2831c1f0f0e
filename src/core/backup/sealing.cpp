/*
 * Turns a byte stream into a password-sealed archive and back through libsodium, and offers the
 * wiped secrets and SHA-256 checksum around it. Writer and reader share one layout: both derive a
 * key from the password and the header's salt and limits, start the secretstream with it, and drop
 * the key once the stream state has taken over. The writer then gathers plain bytes into full
 * chunks, seals each and must be ended with finish(); the reader opens one chunk at a time and
 * hands it out in pieces. The stream state advances with each chunk, so chunks open only in the
 * order they were sealed.
 */
#include "backup/sealing.h"

#include "base/error.h"

#include <cstring>
#include <sodium.h>
#include <vector>

namespace velisto {
namespace {

constexpr char kMagic[] = "VELISTO-SICHER-1";
// The terminating zero of the literal is left out, which gives 16 bytes.
constexpr std::size_t kMagicSize = sizeof(kMagic) - 1;
// 16 bytes of magic, 16 of salt, 8 + 8 for the two limits and 24 of stream header: 72 in all.
constexpr std::size_t kHeaderSize = kMagicSize + crypto_pwhash_SALTBYTES + 8 + 8
                                    + crypto_secretstream_xchacha20poly1305_HEADERBYTES;
constexpr std::size_t kChunkSize = 64 * 1024;
// Sealing adds 17 bytes to a message, so a full chunk of 65536 bytes becomes 65553. Both State
// buffers and the reader's length check rest on this bound.
constexpr std::size_t kSealedChunkMax = kChunkSize + crypto_secretstream_xchacha20poly1305_ABYTES;
// Argon2id with 64 MiB and three passes: a guess costs a fraction of a
// second, and a backup stays below 100 MB of memory.
constexpr std::uint64_t kOpsLimit = 3;
constexpr std::uint64_t kMemLimit = 64ull * 1024 * 1024;
// What a reader accepts from a header: no file makes it take more memory or time.
constexpr std::uint64_t kMemLimitMax = 1024ull * 1024 * 1024;
constexpr std::uint64_t kOpsLimitMax = 16;

// Has to run before other libsodium calls, so the constructors that use the library call it first.
// Repeating it is harmless: sodium_init() returns 1 when it has already run, and only a negative
// result is a failure.
void initialiseSodium()
{
    if (sodium_init() < 0)
        throw Error(QStringLiteral("Die Verschlüsselung (libsodium) lässt sich nicht starten."));
}

// Lowest byte first, whatever the machine's own order: 65553 (0x10011) in 4 bytes gives 11 00 01
// 00. Bits beyond `bytes` are dropped.
void putLittleEndian(unsigned char *to, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        to[i] = static_cast<unsigned char>(value >> (8 * i));
}

// The inverse of putLittleEndian: starts at the highest byte and shifts it up as lower ones
// follow, so 34 12 gives 0x1234.
std::uint64_t littleEndian(const unsigned char *from, int bytes)
{
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | from[i];
    return value;
}

// The key from the password, wiped when it goes.
struct Key {
    unsigned char bytes[crypto_secretstream_xchacha20poly1305_KEYBYTES];
    Key(const SecretBytes &password, const unsigned char *salt, std::uint64_t ops, std::uint64_t mem)
    {
        // The same password, salt and limits give the same key, which is why the reader passes the
        // header's values here and not this unit's constants.
        if (crypto_pwhash(bytes, sizeof bytes, password.data(), static_cast<unsigned long long>(password.size()), salt,
                          ops, static_cast<std::size_t>(mem), crypto_pwhash_ALG_ARGON2ID13)
            != 0)
            throw Error(QStringLiteral("Für den Schlüssel aus dem Passwort fehlt der Arbeitsspeicher."));
    }
    Key(const Key &) = delete;
    Key &operator=(const Key &) = delete;
    ~Key() { sodium_memzero(bytes, sizeof bytes); }
};

QString damaged(const QString &what) { return QStringLiteral("Die Sicherung ist beschädigt: %1.").arg(what); }

} // namespace

SecretBytes::SecretBytes(QByteArray &&bytes) : m_bytes(std::move(bytes)) {}

SecretBytes::SecretBytes(SecretBytes &&other) noexcept : m_bytes(std::move(other.m_bytes)) {}

SecretBytes &SecretBytes::operator=(SecretBytes &&other) noexcept
{
    if (this != &other) {
        // The old secret is wiped before its buffer is let go. The check above keeps a self-move
        // from wiping the very bytes it should keep.
        wipe();
        m_bytes = std::move(other.m_bytes);
    }
    return *this;
}

SecretBytes::~SecretBytes() { wipe(); }

void SecretBytes::wipe() { wipeBytes(m_bytes); }

void wipeBytes(QByteArray &bytes)
{
    // Only bytes no other QByteArray shares are wiped: detaching first would
    // wipe a fresh copy and leave the shared one.
    if (!bytes.isEmpty() && !bytes.isDetached())
        bytes = QByteArray();
    else if (!bytes.isEmpty())
        sodium_memzero(bytes.data(), static_cast<std::size_t>(bytes.size()));
    bytes.clear();
}

void wipeText(QString &text)
{
    // A QChar takes two bytes, hence the factor. A text that shares its buffer is only let go,
    // since data() would detach it and the wipe would hit the new copy.
    if (!text.isEmpty() && text.isDetached())
        sodium_memzero(text.data(), static_cast<std::size_t>(text.size()) * sizeof(QChar));
    text.clear();
}

struct Checksum::State {
    crypto_hash_sha256_state sha;
};

Checksum::Checksum() : m_state(std::make_unique<State>())
{
    initialiseSodium();
    crypto_hash_sha256_init(&m_state->sha);
}

Checksum::~Checksum() = default;

void Checksum::add(const char *data, qint64 size)
{
    crypto_hash_sha256_update(&m_state->sha, reinterpret_cast<const unsigned char *>(data),
                              static_cast<unsigned long long>(size));
}

QByteArray Checksum::hex()
{
    unsigned char digest[crypto_hash_sha256_BYTES];
    // Finalising uses the hash state up, so hex() is called once, after the last add().
    crypto_hash_sha256_final(&m_state->sha, digest);
    return QByteArray(reinterpret_cast<const char *>(digest), sizeof digest).toHex();
}

// Peeking leaves the position alone, so a SealedReader can then read the header from the same
// place. A file shorter than the magic compares unequal.
bool startsSealed(QIODevice &file) { return file.peek(qint64(kMagicSize)) == QByteArray(kMagic, kMagicSize); }

struct SealedWriter::State {
    crypto_secretstream_xchacha20poly1305_state stream;
    std::vector<unsigned char> pending;
    // Room for the length and the largest sealed chunk, so that both go out in a single write.
    std::vector<unsigned char> sealed = std::vector<unsigned char>(4 + kSealedChunkMax);
    ~State() { sodium_memzero(&stream, sizeof stream); }
};

SealedWriter::SealedWriter(QIODevice &out, const SecretBytes &password) : m_out(out), m_state(std::make_unique<State>())
{
    initialiseSodium();
    unsigned char header[kHeaderSize];
    std::memcpy(header, kMagic, kMagicSize);
    // Offsets from here on count from the salt: operations at +16, memory at +24, stream header at
    // +32.
    unsigned char *salt = header + kMagicSize;
    randombytes_buf(salt, crypto_pwhash_SALTBYTES);
    putLittleEndian(salt + crypto_pwhash_SALTBYTES, kOpsLimit, 8);
    putLittleEndian(salt + crypto_pwhash_SALTBYTES + 8, kMemLimit, 8);
    const Key key(password, salt, kOpsLimit, kMemLimit);
    // Also fills in the stream header, the last 24 bytes of `header`, so it must come before the
    // header is written out.
    crypto_secretstream_xchacha20poly1305_init_push(&m_state->stream, salt + crypto_pwhash_SALTBYTES + 16, key.bytes);
    if (m_out.write(reinterpret_cast<const char *>(header), kHeaderSize) != qint64(kHeaderSize))
        throw Error(QStringLiteral("Die Sicherung kann nicht geschrieben werden."));
    m_state->pending.reserve(kChunkSize);
    writeChunk(nullptr, 0, 0); // proves the password when read
}

SealedWriter::~SealedWriter() = default;

void SealedWriter::write(const char *data, qint64 size)
{
    auto &pending = m_state->pending;
    while (size > 0) {
        // Never takes more than the chunk still has room for. 100000 bytes given to an empty
        // buffer write one chunk of 65536 and leave 34464 pending.
        const std::size_t taken = std::min<std::size_t>(kChunkSize - pending.size(), static_cast<std::size_t>(size));
        pending.insert(pending.end(), data, data + taken);
        data += taken;
        size -= qint64(taken);
        if (pending.size() == kChunkSize) {
            writeChunk(pending.data(), pending.size(), 0);
            pending.clear();
        }
    }
}

// Seals what is pending, even when that is nothing: after exactly 65536 bytes the final chunk is
// empty. The destructor does not do this, and a reader reports an archive without the final tag as
// ending too early.
void SealedWriter::finish()
{
    writeChunk(m_state->pending.data(), m_state->pending.size(), crypto_secretstream_xchacha20poly1305_TAG_FINAL);
    m_state->pending.clear();
}

void SealedWriter::writeChunk(const unsigned char *plain, std::size_t size, unsigned char tag)
{
    unsigned long long sealedSize = 0;
    unsigned char *out = m_state->sealed.data();
    // The ciphertext goes behind four bytes kept free for its length, which is known only after
    // sealing. Tag 0 marks an ordinary message.
    crypto_secretstream_xchacha20poly1305_push(&m_state->stream, out + 4, &sealedSize, plain, size, nullptr, 0, tag);
    putLittleEndian(out, sealedSize, 4);
    if (m_out.write(reinterpret_cast<const char *>(out), qint64(4 + sealedSize)) != qint64(4 + sealedSize))
        throw Error(QStringLiteral("Die Sicherung kann nicht geschrieben werden."));
}

struct SealedReader::State {
    crypto_secretstream_xchacha20poly1305_state stream;
    std::vector<unsigned char> sealed = std::vector<unsigned char>(kSealedChunkMax);
    std::vector<unsigned char> plain = std::vector<unsigned char>(kChunkSize);
    // plainRead up to plainSize is the part of `plain` not handed out yet; when they are equal,
    // the next chunk is due.
    std::size_t plainSize = 0;
    std::size_t plainRead = 0;
    bool ended = false;
    ~State() { sodium_memzero(&stream, sizeof stream); }
};

SealedReader::SealedReader(QIODevice &in, const SecretBytes &password) : m_in(in), m_state(std::make_unique<State>())
{
    initialiseSodium();
    unsigned char header[kHeaderSize];
    if (m_in.read(reinterpret_cast<char *>(header), kHeaderSize) != qint64(kHeaderSize)
        || std::memcmp(header, kMagic, kMagicSize) != 0)
        throw Error(QStringLiteral("Die Datei ist keine verschlüsselte Sicherung dieses Programms."));
    const unsigned char *salt = header + kMagicSize;
    const std::uint64_t ops = littleEndian(salt + crypto_pwhash_SALTBYTES, 8);
    const std::uint64_t mem = littleEndian(salt + crypto_pwhash_SALTBYTES + 8, 8);
    // Checked before the key is derived, because the derivation spends the memory and time that
    // the header asks for.
    if (ops < crypto_pwhash_OPSLIMIT_MIN || ops > kOpsLimitMax || mem < crypto_pwhash_MEMLIMIT_MIN
        || mem > kMemLimitMax)
        throw Error(damaged(QStringLiteral("ungültiger Kopf")));
    const Key key(password, salt, ops, mem);
    if (crypto_secretstream_xchacha20poly1305_init_pull(&m_state->stream, salt + crypto_pwhash_SALTBYTES + 16,
                                                        key.bytes)
        != 0)
        throw Error(damaged(QStringLiteral("ungültiger Kopf")));
    // The first, empty message opens only with the right key.
    try {
        // Leaves plainSize at 0, so the first read() goes straight on to the archive's own chunks.
        readChunk();
    } catch (const Error &) {
        throw Error(QStringLiteral("Das Passwort ist falsch: die Sicherung lässt sich damit nicht öffnen."));
    }
}

SealedReader::~SealedReader() = default;

bool SealedReader::readChunk()
{
    unsigned char length[4];
    if (m_in.read(reinterpret_cast<char *>(length), 4) != 4)
        throw Error(damaged(QStringLiteral("sie endet zu früh")));
    const std::uint64_t size = littleEndian(length, 4);
    // The length comes from the file, so it is checked before that many bytes are read into the
    // fixed buffer. The upper bound also keeps the opened text within `plain`: 65553 - 17 = 65536.
    if (size < crypto_secretstream_xchacha20poly1305_ABYTES || size > kSealedChunkMax
        || m_in.read(reinterpret_cast<char *>(m_state->sealed.data()), qint64(size)) != qint64(size))
        throw Error(damaged(QStringLiteral("sie endet zu früh")));
    unsigned long long plainSize = 0;
    unsigned char tag = 0;
    if (crypto_secretstream_xchacha20poly1305_pull(&m_state->stream, m_state->plain.data(), &plainSize, &tag,
                                                   m_state->sealed.data(), size, nullptr, 0)
        != 0)
        throw Error(damaged(QStringLiteral("ein Teil wurde verändert")));
    m_state->plainSize = static_cast<std::size_t>(plainSize);
    m_state->plainRead = 0;
    if (tag == crypto_secretstream_xchacha20poly1305_TAG_FINAL) {
        m_state->ended = true;
        // The final tag is authenticated, but bytes after the final chunk belong to no message, so
        // only this check notices them.
        if (!m_in.atEnd())
            throw Error(damaged(QStringLiteral("nach ihrem Ende folgen weitere Daten")));
    }
    return true;
}

qint64 SealedReader::read(char *data, qint64 size)
{
    // A loop, because a chunk may be empty, as the final one can be. `ended` is looked at only
    // once the chunk is used up, so the final chunk's bytes still come out before the 0.
    while (m_state->plainRead == m_state->plainSize) {
        if (m_state->ended)
            return 0;
        readChunk();
    }
    // One call stays within one chunk and may return less than `size` before the end; callers go
    // on until they get 0.
    const std::size_t taken = std::min<std::size_t>(m_state->plainSize - m_state->plainRead, std::size_t(size));
    std::memcpy(data, m_state->plain.data() + m_state->plainRead, taken);
    m_state->plainRead += taken;
    return qint64(taken);
}

} // namespace velisto
