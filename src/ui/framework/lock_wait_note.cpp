/*
 * Shows a progress dialog while a save waits, built on the first call and kept until this object
 * goes.
 */
#include "framework/lock_wait_note.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

namespace velisto {

LockWaitNote::LockWaitNote(QWidget *owner) : m_owner(owner) {}

// Defined here because unique_ptr needs the complete QProgressDialog to delete it.
LockWaitNote::~LockWaitNote() = default;

bool LockWaitNote::keepWaiting(const QString &folder)
{
    if (!m_note) {
        // Minimum and maximum both 0 make a busy bar without a percentage.
        m_note = std::make_unique<QProgressDialog>(
            QStringLiteral("Warte auf ein anderes Programm, das in %1 speichert …").arg(QFileInfo(folder).fileName()),
            QStringLiteral("Abbrechen"), 0, 0, m_owner);
        m_note->setWindowTitle(QStringLiteral("Speichern"));
        m_note->setWindowModality(Qt::ApplicationModal);
        m_note->setMinimumDuration(0);
        m_note->show();
    }
    // Without this the click on the button would never arrive.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return !m_note->wasCanceled();
}

} // namespace velisto
