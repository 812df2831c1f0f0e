#pragma once
// The one seam for modal dialogs: the program shows real Qt dialogs, tests
// hand in a queue of scripted answers. Everything else in tests is real. A
// dialog only asks: what follows the answer (opening a window, handing the
// activation back) is the caller's.
#include "backup/sealing.h"
#include "charts/pdf_pages.h"
#include "framework/data_set_choice.h"

#include <QList>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <optional>

class QPainter;
class QWidget;

namespace velisto {

// A document for the print dialog.
struct PrintDocument {
    // The document name (a PDF's title, see pageTitle).
    QString name;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Its pages in order, each drawn by its painter once the dialog is
    // confirmed.
    QList<PagePainter> pages;
    // Where given, the file the dialog offers for printing into a PDF file.
    QString offeredPdf;
    // Where given, an extra tab of the print dialog with the caller's own
    // choices, which the painters read; it stays the caller's.
    QWidget *optionsTab = nullptr;
    // Where given, asked once the dialog is confirmed for the pages to
    // print in place of `pages`, so that the tab's choices can add or leave
    // out a page; `pages` then gives the dialog its page range.
    std::function<QList<PagePainter>()> chosenPages;

    QList<PagePainter> pagesToPrint() const { return chosenPages ? chosenPages() : pages; }
};

// What a password is asked for: a new backup's (typed twice; left empty, the
// backup has none) or the one of a backup to open.
enum class PasswordPurpose { NewBackup, OpenBackup };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Information box with one OK button.
    virtual void information(QWidget *parent, const QString &text) = 0;
    // The error box of the program's default error handler.
    virtual void error(QWidget *parent, const QString &text) = 0;
    // The confirmation box "Bestätigung" with "&Ja" and "&Nein"; true for
    // Yes, any other answer (closing it) counts as No.
    virtual bool question(QWidget *parent, const QString &text) = 0;
    // A line of text to type, offered as `initial`: the text confirmed with
    // OK (it may be empty), or nothing when cancelled.
    virtual std::optional<QString> text(QWidget *parent, const QString &caption, const QString &label,
                                        const QString &initial) = 0;
    // File dialogs: the chosen path, or an empty text when cancelled.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &initialPath,
                                 const QString &filter) = 0;
    // A name typed without an extension receives defaultSuffix; replacing an
    // existing file is confirmed first.
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &initialPath,
                                 const QString &filter, const QString &defaultSuffix) = 0;
    // The folder dialog: the chosen folder (the user can make a new one
    // there), or an empty text when cancelled. Dialogs that are never asked
    // for a folder or a password (the benchmarks') leave both cancelled.
    virtual QString folderName(QWidget *, const QString &, const QString &) { return QString(); }
    // The password box: the password typed (never shown or kept), or
    // nothing when cancelled; `text` says what it is for.
    virtual std::optional<SecretBytes> password(QWidget *, PasswordPurpose, const QString &) { return std::nullopt; }
    // The data-set picker: the picture of the chosen data set (from the
    // list, or from the file dialog for another folder), or the person whose
    // history was asked for, or nothing when cancelled.
    virtual DataSetAnswer chooseDataSet(QWidget *parent, const DataSetChoice &choice) = 0;
    // The print dialog, then every page of the document. False when the
    // user cancelled; throws Error when the job cannot be started or
    // finished.
    virtual bool print(QWidget *parent, const PrintDocument &document) = 0;
};

} // namespace velisto
