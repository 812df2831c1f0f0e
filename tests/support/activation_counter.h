#pragma once
// Counts the activations (WindowActivate) of the windows it is installed on.
#include <QEvent>
#include <QObject>

namespace velisto {

class ActivationCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate)
            ++count;
        return false;
    }
};

} // namespace velisto
