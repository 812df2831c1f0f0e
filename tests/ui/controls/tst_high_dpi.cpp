// What a person reads and looks at, on a screen of 1, 1.25, 1.5 or 2 pixels
// per point (the test runs once for each, QT_SCALE_FACTOR set by CTest):
// the evaluation chart, a photograph, a sharper drawing, the colour
// chooser's figure and the crop window's photograph shown in the screen's
// own pixels, drawn for them rather than scaled up, and every guidance line
// and caption whole. At 1 each is the picture itself, pixel for pixel.
#include "charts/evaluation_chart.h"
#include "controls/centred_lines.h"
#include "controls/figure_picture.h"
#include "controls/picture_box.h"
#include "framework/window_opening.h"
#include "palette/colour_palette.h"
#include "photo/crop_frame_view.h"
#include "photo/crop_window.h"
#include "photo/photo_hints.h"
#include "photo/photo_session.h"
#include "pictures/picture_io.h"
#include "support/picture_compare.h"
#include "support/program_fixture.h"
#include "windows/colour_chooser_window.h"
#include "windows/evaluation_window.h"

#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

using namespace velisto;

namespace {

// What the control shows, in the screen's pixels.
QImage shown(QWidget &control) { return control.grab().toImage().convertToFormat(QImage::Format_RGB32); }

QSize screenPixels(const QWidget &control) { return control.size() * control.devicePixelRatio(); }

// A picture whose every pixel differs from its neighbours, so that any
// scaling other than the one expected shows.
QImage pattern(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, ((x + y) * 3) % 256));
    return picture;
}

QRect inScreenPixels(const QRect &rect, qreal ratio)
{
    return QRect((QPointF(rect.topLeft()) * ratio).toPoint(), (QSizeF(rect.size()) * ratio).toSize());
}

bool showsWhole(QTextEdit *box) { return box->document()->size().height() <= box->viewport()->height(); }

} // namespace

class TestHighDpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qInfo() << "pixels per point:" << qApp->devicePixelRatio(); }

    void evaluationChartIsDrawnForTheScreen()
    {
        ProgramFixture program;
        program.start();
        TForm6 &evaluation = program.window<TForm6>();
        openWindow(program.state, program.windows(), evaluation, 6, QStringLiteral("Hilfe"));
        QTest::mousePress(evaluation.ImageShow, Qt::LeftButton);
        QTest::mouseRelease(evaluation.ImageShow, Qt::LeftButton);
        QVERIFY(evaluation.ImageEval->isVisible());
        const ChartDrawing chart = evaluationDrawing(program.state);
        COMPARE_PICTURES(shown(*evaluation.ImageEval), chart.picture(screenPixels(*evaluation.ImageEval)));
        // What is saved stays the chart at its own size.
        COMPARE_PICTURES(evaluation.chart(), chart.picture());
    }

    void photographIsScaledToTheScreensPixels()
    {
        PictureBox box;
        box.resize(640, 480);
        const QImage photograph = pattern(QSize(2560, 1920));
        box.setPicture(photograph);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        COMPARE_PICTURES(shown(box),
                         photograph.scaled(screenPixels(box), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }

    void sharperDrawingIsUsedOffScaleOne()
    {
        PictureBox box;
        box.resize(135, 385);
        const QImage picture = pattern(QSize(107, 330));
        box.setPicture(picture, [](QSize pixels) { return pattern(pixels); });
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        if (box.devicePixelRatio() == 1)
            COMPARE_PICTURES(shown(box), picture.scaled(box.size()));
        else
            COMPARE_PICTURES(shown(box), pattern(screenPixels(box)));
    }

    // The colour chooser's figure with its circles: at 1 the figure as the
    // rules paint it, elsewhere drawn afresh for the screen's pixels.
    void colourChooserFigureIsDrawnForTheScreen()
    {
        ProgramFixture program;
        program.start();
        TForm2 &chooser = program.window<TForm2>();
        openWindow(program.state, program.windows(), chooser, 2, QStringLiteral("Hilfe"));
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        const QRect shownPart(0, 0, 100, 320);
        QImage expected = chooser.figure().copy(shownPart).convertToFormat(QImage::Format_RGB32);
        if (chooser.devicePixelRatio() != 1)
            expected = sharpCircleFigure(loadFigurePicture(), shownPart, program.state.ChakraColor, 10,
                                         screenPixels(*chooser.Image2))
                           .convertToFormat(QImage::Format_RGB32);
        COMPARE_PICTURES(shown(*chooser.Image2), expected);
    }

    void cropWindowShowsThePhotographInTheScreensPixels()
    {
        ProgramFixture program;
        program.start();
        CropWindow &crop = program.window<CropWindow>();
        const QImage portrait = pattern(QSize(1200, 1800));
        const QString path = program.dataFile(QStringLiteral("portrait.bmp"));
        savePictureBmp(portrait, path);
        std::array<AuraPointXY, 9> points{};
        PhotoSession session(points);
        crop.follow(nullptr, session);
        session.loadPhotograph(path, crop.photographArea());
        QVERIFY(QTest::qWaitForWindowExposed(&crop));
        CropFrameView &view = *crop.Image1;
        QCOMPARE(view.photoOnScreen(), QRect(160, 0, 320, 480));
        const qreal ratio = view.devicePixelRatio();
        const QImage expected = loadPicture(path)
                                    .scaled(QSize(320, 480) * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_RGB32);
        // Inside the frame, between its outline and the thirds' lines.
        const QRect inside(168, 128, 80, 64);
        COMPARE_PICTURES(shown(view).copy(inScreenPixels(inside, ratio)),
                         expected.copy(inScreenPixels(inside.translated(-160, 0), ratio)));
        session.end();
    }

    // The photo window's hints, the longest with the suggestion above them.
    void photoHintsShowWhole_data()
    {
        QTest::addColumn<QStringList>("lines");
        const std::pair<const char *, QStringList> hints[] = {{"start", HintStart()},       {"name", HintName()},
                                                              {"position", HintPosition()}, {"chakra 6", HintChakra6()},
                                                              {"chakra 1", HintChakra1()},  {"aura", HintAura()}};
        for (const auto &[name, hint] : hints) {
            QTest::addRow("%s", name) << hint;
            QTest::addRow("%s, with the suggestion", name) << (QStringList{HintSuggestion(true, true)} + hint);
        }
    }
    void photoHintsShowWhole()
    {
        QFETCH(QStringList, lines);
        ProgramFixture program;
        program.start();
        TForm5 &photo = program.window<TForm5>();
        openWindow(program.state, program.windows(), photo, 5, QStringLiteral("Hilfe"));
        setCentredLines(photo.Memo1, lines);
        QVERIFY2(showsWhole(photo.Memo1), qPrintable(lines.join(QLatin1Char('|'))));
        QCOMPARE(textLines(photo.Memo1), lines);
    }

    // The crop window's hint with the note of a part too small to print.
    void cropHintShowsWhole()
    {
        ProgramFixture program;
        program.start();
        CropWindow &crop = program.window<CropWindow>();
        const QString path = program.dataFile(QStringLiteral("portrait.bmp"));
        savePictureBmp(pattern(QSize(1200, 1800)), path);
        std::array<AuraPointXY, 9> points{};
        PhotoSession session(points);
        crop.follow(nullptr, session);
        session.loadPhotograph(path, crop.photographArea());
        QVERIFY(QTest::qWaitForWindowExposed(&crop));
        session.setFrame(QRect(100, 500, 208, 156));
        QVERIFY(crop.Memo1->toPlainText().contains(QStringLiteral("208 × 156")));
        QVERIFY(showsWhole(crop.Memo1));
        session.end();
    }

    // Every button's caption and every one-line label fits its control in
    // every window. The print dialog's tab, a child of the window that is
    // laid out only inside the dialog, is not on the window itself.
    void captionsFitTheirControls()
    {
        ProgramFixture program;
        program.start();
        QStringList cut;
        for (ProgramWindow *window : program.windows().created) {
            for (const QPushButton *button : window->findChildren<QPushButton *>())
                if (button->isVisibleTo(window)
                    && button->fontMetrics().horizontalAdvance(button->text()) > button->width() - 4)
                    cut << window->objectName() + QLatin1Char('.') + button->objectName();
            for (const QLabel *label : window->findChildren<QLabel *>())
                if (label->isVisibleTo(window) && !label->wordWrap() && label->pixmap().isNull()
                    && label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width())
                    cut << window->objectName() + QLatin1Char('.') + label->objectName() + QLatin1Char(' ')
                               + label->text();
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestHighDpi)
#include "tst_high_dpi.moc"
