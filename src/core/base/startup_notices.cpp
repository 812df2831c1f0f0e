/*
 * Drains the collected notices into one message, which is empty when none were added.
 */
#include "base/startup_notices.h"

namespace velisto {

QString StartupNotices::takeMessage()
{
    const QString message = m_lines.join(QStringLiteral("\n\n"));
    m_lines.clear();
    return message;
}

} // namespace velisto
