#pragma once
// Texts of any length in editable text boxes, shown cheaply. The box lays
// out only the paragraphs it shows, but a single paragraph of megabytes
// whole, which takes seconds: so a long line is handed over in paragraphs
// of a few thousand characters, broken at blanks. Reading the box turns
// those breaks back into what they were.
#include <QString>
#include <QStringList>

class QPlainTextEdit;

namespace velisto {

// Paragraphs longer than this are broken for the box.
constexpr qsizetype kBoxParagraph = 2000;

// Shows a one-line text (a question, a title) in the box; reading it as one
// line (toWindows1252Line) turns the breaks back into blanks. Where a run of
// more than kBoxParagraph characters has no blank, it is broken there all
// the same, and the box's text then reads back with a blank too many: in
// that case the text as handed to the box is returned (else a null text),
// so that the caller can keep the stored text while the box still holds
// exactly that.
QString showOneLine(QPlainTextEdit *box, const QString &text);

// Shows the lines (an explanation) in the box, each long one broken into
// paragraphs. Each paragraph after such a break remembers it (its block's
// user data), so linesInBox gives the lines back exactly, also after
// editing: a line break typed inside a paragraph starts a new line there,
// and deleting a break joins the two paragraphs it separated.
void showLines(QPlainTextEdit *box, const QStringList &lines);

// The box's lines as shown by showLines and edited since; no lines when
// the box is empty.
QStringList linesInBox(const QPlainTextEdit *box);

} // namespace velisto
