#pragma once
// What the program's start has to tell the user (what the recovery of
// interrupted saves did, or anything else a part of the start found): each
// part adds its German lines while the program starts, and the program shows
// them all in one message once its main window is up.
#include <QString>
#include <QStringList>

namespace velisto {

class StartupNotices {
public:
    void add(const QString &line) { m_lines << line; }
    void add(const QStringList &lines) { m_lines << lines; }
    bool isEmpty() const { return m_lines.isEmpty(); }

    // Every line added, one paragraph each, as one message; afterwards the
    // notices are empty, so the message is shown once.
    QString takeMessage();

private:
    QStringList m_lines;
};

} // namespace velisto
