#include "render_job.h"

#include "aura/aura_colours.h"
#include "aura/aura_renderer.h"
#include "aura/positioning.h"
#include "base/error.h"
#include "base/record_time.h"
#include "base/windows1252.h"
#include "charts/evaluation_chart.h"
#include "charts/evaluation_page.h"
#include "charts/page_title.h"
#include "data_sets/client_history.h"
#include "data_sets/data_set_file.h"
#include "finder_library.h"
#include "handout/visit_pages.h"
#include "photo/crop_frame.h"
#include "photo/person_search.h"
#include "pictures/picture_io.h"
#include "pictures/picture_loading.h"
#include "pictures/picture_part.h"
#include "pictures/picture_writer.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

using namespace velisto;

namespace {

// One click of the photo window on a picture shown at its own size.
void placeChakra(ChakraPositioning &positioning, QPoint click, const char *option, const QImage &photo,
                 SharedState &state)
{
    // Coordinates count from 0, so a photograph 400 wide takes x up to 399. Negative numbers from
    // the command line are already refused by parsePoint.
    if (click.x() >= photo.width() || click.y() >= photo.height())
        throw Error(QStringLiteral("%1 %2,%3 liegt außerhalb des Fotos (%4 x %5 Bildpunkte).")
                        .arg(QLatin1String(option))
                        .arg(click.x())
                        .arg(click.y())
                        .arg(photo.width())
                        .arg(photo.height()));
    const ChakraPositioning::Outcome outcome = positioning.click(click.x(), click.y(), photo.width(), photo.height(),
                                                                 photo.width(), photo.height(), state.AuraPoint);
    // click hands back its objection as text; as an Error it leaves the step at once and gets the
    // photograph's path from concerning.
    if (!outcome.message.isEmpty())
        throw Error(outcome.message);
}

// What --auto takes: the part of the photograph (the suggested frame where
// the photograph is not 4:3 or where the points would not pass the checks
// in the whole of it) and the suggested chakras in its pixels.
struct SuggestedPlacement {
    QImage part;
    QPoint chakra6;
    QPoint chakra1;
};

SuggestedPlacement suggestedPlacement(const QImage &photo, const QString &photoPath)
{
    // The finder looks at the same reduced copy as for --suggest
    // (finderCopyOf), so that both give the same points.
    const ReducedPicture preview = finderCopyOf(photoPath);
    const FinderAnswer answer = personFinder().findPerson(preview.picture, preview.fullSize);
    if (!answer.suggestion)
        throw Error(answer.personStanding ? QStringLiteral("Person zu klein für einen Ausschnitt")
                                          : QStringLiteral("keine stehende Person gefunden"));
    const PersonSuggestion &suggestion = *answer.suggestion;
    QRect part = photo.rect();
    if (differsFromFourThree(photo.size()) || !passesChecksIn(suggestion.chakra6, suggestion.chakra1, part))
        part = suggestion.frame;
    return {pictureInPlace(photo, part), suggestion.chakra6 - part.topLeft(), suggestion.chakra1 - part.topLeft()};
}

// Runs one step; an Error it throws is said to be about the file.
template <typename Step>
void concerning(const QString &path, const Step &step)
{
    // Just Error is caught and reworded; exceptions of other types pass through unchanged.
    try {
        step();
    } catch (const Error &error) {
        throw Error(aboutFile(path, error.message()));
    }
}

// The printed pages of the result: the page, with --handout "Ihre Chakren"
// and the person's earlier visits in the result's folder, both with the
// data root's letterhead.
QList<PagePainter> printedPages(const RenderOptions &options, const SharedState &state, const QImage &aura,
                                const ChartDrawing &drawing, const QString &output)
{
    std::optional<HandoutContent> handout;
    if (options.handout) {
        handout = handoutContent(state, readChakraMeanings(state.AppDir), QString());
        const QString person = fromWindows1252(state.PersonName).trimmed();
        if (!person.isEmpty())
            addEarlierVisits(*handout, readClientHistory(QFileInfo(output).absolutePath(), person), output);
    }
    return visitPages(aura, drawing, readLetterhead(state.AppDir), handout);
}

} // namespace

QString aboutFile(const QString &path, const QString &message)
{
    // The path is searched for exactly as spelled, so a message naming the file in another
    // spelling still gets the path in front.
    return message.contains(path) ? message : path + QStringLiteral(": ") + message;
}

QString outputInFolder(const RenderOptions &options, const QString &photoPath)
{
    // completeBaseName drops the last extension alone: anna.2.jpg becomes anna.2.bmp. The
    // photograph's own folder plays no part in the result.
    return QDir(options.output)
        .filePath(QFileInfo(photoPath).completeBaseName() + QLatin1Char('.') + pictureExtension(options.folderFormat));
}

QString pageInFolder(const QString &output)
{
    const QFileInfo result(output);
    return result.dir().filePath(result.completeBaseName() + QStringLiteral(".pdf"));
}

RenderTargets renderTargets(const RenderOptions &options, const QString &photoPath)
{
    RenderTargets targets;
    targets.output = options.outputIsFolder ? outputInFolder(options, photoPath) : options.output;
    targets.chart = options.chartPath.value_or(QString());
    // With an output folder it matters only that pagePath is set, not what it says: pageProblem
    // has already required it to be that same folder, and the name comes from the result.
    targets.page = options.outputIsFolder && options.pagePath ? pageInFolder(targets.output)
                                                              : options.pagePath.value_or(QString());
    return targets;
}

void renderPhotograph(const RenderOptions &options, const SharedState &settings, bool haveSettings,
                      const QString &photoPath, const QString &output, const QString &chart, const QString &page)
{
    SharedState state = settings;
    if (options.colours) {
        for (int k = 1; k <= kChakraCount; ++k)
            state.ChakraColor[k] = (*options.colours)[k - 1];
    }
    const QDateTime now = QDateTime::currentDateTime();
    // --auto without --name names the person after the photograph's file.
    const QString unnamed = options.suggested ? QFileInfo(photoPath).completeBaseName() : QString();
    state.PersonName = toWindows1252(options.name.value_or(unnamed));
    state.RecordDate = options.date ? toWindows1252(*options.date) : formatRecordDate(now);
    state.RecordTime = options.time ? toWindows1252(*options.time) : formatRecordTime(now);

    QImage photo;
    concerning(photoPath, [&] {
        photo = loadPicture(photoPath);
        QPoint chakra6 = options.chakra6;
        QPoint chakra1 = options.chakra1;
        if (options.suggested) {
            SuggestedPlacement placement = suggestedPlacement(photo, photoPath);
            photo = placement.part;
            chakra6 = placement.chakra6;
            chakra1 = placement.chakra1;
        }
        if (options.crop) {
            if (const std::optional<QString> problem = cropProblem(*options.crop, photo.size()))
                throw Error(*problem);
            photo = pictureInPlace(photo, *options.crop);
        }
        if (photo.height() < kFewestPictureRows)
            throw Error(pictureTooLowMessage(photoPath, photo.width(), photo.height()));
        ChakraPositioning positioning;
        positioning.start();
        placeChakra(positioning, chakra6, "--chakra6", photo, state);
        placeChakra(positioning, chakra1, "--chakra1", photo, state);
    });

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

    QImage aura;
    concerning(photoPath, [&] { aura = renderAura(photo, state); });
    photo = QImage(); // the photograph is no longer needed while saving
    // The aura picture, its companion, the chart and the page are saved together:
    // when one cannot be written, none of them is replaced. Each message
    // names the file it is about.
    QList<FileToSave> files = dataSetFiles(aura, output, state, *pictureFormatFor(output), options.jpegQuality);
    // The chart is drawn once for the chart picture and the page.
    const ChartDrawing drawing = chart.isEmpty() && page.isEmpty() ? ChartDrawing() : evaluationDrawing(state);
    if (!chart.isEmpty())
        files.append({chart, pictureContent(drawing.picture(), *pictureFormatFor(chart), options.jpegQuality)});
    if (!page.isEmpty())
        files.append({page, pdfPagesContent(printedPages(options, state, aura, drawing, output), QPageLayout::Portrait,
                                            pageTitle(state))});
    saveTogether(files);
}
