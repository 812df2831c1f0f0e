#pragma once
// Makes a folder unwritable for the test, also for root (who ignores mode
// bits): chattr +i where needed. Undone when the object goes away.
#include <QProcess>
#include <QString>
#include <sys/stat.h>
#include <unistd.h>

namespace velisto {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString &path) : m_path(path)
    {
        ::chmod(path.toLocal8Bit().constData(), 0555);
        if (::geteuid() == 0)
            m_immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
        m_active = ::geteuid() != 0 || m_immutable;
    }
    ~ReadOnlyFolder()
    {
        if (m_immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
        ::chmod(m_path.toLocal8Bit().constData(), 0755);
    }
    // False where the folder could not be made read-only (root without chattr).
    bool active() const { return m_active; }

private:
    QString m_path;
    bool m_immutable = false;
    bool m_active = false;
};

} // namespace velisto
