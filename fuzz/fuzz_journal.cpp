// Fuzzes the save journal's reader: any file content gives a verdict, and
// every entry it returns passes the rules recovery relies on (plain names
// of the folder, of the kinds the program saves, an old version named after
// its file), never more of them than a journal may hold.
#include "files/save_journal.h"
#include "fuzz_input_file.h"

using namespace velisto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString path = fuzz::scratchFolder().path() + QStringLiteral("/.velisto-journal-fuzz");
    fuzz::writeInput(path, data, size);
    const JournalReading reading = readJournal(QFile::encodeName(path));
    if (reading.entries.size() > kMostJournalEntries)
        __builtin_trap();
    if (reading.verdict == JournalReading::Verdict::Incomplete && !reading.entries.isEmpty())
        __builtin_trap();
    for (const JournalEntry &entry : reading.entries) {
        if (!isJournalFileName(entry.target))
            __builtin_trap();
        const bool asideValid = entry.kind == JournalEntry::Kind::Rename
                                    ? isJournalFileName(entry.aside) && entry.aside != entry.target
                                    : entry.aside.isEmpty() || isOldVersionName(entry.aside, entry.target);
        if (!asideValid || entry.target.contains('/') || entry.aside.contains('/'))
            __builtin_trap();
    }
    // A trusted journal reads back as written.
    if (reading.verdict == JournalReading::Verdict::Trusted
        && journalContent(reading.entries) != QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)))
        __builtin_trap();
    return 0;
}
