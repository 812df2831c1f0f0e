// velisto-render: paints the aura into a photograph from the command line
// and saves the aura picture with its companion file, as the evaluation
// view's save would, and on request the evaluation chart, for people who
// render many photographs and for scripted checks. The data root is the
// current directory.
#include "render_options.h"

#include "aura_colors.h"
#include "aura_renderer.h"
#include "dataset_file.h"
#include "error.h"
#include "evaluation_chart.h"
#include "picture_io.h"
#include "positioning.h"
#include "record_time.h"
#include "settings_file.h"
#include "shared_state.h"
#include "windows1252.h"

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

using namespace velisto;

namespace {

constexpr int kExitRejected = 1; // the photograph or a click was refused, or a file failed
constexpr int kExitUsage = 2;    // the command line is wrong

void printTo(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

class UsageError : public Error {
    using Error::Error;
};

// A text for the data set: Windows-1252 bytes, on one line.
QByteArray storedText(const QString &text, const char *option)
{
    if (!fitsWindows1252(text))
        throw UsageError(QStringLiteral("%1: der Text enthält Zeichen, die nicht in Windows-1252 gespeichert "
                                        "werden können.")
                             .arg(QLatin1String(option)));
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        throw UsageError(QStringLiteral("%1: der Text darf keinen Zeilenumbruch enthalten.").arg(QLatin1String(option)));
    return toWindows1252(text);
}

// One click of the photo window on a picture shown at its own size.
void placeChakra(ChakraPositioning &positioning, QPoint click, const char *option, const QImage &photo,
                 SharedState &state)
{
    if (click.x() >= photo.width() || click.y() >= photo.height())
        throw Error(QStringLiteral("%1 %2,%3 liegt außerhalb des Fotos (%4 x %5 Bildpunkte).")
                        .arg(QLatin1String(option))
                        .arg(click.x())
                        .arg(click.y())
                        .arg(photo.width())
                        .arg(photo.height()));
    const ChakraPositioning::Outcome outcome = positioning.click(click.x(), click.y(), photo.width(), photo.height(),
                                                                 photo.width(), photo.height(), state.AuraPoint);
    if (!outcome.message.isEmpty())
        throw Error(outcome.message);
}

void render(const RenderOptions &options)
{
    SharedState state;
    state.AppDir = QDir::currentPath();
    const bool haveSettings = Laden(state);
    if (options.colours) {
        for (int k = 1; k <= kChakraCount; ++k)
            state.ChakraColor[k] = (*options.colours)[k - 1];
    }

    const QByteArray name = storedText(options.name.value_or(QString()), "--name");
    const QDateTime now = QDateTime::currentDateTime();
    const QByteArray date = options.date ? storedText(*options.date, "--date") : formatRecordDate(now);
    const QByteArray time = options.time ? storedText(*options.time, "--time") : formatRecordTime(now);

    QImage photo = loadPicture(options.photoPath);
    ChakraPositioning positioning;
    positioning.start();
    placeChakra(positioning, options.chakra6, "--chakra6", photo, state);
    placeChakra(positioning, options.chakra1, "--chakra1", photo, state);

    if (options.random) {
        if (options.seed)
            state.Random.fixSeed(*options.seed);
        RandomColors(state);
        for (int k = 1; k <= kChakraCount; ++k)
            state.ChakraText[k] = RandomNotice();
    } else {
        for (int k = 1; k <= kChakraCount; ++k)
            state.ChakraIntensity[k] = static_cast<std::uint8_t>((*options.intensities)[k - 1]);
        SelectColors(state);
        for (int k = 1; k <= kChakraCount; ++k)
            state.ChakraText[k] = haveSettings ? state.activeQuestionSet().Questions[k] : QByteArray();
    }
    state.PersonName = name;
    state.RecordDate = date;
    state.RecordTime = time;

    QImage aura = renderAura(photo, state);
    photo = QImage(); // the photograph is no longer needed while saving
    savePictureBmp(aura, options.outputPath);
    EvalSpeichern(options.outputPath, state);
    if (options.chartPath)
        savePictureBmp(evaluationChart(state), *options.chartPath);
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromUtf8(argv[i]));
    QString problem;
    const std::optional<RenderOptions> options = parseRenderOptions(arguments, problem);
    if (!options) {
        printTo(stderr, QStringLiteral("velisto-render: %1\n\n").arg(problem) + renderUsage());
        return kExitUsage;
    }
    if (options->helpWanted) {
        printTo(stdout, renderUsage());
        return 0;
    }
    raiseImageAllocationLimit();
    // The chart's texts need fonts, which only a GUI application has. No
    // window is ever shown, so the offscreen platform serves on any machine,
    // with or without a display, and draws the same everywhere. It sees only
    // the program's name: the arguments are read already.
    int guiArgc = 1;
    std::optional<QGuiApplication> fonts;
    if (options->chartPath) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        fonts.emplace(guiArgc, argv);
    }
    try {
        render(*options);
    } catch (const UsageError &error) {
        printTo(stderr, QStringLiteral("velisto-render: %1\n\n").arg(error.message()) + renderUsage());
        return kExitUsage;
    } catch (const Error &error) {
        printTo(stderr, error.message() + QLatin1Char('\n'));
        return kExitRejected;
    }
    return 0;
}
