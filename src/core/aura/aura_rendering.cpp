#include "aura/aura_rendering.h"

#include "aura/aura_renderer.h"
#include "base/worker_guard.h"

#include <QPromise>
#include <QThreadPool>
#include <memory>
#include <new>

namespace velisto {
namespace {

// What renderAura reads of the shared state, and nothing else of it.
SharedState rendererInputs(const SharedState &state)
{
    SharedState inputs;
    inputs.AuraPoint = state.AuraPoint;
    inputs.AuraColor = state.AuraColor;
    inputs.ChakraIntensity = state.ChakraIntensity;
    return inputs;
}

} // namespace

AuraRendering::AuraRendering(QObject *parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &AuraRendering::reportOutcome);
}

AuraRendering::~AuraRendering() { drop(); }

void AuraRendering::start(const QImage &photo, const SharedState &state)
{
    drop();
    auto promise = std::make_shared<QPromise<Outcome>>();
    promise->start();
    m_watcher.setFuture(promise->future());
    m_running = true;
    QThreadPool::globalInstance()->start(
        [promise, photo, inputs = rendererInputs(state), beforeRender = m_beforeRender]() mutable {
            // A render dropped before its turn does not begin.
            if (!promise->isCanceled()) {
                resultOrNothing(QStringLiteral("Aura ermitteln"), [&] {
                    Outcome outcome;
                    try {
                        if (beforeRender)
                            beforeRender();
                        outcome.aura = renderAura(photo, inputs);
                    } catch (...) {
                        outcome.failure = std::current_exception();
                    }
                    outcome.auraPoints = inputs.AuraPoint;
                    promise->addResult(std::move(outcome));
                });
            }
            promise->finish();
        });
}

void AuraRendering::drop()
{
    m_running = false;
    m_watcher.future().cancel();
    // Detached from the watcher, the dropped render's end reaches no one.
    m_watcher.setFuture(QFuture<Outcome>());
}

void AuraRendering::reportOutcome()
{
    const QFuture<Outcome> future = m_watcher.future();
    if (!m_running || future.isCanceled())
        return;
    m_running = false;
    if (future.resultCount() == 0) {
        // Not even the outcome could be handed over: out of memory.
        Outcome outOfMemory;
        outOfMemory.failure = std::make_exception_ptr(std::bad_alloc());
        emit finished(outOfMemory);
        return;
    }
    emit finished(future.result());
}

} // namespace velisto
