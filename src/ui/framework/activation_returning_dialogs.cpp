/*
 * Wraps another Dialogs so that each question puts a guard object on the stack and then passes its
 * arguments unchanged to the wrapped one. The answer is formed while the guard still lives, and
 * the guard's destructor then picks a window and activates it, so this happens after the dialog
 * has returned and before the caller gets the answer. The wrapped dialogs and the registry are
 * only referred to, not owned, and must outlive this object.
 */
#include "framework/activation_returning_dialogs.h"

#include "framework/program_window.h"
#include "framework/window_registry.h"

#include <QPointer>
#include <QWidget>

namespace velisto {
namespace {

// Hands the activation back when the dialog ends, answered or thrown.
class ActivationReturn {
public:
    ActivationReturn(QWidget *asker, const WindowRegistry *windows) : m_asker(asker), m_windows(windows) {}
    // A copy would run the destructor a second time and activate a window once more.
    ActivationReturn(const ActivationReturn &) = delete;
    ActivationReturn &operator=(const ActivationReturn &) = delete;

    ~ActivationReturn()
    {
        // The asker can be deleted while the dialog runs its event loop; the QPointer then reads
        // null and the choice falls to the registry. window() climbs from a control to its
        // top-level window, since only windows can be activated.
        QWidget *back = m_asker ? m_asker->window() : nullptr;
        // A hidden asker, or the blocked main window: the window in use.
        if ((!back || !back->isVisible() || !back->isEnabled()) && m_windows)
            back = m_windows->windowInUse();
        // Null when the asker is gone and no registry was given, in which case the activation
        // stays where it is.
        if (back)
            back->activateWindow();
    }

private:
    QPointer<QWidget> m_asker;
    const WindowRegistry *m_windows;
};

} // namespace

ActivationReturningDialogs::ActivationReturningDialogs(Dialogs &asked, const WindowRegistry *windows)
    : m_asked(asked), m_windows(windows)
{
}

void ActivationReturningDialogs::information(QWidget *parent, const QString &text)
{
    // The guard needs a name: an unnamed temporary would end with this statement, before the
    // dialog is even shown.
    const ActivationReturn back(parent, m_windows);
    m_asked.information(parent, text);
}

void ActivationReturningDialogs::error(QWidget *parent, const QString &text)
{
    const ActivationReturn back(parent, m_windows);
    m_asked.error(parent, text);
}

bool ActivationReturningDialogs::question(QWidget *parent, const QString &text)
{
    const ActivationReturn back(parent, m_windows);
    return m_asked.question(parent, text);
}

std::optional<QString> ActivationReturningDialogs::text(QWidget *parent, const QString &caption, const QString &label,
                                                        const QString &initial)
{
    const ActivationReturn back(parent, m_windows);
    return m_asked.text(parent, caption, label, initial);
}

QString ActivationReturningDialogs::openFileName(QWidget *parent, const QString &caption, const QString &initialPath,
                                                 const QString &filter)
{
    const ActivationReturn back(parent, m_windows);
    return m_asked.openFileName(parent, caption, initialPath, filter);
}

QString ActivationReturningDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &initialPath,
                                                 const QString &filter, const QString &defaultSuffix)
{
    const ActivationReturn back(parent, m_windows);
    return m_asked.saveFileName(parent, caption, initialPath, filter, defaultSuffix);
}

QString ActivationReturningDialogs::folderName(QWidget *parent, const QString &caption, const QString &initialPath)
{
    const ActivationReturn back(parent, m_windows);
    return m_asked.folderName(parent, caption, initialPath);
}

std::optional<SecretBytes> ActivationReturningDialogs::password(QWidget *parent, PasswordPurpose purpose,
                                                                const QString &text)
{
    const ActivationReturn back(parent, m_windows);
    return m_asked.password(parent, purpose, text);
}

DataSetAnswer ActivationReturningDialogs::chooseDataSet(QWidget *parent, const DataSetChoice &choice)
{
    const ActivationReturn back(parent, m_windows);
    return m_asked.chooseDataSet(parent, choice);
}

bool ActivationReturningDialogs::print(QWidget *parent, const PrintDocument &document)
{
    const ActivationReturn back(parent, m_windows);
    // A false for cancelling and a thrown Error both pass on to the caller, as nothing is caught
    // here.
    return m_asked.print(parent, document);
}

} // namespace velisto
