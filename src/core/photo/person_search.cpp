#include "photo/person_search.h"

#include "base/worker_guard.h"

#include <QPromise>
#include <QThreadPool>
#include <memory>

namespace velisto {

PersonSearch::PersonSearch(QObject *parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &PersonSearch::reportResult);
}

PersonSearch::~PersonSearch() { cancel(); }

void PersonSearch::setFinder(PersonFinder finder) { m_finder = std::move(finder); }

QSize PersonSearch::workingBox() const { return m_finder ? QSize(kFinderWorkingSide, kFinderWorkingSide) : QSize(); }

void PersonSearch::start(const QImage &reduced, QSize photoSize)
{
    cancel();
    if (!m_finder)
        return;
    // The worker owns what it uses: the promise, the finder and the copy
    // (shared with the window, which only reads it too).
    auto promise = std::make_shared<QPromise<std::optional<PersonSuggestion>>>();
    promise->start();
    m_watcher.setFuture(promise->future());
    m_running = true;
    QThreadPool::globalInstance()->start([promise, finder = m_finder, reduced, photoSize] {
        // A search cancelled before its turn does not look at all.
        if (!promise->isCanceled())
            promise->addResult(resultOrNothing("Personensuche", [&] { return finder(reduced, photoSize); }));
        promise->finish();
    });
}

void PersonSearch::cancel()
{
    m_running = false;
    m_watcher.future().cancel();
    // Detached from the watcher, the cancelled search's end reaches no one.
    m_watcher.setFuture(QFuture<std::optional<PersonSuggestion>>());
}

void PersonSearch::reportResult()
{
    const QFuture<std::optional<PersonSuggestion>> future = m_watcher.future();
    if (!m_running || future.isCanceled() || future.resultCount() == 0)
        return;
    m_running = false;
    emit finished(future.result());
}

ReducedPicture finderCopyOf(const QString &path)
{
    return readPreview(path, QSize(kFinderWorkingSide, kFinderWorkingSide));
}

std::optional<PersonSuggestion> findPersonInFile(const QString &path, const PersonFinder &finder)
{
    const ReducedPicture preview = finderCopyOf(path);
    return finder(preview.picture, preview.fullSize);
}

} // namespace velisto
