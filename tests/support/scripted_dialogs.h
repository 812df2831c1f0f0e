#pragma once
// Dialogs for window tests: records every message and answers questions and
// file dialogs from queues the test fills in advance.
#include "base/error.h"
#include "framework/dialogs.h"

#include <QImage>
#include <QPainter>
#include <QQueue>
#include <QStringList>
#include <utility>

namespace velisto {

class ScriptedDialogs : public Dialogs {
public:
    QStringList informations;
    QStringList errors;
    QQueue<bool> questionAnswers;
    QQueue<QString> fileAnswers; // an empty text cancels the dialog
    QStringList fileDialogInitialPaths;
    QList<DataSetChoice> dataSetChoices; // what each data-set picker was asked
    QString historyAnswer;     // not empty: the next picker that offers it answers "Verlauf …" for this person
    QQueue<bool> printAnswers; // empty: the print dialog is confirmed
    QString printFailure;      // not empty: the print job fails with this message
    QSize printPageSize{1240, 1754};
    QList<QImage> printedPages;
    QStringList printedDocumentNames; // one for each of printedPages
    QStringList offeredPdfs;          // the PDF file each print offered (empty: none)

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
    QString saveFileName(QWidget *, const QString &, const QString &initialPath, const QString &,
                         const QString &) override
    {
        return nextFile(initialPath);
    }
    // The data-set picker answers from fileAnswers as the file dialog does.
    QString chooseDataSet(QWidget *, const DataSetChoice &choice) override
    {
        dataSetChoices << choice;
        // "Verlauf …" closes the picker and then opens the person's history.
        if (!historyAnswer.isEmpty() && choice.showHistory) {
            choice.showHistory(std::exchange(historyAnswer, QString()));
            return QString();
        }
        return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
    }
    // Prints onto a page picture of printPageSize (a page of 1240 x 1754
    // device pixels: A4 at 150 dpi), kept in printedPages; a false answer
    // cancels the print dialog; a printFailure throws as a job that cannot
    // start does.
    bool printPage(QWidget *, QPageLayout::Orientation orientation, const QString &documentName,
                   const PagePainter &paint, const QString &offeredPdf = {}) override
    {
        offeredPdfs << offeredPdf;
        if (!printAnswers.isEmpty() && !printAnswers.dequeue())
            return false;
        if (!printFailure.isEmpty())
            throw Error(printFailure);
        QSize size = printPageSize;
        if (orientation == QPageLayout::Landscape)
            size.transpose();
        QImage page(size, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        paint(painter, page.width(), page.height());
        painter.end();
        printedPages << page;
        printedDocumentNames << documentName;
        return true;
    }

private:
    QString nextFile(const QString &initialPath)
    {
        fileDialogInitialPaths << initialPath;
        return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
    }
};

} // namespace velisto
