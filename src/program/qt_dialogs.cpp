#include "program/qt_dialogs.h"

#include "base/error.h"
#include "files/file_errors.h"
#include "files/save_file.h"
#include "framework/activation_returning_dialogs.h"
#include "picker/data_set_picker.h"
#include "program/password_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPageRanges>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QWidget>
#include <algorithm>

namespace velisto {
namespace {

// Large enough that the file list shows name, size, type and date uncut.
constexpr QSize kDialogMinimumSize(800, 500);

// Qt's file list writes sizes and modification dates in the system's
// locale (English where LANG is C); the program writes them in German, like
// the rest of the dialog ("900,05 KiB", "15.12.26 14:22").
class GermanFileDetailsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        constexpr int kSizeColumn = 1;
        constexpr int kDateColumn = 3;
        if (index.column() != kSizeColumn && index.column() != kDateColumn)
            return;
        const QFileInfo file(index.data(QFileSystemModel::FilePathRole).toString());
        const QLocale german;
        if (index.column() == kDateColumn)
            option->text = german.toString(file.lastModified(), QLocale::ShortFormat);
        else if (file.isFile())
            option->text = german.formattedDataSize(file.size());
    }
};

void openLargeEnough(QDialog &dialog) { dialog.resize(dialog.size().expandedTo(kDialogMinimumSize)); }

// The PDF file the print dialog offers: `offeredPdf` where given, else
// the whole document name in the folder the dialog chose (Qt's own offer
// ends at the name's last dot: "Anna, 04.08.pdf" for "Anna, 04.08.2026,
// 14:05 Uhr"), cut to a name the file system holds. The printer stays
// preselected. Returns false when the name had to be cut.
bool offerPdf(QPrintDialog &dialog, const QString &documentName, const QString &offeredPdf)
{
    auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
    if (!file || !file->text().endsWith(QLatin1String(".pdf")))
        return true;
    QString name = documentName;
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    const QString whole = offeredPdf.isEmpty() ? QFileInfo(file->text()).dir().filePath(name + QStringLiteral(".pdf"))
                                               : offeredPdf;
    file->setText(fittingFileName(whole));
    return file->text() == whole;
}

// The file dialog the program shows: German details, every column of the
// detail list as wide as its texts and the name taking the rest.
void prepareFileDialog(QFileDialog &dialog)
{
    dialog.setItemDelegate(new GermanFileDetailsDelegate(&dialog));
    if (auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    openLargeEnough(dialog);
}

// Paints the document's pages (those chosen, or all) onto the printer or
// the PDF file. Throws Error when the job cannot be begun or finished.
void paintPages(QPagedPaintDevice &device, const QList<PagePainter> &pages, const QPageRanges &chosenPages)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw Error(QStringLiteral("Der Druckauftrag konnte nicht begonnen werden."));
    bool firstPage = true;
    for (int page = 1; page <= pages.size(); ++page) {
        if (!chosenPages.isEmpty() && !chosenPages.contains(page))
            continue;
        if (!firstPage && !device.newPage())
            throw Error(QStringLiteral("Der Druckauftrag konnte nicht abgeschlossen werden."));
        firstPage = false;
        // Each page starts from a fresh painter, whatever the one before left set.
        painter.save();
        pages[page - 1](painter, device.width(), device.height());
        painter.restore();
    }
    if (!painter.end())
        throw Error(QStringLiteral("Der Druckauftrag konnte nicht abgeschlossen werden."));
}

} // namespace

QtDialogs::QtDialogs(ThumbnailLoader &thumbnails) : m_thumbnails(thumbnails) {}

void QtDialogs::information(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, QApplication::applicationName(), text);
}

void QtDialogs::error(QWidget *parent, const QString &text)
{
    QMessageBox::critical(parent, QApplication::applicationName(), text);
}

bool QtDialogs::question(QWidget *parent, const QString &text)
{
    // The program's one confirmation box: its own title and button texts,
    // whatever translations are installed. Closing it counts as No.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigung"), text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::openFileName(QWidget *parent, const QString &caption, const QString &initialPath,
                                const QString &filter)
{
    QFileDialog dialog(parent, caption, initialPath, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    prepareFileDialog(dialog);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    return chosen ? dialog.selectedFiles().constFirst() : QString();
}

std::optional<QString> QtDialogs::text(QWidget *parent, const QString &caption, const QString &label,
                                       const QString &initial)
{
    // The program's own button texts, whatever translations are installed.
    QInputDialog dialog(parent);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(label);
    dialog.setTextValue(initial);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    dialog.resize(std::max(dialog.sizeHint().width(), 420), dialog.sizeHint().height());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

QString QtDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &initialPath,
                                const QString &filter, const QString &defaultSuffix)
{
    QFileDialog dialog(parent, caption, initialPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    prepareFileDialog(dialog);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    return chosen ? dialog.selectedFiles().constFirst() : QString();
}

QString QtDialogs::folderName(QWidget *parent, const QString &caption, const QString &initialPath)
{
    QFileDialog dialog(parent, caption, initialPath);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    prepareFileDialog(dialog);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    return chosen ? dialog.selectedFiles().constFirst() : QString();
}

std::optional<SecretBytes> QtDialogs::password(QWidget *parent, PasswordPurpose purpose, const QString &text)
{
    PasswordDialog dialog(parent, purpose == PasswordPurpose::NewBackup, text);
    return dialog.ask();
}

DataSetAnswer QtDialogs::chooseDataSet(QWidget *parent, const DataSetChoice &choice)
{
    // The picker's own boxes give the activation back to the picker.
    ActivationReturningDialogs pickerBoxes(*this);
    DataSetPicker picker(parent, pickerBoxes, m_thumbnails, choice);
    return picker.choose();
}

bool QtDialogs::print(QWidget *parent, const PrintDocument &document)
{
    QPrinter printer(QPrinter::HighResolution);
    // Only the name: the dialog still offers the printer it would anyway;
    // printed into a PDF, the name is its title.
    printer.setDocName(document.name);
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, int(document.pages.size()));
    // Qt's dialog would only call a name too long "schreibgeschützt".
    if (!offerPdf(dialog, document.name, document.offeredPdf))
        information(parent, nameTooLongMessage());
    QWidget *tab = document.optionsTab;
    QWidget *tabOwner = tab ? tab->parentWidget() : nullptr;
    if (tab)
        dialog.setOptionTabs({tab});
    openLargeEnough(dialog);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    // The dialog would delete the caller's tab with itself.
    if (tab)
        tab->setParent(tabOwner);
    if (!chosen)
        return false;
    printer.setPageOrientation(document.orientation);
    // The pages the user chose in the dialog; none named: all of them.
    const QPageRanges chosenPages = printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
    const QList<PagePainter> pages = document.pagesToPrint();
    const QString pdfFile = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    if (pdfFile.isEmpty()) {
        paintPages(printer, pages, chosenPages);
        return true;
    }
    // Into a file through the program's safe save: a full disk or a lost
    // connection leaves the old file whole and names its cause, where the
    // printer would write the file in place and report nothing.
    saveThroughTemporary(pdfFile, [&](QIODevice &file) {
        QPdfWriter writer(&file);
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        paintPages(writer, pages, chosenPages);
        return true;
    });
    return true;
}

} // namespace velisto
