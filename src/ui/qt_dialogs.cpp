/*
 * Shows Qt's message, file, picker and print dialogs, each call blocking until the user has
 * answered. Every method gives the activation back to the parent window once its dialog has
 * closed, before it returns or throws. A cancelled file or print dialog comes back as an empty
 * string or false, whereas a print job that cannot begin or end throws Error. The thumbnail loader
 * outlives the single call.
 */
#include "qt_dialogs.h"

#include "data_set_picker.h"
#include "error.h"
#include "thumbnail_cache.h"
#include "thumbnail_loader.h"

#include <QApplication>
#include <QFileDialog>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace velisto {
namespace {

// Qt hands activation back to no window when a dialog closes: give it back
// to the window the dialog belonged to.
void reactivate(QWidget *parent)
{
    // A dialog may have no parent, and a hidden parent has nothing on screen to activate.
    if (parent && parent->isVisible())
        parent->activateWindow();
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
    const QString path = QFileDialog::getOpenFileName(parent, caption, initialPath, filter);
    reactivate(parent);
    return path;
}

QString QtDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &initialPath,
                                const QString &filter, const QString &defaultSuffix)
{
    QFileDialog dialog(parent, caption, initialPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt adds this to a name typed without a suffix: with "txt", "bild" becomes "bild.txt".
    dialog.setDefaultSuffix(defaultSuffix);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    reactivate(parent);
    return chosen ? dialog.selectedFiles().constFirst() : QString();
}

QString QtDialogs::chooseDataSet(QWidget *parent, const DataSetChoice &choice)
{
    // Created at the first choice and then reused, so later pickers share one loader.
    if (!m_thumbnails)
        m_thumbnails = std::make_unique<ThumbnailLoader>(desktopThumbnailFolder());
    DataSetPicker picker(parent, *this, *m_thumbnails, choice);
    const QString path = picker.choose();
    reactivate(parent);
    return path;
}

bool QtDialogs::printPage(QWidget *parent, QPageLayout::Orientation orientation, const PagePainter &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    reactivate(parent);
    if (!chosen)
        return false;
    // Set after the dialog, so that the caller's orientation wins over one chosen there, and
    // before painting begins, so that the width and height handed to paint are those of the turned
    // page.
    printer.setPageOrientation(orientation);
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error(QStringLiteral("Der Druckauftrag konnte nicht begonnen werden."));
    paint(painter, printer.width(), printer.height());
    // Checked as well, because a job can still fail after painting has begun.
    if (!painter.end())
        throw Error(QStringLiteral("Der Druckauftrag konnte nicht abgeschlossen werden."));
    return true;
}

} // namespace velisto
