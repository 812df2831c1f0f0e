#pragma once
// What a backup needs of libsodium, the one unit that includes it: a
// password kept in memory that is wiped when it goes, SHA-256 checksums, and
// the sealed form of an archive, which hides both the contents and the file
// names (clients' names) from anyone without the password.
//
// The sealed form (the README describes it for readers without this
// program): "VELISTO-SICHER-1", a 16-byte Argon2id salt, the Argon2id
// operations and memory limits (8 bytes each, little-endian), the 24-byte
// header of libsodium's secretstream (XChaCha20-Poly1305), then chunks, each
// a 4-byte little-endian length and that many bytes of the stream's
// ciphertext: first an empty message (which proves the password), then the
// archive in pieces of at most 64 KiB, the last one tagged final.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace velisto {

// Bytes of a password or a key, wiped (sodium_memzero) when they go. Moved,
// never copied, so that no copy stays behind in memory.
class SecretBytes {
public:
    SecretBytes() = default;
    // Takes the bytes over; hand over the only copy (a fresh toUtf8(), a
    // file's line), since bytes another QByteArray shares are not wiped.
    explicit SecretBytes(QByteArray &&bytes);
    SecretBytes(const SecretBytes &) = delete;
    SecretBytes &operator=(const SecretBytes &) = delete;
    SecretBytes(SecretBytes &&other) noexcept;
    SecretBytes &operator=(SecretBytes &&other) noexcept;
    ~SecretBytes();

    const char *data() const { return m_bytes.constData(); }
    qsizetype size() const { return m_bytes.size(); }
    bool isEmpty() const { return m_bytes.isEmpty(); }

private:
    void wipe();
    QByteArray m_bytes;
};

// Wipes the bytes of a text that held a password (a field's copy).
void wipeText(QString &text);
void wipeBytes(QByteArray &bytes);

// SHA-256 over bytes given in pieces.
class Checksum {
public:
    Checksum();
    ~Checksum();
    void add(const char *data, qint64 size);
    // The checksum in lower-case hexadecimal digits, as sha256sum writes it.
    QByteArray hex();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Whether the file starts as a sealed archive does.
bool startsSealed(QIODevice &file);

// Writes a sealed archive onto `out`: the header at once, then the bytes
// given to write(), and finish() ends the stream. Throws Error when out
// cannot be written.
class SealedWriter {
public:
    SealedWriter(QIODevice &out, const SecretBytes &password);
    ~SealedWriter();
    void write(const char *data, qint64 size);
    void finish();

private:
    void writeChunk(const unsigned char *plain, std::size_t size, unsigned char tag);
    struct State;
    QIODevice &m_out;
    std::unique_ptr<State> m_state;
};

// Reads the archive out of a sealed one. Throws Error for a wrong password,
// for a file that is not sealed, and for damage: a changed, missing or
// added byte anywhere.
class SealedReader {
public:
    SealedReader(QIODevice &in, const SecretBytes &password);
    ~SealedReader();
    // Up to `size` bytes of the archive; 0 at its end.
    qint64 read(char *data, qint64 size);

private:
    bool readChunk();
    struct State;
    QIODevice &m_in;
    std::unique_ptr<State> m_state;
};

} // namespace velisto
