// The photo window with "Bildausschnitt wählen": the real portrait
// (1200 x 1800, the person small in the lower middle) opens it after
// loading; a frame chosen by mouse and keys becomes the photograph the
// chakras are placed on, the aura is rendered into and the evaluation view
// saves, undistorted in the 4:3 display. A 4:3 photograph goes straight on;
// Ctrl+B chooses anew from the part taken until a chakra is placed; Escape
// keeps the whole on the first choice and the part on a later one;
// "Anderes Foto …" loads another photograph.
#include "aura/aura_renderer.h"
#include "base/colour_value.h"
#include "base/windows1252.h"
#include "controls/picture_box.h"
#include "data_sets/data_set_file.h"
#include "photo/crop_frame_view.h"
#include "photo/crop_window.h"
#include "photo/photo_window.h"
#include "pictures/picture_io.h"
#include "support/picture_compare.h"
#include "support/program_fixture.h"
#include "support/test_data.h"
#include "test_paths.h"
#include "windows/evaluation_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace velisto;

namespace {

const std::array<std::int32_t, 8> kColours{0, 0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF00, 0xFF0000, 0x800080, 0xFF80FF};

QString portraitPath() { return testData("photos/Portrait_1.jpg"); }

struct PhotoWindow {
    PhotoWindow()
    {
        program.writeSettings(kColours);
        for (const char *name : {"bild9.bmp", "bild10.bmp", "bild11.bmp"})
            QFile::copy(QStringLiteral(VELISTO_ROOT_DIR "/data/") + QLatin1String(name),
                        program.dataFile(QLatin1String(name)));
        QDir(program.root.path()).mkdir(QStringLiteral("AuraEval"));
        program.start();
        QTRY_VERIFY(program.state.ChakraColor == kColours);
        QTest::mouseClick(program.main().Button8, Qt::LeftButton);
        QTRY_VERIFY(photo().isActiveWindow());
    }

    TForm5 &photo() { return program.windows().window<TForm5>(); }
    CropWindow &crop() { return program.windows().window<CropWindow>(); }
    CropFrameView &view() { return *crop().Image1; }

    void load(const QString &path)
    {
        program.dialogs.fileAnswers.enqueue(path);
        QTest::mouseClick(photo().Button1, Qt::LeftButton);
    }
    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(&view(), Qt::LeftButton, {}, from);
        QTest::mouseMove(&view(), (from + to) / 2);
        QTest::mouseMove(&view(), to);
        QTest::mouseRelease(&view(), Qt::LeftButton, {}, to);
    }
    void chooseAgain() { QTest::keyClick(&photo(), Qt::Key_B, Qt::ControlModifier); }

    ProgramFixture program;
};

} // namespace

class TestPhotoCrop : public QObject {
    Q_OBJECT
private slots:
    void portraitCroppedAroundThePerson()
    {
        REQUIRE_TEST_DATA(portraitPath());
        PhotoWindow window;
        TForm5 &photo = window.photo();
        window.load(portraitPath());
        const QImage whole = loadPicture(portraitPath());

        // The window opens over the photo window with the largest frame.
        QVERIFY(window.crop().isVisible());
        QCOMPARE(window.crop().windowModality(), Qt::WindowModal);
        QTRY_VERIFY(window.crop().isActiveWindow());
        QCOMPARE(window.view().frame(), QRect(0, 450, 1200, 900));
        // Nothing taken yet: behind it the photo window shows the whole
        // portrait (a reduced copy while the full picture is decoded).
        QCOMPARE(photo.Image1->picture().width() * 3, photo.Image1->picture().height() * 2);
        QVERIFY(photo.Image0->picture().size() != QSize(1200, 1800));

        // The bottom-right corner up to 720 x 540, then the frame down onto
        // the person; an arrow and back, as a user corrects.
        window.drag(QPoint(479, 359), QPoint(351, 263));
        QCOMPARE(window.view().frame(), QRect(0, 450, 720, 540));
        const QPoint centre = window.view().frameOnScreen().center();
        window.drag(centre, centre + QPoint(43, 163));
        QCOMPARE(window.view().frame(), QRect(161, 1061, 720, 540));
        QTest::keyClick(&window.crop(), Qt::Key_Down);
        QTest::keyClick(&window.crop(), Qt::Key_Up);
        QTest::keyClick(&window.crop(), Qt::Key_Return);

        QVERIFY(!window.crop().isVisible());
        QTRY_VERIFY(photo.isActiveWindow());
        const QImage part = whole.copy(161, 1061, 720, 540);
        COMPARE_PICTURES(photo.Image0->picture(), part);
        COMPARE_PICTURES(photo.Image1->picture(), part);
        QCOMPARE(photo.focusWidget(), photo.Edit1);

        QTest::keyClicks(photo.Edit1, QStringLiteral("Anna"));
        // Nose root and pelvic floor of the person: accepted without a message.
        QTest::mouseClick(photo.Image1, Qt::LeftButton, {}, QPoint(319, 75));
        QCOMPARE(window.program.state.AuraPoint[6], (AuraPointXY{359, 84}));
        QTest::mouseClick(photo.Image1, Qt::LeftButton, {}, QPoint(319, 275));
        QCOMPARE(window.program.dialogs.informations, QStringList());
        QCOMPARE(photo.clickState(), std::int16_t(0));
        QCOMPARE(window.program.state.AuraPoint[1], (AuraPointXY{359, 309}));
        // The marker is drawn over the shown part, 25 screen pixels across
        // (centred on screen pixel (319, 75)); the part itself stays as taken.
        QCOMPARE(photo.Image1->grab().toImage().pixel(319 + 11, 75), rgbFromBgr(kColours[6]));
        COMPARE_PICTURES(photo.Image1->picture(), part);

        SharedState placed = window.program.state;
        QTest::mouseClick(photo.Button3, Qt::LeftButton);
        TForm6 &evaluation = window.program.windows().window<TForm6>();
        QTRY_VERIFY(evaluation.isVisible());
        const QImage aura = renderAura(part, placed);
        QCOMPARE(aura.size(), QSize(720, 540));
        COMPARE_PICTURES(evaluation.Image0->picture(), aura);

        const QString saved = window.program.root.path() + QStringLiteral("/AuraEval/anna.bmp");
        window.program.dialogs.fileAnswers.enqueue(saved);
        QTest::mouseClick(evaluation.Button1, Qt::LeftButton);
        COMPARE_PICTURES(loadPicture(saved), aura);
        SharedState reloaded;
        QVERIFY(EvalLaden(saved, reloaded));
        QCOMPARE(reloaded.AuraPoint, placed.AuraPoint);
        QCOMPARE(reloaded.AuraPoint[0].Y, std::uint16_t(540));
        QCOMPARE(window.program.dialogs.errors, QStringList());
    }

    // "Ganzes Bild mit Rand": a 3:4 photograph undistorted between black
    // bars is what the chakras are placed on, the aura rendered into, saved
    // and printed.
    void wholePhotographWithBorderIsRendered()
    {
        PhotoWindow window;
        TForm5 &photo = window.photo();
        QImage standing(600, 800, QImage::Format_RGB888);
        for (int y = 0; y < standing.height(); ++y)
            for (int x = 0; x < standing.width(); ++x)
                standing.setPixelColor(x, y, QColor(x * 255 / 600, y * 255 / 800, 128));
        const QString path = window.program.dataFile(QStringLiteral("standing.bmp"));
        savePictureBmp(standing, path);
        window.load(path);
        QVERIFY(window.crop().isVisible());
        QTest::mouseClick(window.crop().Button4, Qt::LeftButton);
        QVERIFY(!window.crop().isVisible());
        const QImage bordered = photo.Image0->picture();
        QCOMPARE(bordered.size(), QSize(1068, 801));
        QCOMPARE(bordered.pixel(10, 400), qRgb(0, 0, 0));
        QCOMPARE(bordered.pixel(1060, 400), qRgb(0, 0, 0));
        COMPARE_PICTURES(bordered.copy(234, 0, 600, 800), loadPicture(path));

        QTest::keyClicks(photo.Edit1, QStringLiteral("Anna"));
        QTest::mouseClick(photo.Image1, Qt::LeftButton, {}, QPoint(319, 75));
        QTest::mouseClick(photo.Image1, Qt::LeftButton, {}, QPoint(319, 275));
        QCOMPARE(window.program.dialogs.informations, QStringList());
        QCOMPARE(photo.clickState(), std::int16_t(0));
        SharedState placed = window.program.state;
        QTest::mouseClick(photo.Button3, Qt::LeftButton);
        TForm6 &evaluation = window.program.windows().window<TForm6>();
        QTRY_VERIFY(evaluation.isVisible());
        const QImage aura = renderAura(bordered, placed);
        COMPARE_PICTURES(evaluation.Image0->picture(), aura);
        // The printed page takes the picture shown small beside the chart.
        COMPARE_PICTURES(evaluation.ImageBild->picture(), aura);
        QCOMPARE(window.program.dialogs.errors, QStringList());
    }

    void escapeKeepsTheWholePhotograph()
    {
        REQUIRE_TEST_DATA(portraitPath());
        PhotoWindow window;
        window.load(portraitPath());
        QVERIFY(window.crop().isVisible());
        QTest::keyClick(&window.crop(), Qt::Key_Minus);
        QTest::keyClick(&window.crop(), Qt::Key_Escape);
        QVERIFY(!window.crop().isVisible());
        COMPARE_PICTURES(window.photo().Image0->picture(), loadPicture(portraitPath()));
        QTRY_VERIFY(window.photo().isActiveWindow());
    }

    // A 4:3 photograph goes straight on; Ctrl+B chooses its part on demand,
    // from the part taken before, until chakra 6 is placed.
    void ctrlBUntilAChakraIsPlaced()
    {
        PhotoWindow window;
        TForm5 &photo = window.photo();
        const QString gentleman = QStringLiteral(VELISTO_ROOT_DIR "/Fotos/gentleman.bmp");
        window.load(gentleman);
        QVERIFY(!window.crop().isVisible());
        const QImage whole = loadPicture(gentleman);
        COMPARE_PICTURES(photo.Image0->picture(), whole);

        window.chooseAgain();
        QVERIFY(window.crop().isVisible());
        QCOMPARE(window.view().frame(), QRect(0, 0, 640, 480));
        QTest::keyClick(&window.crop(), Qt::Key_Minus);
        QTest::keyClick(&window.crop(), Qt::Key_Return);
        COMPARE_PICTURES(photo.Image0->picture(), whole.copy(32, 24, 576, 432));

        // Again: the frame starts on the part taken; Escape and the close
        // box keep it, only "Ganzes Bild" takes the whole photograph.
        QTRY_VERIFY(photo.isActiveWindow());
        window.chooseAgain();
        QVERIFY(window.crop().isVisible());
        QCOMPARE(window.view().frame(), QRect(32, 24, 576, 432));
        QTest::keyClick(&window.crop(), Qt::Key_Escape);
        QVERIFY(!window.crop().isVisible());
        COMPARE_PICTURES(photo.Image0->picture(), whole.copy(32, 24, 576, 432));
        QTRY_VERIFY(photo.isActiveWindow());
        window.chooseAgain();
        QCOMPARE(window.view().frame(), QRect(32, 24, 576, 432));
        window.crop().close();
        COMPARE_PICTURES(photo.Image0->picture(), whole.copy(32, 24, 576, 432));
        QTRY_VERIFY(photo.isActiveWindow());
        window.chooseAgain();
        QTest::mouseClick(window.crop().Button2, Qt::LeftButton);
        COMPARE_PICTURES(photo.Image0->picture(), whole);

        QTRY_VERIFY(photo.isActiveWindow());
        photo.Edit1->selectAll();
        QTest::keyClicks(photo.Edit1, QStringLiteral("Otto"));
        window.chooseAgain(); // the name typed, no chakra yet
        QVERIFY(window.crop().isVisible());
        QTest::keyClick(&window.crop(), Qt::Key_Escape);
        QTRY_VERIFY(photo.isActiveWindow());

        QTest::mouseClick(photo.Image1, Qt::LeftButton, {}, QPoint(320, 100));
        QCOMPARE(photo.clickState(), std::int16_t(1));
        window.chooseAgain();
        QVERIFY(!window.crop().isVisible());
        COMPARE_PICTURES(photo.Image0->picture(), whole);
    }

    // The portrait's choice starts after a part of another photograph was
    // taken: Escape on this first choice takes the whole portrait.
    void firstChoiceOfANewPhotographIgnoresTheOldPart()
    {
        REQUIRE_TEST_DATA(portraitPath());
        PhotoWindow window;
        window.chooseAgain(); // the start picture, 4:3
        QVERIFY(window.crop().isVisible());
        QTest::keyClick(&window.crop(), Qt::Key_Minus);
        QTest::keyClick(&window.crop(), Qt::Key_Return);
        QTRY_VERIFY(window.photo().isActiveWindow());
        window.load(portraitPath());
        QVERIFY(window.crop().isVisible());
        QCOMPARE(window.view().frame(), QRect(0, 450, 1200, 900));
        QTest::keyClick(&window.crop(), Qt::Key_Escape);
        COMPARE_PICTURES(window.photo().Image0->picture(), loadPicture(portraitPath()));
    }

    // "Anderes Foto …" opens the photo dialog over the crop window:
    // cancelled, the choice goes on; a 4:3 photograph is taken as loaded,
    // another portrait gets a first choice of its own.
    void otherPhotographFromTheCropWindow()
    {
        REQUIRE_TEST_DATA(portraitPath());
        PhotoWindow window;
        TForm5 &photo = window.photo();
        window.load(portraitPath());
        QVERIFY(window.crop().isVisible());
        QTest::keyClick(&window.crop(), Qt::Key_Minus);
        const QRect frame = window.view().frame();

        window.program.dialogs.fileAnswers.enqueue(QString()); // cancelled
        QTest::mouseClick(window.crop().Button3, Qt::LeftButton);
        QVERIFY(window.crop().isVisible());
        QCOMPARE(window.view().frame(), frame);
        QCOMPARE(window.program.dialogs.fileDialogInitialPaths.size(), 2);

        const QString gentleman = QStringLiteral(VELISTO_ROOT_DIR "/Fotos/gentleman.bmp");
        window.program.dialogs.fileAnswers.enqueue(gentleman);
        QTest::mouseClick(window.crop().Button3, Qt::LeftButton);
        QVERIFY(!window.crop().isVisible());
        COMPARE_PICTURES(photo.Image0->picture(), loadPicture(gentleman));
        COMPARE_PICTURES(photo.Image1->picture(), loadPicture(gentleman));
        QCOMPARE(window.program.state.PhotoDialogFileName, toWindows1252(gentleman));
        QTRY_VERIFY(photo.isActiveWindow());
        QCOMPARE(photo.focusWidget(), photo.Edit1);
        QVERIFY(!photo.Button1->isEnabled());

        // From a later choice too; the portrait is a fresh load with a first choice.
        window.chooseAgain();
        QVERIFY(window.crop().isVisible());
        window.program.dialogs.fileAnswers.enqueue(portraitPath());
        QTest::mouseClick(window.crop().Button3, Qt::LeftButton);
        QVERIFY(window.crop().isVisible());
        QCOMPARE(window.view().photoSize(), QSize(1200, 1800));
        QCOMPARE(window.view().frame(), QRect(0, 450, 1200, 900));
        QTest::keyClick(&window.crop(), Qt::Key_Escape);
        QVERIFY(!window.crop().isVisible());
        COMPARE_PICTURES(photo.Image0->picture(), loadPicture(portraitPath()));
        QCOMPARE(window.program.dialogs.errors, QStringList());
    }
};

QTEST_MAIN(TestPhotoCrop)
#include "tst_photo_crop.moc"
