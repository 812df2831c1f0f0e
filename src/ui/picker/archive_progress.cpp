/*
 * Runs a job on a worker thread while a local event loop keeps the calling thread serving a
 * progress dialog. The job's callback stores its counts in a shared state and returns false once
 * cancelling was requested; a timer carries the counts to the bar. The result or the error text
 * comes back through the same state, read only after the worker has ended.
 */
#include "picker/archive_progress.h"

#include "base/error.h"
#include "base/worker_guard.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

namespace velisto {
namespace {

// The bar counts in thousandths because the dialog takes int while the job counts in qint64: 3 of
// 4 done gives 750.
constexpr int kSteps = 1000;
constexpr int kShowEveryMs = 100;

// What the worker and the window's thread share: the job's progress, the
// request to cancel, and its end.
struct JobState {
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
    std::atomic<bool> cancelled{false};
    // Not atomic: the worker writes summary and failure, and the window's thread reads them only
    // after wait().
    ArchiveSummary summary;
    QString failure; // the Error's message, set before the worker ends
};

} // namespace

ArchiveSummary runWithProgress(QWidget *parent, const QString &label, const ArchiveJob &job)
{
    auto state = std::make_shared<JobState>();
    // The worker turns every exception into the message the user reads.
    std::unique_ptr<QThread> worker(QThread::create([state, job] {
        try {
            state->summary = job([&state = *state](qint64 done, qint64 total) {
                state.done = done;
                state.total = total;
                return !state.cancelled;
            });
        } catch (const Error &error) {
            state->failure = error.message();
        } catch (...) {
            warnOfException(QStringLiteral("Sichern oder Wiederherstellen"), std::current_exception());
            state->failure = QStringLiteral("Unerwarteter Fehler: %1").arg(exceptionText(std::current_exception()));
        }
    }));

    QProgressDialog dialog(label, QStringLiteral("Abbrechen"), 0, kSteps, parent);
    dialog.setObjectName(QStringLiteral("ArchiveProgress"));
    dialog.setWindowTitle(QStringLiteral("Velisto-Fotografie"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(0);
    // Otherwise a bar that reaches its maximum would reset and hide the dialog while the job is
    // still running.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumWidth(420);
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&dialog, state] {
        state->cancelled = true;
        dialog.setLabelText(QStringLiteral("Wird abgebrochen …"));
    });
    QTimer shown;
    QObject::connect(&shown, &QTimer::timeout, &dialog, [&dialog, state] {
        const qint64 total = state->total;
        if (total > 0)
            dialog.setValue(int(double(state->done) / double(total) * kSteps));
    });
    QEventLoop loop;
    // Connected before start(), so even a very short job's finish is queued for the loop and
    // exec() returns.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    shown.start(kShowEveryMs);
    dialog.show();
    loop.exec();
    worker->wait();
    if (!state->failure.isEmpty())
        throw Error(state->failure);
    return state->summary;
}

} // namespace velisto
