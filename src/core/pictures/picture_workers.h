#pragma once
// The threads that work on pictures away from the window's thread: they
// make thumbnails and decode photographs in full. They run below the
// window's thread (nice 10), so that scrolling and clicks stay quick
// meanwhile, and every task runs through the worker guard, so that no
// exception reaches a pool. No owner of a task waits for it: the task owns
// what it uses and ends on its own (a dropped one early, as its owner
// says). Only the end of the application waits for what still runs (when
// QCoreApplication goes, or at the program's end without one), so that no
// worker outlives the program's Qt objects.
#include <QString>
#include <QThreadPool>
#include <functional>

namespace velisto {

// Thumbnails: as many at once as the process has CPUs (usableCores); the
// others wait.
QThreadPool &thumbnailWorkers();

// Full decodes of photographs: each one starts at once, on a thread of its
// own (there are more than ever decode at once).
QThreadPool &photographWorkers();

// Runs the work on one of the pool's threads, below the window's thread;
// `task` names it in the warning of an exception that leaves it.
void startPictureWork(QThreadPool &workers, const QString &task, std::function<void()> work);

} // namespace velisto
