#pragma once
// Read-only text boxes whose lines are shown centred (the help text, the
// photo window's guidance).
#include <QStringList>

class QTextEdit;
class QWidget;

namespace velisto {

// Replaces the box's text by the lines, each centred and cut to what a box
// can show (kShownCharacters).
void setCentredLines(QTextEdit *box, const QStringList &lines);
QStringList textLines(const QTextEdit *box);

// A read-only box for a window's guidance lines: 10-pixel font (the widest
// line then fits a 140-pixel box whole, so every line stays one centred
// line), no scroll bars, never taking the focus. Where the lines need more
// height than the box has, they are set smaller until all show whole.
QTextEdit *newGuidanceBox(QWidget *parent);

} // namespace velisto
