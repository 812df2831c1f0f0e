#include "pictures/picture_workers.h"

#include "base/usable_cores.h"
#include "base/worker_guard.h"

#include <QCoreApplication>
#include <sys/resource.h>
#include <unistd.h>

namespace velisto {
namespace {

// A pool whose threads serve nothing but picture work (so their nice value
// may stay, see startPictureWork), and which the end of the application
// waits for through QCoreApplication's post routines; QThreadPool's
// destructor waits as well when the program ends without one.
class PicturePool : public QThreadPool {
public:
    PicturePool(int threads, QtCleanUpFunction waitForDone)
    {
        setMaxThreadCount(threads);
        qAddPostRoutine(waitForDone);
    }
};

} // namespace

QThreadPool &thumbnailWorkers()
{
    static PicturePool pool(usableCores(), [] { thumbnailWorkers().waitForDone(); });
    return pool;
}

QThreadPool &photographWorkers()
{
    // More than ever decode at once: the photograph being loaded and the few
    // dropped just before, which stop within a row.
    static PicturePool pool(8, [] { photographWorkers().waitForDone(); });
    return pool;
}

void startPictureWork(QThreadPool &workers, const QString &task, std::function<void()> work)
{
    workers.start([task, work = std::move(work)] {
        // Qt's thread priorities change nothing for Linux's normal threads;
        // the nice value does, and is the thread's own there. Only picture
        // work runs on these threads, so it stays when the task ends.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
        resultOrNothing(task, work);
    });
}

} // namespace velisto
