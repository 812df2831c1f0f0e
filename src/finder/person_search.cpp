/*
 * Runs the finder on a reduced copy and scales what it measures up to the photograph. The other
 * entry points all come down to findPerson; the one for files hands suggestPersonIn on as a
 * callback. No state is kept here between calls.
 */
#include "finder/person_search.h"

#include "finder/person_finder.h"
#include "photo/person_search.h"

#include <algorithm>

namespace velisto {
namespace {

// The finder's copy of a picture: at most kFinderWorkingSide on its long side.
QImage workingCopy(const QImage &picture)
{
    if (std::max(picture.width(), picture.height()) <= kFinderWorkingSide)
        return picture;
    return picture.scaled(kFinderWorkingSide, kFinderWorkingSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

FinderAnswer findPerson(const QImage &reduced, QSize photoSize)
{
    if (reduced.isNull() || photoSize.isEmpty())
        return {};
    const QImage copy = workingCopy(reduced);
    const std::optional<PersonMeasures> person = measurePerson(copy);
    if (!person)
        return {};
    // The measures are in pixels of `copy`, so its long side counts, not that of `reduced`: a copy
    // 1000 pixels long of a photograph 4000 long gives 4.
    const double factor = static_cast<double>(std::max(photoSize.width(), photoSize.height()))
                          / std::max(copy.width(), copy.height());
    // The flag is true once a person was measured, whatever suggestionFor makes of them.
    return {suggestionFor(scaledMeasures(*person, factor), photoSize), true};
}

std::optional<PersonSuggestion> suggestPersonIn(const QImage &reduced, QSize photoSize)
{
    return findPerson(reduced, photoSize).suggestion;
}

std::optional<PersonSuggestion> suggestPerson(const QImage &photo) { return suggestPersonIn(photo, photo.size()); }

std::optional<PersonSuggestion> suggestPersonInFile(const QString &path)
{
    return findPersonInFile(path, &suggestPersonIn);
}

} // namespace velisto
