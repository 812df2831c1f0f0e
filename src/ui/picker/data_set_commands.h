#pragma once
// The data-set commands of the main window: "1 Datensatz laden" shows one
// saved data set in the evaluation view, "2 Datensätze vergleichen" two in
// the comparison view.
#include "framework/data_set_choice.h"

#include <QImage>
#include <QString>

class QWidget;

namespace velisto {

struct SharedState;
struct WindowRegistry;
class Dialogs;

class DataSetCommands {
public:
    // owner: the window whose dialogs the commands show (the main window).
    DataSetCommands(QWidget &owner, SharedState &state, Dialogs &dialogs, WindowRegistry &windows);

    // Chooses one saved data set and opens the evaluation view on it, or
    // the history window of the person whose history the picker asked for.
    void loadOne();
    // Chooses two saved data sets and opens the comparison view on them,
    // after asking when their questions differ.
    void compareTwo();

    // Loads the data set of the chosen picture into the shared state and
    // returns its picture; a picture without its data file gives a notice
    // and a null picture, so it is never shown with another set's values.
    QImage loadDataSet(const QString &path);

private:
    // What the data-set picker is asked: the saved data sets' folder, with
    // the given title.
    DataSetChoice choiceTitled(const QString &title) const;
    QWidget &m_owner;
    SharedState &m_state;
    Dialogs &m_dialogs;
    WindowRegistry &m_windows;
};

} // namespace velisto
