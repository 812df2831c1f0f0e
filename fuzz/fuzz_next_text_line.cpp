// Fuzzes NextTextLine: the first byte picks the line limit, the next ones
// the modes of eight successive calls, the rest is the text. Every line is
// a piece of the text, at most one character longer than the limit (the
// rest of a text that just fits the window of limit + 1).
#include "charts/evaluation_chart.h"
#include "charts/text_lines.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace velisto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    constexpr std::size_t kCalls = 8;
    if (size < 1 + kCalls)
        return 0;
    // Limits from -8 to 247, so zero and negative limits are tried too.
    const int limit = int(data[0]) - 8;
    const QByteArray text(reinterpret_cast<const char *>(data + 1 + kCalls), static_cast<qsizetype>(size - 1 - kCalls));
    LineCursor cursor;
    for (std::size_t call = 0; call < kCalls; ++call) {
        const int mode = data[1 + call] % 5;
        const QByteArray line = NextTextLine(text, mode, limit, cursor);
        if (line.size() > std::max(limit, 0) + 1 || (!line.isEmpty() && !text.contains(line)))
            __builtin_trap();
    }
    return 0;
}
