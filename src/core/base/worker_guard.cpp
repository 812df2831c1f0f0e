#include "base/worker_guard.h"

#include <QtGlobal>

namespace velisto {

QString exceptionText(const std::exception_ptr &thrown)
{
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QStringLiteral("unbekannte Ausnahme");
    }
}

void warnOfException(const QString &task, const std::exception_ptr &thrown) noexcept
{
    try {
        qWarning("%s: %s", qUtf8Printable(task), qUtf8Printable(exceptionText(thrown)));
    } catch (...) {
        // Not even the warning could be made (no memory left): the task ends silently.
    }
}

} // namespace velisto
