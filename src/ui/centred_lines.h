#pragma once
// Read-only text boxes whose lines are shown centred (the help text, the
// photo window's guidance).
#include <QStringList>

class QTextEdit;

namespace velisto {

// Replaces the box's text by the lines, each centred and cut to what a box
// can show (kShownCharacters).
void setCentredLines(QTextEdit *box, const QStringList &lines);
QStringList textLines(const QTextEdit *box);

} // namespace velisto
