#pragma once
// The person finder on a photograph: on its own reduced copy (about
// kFinderWorkingSide pixels on the long side, never the full picture, which
// would take seconds), its findings turned into the suggestion in pixels of
// the upright photograph.
#include "photo/person_suggestion.h"

#include <QImage>
#include <QString>
#include <optional>

namespace velisto {

// The suggestion for a decoded photograph, upright, of any size.
std::optional<PersonSuggestion> suggestPerson(const QImage &photo);

// The suggestion for a photograph file, read into a reduced copy of its own
// (a JPEG decoded at a fraction of its size). Throws Error as loadPicture
// does. The photo window runs it as its PersonFinder, on a worker thread.
std::optional<PersonSuggestion> suggestPersonInFile(const QString &path);

} // namespace velisto
