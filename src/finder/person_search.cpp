#include "finder/person_search.h"

#include "finder/person_finder.h"
#include "pictures/reduced_picture.h"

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

// Finds the person in the working copy of a photograph of `photoSize`.
std::optional<PersonSuggestion> suggestionIn(const QImage &copy, QSize photoSize)
{
    if (copy.isNull() || photoSize.isEmpty())
        return std::nullopt;
    const std::optional<PersonMeasures> person = measurePerson(copy);
    if (!person)
        return std::nullopt;
    const double factor = static_cast<double>(std::max(photoSize.width(), photoSize.height()))
                          / std::max(copy.width(), copy.height());
    return suggestionFor(scaledMeasures(*person, factor), photoSize);
}

} // namespace

std::optional<PersonSuggestion> suggestPerson(const QImage &photo)
{
    return suggestionIn(workingCopy(photo), photo.size());
}

std::optional<PersonSuggestion> suggestPersonInFile(const QString &path)
{
    // Read reduced as it comes (a JPEG through libjpeg's scaled decoding, a
    // BMP row by row): never a second whole photograph beside the one the
    // window loads.
    const ReducedPicture reduced = readReducedPicture(path, QSize(kFinderWorkingSide, kFinderWorkingSide));
    return suggestionIn(workingCopy(reduced.picture), reduced.fullSize);
}

} // namespace velisto
