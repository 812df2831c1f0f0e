#pragma once
// The person finder on a photograph: on a reduced copy (about
// kFinderWorkingSide pixels on the long side, never the full picture, which
// would take seconds), its findings turned into the suggestion in pixels of
// the upright photograph.
#include "photo/person_suggestion.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace velisto {

// The answer for a reduced copy (any size; larger than kFinderWorkingSide
// is reduced further) of an upright photograph of `photoSize` pixels.
FinderAnswer findPerson(const QImage &reduced, QSize photoSize);

// The finder's entry point: the suggestion for a photograph of `photoSize`
// pixels, found in its reduced copy (the one the photo road decodes for the
// crop view and the finder alike). The photo window runs it as its
// PersonFinder, on a worker thread.
std::optional<PersonSuggestion> suggestPersonIn(const QImage &reduced, QSize photoSize);

// The suggestion for a decoded photograph, upright, of any size.
std::optional<PersonSuggestion> suggestPerson(const QImage &photo);

// The suggestion for a photograph file, from the reduced copy the photo road
// would decode for it (findPersonInFile). Throws Error as loadPicture does.
std::optional<PersonSuggestion> suggestPersonInFile(const QString &path);

} // namespace velisto
