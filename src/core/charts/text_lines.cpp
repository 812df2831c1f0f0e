/*
 * Walks through a text one display line per call, with the cursor carrying start and cut from one
 * call to the next.
 */
#include "charts/text_lines.h"

#include "base/arithmetic.h"

#include <algorithm>

namespace velisto {

QByteArray NextTextLine(const QByteArray &text, int mode, int limit, LineCursor &cursor)
{
    if (mode == 1) {
        cursor.Start = 1;
        cursor.Cut = 0;
    } else if (mode == 2 || mode == 3) {
        cursor.Start = Low16(cursor.Cut + 1);
    }
    const long long length = text.size();
    long long i = cursor.Start;
    // With limit 5, "Anna geht" is searched at positions 1 to 6: the blank at 5 gives "Anna". Mode
    // 2 then starts at 6, runs past the end, sets Cut to 10 and gives "geht".
    do {
        if (i >= 1 && i <= length && text[i - 1] == ' ')
            cursor.Cut = Low16(i);
        ++i;
    } while (!(i - cursor.Start > limit || i > length));
    if (i > length)
        cursor.Cut = Low16(i);

    // Without a blank Cut keeps its old value, so a following call in mode 2 starts at the same
    // place again.
    if (cursor.Cut <= cursor.Start || cursor.Start > length)
        return {};
    const long long first = std::max<long long>(cursor.Start, 1);
    const long long last = std::min<long long>(cursor.Cut - 1, length);
    return text.mid(first - 1, last - first + 1);
}

} // namespace velisto
