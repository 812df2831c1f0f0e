#pragma once
// Starts its clock when the timer it watches fires: the road benchmarks
// time what follows the photo window's waiting picture with it.
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>

class TimerFired : public QObject {
public:
    QElapsedTimer clock;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            clock.start();
        return false;
    }
};
