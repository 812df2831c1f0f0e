#pragma once
// Dialogs for window tests: records every message and answers questions and
// file dialogs from queues the test fills in advance.
#include "base/error.h"
#include "framework/dialogs.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPainter>
#include <QPlainTextEdit>
#include <QQueue>
#include <QStringList>
#include <functional>
#include <utility>

namespace velisto {

class ScriptedDialogs : public Dialogs {
public:
    QStringList informations;
    QStringList errors;
    QQueue<bool> questionAnswers;
    QQueue<QString> fileAnswers; // an empty text cancels the dialog
    QQueue<QString> textAnswers; // none left: the text dialog is cancelled
    QStringList textLabels;      // what each text dialog asked, with the text it offered after a "|"
    QStringList fileDialogInitialPaths;
    QQueue<QString> folderAnswers; // an empty text cancels the folder dialog
    // Each password box's answer: the password typed, or nothing for
    // "Abbrechen"; an empty queue cancels.
    QQueue<std::optional<QByteArray>> passwordAnswers;
    QList<PasswordPurpose> passwordPurposes; // what each password box asked for
    QList<DataSetChoice> dataSetChoices;     // what each data-set picker was asked
    QString historyAnswer;     // not empty: the next picker that offers it answers "Verlauf …" for this person
    QQueue<bool> printAnswers; // empty: the print dialog is confirmed
    QString printFailure;      // not empty: the print job fails with this message
    QSize printPageSize{1240, 1754};
    QList<QImage> printedPages;       // every page of every document printed
    QStringList printedDocumentNames; // one for each document printed
    QStringList offeredPdfs;          // the PDF file each print offered (empty: none)
    // Run on the print dialog's extra tab while it is open, as the user
    // fills it in.
    std::function<void(QWidget *tab)> fillOptionsTab;
    // For each print with an extra tab, what its fields held when the dialog
    // answered: each named line edit's, text box's and check box's value.
    QList<QMap<QString, QString>> optionsTabValues;
    // Run while each dialog is open, before it answers: a test lets a box
    // of its own take the activation there, as a real dialog does.
    std::function<void()> whileOpen;

    void information(QWidget *, const QString &text) override
    {
        open();
        informations << text;
    }
    void error(QWidget *, const QString &text) override
    {
        open();
        errors << text;
    }
    bool question(QWidget *, const QString &text) override
    {
        open();
        informations << text;
        return questionAnswers.isEmpty() ? false : questionAnswers.dequeue();
    }
    std::optional<QString> text(QWidget *, const QString &, const QString &label, const QString &initial) override
    {
        open();
        textLabels << label + QLatin1Char('|') + initial;
        if (textAnswers.isEmpty())
            return std::nullopt;
        return textAnswers.dequeue();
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
    QString folderName(QWidget *, const QString &, const QString &initialPath) override
    {
        open();
        fileDialogInitialPaths << initialPath;
        return folderAnswers.isEmpty() ? QString() : folderAnswers.dequeue();
    }
    std::optional<SecretBytes> password(QWidget *, PasswordPurpose purpose, const QString &) override
    {
        open();
        passwordPurposes << purpose;
        std::optional<QByteArray> answer = passwordAnswers.isEmpty() ? std::nullopt : passwordAnswers.dequeue();
        if (!answer)
            return std::nullopt;
        return SecretBytes(std::move(*answer));
    }
    // The data-set picker answers from fileAnswers as the file dialog does,
    // or with historyAnswer.
    DataSetAnswer chooseDataSet(QWidget *, const DataSetChoice &choice) override
    {
        open();
        dataSetChoices << choice;
        if (!historyAnswer.isEmpty() && choice.offersHistory)
            return {QString(), std::exchange(historyAnswer, QString())};
        return {fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue(), QString()};
    }
    // Prints each page onto a page picture of printPageSize (a page of
    // 1240 x 1754 device pixels: A4 at 150 dpi), kept in printedPages; a
    // false answer cancels the print dialog; a printFailure throws as a job
    // that cannot start does.
    bool print(QWidget *, const PrintDocument &document) override
    {
        open();
        offeredPdfs << document.offeredPdf;
        if (document.optionsTab) {
            if (fillOptionsTab)
                fillOptionsTab(document.optionsTab);
            optionsTabValues << valuesOf(*document.optionsTab);
        }
        if (!printAnswers.isEmpty() && !printAnswers.dequeue())
            return false;
        if (!printFailure.isEmpty())
            throw Error(printFailure);
        QSize size = printPageSize;
        if (document.orientation == QPageLayout::Landscape)
            size.transpose();
        for (const PagePainter &paint : document.pagesToPrint()) {
            QImage page(size, QImage::Format_RGB32);
            page.fill(Qt::white);
            QPainter painter(&page);
            paint(painter, page.width(), page.height());
            painter.end();
            printedPages << page;
        }
        printedDocumentNames << document.name;
        return true;
    }

private:
    static QMap<QString, QString> valuesOf(const QWidget &tab)
    {
        QMap<QString, QString> values;
        for (const QLineEdit *line : tab.findChildren<QLineEdit *>()) {
            if (!line->objectName().isEmpty())
                values[line->objectName()] = line->text();
        }
        for (const QPlainTextEdit *box : tab.findChildren<QPlainTextEdit *>())
            values[box->objectName()] = box->toPlainText();
        for (const QCheckBox *check : tab.findChildren<QCheckBox *>()) {
            if (check->isVisibleTo(&tab))
                values[check->objectName()] = check->isChecked() ? QStringLiteral("ja") : QStringLiteral("nein");
        }
        return values;
    }
    void open()
    {
        if (whileOpen)
            whileOpen();
    }
    QString nextFile(const QString &initialPath)
    {
        open();
        fileDialogInitialPaths << initialPath;
        return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
    }
};

} // namespace velisto
