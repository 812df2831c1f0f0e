#pragma once
// The document name of a printed page: what a print queue lists and what a
// PDF printed from it (or written by velisto-render) shows as its title, so
// that the client's file tells whose aura it holds.
#include "base/shared_state.h"

#include <QString>

namespace velisto {

// "Anna Müller, 15.12.2026, 14:05 Uhr": the person's name with the recorded
// date and time (Windows-1252 as stored), leaving out what is empty;
// "Velisto-Fotografie" when all three are.
QString pageTitle(const QByteArray &personName, const QByteArray &recordDate, const QByteArray &recordTime);
// The same for the data set the shared state holds.
QString pageTitle(const SharedState &state);

// The comparison page names both data sets: "first – second".
QString comparisonPageTitle(const QString &first, const QString &second);

} // namespace velisto
