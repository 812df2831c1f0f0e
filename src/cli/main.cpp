// velisto-render: paints the aura into photographs from the command line
// and saves each aura picture with its companion file, as the evaluation
// view's save would, and on request the evaluation chart, for people who
// render many photographs and for scripted checks.
#include "archive_job.h"
#include "aura/aura_renderer_fast.h"
#include "base/error.h"
#include "base/shared_state.h"
#include "files/file_errors.h"
#include "files/folder_making.h"
#include "files/settings_file.h"
#include "finder_library.h"
#include "photo/person_search.h"
#include "photograph_overwrite.h"
#include "pictures/picture_io.h"
#include "render_job.h"
#include "render_options.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>
#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace velisto;

namespace {

constexpr int kExitFailed = 1; // a photograph, a click or a file failed
constexpr int kExitUsage = 2;  // the command line is wrong

void printTo(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// Every message of the program, on its own line with the program's name.
void report(const QString &message) { printTo(stderr, QStringLiteral("velisto-render: %1\n").arg(message)); }

// The folder of a file to write must exist, as in the program's save dialog.
QString missingFolderOf(const QString &path)
{
    const QFileInfo file(path);
    if (file.absoluteDir().exists())
        return QString();
    return QStringLiteral("Der Ordner %1 für %2 existiert nicht.").arg(file.path(), path);
}

// Every output location is checked before anything is written. An output
// folder (-o ORDNER/) is made with its parents when missing, after the
// checks, so that a run that cannot start leaves no folder behind.
QString outputFolderProblem(const RenderOptions &options)
{
    QStringList files; // written beside the output folder, or single files
    if (options.chartPath)
        files << *options.chartPath;
    if (!options.outputIsFolder)
        files << options.output << options.pagePath.value_or(QString());
    for (const QString &file : files) {
        if (const QString problem = file.isEmpty() ? QString() : missingFolderOf(file); !problem.isEmpty())
            return problem;
    }
    if (!options.outputIsFolder)
        return QString();
    try {
        makeFolderWithParents(options.output);
    } catch (const Error &error) {
        // The cause is a sentence of its own: it may hold a colon itself.
        return QStringLiteral("Der Ausgabeordner %1 kann nicht angelegt werden. %2")
            .arg(options.output, asSentence(error.message()));
    }
    return QString();
}

// A wrong command line in one line: what is wrong, and where the rest is.
QString usageProblem(QString problem)
{
    if (!problem.endsWith(QLatin1Char('.')))
        problem += QLatin1Char('.');
    return problem + QStringLiteral(" Alles Weitere: velisto-render --help");
}

// Qt's own chatter (a missing XDG_RUNTIME_DIR, font and plugin notes) is no
// concern of someone rendering photographs; only its critical messages,
// which come before a failure, reach the terminal, marked as Qt's.
void reportQtMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        report(QStringLiteral("Qt: %1").arg(message));
}

// The settings file gives the chakra colours unless --colours or --random
// replaces them.
QString missingSettingsProblem(const RenderOptions &options)
{
    const QString path = settingsFilePath(options.dataRoot);
    if (!options.needsSettingsColours() || QFileInfo(path).isFile())
        return QString();
    return QStringLiteral("Die Einstellungsdatei %1 fehlt; sie gibt die Farben der Chakren. Geben Sie den "
                          "Datenordner mit --data-root ORDNER an, die Farben mit --colours C1,...,C7 oder "
                          "--random.")
        .arg(path);
}

// Renders every photograph in turn; a failure is reported and the rest go
// on. Returns how many failed.
int renderAll(const RenderOptions &options)
{
    SharedState settings;
    settings.AppDir = options.dataRoot;
    bool haveSettings = false;
    try {
        haveSettings = Laden(settings);
    } catch (const Error &error) {
        report(aboutFile(settingsFilePath(options.dataRoot), error.message()));
        return static_cast<int>(options.photoPaths.size());
    }

    const qsizetype total = options.photoPaths.size();
    const bool showProgress = total > 1 && isatty(fileno(stderr));
    QSet<QString> written; // a second photograph of the same name would overwrite the first one's result
    int failed = 0;
    for (qsizetype i = 0; i < total; ++i) {
        const QString &photoPath = options.photoPaths[i];
        if (showProgress)
            report(QStringLiteral("%1 von %2: %3").arg(i + 1).arg(total).arg(photoPath));
        const RenderTargets targets = renderTargets(options, photoPath);
        try {
            const QString key = QFileInfo(targets.output).absoluteFilePath();
            if (written.contains(key))
                throw Error(QStringLiteral("%1: ein anderes Foto hat %2 schon geschrieben; dieses Foto bleibt "
                                           "ungemalt.")
                                .arg(photoPath, targets.output));
            written.insert(key);
            renderPhotograph(options, settings, haveSettings, photoPath, targets.output, targets.chart, targets.page);
        } catch (const Error &error) {
            report(error.message());
            ++failed;
        }
    }
    if (total > 1 && failed > 0)
        report((failed == 1 ? QStringLiteral("%1 von %2 Fotos ist misslungen.")
                            : QStringLiteral("%1 von %2 Fotos sind misslungen."))
                   .arg(failed)
                   .arg(total));
    return failed;
}

// --suggest: one line per photograph on the standard output, for scripts;
// a photograph that cannot be read is reported like a failed rendering.
// Returns how many could not be read.
int suggestAll(const RenderOptions &options)
{
    const FinderPlugin &finder = personFinder();
    int failed = 0;
    for (const QString &photoPath : options.photoPaths) {
        std::optional<PersonSuggestion> suggestion;
        try {
            suggestion = findPersonInFile(photoPath, finder.suggestPersonIn);
        } catch (const Error &error) {
            report(aboutFile(photoPath, error.message()));
            ++failed;
            continue;
        }
        if (!suggestion) {
            printTo(stdout, QStringLiteral("%1\tkeine Person gefunden\n").arg(photoPath));
            continue;
        }
        const QRect &frame = suggestion->frame;
        printTo(stdout, QStringLiteral("%1\t%2,%3\t%4,%5\t%6,%7,%8,%9\n")
                            .arg(photoPath)
                            .arg(suggestion->chakra6.x())
                            .arg(suggestion->chakra6.y())
                            .arg(suggestion->chakra1.x())
                            .arg(suggestion->chakra1.y())
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height()));
    }
    return failed;
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(reportQtMessage);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromUtf8(argv[i]));
    QString problem;
    const std::optional<RenderOptions> options = parseRenderOptions(arguments, problem);
    if (!options) {
        report(usageProblem(problem));
        return kExitUsage;
    }
    if (options->request == RenderOptions::Request::Help) {
        printTo(stdout, renderUsage());
        return 0;
    }
    if (options->request == RenderOptions::Request::Version) {
        printTo(stdout, QStringLiteral("velisto-render %1\nRechenkern: %2\n")
                            .arg(QStringLiteral(VELISTO_VERSION), renderKernelName()));
        return 0;
    }
    if (options->request == RenderOptions::Request::Backup || options->request == RenderOptions::Request::Restore) {
        int appArgc = 1;
        const QCoreApplication application(appArgc, argv);
        return runArchiveJob(
                   *options, [](const QString &text) { printTo(stdout, text + QLatin1Char('\n')); }, report)
                   ? 0
                   : kExitFailed;
    }
    // The finder is loaded only when a suggestion is asked for, and before
    // anything is read or written, so that a missing one stops the run.
    if (options->request == RenderOptions::Request::Suggest || options->suggested) {
        try {
            personFinder();
        } catch (const Error &error) {
            report(error.message());
            return kExitFailed;
        }
    }
    if (options->request == RenderOptions::Request::Suggest) {
        raiseImageAllocationLimit();
        return suggestAll(*options) == 0 ? 0 : kExitFailed;
    }
    // The settings and the photographs first, so that a run that cannot
    // start leaves no folder behind.
    for (const auto problemOf : {missingSettingsProblem, overwrittenPhotographProblem, outputFolderProblem}) {
        const QString problemFound = problemOf(*options);
        if (!problemFound.isEmpty()) {
            report(problemFound);
            return kExitFailed;
        }
    }
    raiseImageAllocationLimit();
    // Qt's image writers come as plugins, which an application finds; the
    // chart's texts, on its own or on the page, also need fonts, which only
    // a GUI application has. No
    // window is ever shown, so the offscreen platform serves on any machine,
    // with or without a display, and draws the same everywhere. It sees only
    // the program's name: the arguments are read already.
    int appArgc = 1;
    std::unique_ptr<QCoreApplication> application;
    if (options->chartPath || options->pagePath) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(appArgc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(appArgc, argv);
    }
    return renderAll(*options) == 0 ? 0 : kExitFailed;
}
