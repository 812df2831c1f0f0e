/*
 * Builds paths by joining fixed folder names to appDir with forward slashes, without checking that
 * the result exists.
 */
#include "base/data_root.h"

namespace velisto {

QString dataFilePath(const QString &appDir, const QString &fileName)
{
    return appDir + QStringLiteral("/data/") + fileName;
}

QString auraEvalFolder(const QString &appDir) { return appDir + QStringLiteral("/AuraEval"); }

QString photoFolder(const QString &appDir) { return appDir + QStringLiteral("/Fotos"); }

} // namespace velisto
