#pragma once
// The explanation texts Erlauter1..7.txt of the question sets, in the data
// folder beside the help texts.
#include <QString>
#include <QStringList>
#include <optional>

namespace velisto {

// Path of the explanation text of question set n (1..7); empty otherwise.
QString explanationTextPath(const QString &appDir, int n);

// The lines of the explanation text of set n, or nothing when its file does
// not exist. Throws Error when it exists but cannot be read.
std::optional<QStringList> readExplanationText(const QString &appDir, int n);

// Writes the explanation text of set n (1..7) with the given lines into the
// file readExplanationText reads, creating it when the set has none yet.
// Returns false, writing nothing, for another n and for a set without a
// file when the lines hold no text (only blanks or none): an empty box
// makes no file. Throws Error, naming the file and the cause, when the file
// cannot be written; an existing file then stays as it was.
bool writeExplanationText(const QString &appDir, int n, const QStringList &lines);

} // namespace velisto
