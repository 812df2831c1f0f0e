#pragma once
// Two saved data sets in root/AuraEval, so "1 Datensatz laden" and
// "2 Datensätze vergleichen" can be tried at once: the default photograph's
// gentleman on two days, both answered with the question set "Wie geht es
// dir heute?".
#include <QByteArray>
#include <QDir>
#include <QList>

namespace content {

// settingsLines: the shipped settings file's lines (Windows-1252), from which
// the question texts are taken exactly as the program stores them.
void writeExampleDataSets(const QDir &auraEval, const QList<QByteArray> &settingsLines);

} // namespace content
