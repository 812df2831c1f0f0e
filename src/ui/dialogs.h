#pragma once
// The one seam for modal dialogs: the program shows real Qt dialogs, tests
// hand in a queue of scripted answers. Everything else in tests is real.
#include <QString>

class QWidget;

namespace velisto {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Information box with one OK button.
    virtual void information(QWidget *parent, const QString &text) = 0;
    // The error box of the program's default error handler.
    virtual void error(QWidget *parent, const QString &text) = 0;
    // Confirmation with Yes and No; true for Yes.
    virtual bool question(QWidget *parent, const QString &text) = 0;
    // File dialogs: the chosen path, or an empty text when cancelled.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &initialPath,
                                 const QString &filter) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &initialPath,
                                 const QString &filter) = 0;
};

} // namespace velisto
