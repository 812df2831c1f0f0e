#pragma once
// The search for the person in the photograph just loaded, on a worker
// thread, so that the window goes on meanwhile. One search at a time: a
// newer one supersedes the one before, whose result is dropped, and a
// search is cancelled when its photograph goes. Whatever the finder throws
// on the worker becomes "nothing found" and a warning. Destroying the
// search never waits for the finder: the worker finishes on its own and
// its result goes nowhere.
#include "photo/person_suggestion.h"
#include "pictures/picture_loading.h"

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <optional>

namespace velisto {

class PersonSearch : public QObject {
    Q_OBJECT
public:
    explicit PersonSearch(QObject *parent = nullptr);
    ~PersonSearch() override;

    // Without a finder, start() finds nothing and reports nothing.
    void setFinder(PersonFinder finder);
    bool hasFinder() const { return static_cast<bool>(m_finder); }

    // Looks for the person in the reduced copy of a photograph of
    // `photoSize` pixels; the search before is cancelled.
    void start(const QImage &reduced, QSize photoSize);
    // The search under way, if any, reports nothing.
    void cancel();
    // Whether a search has started and not yet reported.
    bool running() const { return m_running; }

    // The box a reduced copy of a photograph must fill at least for the
    // finder (empty without one), besides what it is shown in.
    QSize workingBox() const;

signals:
    // On the thread the search was started on, once for each search that
    // was neither superseded nor cancelled.
    void finished(const std::optional<PersonSuggestion> &suggestion);

private:
    void reportResult();

    PersonFinder m_finder;
    QFutureWatcher<std::optional<PersonSuggestion>> m_watcher;
    bool m_running = false;
};

// The reduced copy of a photograph file the finder looks at where no window
// loads it: the one the photo road decodes for the finder (readPreview).
// Throws Error as loadPicture does.
ReducedPicture finderCopyOf(const QString &path);

// The suggestion for a photograph file, from its finderCopyOf. Throws Error
// as loadPicture does.
std::optional<PersonSuggestion> findPersonInFile(const QString &path, const PersonFinder &finder);

} // namespace velisto
