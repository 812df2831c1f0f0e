#pragma once
// Dialogs for window tests: records every message and answers questions and
// file dialogs from queues the test fills in advance.
#include "dialogs.h"

#include <QQueue>
#include <QStringList>

namespace velisto {

class ScriptedDialogs : public Dialogs {
public:
    QStringList informations;
    QStringList errors;
    QQueue<bool> questionAnswers;
    QQueue<QString> fileAnswers; // an empty text cancels the dialog
    QStringList fileDialogInitialPaths;

    void information(QWidget *, const QString &text) override { informations << text; }
    void error(QWidget *, const QString &text) override { errors << text; }
    bool question(QWidget *, const QString &text) override
    {
        informations << text;
        return questionAnswers.isEmpty() ? false : questionAnswers.dequeue();
    }
    QString openFileName(QWidget *, const QString &, const QString &initialPath, const QString &) override
    {
        return nextFile(initialPath);
    }
    QString saveFileName(QWidget *, const QString &, const QString &initialPath, const QString &) override
    {
        return nextFile(initialPath);
    }

private:
    QString nextFile(const QString &initialPath)
    {
        fileDialogInitialPaths << initialPath;
        return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
    }
};

} // namespace velisto
