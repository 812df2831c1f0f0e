#pragma once
// A one-line text (a question, a title) in an editable text box, shown
// cheaply however long it is. The box lays out only the paragraphs it
// shows, but a single paragraph of megabytes whole, which takes seconds: so
// a long text is handed over in paragraphs of a few thousand characters,
// broken at blanks. Reading the box as one line (toWindows1252Line) turns
// those breaks back into the blanks they were.
#include <QString>

class QPlainTextEdit;

namespace velisto {

// Paragraphs longer than this are broken for the box.
constexpr qsizetype kBoxParagraph = 2000;

// Shows the text in the box. Where a run of more than kBoxParagraph
// characters has no blank, it is broken there all the same, and the box's
// text then reads back with a blank too many: in that case the text as
// handed to the box is returned (else a null text), so that the caller can
// keep the stored text while the box still holds exactly that.
QString showOneLine(QPlainTextEdit *box, const QString &text);

} // namespace velisto
