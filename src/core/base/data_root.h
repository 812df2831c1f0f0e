#pragma once
// The folders below the data root (AppDir): data/ with the settings, texts
// and pictures, AuraEval/ with the saved data sets, Fotos/ with photographs.
#include <QString>

namespace velisto {

// AppDir/data/fileName
QString dataFilePath(const QString &appDir, const QString &fileName);
// AppDir/AuraEval
QString auraEvalFolder(const QString &appDir);
// AppDir/Fotos
QString photoFolder(const QString &appDir);

} // namespace velisto
