// Fuzzes the Windows-1252 codec: every byte string comes back unchanged, and
// every text that fits comes back unchanged; a line never holds a line break.
#include "base/windows1252.h"

#include <cstddef>
#include <cstdint>

using namespace velisto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString text = fromWindows1252(bytes);
    if (text.size() != bytes.size() || !fitsWindows1252(text) || toWindows1252(text) != bytes)
        __builtin_trap();

    // The same bytes read as UTF-16, as an input field may hold any text.
    const QString typed(reinterpret_cast<const QChar *>(data), static_cast<qsizetype>(size / 2));
    if (fitsWindows1252(typed) && fromWindows1252(toWindows1252(typed)) != typed)
        __builtin_trap();
    const QByteArray line = toWindows1252Line(typed);
    if (line.contains('\r') || line.contains('\n'))
        __builtin_trap();
    return 0;
}
