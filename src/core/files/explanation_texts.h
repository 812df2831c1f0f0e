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

// Replaces the explanation text of set n with the given lines, but only when
// its file exists already: returns false, writing nothing, otherwise.
// Throws Error when the file cannot be written.
bool writeExplanationText(const QString &appDir, int n, const QStringList &lines);

} // namespace velisto
