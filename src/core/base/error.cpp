/*
 * Fills the path into the German message about an unopenable file.
 */
#include "base/error.h"

namespace velisto {

QString cannotOpenMessage(const QString &path)
{
    return QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(path);
}

} // namespace velisto
