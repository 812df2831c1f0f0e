#include "framework/qt_dialogs.h"

#include "base/error.h"
#include "picker/data_set_picker.h"
#include "pictures/thumbnail_cache.h"
#include "pictures/thumbnail_loader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QWidget>

namespace velisto {
namespace {

// Large enough that the file list shows name, size, type and date uncut.
constexpr QSize kDialogMinimumSize(800, 500);

// Qt hands activation back to no window when a dialog closes: give it back
// to the window the dialog belonged to.
void reactivate(QWidget *parent)
{
    if (parent && parent->isVisible())
        parent->activateWindow();
}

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
// 14:05 Uhr"). The printer stays preselected.
void offerPdf(QPrintDialog &dialog, const QString &documentName, const QString &offeredPdf)
{
    auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
    if (!file || !file->text().endsWith(QLatin1String(".pdf")))
        return;
    if (!offeredPdf.isEmpty()) {
        file->setText(offeredPdf);
        return;
    }
    QString name = documentName;
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    file->setText(QFileInfo(file->text()).dir().filePath(name + QStringLiteral(".pdf")));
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

} // namespace

QtDialogs::QtDialogs() = default;

QtDialogs::~QtDialogs() = default;

void QtDialogs::information(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, QApplication::applicationName(), text);
    reactivate(parent);
}

void QtDialogs::error(QWidget *parent, const QString &text)
{
    QMessageBox::critical(parent, QApplication::applicationName(), text);
    reactivate(parent);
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
    const bool yes = box.exec() == QMessageBox::Yes;
    reactivate(parent);
    return yes;
}

QString QtDialogs::openFileName(QWidget *parent, const QString &caption, const QString &initialPath,
                                const QString &filter)
{
    QFileDialog dialog(parent, caption, initialPath, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    prepareFileDialog(dialog);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    reactivate(parent);
    return chosen ? dialog.selectedFiles().constFirst() : QString();
}

QString QtDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &initialPath,
                                const QString &filter, const QString &defaultSuffix)
{
    QFileDialog dialog(parent, caption, initialPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    prepareFileDialog(dialog);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    reactivate(parent);
    return chosen ? dialog.selectedFiles().constFirst() : QString();
}

QString QtDialogs::chooseDataSet(QWidget *parent, const DataSetChoice &choice)
{
    if (!m_thumbnails)
        m_thumbnails = std::make_unique<ThumbnailLoader>(desktopThumbnailFolder());
    DataSetPicker picker(parent, *this, *m_thumbnails, choice);
    const QString path = picker.choose();
    reactivate(parent);
    if (!picker.historyPerson().isEmpty() && choice.showHistory)
        choice.showHistory(picker.historyPerson());
    return path;
}

bool QtDialogs::printPage(QWidget *parent, QPageLayout::Orientation orientation, const QString &documentName,
                          const PagePainter &paint, const QString &offeredPdf)
{
    QPrinter printer(QPrinter::HighResolution);
    // Only the name: the dialog still offers the printer it would anyway;
    // printed into a PDF, the name is its title.
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, parent);
    offerPdf(dialog, documentName, offeredPdf);
    openLargeEnough(dialog);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    reactivate(parent);
    if (!chosen)
        return false;
    printer.setPageOrientation(orientation);
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error(QStringLiteral("Der Druckauftrag konnte nicht begonnen werden."));
    paint(painter, printer.width(), printer.height());
    if (!painter.end())
        throw Error(QStringLiteral("Der Druckauftrag konnte nicht abgeschlossen werden."));
    return true;
}

} // namespace velisto
