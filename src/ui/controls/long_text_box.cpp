#include "controls/long_text_box.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <optional>
#include <vector>

namespace velisto {
namespace {

// How a paragraph of the box continues the line before it.
enum Continuation { AfterBlank, InsideWord };

// Marks a block of the box as the continuation of the line before it. A
// block keeps its data while text is typed into it; a line break typed
// inside it leaves the data with the first part, the new block after the
// break having none, so that it starts a line; deleting a break keeps the
// data of the block before it. Blocks without data start a line.
class ContinuedLine : public QTextBlockUserData {
public:
    explicit ContinuedLine(Continuation joins) : joins(joins) {}
    const Continuation joins;
};

struct Paragraph {
    QStringView text;
    Continuation joins; // unused for a line's first paragraph
};

// The line's paragraphs for the box: each ends at the last blank within
// kBoxParagraph characters, which the break replaces, or after
// kBoxParagraph characters of a run without blanks. Linear in the length.
std::vector<Paragraph> paragraphsOf(QStringView line)
{
    std::vector<Paragraph> paragraphs;
    Continuation joins = AfterBlank;
    qsizetype start = 0;
    while (line.size() - start > kBoxParagraph) {
        const qsizetype blank = line.lastIndexOf(QLatin1Char(' '), start + kBoxParagraph);
        const bool atBlank = blank > start;
        const qsizetype end = atBlank ? blank : start + kBoxParagraph;
        paragraphs.push_back({line.sliced(start, end - start), joins});
        joins = atBlank ? AfterBlank : InsideWord;
        start = atBlank ? end + 1 : end;
    }
    paragraphs.push_back({line.sliced(start), joins});
    return paragraphs;
}

} // namespace

QString showOneLine(QPlainTextEdit *box, const QString &text)
{
    if (text.size() <= kBoxParagraph) {
        box->setPlainText(text);
        return QString();
    }
    QString shown;
    shown.reserve(text.size() + text.size() / kBoxParagraph);
    bool brokenInsideWords = false;
    const std::vector<Paragraph> paragraphs = paragraphsOf(text);
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) {
            shown.append(QLatin1Char('\n'));
            brokenInsideWords = brokenInsideWords || paragraphs[i].joins == InsideWord;
        }
        shown.append(paragraphs[i].text);
    }
    box->setPlainText(shown);
    return brokenInsideWords ? shown : QString();
}

void showLines(QPlainTextEdit *box, const QStringList &lines)
{
    QString shown;
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 1 + line.size() / kBoxParagraph;
    shown.reserve(size);
    // Per block of the box, how it joins the one before (null: a line's start).
    std::vector<std::optional<Continuation>> joins;
    for (const QString &line : lines) {
        const std::vector<Paragraph> paragraphs = paragraphsOf(line);
        for (std::size_t i = 0; i < paragraphs.size(); ++i) {
            if (!joins.empty())
                shown.append(QLatin1Char('\n'));
            shown.append(paragraphs[i].text);
            joins.push_back(i == 0 ? std::nullopt : std::optional(paragraphs[i].joins));
        }
    }
    box->setPlainText(shown);
    QTextBlock block = box->document()->firstBlock();
    for (std::size_t i = 0; i < joins.size() && block.isValid(); ++i, block = block.next())
        if (joins[i])
            block.setUserData(new ContinuedLine(*joins[i]));
}

QStringList linesInBox(const QPlainTextEdit *box)
{
    const QTextDocument *document = box->document();
    if (document->isEmpty())
        return {};
    QString text;
    text.reserve(document->characterCount());
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
        if (block != document->firstBlock()) {
            const auto *continued = static_cast<const ContinuedLine *>(block.userData());
            if (!continued)
                text.append(QLatin1Char('\n'));
            else if (continued->joins == AfterBlank)
                text.append(QLatin1Char(' '));
        }
        text.append(block.text());
    }
    // A line separator (pasted, or Shift+Return) breaks the line as well.
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

} // namespace velisto
