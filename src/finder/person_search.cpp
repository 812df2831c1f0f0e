#include "finder/person_search.h"

#include "base/error.h"
#include "finder/person_finder.h"
#include "pictures/reduced_picture.h"

#include <QPromise>
#include <QThreadPool>
#include <algorithm>
#include <memory>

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

QFuture<std::optional<PersonSuggestion>> startPersonSearch(const QString &path)
{
    auto promise = std::make_shared<QPromise<std::optional<PersonSuggestion>>>();
    QFuture<std::optional<PersonSuggestion>> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, path] {
        std::optional<PersonSuggestion> suggestion;
        try {
            suggestion = suggestPersonInFile(path);
        } catch (const Error &) {
            // The photograph's own loading says what is wrong with the file.
        } catch (const std::bad_alloc &) {
            // A suggestion is no reason to fail: without one, the user clicks.
        }
        promise->addResult(suggestion);
        promise->finish();
    });
    return future;
}

} // namespace velisto
