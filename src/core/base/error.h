#pragma once
// The one exception type of the program: its message is the German text the
// user reads in the error box.
#include <QString>
#include <stdexcept>

namespace velisto {

class Error : public std::runtime_error {
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// "Datei %s kann nicht geöffnet werden" for the given path.
QString cannotOpenMessage(const QString &path);

} // namespace velisto
