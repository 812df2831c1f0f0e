// velisto-content: draws every picture the program ships and converts the
// German text sources into the program's Windows-1252 files.
//   QT_QPA_PLATFORM=offscreen velisto-content <repository folder>
#include "aura_pictures.h"
#include "base/error.h"
#include "example_data_sets.h"
#include "figurines.h"
#include "files/text_file.h"
#include "line_figures.h"
#include "output_files.h"
#include "person_photos.h"
#include "shipped_texts.h"
#include "window_pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

namespace {

void drawFigures(const content::OutputFolders &out)
{
    content::writePng(content::chakraFigure(), out.resources, QStringLiteral("chakra_figure.png"));
    content::writePng(content::bodyOutline(), out.resources, QStringLiteral("body_outline.png"));
    for (int k = 1; k <= 7; ++k)
        content::writePng(content::chakraFigurine(k), out.resources, QStringLiteral("chakra%1.png").arg(k));
    // Chakras 1 and 6 are the same two points renderAuraScene places on the figure: pelvic floor
    // and brow.
    content::writeBmp(content::positioningTemplate(1), out.data, QStringLiteral("bild9.bmp"));
    content::writeBmp(content::positioningTemplate(6), out.data, QStringLiteral("bild10.bmp"));
}

void drawPhotographs(const content::OutputFolders &out)
{
    // The default framing, which writeExampleDataSets uses too, so the example recordings show the
    // same figure in the same place as this photograph.
    const content::PhotoFraming framing;
    content::writeBmp(content::personPhotograph(framing.size, content::gentlemanLook(), {}, framing.figureTop,
                                                framing.figureHeight),
                      out.photos, QStringLiteral("gentleman.bmp"));
    // The lady's picture shares the size but has its own backdrop, top and height.
    const content::Backdrop studio{QColor(38, 40, 52), QColor(8, 8, 12)};
    content::writeBmp(content::personPhotograph(framing.size, content::ladyLook(), studio, 20, 446), out.data,
                      QStringLiteral("bild11.bmp"));
}

void drawAuraPictures(const content::OutputFolders &out)
{
    // File numbers run 11 ahead of the picture index: picture 1 becomes bild12.bmp, picture 11
    // becomes bild22.bmp.
    for (int i = 1; i <= 11; ++i)
        content::writeBmp(content::helpPicture(i), out.data, QStringLiteral("bild%1.bmp").arg(i + 11));
    content::writePng(content::helpDesignPicture(), out.resources, QStringLiteral("help_design.png"));
    for (int i = 1; i <= 9; ++i)
        content::writeBmp(content::editorBackground(i), out.data, QStringLiteral("m%1.bmp").arg(i));
}

void drawWindowPictures(const content::OutputFolders &out)
{
    content::writePng(content::evaluationArrow(content::ArrowBend::RightThenDown), out.resources,
                      QStringLiteral("arrow_right.png"));
    content::writePng(content::evaluationArrow(content::ArrowBend::LeftThenUp), out.resources,
                      QStringLiteral("arrow_left.png"));
    content::writePng(content::chartIcon(), out.resources, QStringLiteral("chart_icon.png"));
    content::writePng(content::waitingPicture(), out.resources, QStringLiteral("waiting.png"));
    // Painted once and written twice, so the program's resource and the desktop icon are
    // identical.
    const QImage icon = content::applicationIcon();
    content::writePng(icon, out.resources, QStringLiteral("app_icon.png"));
    content::writePng(icon, out.desktop, QStringLiteral("velisto-fotografie.png"));
}

void convertTexts(const content::OutputFolders &out)
{
    // The first file that fails ends the whole run through an exception; texts converted before it
    // stay written.
    for (const content::ShippedText &text : content::shippedTexts()) {
        QFile source(out.texts.filePath(text.source));
        if (!source.open(QIODevice::ReadOnly))
            throw velisto::Error(velisto::cannotOpenMessage(source.fileName()));
        const QByteArray converted = content::toProgramText(source.readAll());
        // QSaveFile writes to a temporary file and replaces the target only in commit(), so a
        // failed write leaves an existing file as it was.
        QSaveFile target(out.data.filePath(text.target));
        // The order matters: open, write, commit, each tried only if the one before succeeded.
        // Comparing the sizes catches a short write as well as the -1 of a failed one.
        if (!target.open(QIODevice::WriteOnly) || target.write(converted) != converted.size() || !target.commit())
            throw velisto::Error(velisto::cannotOpenMessage(target.fileName()));
        std::printf("%s  %lld Bytes\n", qPrintable(target.fileName()), static_cast<long long>(converted.size()));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Created before any drawing, because Qt's fonts need it, and before the argument check,
    // because it removes Qt's own options such as -platform from argc and argv.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: velisto-content <Ordner des Repositorys>\n");
        // 2 stands for a wrong call, 1 below for a run that failed.
        return 2;
    }
    try {
        const content::OutputFolders out = content::outputFoldersBelow(QString::fromLocal8Bit(argv[1]));
        // The texts go first: the last step reads bild8.bmp from the folder filled here, and none
        // of the drawing steps writes that file.
        convertTexts(out);
        drawFigures(out);
        drawPhotographs(out);
        drawAuraPictures(out);
        drawWindowPictures(out);
        // Despite its ending, bild8.bmp is read as lines of text: it is the settings file with the
        // question texts.
        content::writeExampleDataSets(out.auraEval,
                                      velisto::readTextLines(out.data.filePath(QStringLiteral("bild8.bmp"))));
    } catch (const velisto::Error &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
