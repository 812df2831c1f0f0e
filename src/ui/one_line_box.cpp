/*
 * Walks through a copy of the text once, replacing blanks by line breaks or inserting breaks, then
 * hands it over in one call.
 */
#include "one_line_box.h"

#include <QPlainTextEdit>

namespace velisto {

QString showOneLine(QPlainTextEdit *box, const QString &text)
{
    QString paragraphs = text;
    bool brokenInsideWords = false;
    qsizetype start = 0;
    while (paragraphs.size() - start > kBoxParagraph) {
        const qsizetype blank = paragraphs.lastIndexOf(QLatin1Char(' '), start + kBoxParagraph);
        // A blank at start itself counts as none, since breaking there would leave an empty
        // paragraph.
        const qsizetype breakAt = blank > start ? blank : start + kBoxParagraph;
        if (blank > start)
            paragraphs[breakAt] = QLatin1Char('\n');
        else
            paragraphs.insert(breakAt, QLatin1Char('\n'));
        brokenInsideWords = brokenInsideWords || blank <= start;
        start = breakAt + 1;
    }
    box->setPlainText(paragraphs);
    return brokenInsideWords ? paragraphs : QString();
}

} // namespace velisto
