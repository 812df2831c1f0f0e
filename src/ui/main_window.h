#pragma once
// TForm1: the start page and the way into every other window.
#include <QWidget>

namespace velisto {

struct SharedState;
class Dialogs;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(SharedState &state, Dialogs &dialogs, QWidget *parent = nullptr);

private:
    SharedState &m_state;
    Dialogs &m_dialogs;
};

} // namespace velisto
