/*
 * Finds the plugin library of the person finder, loads it and hands out its table of entry points.
 * The candidate folders are tried in order, and the first library with the entry symbol and the
 * expected version is taken. What was wrong with the others is collected for a single error
 * message.
 */
#include "finder_library.h"

#include "base/error.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

using namespace velisto;

namespace {

const QString kLibraryFile = QStringLiteral("lib" VELISTO_FINDER_PLUGIN_NAME ".so");

// Where the library may lie: beside the program, or in the library folder
// of the installation the program is in (bin/../lib/velisto-fotografie).
QStringList candidateFolders()
{
    // The link is resolved to the real executable, so a start through a symbolic link still
    // searches beside the installed program.
    const QDir programFolder = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).dir();
    return {programFolder.path(), QDir::cleanPath(programFolder.filePath(
                                      QStringLiteral("../" VELISTO_INSTALL_LIBDIR "/velisto-fotografie")))};
}

const FinderPlugin *loadFinder()
{
    const QStringList folders = candidateFolders();
    QStringList problems;
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(kLibraryFile);
        if (!QFileInfo::exists(path))
            continue;
        // QLibrary's destructor leaves the library loaded: the finder's
        // threads and statics live until the end of the process.
        QLibrary library(path);
        using Entry = const FinderPlugin *(*)();
        const auto entry = reinterpret_cast<Entry>(library.resolve(VELISTO_FINDER_PLUGIN_ENTRY));
        const FinderPlugin *plugin = entry ? entry() : nullptr;
        // The version is compared before another member of the table is used, since a different
        // version may lay it out differently.
        if (plugin && plugin->version == kFinderPluginVersion) {
            if (!plugin->modelsFound())
                throw Error(QStringLiteral("Die Personensuche findet ihre Modelle nicht (movenet-multipose-384.onnx "
                                           "und blazepose-full.onnx in share/velisto-fotografie/models): ohne sie "
                                           "schlägt velisto-render nichts vor."));
            return plugin;
        }
        // Without an entry symbol QLibrary knows the reason; with one, the plugin gave null or
        // another version.
        problems << (entry ? QStringLiteral("%1 gehört zu einer anderen Version").arg(path) : library.errorString());
    }
    // Still empty only when neither folder holds the library.
    if (problems.isEmpty())
        problems << QStringLiteral("%1 liegt weder in %2 noch in %3").arg(kLibraryFile, folders[0], folders[1]);
    throw Error(
        QStringLiteral("Die Personensuche kann nicht geladen werden: %1.").arg(problems.join(QStringLiteral("; "))));
}

} // namespace

const FinderPlugin &personFinder()
{
    // Loaded once. If loadFinder() throws, the static stays unset and the next call tries again.
    static const FinderPlugin *const plugin = loadFinder();
    return *plugin;
}
