#pragma once
// The road benchmarks' dialogs: the file dialogs and the data-set choices
// answer from a queue, every question with yes, no print is made, and an
// error is written out as a warning.
#include "framework/dialogs.h"

#include <QQueue>

class QueuedDialogs : public velisto::Dialogs {
public:
    QQueue<QString> files; // answers of the file dialogs and the picker, in order

    void information(QWidget *, const QString &) override {}
    void error(QWidget *, const QString &text) override { qWarning("%s", qPrintable(text)); }
    bool question(QWidget *, const QString &) override { return true; }
    std::optional<QString> text(QWidget *, const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return next(); }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &, const QString &) override
    {
        return next();
    }
    velisto::DataSetAnswer chooseDataSet(QWidget *, const velisto::DataSetChoice &) override { return {next(), {}}; }
    bool print(QWidget *, const velisto::PrintDocument &) override { return false; }

protected:
    QString next() { return files.isEmpty() ? QString() : files.dequeue(); }
};
