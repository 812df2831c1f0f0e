#pragma once
// "Aura ermitteln" on a worker thread, so that the render runs while the
// photo window shows its waiting picture. The worker owns what it uses: the
// photograph (shared, read only) and a copy of what the renderer reads of
// the shared state (the points, the colours, the intensities), never the
// window's state itself. What it computed, the picture and the points as
// the renderer left them, or what it threw, arrives on the window's thread.
// One render at a time: a newer one supersedes the one before, and a
// dropped one reports nothing. Destroying the rendering never waits: the
// worker ends on its own and its picture goes nowhere.
#include "base/shared_state.h"

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <array>
#include <exception>
#include <functional>

namespace velisto {

class AuraRendering : public QObject {
    Q_OBJECT
public:
    struct Outcome {
        QImage aura; // null when the render failed
        // The edge rows and the common X the renderer set (renderAura).
        std::array<AuraPointXY, kAuraPointCount> auraPoints{};
        // What the render threw, as thrown, for the window's thread to
        // rethrow; null when the aura is there.
        std::exception_ptr failure;
    };

    explicit AuraRendering(QObject *parent = nullptr);
    ~AuraRendering() override;

    // Renders the photograph with the aura points, colours and intensities
    // `state` holds now; the render before is dropped.
    void start(const QImage &photo, const SharedState &state);
    // The render under way, if any, reports nothing.
    void drop();
    // Whether a render has started and not yet reported.
    bool running() const { return m_running; }

    // For tests only: the worker calls it just before it renders, so that a
    // test can hold the worker there.
    void setBeforeRender(std::function<void()> beforeRender) { m_beforeRender = std::move(beforeRender); }

signals:
    // On the thread the render was started on, once for each render that
    // was not dropped.
    void finished(const velisto::AuraRendering::Outcome &outcome);

private:
    void reportOutcome();

    QFutureWatcher<Outcome> m_watcher;
    bool m_running = false;
    std::function<void()> m_beforeRender;
};

} // namespace velisto
