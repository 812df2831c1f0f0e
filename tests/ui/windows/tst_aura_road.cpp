// The road of one aura photograph through the windows: the random start,
// loading a JPEG, the name, the chakra clicks, "Aura ermitteln", the
// evaluation view with its chart, saving, printing, "Startseite" and
// loading the saved data set again. Dialogs are scripted; all else is real.
#include "aura/aura_renderer.h"
#include "base/arithmetic.h"
#include "base/windows1252.h"
#include "charts/evaluation_chart.h"
#include "charts/evaluation_page.h"
#include "charts/shown_text.h"
#include "controls/picture_box.h"
#include "data_sets/data_set_file.h"
#include "files/text_file.h"
#include "framework/window_geometry.h"
#include "photo/crop_window.h"
#include "photo/photo_hints.h"
#include "photo/photo_window.h"
#include "pictures/picture_io.h"
#include "start_page/chakra_figure.h"
#include "support/picture_compare.h"
#include "support/program_fixture.h"
#include "test_paths.h"
#include "windows/evaluation_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QTextEdit>
#include <QThreadPool>
#include <QTimer>
#include <utility>

using namespace velisto;

namespace {

// Drives the real windows with simulated mouse clicks and keys and checks what they show, store
// and write. Road prepares a data folder and a photograph and starts the program; its helpers then
// walk to a chosen step, so that a test can begin at the name, the chakra clicks or the evaluation
// view. The windows work on the one shared state in the program fixture, which the tests read and
// sometimes change between steps. Answers for dialogs must be queued before the click that opens
// the dialog, and the aura is computed from a timer, so tests wait for its result.
const std::array<std::int32_t, 8> kColours{0, 0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF00, 0xFF0000, 0x800080, 0xFF80FF};

// Holds the render's worker just before it renders until released; at the
// latest when the test ends, which then waits for the worker, so that no
// worker is left holding on.
class HeldWorker {
public:
    ~HeldWorker()
    {
        release();
        QThreadPool::globalInstance()->waitForDone();
    }
    // On the worker.
    void stopHere()
    {
        m_reached.release();
        m_go.acquire();
    }
    bool reached() const { return m_reached.available() > 0; }
    void release()
    {
        if (!std::exchange(m_released, true))
            m_go.release();
    }

private:
    QSemaphore m_reached;
    QSemaphore m_go;
    bool m_released = false;
};

// A data root with the start picture, the settings and an AuraEval folder,
// and a small JPEG photograph 300 x 438 (taller than the display's shape).
struct Road {
    // Everything the program reads must lie in the data root before program.start() at the end,
    // because the main window reads the settings once it becomes active.
    Road()
    {
        // The colours are numbers with red in the lowest byte, so 0x0000FF at index 1 is red;
        // checks against screen pixels go through rgbFromBgr. Index 0 belongs to no chakra, which
        // keeps the chakra number usable as the index.
        program.writeSettings(kColours);
        QFile::copy(QStringLiteral(VELISTO_ROOT_DIR "/data/bild11.bmp"),
                    program.dataFile(QStringLiteral("bild11.bmp")));
        QFile::copy(QStringLiteral(VELISTO_ROOT_DIR "/data/bild9.bmp"), program.dataFile(QStringLiteral("bild9.bmp")));
        QFile::copy(QStringLiteral(VELISTO_ROOT_DIR "/data/bild10.bmp"),
                    program.dataFile(QStringLiteral("bild10.bmp")));
        // Saving needs this folder to exist: a save into a folder that is missing is refused, as
        // failedPictureWriteWritesNoDataFile shows.
        QDir(program.root.path()).mkdir(QStringLiteral("AuraEval"));
        QImage photo(300, 438, QImage::Format_RGB32);
        // Red grows from 0 to 254 across and green from 0 to 254 down, so a shifted, mirrored or
        // scaled picture differs from the right one. JPEG changes pixels slightly, which is why
        // the tests compare with the picture the window loaded and not with this image.
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb(x * 255 / 300, y * 255 / 438, 90));
        photoPath = program.root.path() + QStringLiteral("/Foto von Anna.jpg");
        photo.save(photoPath, "JPG", 90);
        program.start();
    }

    // The main window has become active and read the settings.
    void ready() { QTRY_VERIFY(program.state.ChakraColor == kColours); }

    // Both accessors give the same window object before, during and after it is shown, so a test
    // may keep the reference and go on asking a closed window for its state.
    TForm5 &photo() { return program.window<TForm5>(); }
    TForm6 &evaluation() { return program.window<TForm6>(); }
    QStringList memoLines() { return photo().Memo1->toPlainText().split(QLatin1Char('\n')); }
    // The point is in pixels of the picture box, not of the photograph. In the normal 640 x 480
    // box a click at (320, 100) on the 300 x 438 photograph means column 320 * 300 / 640 = 150 and
    // row 100 * 438 / 480 = 91.
    void clickPicture(int x, int y) { QTest::mouseClick(photo().Image1, Qt::LeftButton, {}, QPoint(x, y)); }
    // Where a pixel of the photograph lies on the shown picture (its centre).
    QPoint shownCentre(AuraPointXY pixel)
    {
        // Adding 0.5 aims at the middle of the enlarged pixel instead of its corner. Pixel (150,
        // 91) gives 150.5 * 640 / 300 = 321 and 91.5 * 480 / 438 = 100, both cut to whole numbers.
        const QSize picture = photo().Image1->picture().size();
        const QSize shown = photo().Image1->size();
        return QPoint(int((pixel.X + 0.5) * shown.width() / picture.width()),
                      int((pixel.Y + 0.5) * shown.height() / picture.height()));
    }

    // The photograph is not 4:3, so "Bildausschnitt wählen" opened after
    // loading: Escape keeps it whole.
    void keepWholePhotograph()
    {
        // The check that the window is visible ties the callers to photographs that are not 4:3;
        // with a 4:3 picture there would be nothing to close here. The helper returns void because
        // the Qt check macros leave with a plain return on failure, which ends the helper and not
        // the test that called it.
        CropWindow &crop = program.windows().window<CropWindow>();
        QVERIFY(crop.isVisible());
        QTest::keyClick(&crop, Qt::Key_Escape);
        QVERIFY(!crop.isVisible());
    }

    // Random start, the photograph loaded, the name typed.
    void upToTheName(const QString &name)
    {
        // The settings must have arrived first: the marker colours compared later come from them,
        // and a main window that is not yet active has not read them.
        ready();
        QTest::mouseClick(program.main().Button8, Qt::LeftButton);
        // The dialog is answered inside the click on Button1, so the path has to be in the queue
        // beforehand. Tests that want another photograph change photoPath before calling this
        // helper.
        program.dialogs.fileAnswers.enqueue(photoPath);
        QTest::mouseClick(photo().Button1, Qt::LeftButton);
        keepWholePhotograph();
        // Focus arrives through the event loop, hence the waiting check. The prompt is selected
        // when the field gets the focus; keys sent earlier would be added to the prompt instead of
        // replacing it.
        QTRY_VERIFY(photo().Edit1->hasFocus());
        QTest::keyClicks(photo().Edit1, name);
    }

    // The name typed, both chakras placed and the aura computed: the
    // evaluation view shows it.
    void upToTheEvaluation(const QString &name)
    {
        upToTheName(name);
        // Button2 is not needed here: the first click on the picture after the name already counts
        // as the one for chakra 6.
        positioned();
        QTest::mouseClick(photo().Button3, Qt::LeftButton);
        // The click only starts the timer, and the computation runs while this check turns the
        // event loop. It waits for the active window rather than a visible one, because tests that
        // go on with focus and Tab need the activation.
        QTRY_VERIFY(evaluation().isActiveWindow());
    }

    // The name typed and both chakras placed, with the render's worker to
    // be held by `held` just before it renders.
    void positionedWithHeldRender(HeldWorker &held)
    {
        photo().setBeforeAuraRender([&held] { held.stopHere(); });
        upToTheName(QStringLiteral("Anna"));
        positioned();
    }

    // Chakra 6 at display row 100 (picture row 91), chakra 1 at row 400 (365).
    void positioned()
    {
        // The order matters: chakra 6 is asked for first, and the limit for chakra 1 is measured
        // from it. Row 91 lies between the limits 40 and 219 for chakra 6, and row 365 is below 91
        // + 146 = 237, the upper limit for chakra 1.
        clickPicture(320, 100);
        clickPicture(500, 400);
    }

    ProgramFixture program;
    QString photoPath;
};

} // namespace

class TestAuraRoad : public QObject {
    Q_OBJECT
private slots:
    void theWholeRoad()
    {
        Road road;
        TForm5 &photo = road.photo();
        TForm1 &main = road.program.main();

        road.ready();
        QTest::mouseClick(main.Button8, Qt::LeftButton);
        QVERIFY(photo.isVisible());
        QCOMPARE(photo.windowTitle(), QStringLiteral("Start mit Zufallsgenerator"));
        QCOMPARE(road.memoLines(), HintStart());
        QCOMPARE(photo.Edit1->text(), QStringLiteral(" Hier Namen eingeben..."));
        QVERIFY(photo.Button1->isEnabled() && !photo.Button2->isEnabled() && !photo.Edit1->isEnabled());
        QCOMPARE(photo.Image1->picture().size(), QSize(640, 480)); // the start picture

        // The dialog offers the default photograph, then the JPEG is loaded.
        road.program.dialogs.fileAnswers.enqueue(road.photoPath);
        QTest::mouseClick(photo.Button1, Qt::LeftButton);
        road.keepWholePhotograph();
        QCOMPARE(road.program.dialogs.fileDialogInitialPaths.last(),
                 road.program.root.path() + QStringLiteral("/Fotos/gentleman.bmp"));
        const QImage loaded = photo.Image0->picture();
        QCOMPARE(loaded.size(), QSize(300, 438));
        COMPARE_PICTURES(photo.Image1->picture(), loaded);
        QCOMPARE(road.memoLines(), HintName());
        QVERIFY(photo.Edit1->isEnabled() && photo.focusWidget() == photo.Edit1 && !photo.Button1->isEnabled());

        QTRY_VERIFY(photo.Edit1->hasFocus());
        QTest::keyClicks(photo.Edit1, QStringLiteral("Anna M"));
        photo.Edit1->insert(QStringLiteral("üller")); // key clicks know no umlauts
        QCOMPARE(photo.Edit1->text(), QStringLiteral("Anna Müller"));
        QCOMPARE(road.memoLines(), HintPosition());
        QVERIFY(photo.Button2->isEnabled() && photo.Image1->isEnabled());
        QCOMPARE(photo.clickState(), std::int16_t(33));

        // Too high: 10 display rows are picture row 9, above Round(438 / 11) = 40.
        road.clickPicture(320, 10);
        QCOMPARE(road.program.dialogs.informations,
                 QStringList{QStringLiteral("Chakra 6 liegt wohl zu hoch, bitte neu festlegen!")});
        QCOMPARE(photo.clickState(), std::int16_t(6));
        QVERIFY(photo.Image2->isVisible());
        QCOMPARE(photo.Image2->y(), 60); // Round(480 / 8)
        QCOMPARE(road.memoLines(), HintChakra6());
        QVERIFY(!photo.Edit1->isEnabled() && !photo.Button2->isEnabled());

        road.clickPicture(320, 100);
        QCOMPARE(photo.clickState(), std::int16_t(1));
        QCOMPARE(road.program.state.AuraPoint[6], (AuraPointXY{150, 91}));
        QCOMPARE(road.memoLines(), HintChakra1());
        QCOMPARE(photo.Image2->y(), 480 - 163 - 53);
        // The marker is drawn over the shown picture, 25 screen pixels across
        // as on a 640 x 480 photograph; the pictures themselves stay as loaded.
        const QImage marked = photo.Image1->grab().toImage();
        const QPoint centre6 = road.shownCentre(road.program.state.AuraPoint[6]);
        QCOMPARE(centre6, QPoint(321, 100));
        for (const QPoint inside : {QPoint(0, 0), QPoint(-11, 0), QPoint(11, 0), QPoint(0, -11), QPoint(0, 11)})
            QCOMPARE(marked.pixel(centre6 + inside), rgbFromBgr(kColours[6]));
        for (const QPoint outside : {QPoint(-14, 0), QPoint(14, 0), QPoint(0, -14), QPoint(0, 14)})
            QVERIFY(marked.pixel(centre6 + outside) != rgbFromBgr(kColours[6]));
        COMPARE_PICTURES(photo.Image1->picture(), loaded);
        COMPARE_PICTURES(photo.Image0->picture(), loaded);

        road.clickPicture(500, 400);
        QCOMPARE(photo.clickState(), std::int16_t(0));
        QCOMPARE(road.program.state.AuraPoint[1], (AuraPointXY{150, 365}));
        QCOMPARE(road.program.state.AuraPoint[4].Y, std::uint16_t(Round(91 + 2 * (365 - 91) / 5.0)));
        QCOMPARE(road.memoLines(), HintAura());
        // The computation takes well under a second, and the hint says so.
        QCOMPARE(road.memoLines().size(), 11);
        QCOMPARE(road.memoLines().mid(8),
                 (QStringList{QStringLiteral(" aus; das dauert meist"), QStringLiteral(" weniger als eine"),
                              QStringLiteral(" Sekunde.")}));
        QVERIFY(!photo.Image2->isVisible());
        QVERIFY(photo.Button3->isEnabled() && photo.focusWidget() == photo.Button3 && !photo.Image1->isEnabled());
        const QImage allMarked = photo.Image1->grab().toImage();
        for (int k = 1; k <= 7; ++k) {
            const QPoint centre = road.shownCentre(road.program.state.AuraPoint[static_cast<std::size_t>(k)]);
            QCOMPARE(allMarked.pixel(centre), rgbFromBgr(kColours[static_cast<std::size_t>(k)]));
        }

        // "Aura ermitteln": the waiting picture, then the evaluation view.
        SharedState expectedState = road.program.state;
        QTest::mouseClick(photo.Button3, Qt::LeftButton);
        QVERIFY(photo.Image3->isVisible());
        QVERIFY(photo.Timer1->isActive());
        QCOMPARE(road.program.state.PersonName, QByteArray("Anna M\xFCller"));
        QCOMPARE(road.program.state.RecordTime.right(4), QByteArray(" Uhr"));
        TForm6 &evaluation = road.evaluation();
        QTRY_VERIFY(evaluation.isVisible());
        QVERIFY(!photo.isVisible());
        QVERIFY(!main.isEnabled());
        QCOMPARE(road.program.help().windowTitle(), QStringLiteral("Hilfe zu Velisto-Foto und Auswertung"));
        // The settings were saved when the photo window closed.
        QVERIFY(QFile::exists(settingsFilePath(road.program.state.AppDir)));

        const QImage aura = renderAuraReference(loaded, expectedState);
        COMPARE_PICTURES(evaluation.ImageBild->picture(), aura);
        COMPARE_PICTURES(evaluation.Image0->picture(), aura);
        QVERIFY(!evaluation.ImageEval->isVisible());
        COMPARE_PICTURES(evaluation.chart(), evaluationChart(road.program.state));
        QCOMPARE(evaluation.Memo1->toPlainText().split(QLatin1Char('\n')),
                 (QStringList{QStringLiteral("Anna Müller"), QString::fromLatin1(road.program.state.RecordDate),
                              QString::fromLatin1(road.program.state.RecordTime)}));

        // The chart view and back.
        QTest::mouseClick(evaluation.ImageShow, Qt::LeftButton);
        QVERIFY(evaluation.ImageEval->isVisible());
        QTest::mouseClick(evaluation.ImageBild, Qt::LeftButton);
        QVERIFY(!evaluation.ImageEval->isVisible());

        // Saving under the offered name.
        const QString offered = road.program.root.path() + QStringLiteral("/AuraEval/Anna Müller")
                                + QString::fromLatin1(road.program.state.RecordDate).remove(QLatin1Char('.'))
                                + QString::fromLatin1(road.program.state.RecordTime.left(5)).remove(QLatin1Char(':'));
        const QString saved = offered + QStringLiteral(".bmp");
        road.program.dialogs.fileAnswers.enqueue(saved);
        QTest::mouseClick(evaluation.Button1, Qt::LeftButton);
        QCOMPARE(road.program.dialogs.fileDialogInitialPaths.last(), offered);
        COMPARE_PICTURES(loadPicture(saved), aura);
        QVERIFY(QFile::exists(companionName(saved)));

        // Printing: the framed picture and the chart in their rectangles;
        // the picture itself keeps no frame.
        QTest::mouseClick(evaluation.Button2, Qt::LeftButton);
        QCOMPARE(road.program.dialogs.printedPages.size(), 1);
        // Named after the person, the date and the time.
        QCOMPARE(road.program.dialogs.printedDocumentNames,
                 QStringList(QStringLiteral("Anna Müller, %1, %2")
                                 .arg(QString::fromLatin1(road.program.state.RecordDate),
                                      QString::fromLatin1(road.program.state.RecordTime))));
        const QImage page = road.program.dialogs.printedPages.first();
        QCOMPARE(page.size(), QSize(1240, 1754));
        const EvaluationPageRects rects = evaluationPageRects(page.width(), page.height());
        QCOMPARE(rects.picture, QRect(QPoint(248, 216), QSize(744, 594)));
        QCOMPARE(page.pixel(rects.picture.topLeft() + QPoint(1, 1)), qRgb(0, 0, 0));
        QCOMPARE(page.pixel(rects.picture.topLeft() - QPoint(1, 1)), qRgb(255, 255, 255));
        QCOMPARE(page.pixel(rects.chart.topLeft() + QPoint(1, 1)), qRgb(255, 255, 255)); // the chart's white
        COMPARE_PICTURES(evaluation.ImageBild->picture(), aura);
        QCOMPARE(road.program.dialogs.errors, QStringList());

        // "Startseite", then the saved data set loaded again.
        QTest::mouseClick(evaluation.Button3, Qt::LeftButton);
        QVERIFY(!evaluation.isVisible());
        QVERIFY(main.isEnabled());
        const QImage chart = evaluation.chart();
        road.program.state.ChakraIntensity.fill(0);
        road.program.state.PersonName = "Jemand anders";
        road.program.dialogs.fileAnswers.enqueue(saved);
        QTest::mouseClick(main.Button3, Qt::LeftButton);
        const DataSetChoice choice = road.program.dialogs.dataSetChoices.last();
        QCOMPARE(choice.title, QStringLiteral("Datensatz laden"));
        QCOMPARE(choice.folder, road.program.root.path() + QStringLiteral("/AuraEval"));
        QCOMPARE(choice.filter, QStringLiteral("Bitmap-Dateien (*.bmp);;Bilder (*.bmp *.png *.jpg *.jpeg)"));
        QVERIFY(choice.firstPicture.isEmpty() && !choice.firstQuestions);
        QVERIFY(evaluation.isVisible());
        COMPARE_PICTURES(evaluation.chart(), chart);
        COMPARE_PICTURES(evaluation.ImageBild->picture(), aura);
        QVERIFY(!evaluation.Button1->isEnabled());
        evaluation.close();
        QVERIFY(evaluation.Button1->isEnabled());
        QVERIFY(main.isEnabled());
        QCOMPARE(road.program.dialogs.errors, QStringList());
    }

    // The name field offers its prompt; whenever the prompt gets the focus,
    // it is selected whole, so that typing replaces it.
    void typingReplacesTheNamePrompt_data()
    {
        QTest::addColumn<QString>("focusBy");
        QTest::newRow("the photo window after loading") << "loading";
        QTest::newRow("a click into the prompt") << "click";
        QTest::newRow("Tab") << "tab";
    }
    void typingReplacesTheNamePrompt()
    {
        QFETCH(QString, focusBy);
        Road road;
        road.ready();
        TForm5 &photo = road.photo();
        QTest::mouseClick(road.program.main().Button8, Qt::LeftButton);
        road.program.dialogs.fileAnswers.enqueue(road.photoPath);
        QTest::mouseClick(photo.Button1, Qt::LeftButton);
        road.keepWholePhotograph();
        // After loading, the field already has the focus. For the other two rows the focus is
        // first moved to Button4, so that the click or the Tab key really brings it back; Tab
        // works because Edit1 follows Button4 in the tab order.
        if (focusBy != QStringLiteral("loading")) {
            photo.Button4->setFocus();
            QTRY_VERIFY(photo.Button4->hasFocus());
            if (focusBy == QStringLiteral("click"))
                QTest::mouseClick(photo.Edit1, Qt::LeftButton, {}, QPoint(70, 10));
            else
                QTest::keyClick(photo.Button4, Qt::Key_Tab);
        }
        // Each of the three ways must end with the whole prompt selected, including its leading
        // blank. The four letters then replace it; without the selection they would be added to
        // it.
        QTRY_VERIFY(photo.Edit1->hasFocus());
        QCOMPARE(photo.Edit1->selectedText(), QStringLiteral(" Hier Namen eingeben..."));
        QTest::keyClicks(photo.Edit1, QStringLiteral("Anna"));
        QCOMPARE(photo.Edit1->text(), QStringLiteral("Anna"));
        // A name typed is no prompt: a click into it places the cursor.
        QTest::mouseClick(photo.Edit1, Qt::LeftButton, {}, QPoint(3, 10));
        QCOMPARE(photo.Edit1->selectedText(), QString());
    }

    // On a camera photograph and on a tall portrait a marker shows as on a
    // 640 x 480 photograph: 25 screen pixels across and down (drawn into the
    // photograph it would be 6 x 7 and 3 x 1 pixels). The photograph itself
    // takes no marker.
    void markersShowOnLargePhotographs_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("camera landscape") << QSize(3000, 2000);
        QTest::newRow("tall portrait") << QSize(1500, 4000);
    }
    void markersShowOnLargePhotographs()
    {
        QFETCH(QSize, size);
        Road road;
        // Both sizes differ from 4:3, as keepWholePhotograph expects. The picture is one plain
        // colour, so every pixel outside a marker has a known value.
        QImage large(size, QImage::Format_RGB32);
        large.fill(qRgb(20, 90, 20));
        road.photoPath = road.program.root.path() + QStringLiteral("/gross.bmp");
        // The file has to be written and photoPath changed before upToTheName, which queues that
        // path for the dialog.
        savePictureBmp(large, road.photoPath);
        road.upToTheName(QStringLiteral("Anna"));
        road.clickPicture(320, 100);
        QCOMPARE(road.photo().clickState(), std::int16_t(1));

        const QImage shown = road.photo().Image1->grab().toImage();
        const QPoint centre = road.shownCentre(road.program.state.AuraPoint[6]);
        const QRgb colour = rgbFromBgr(kColours[6]);
        for (const QPoint inside : {QPoint(0, 0), QPoint(-11, 0), QPoint(11, 0), QPoint(0, -11), QPoint(0, 11)})
            QCOMPARE(shown.pixel(centre + inside), colour);
        // The distance of 14 is the same in all directions although the two photographs are scaled
        // very differently across and down: the marker is measured in screen pixels, and only its
        // centre depends on the photograph.
        for (const QPoint outside : {QPoint(-14, 0), QPoint(14, 0), QPoint(0, -14), QPoint(0, 14)})
            QCOMPARE(shown.pixel(centre + outside), qRgb(20, 90, 20));
        // The pixel under the middle of the marker is still green in the stored picture, so the
        // marker exists on the screen only.
        QCOMPARE(road.photo().Image1->picture().pixel(road.program.state.AuraPoint[6].X,
                                                      road.program.state.AuraPoint[6].Y),
                 qRgb(20, 90, 20));
    }

    // A closed window keeps no picture as large as the photograph: the photo
    // window lets go of it when the evaluation view takes over, the
    // evaluation view of the aura picture when "Startseite" closes it. The
    // next opening shows the start picture again.
    void closedWindowsKeepNoPhotograph()
    {
        Road road;
        road.upToTheEvaluation(QStringLiteral("Anna"));
        QVERIFY(!road.photo().isVisible());
        QVERIFY(road.photo().Image0->picture().isNull());
        QVERIFY(road.photo().Image1->picture().isNull());
        QVERIFY(!road.evaluation().ImageBild->picture().isNull());

        QTest::mouseClick(road.evaluation().Button3, Qt::LeftButton);
        QVERIFY(!road.evaluation().isVisible());
        QVERIFY(road.evaluation().ImageBild->picture().isNull());
        QVERIFY(road.evaluation().Image0->picture().isNull());

        QTRY_VERIFY(road.program.main().isEnabled());
        QTest::mouseClick(road.program.main().Button8, Qt::LeftButton);
        QVERIFY(road.photo().isVisible());
        COMPARE_PICTURES(road.photo().Image0->picture(),
                         loadPicture(road.program.dataFile(QStringLiteral("bild11.bmp"))));
        COMPARE_PICTURES(road.photo().Image1->picture(), road.photo().Image0->picture());
    }

    void cancelledPhotoDialogKeepsTheStartPicture()
    {
        Road road;
        road.ready();
        QTest::mouseClick(road.program.main().Button8, Qt::LeftButton);
        const QImage start = road.photo().Image0->picture();
        QTest::mouseClick(road.photo().Button1, Qt::LeftButton); // cancelled
        COMPARE_PICTURES(road.photo().Image0->picture(), start);
        QCOMPARE(road.memoLines(), HintName());
        QVERIFY(road.photo().Edit1->isEnabled());
        // The settings keep the name the dialog opened with.
        QCOMPARE(road.program.state.PhotoDialogFileName,
                 QFile::encodeName(road.program.root.path() + QStringLiteral("/Fotos/gentleman.bmp")));
    }

    void unreadablePhotographKeepsTheWindowAsItWas()
    {
        Road road;
        road.ready();
        QTest::mouseClick(road.program.main().Button8, Qt::LeftButton);
        const QString broken = road.program.root.path() + QStringLiteral("/kaputt.jpg");
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The name ends in .jpg but the content is plain text, so the refusal comes from what is
        // in the file. Unlike a cancelled dialog, a failed load leaves the window at its first
        // step with the load button enabled.
        file.write("kein Bild");
        file.close();
        road.program.dialogs.fileAnswers.enqueue(broken);
        QTest::mouseClick(road.photo().Button1, Qt::LeftButton);
        QCOMPARE(road.program.dialogs.errors,
                 QStringList{QStringLiteral("Die Datei %1 ist kein BMP- oder JPEG-Bild.").arg(broken)});
        QCOMPARE(road.memoLines(), HintStart());
        QVERIFY(road.photo().Button1->isEnabled());
    }

    void closingThePhotoWindowSavesTheSettingsAndFreesTheMainWindow()
    {
        Road road;
        road.ready();
        // The file written by Road is removed, so that one found at the end can only have been
        // saved by the program. This must come after ready(), because the main window needs the
        // file to read its settings.
        QFile::remove(settingsFilePath(road.program.root.path()));
        QTest::mouseClick(road.program.main().Button8, Qt::LeftButton);
        road.photo().close();
        QVERIFY(road.program.main().isEnabled());
        // The line count shows that the file was written completely and not just created.
        QCOMPARE(readTextLines(settingsFilePath(road.program.root.path())).size(), kSettingsLineCount);
    }

    void firstClickAfterTheNameStartsThePositioning()
    {
        Road road;
        road.upToTheName(QStringLiteral("Anna"));
        // Picture row 365 is far below Round(438 / 2) = 219.
        road.clickPicture(320, 400);
        QCOMPARE(road.program.dialogs.informations,
                 QStringList{QStringLiteral("Chakra 6 liegt wohl zu tief, bitte neu festlegen!")});
        QCOMPARE(road.photo().clickState(), std::int16_t(6));
        QVERIFY(road.photo().Image2->isVisible());
        QCOMPARE(road.memoLines(), HintChakra6());
        // The right mouse button places a chakra just as well.
        QTest::mouseClick(road.photo().Image1, Qt::RightButton, {}, QPoint(320, 100));
        QCOMPARE(road.photo().clickState(), std::int16_t(1));
        // Row 183 is above the limit 91 + 146 = 237. The refusal keeps the state at 1, so only
        // chakra 1 has to be placed again and chakra 6 stays where it is.
        road.clickPicture(320, 200); // picture row 183: above 91 + Round(438 / 3)
        QCOMPARE(road.program.dialogs.informations.last(),
                 QStringLiteral("Chakra 1 liegt wohl zu hoch, bitte neu festlegen!"));
        QCOMPARE(road.photo().clickState(), std::int16_t(1));
    }

    void fullScreenMovesTheTemplateButNotItsTop()
    {
        Road road;
        road.upToTheName(QStringLiteral("Anna"));
        // This is the other way into the positioning: the button instead of a first click on the
        // picture. It makes the template visible and sets the top that must stay the same below.
        QTest::mouseClick(road.photo().Button2, Qt::LeftButton);
        PictureBox *templ = road.photo().Image2;
        const int top = templ->y();
        QTest::mouseClick(road.photo().Button4, Qt::LeftButton);
        QCOMPARE(road.photo().Button4->text(), normalSizeCaption());
        const int width = road.photo().Image1->width();
        // This guards the comparison that follows: if the box kept its normal width, the test
        // would say nothing about the enlarged view.
        QVERIFY(width != 640);
        // The height is taken from the width after rounding. For a box 1920 wide the template is
        // at column 1600 with width 270 and height 270 * 1.5 = 405, whereas the unrounded width
        // would give 406.
        QCOMPARE(templ->geometry(),
                 QRect(int(Round(width / 1.2)), top, int(Round(width / 7.1)), int(Round(Round(width / 7.1) * 1.5))));
        QTest::mouseClick(road.photo().Button4, Qt::LeftButton);
        QCOMPARE(road.photo().Button4->text(), fullScreenCaption());
        // The normal size has fixed values and does not follow the formula, which for a width of
        // 640 would give 533, 90 and 135. Going back must therefore restore these numbers.
        QCOMPARE(templ->geometry(), QRect(530, top, 92, 138));
    }

    void evaluationViewOpensInThePhotoWindowsMode()
    {
        Road road;
        road.upToTheName(QStringLiteral("Anna"));
        road.positioned();
        // The mode has to be switched before the computation starts, since the evaluation view
        // takes it over from the photo window when it opens.
        QTest::mouseClick(road.photo().Button4, Qt::LeftButton);
        QTest::mouseClick(road.photo().Button3, Qt::LeftButton);
        QTRY_VERIFY(road.evaluation().isVisible());
        QCOMPARE(road.evaluation().Button4->text(), normalSizeCaption());
        QVERIFY(isFullScreenMode(&road.evaluation()));
        // The chart keeps its size and stays centred in the enlarged panel.
        QTest::mouseClick(road.evaluation().ImageShow, Qt::LeftButton);
        // The lambda only returns a result and leaves the check to the caller, so a failure ends
        // the test itself. One pixel of difference is allowed because QRect::center() rounds to
        // whole pixels when the spare room is odd.
        auto centred = [&road] {
            const QRect chart = road.evaluation().ImageEval->geometry();
            const QRect panel = road.evaluation().Panel1->rect();
            return chart.size() == QSize(640, 480) && qAbs(chart.center().x() - panel.center().x()) <= 1
                   && qAbs(chart.center().y() - panel.center().y()) <= 1;
        };
        QVERIFY(centred());
        // The enlarged panel must differ from its normal width of 650; otherwise centring in it
        // would prove nothing about the full-screen view.
        QVERIFY(road.evaluation().Panel1->width() != 650);
        road.evaluation().Button4Click();
        QCOMPARE(road.evaluation().Button4->text(), fullScreenCaption());
        QVERIFY(centred());
    }

    void pressedLookShiftsUntilRelease_data()
    {
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("shifted");
        QTest::addColumn<QPoint>("shift");
        QTest::addColumn<bool>("chartView");
        // A row names the control that is pressed, the widget that moves, the direction, and
        // whether the chart is shown afterwards. The thumbnail and the chart icon move the panel
        // around them, while the arrows move themselves. The names must equal the object names in
        // the window, because findChild looks them up by these.
        QTest::newRow("thumbnail") << "ImageBild"
                                   << "Panel2" << QPoint(1, 1) << false;
        QTest::newRow("arrow up") << "Image2"
                                  << "Image2" << QPoint(-1, -1) << false;
        QTest::newRow("chart icon") << "ImageShow"
                                    << "Panel3" << QPoint(1, 1) << true;
        QTest::newRow("arrow down") << "Image3"
                                    << "Image3" << QPoint(1, 1) << true;
    }
    void pressedLookShiftsUntilRelease()
    {
        QFETCH(QString, pressed);
        QFETCH(QString, shifted);
        QFETCH(QPoint, shift);
        QFETCH(bool, chartView);
        // The window is used without being shown or the program being started, as only positions
        // and flags are checked.
        ProgramFixture program;
        TForm6 &evaluation = program.window<TForm6>();
        auto *control = evaluation.findChild<QWidget *>(pressed);
        auto *moving = evaluation.findChild<QWidget *>(shifted);
        QVERIFY(control && moving);
        // The view is set to the opposite of what the press should bring, so the press has to
        // change it. The position is read afterwards, as the place to return to.
        evaluation.ImageEval->setVisible(!chartView);
        const QPoint place = moving->pos();
        QTest::mousePress(control, Qt::RightButton, {}, QPoint(3, 3));
        QCOMPARE(moving->pos(), place + shift);
        // The view changes on the press already, not on the release, and the right button works
        // too. isVisibleTo() tells whether the chart would show if its window did; isVisible()
        // would be false as long as the window is hidden.
        QCOMPARE(evaluation.ImageEval->isVisibleTo(&evaluation), chartView);
        QTest::mouseRelease(control, Qt::RightButton, {}, QPoint(3, 3));
        QCOMPARE(moving->pos(), place);
    }

    // A chosen name without a three-character extension gets ".bmp", so that
    // the companion has a name of its own and the set loads again; a name
    // with one stays as chosen.
    void savedNameWithoutExtensionGetsBmp_data()
    {
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("chosenSuffix"); // after the offered name; "" takes it as offered
        QTest::addColumn<QString>("savedSuffix");
        QTest::addColumn<QString>("companionSuffix");
        QTest::newRow("a title with a dot") << "Dr. Test"
                                            << ""
                                            << ".bmp"
                                            << ".dat";
        QTest::newRow("a name ending in a dot") << "Anna"
                                                << "."
                                                << "..bmp"
                                                << "..dat";
        QTest::newRow("BMP in capitals") << "Anna"
                                         << ".BMP"
                                         << ".BMP"
                                         << ".dat";
    }
    void savedNameWithoutExtensionGetsBmp()
    {
        QFETCH(QString, person);
        QFETCH(QString, chosenSuffix);
        QFETCH(QString, savedSuffix);
        QFETCH(QString, companionSuffix);
        Road road;
        road.upToTheEvaluation(person);
        const QString offered = road.program.root.path() + QStringLiteral("/AuraEval/") + person
                                + QString::fromLatin1(road.program.state.RecordDate).remove(QLatin1Char('.'))
                                + QString::fromLatin1(road.program.state.RecordTime.left(5)).remove(QLatin1Char(':'));
        road.program.dialogs.fileAnswers.enqueue(offered + chosenSuffix);
        QTest::mouseClick(road.evaluation().Button1, Qt::LeftButton);
        QCOMPARE(road.program.dialogs.fileDialogInitialPaths.last(), offered);
        QCOMPARE(road.program.dialogs.errors, QStringList());
        QCOMPARE(QDir(road.program.root.path() + QStringLiteral("/AuraEval")).entryList(QDir::Files),
                 (QStringList{QFileInfo(offered + savedSuffix).fileName(),
                              QFileInfo(offered + companionSuffix).fileName()}));
        SharedState loaded;
        QVERIFY(EvalLaden(offered + savedSuffix, loaded));
        QCOMPARE(loaded.PersonName, toWindows1252(person));
        COMPARE_PICTURES(loadPicture(offered + savedSuffix), road.evaluation().ImageBild->picture());
    }

    // The name with ".bmp" added may name a file that is there already: it
    // is replaced only when the user says so.
    void addedExtensionAsksBeforeReplacing()
    {
        Road road;
        road.upToTheEvaluation(QStringLiteral("Dr. Test"));
        const QString chosen = road.program.root.path() + QStringLiteral("/AuraEval/Dr. Test");
        QFile existing(chosen + QStringLiteral(".bmp"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("alt");
        existing.close();
        road.program.dialogs.fileAnswers.enqueue(chosen);
        road.program.dialogs.questionAnswers.enqueue(false);
        QTest::mouseClick(road.evaluation().Button1, Qt::LeftButton);
        QCOMPARE(road.program.dialogs.informations.last(),
                 QStringLiteral("Die Datei Dr. Test.bmp gibt es schon. Soll sie ersetzt werden?"));
        QCOMPARE(QFileInfo(chosen + QStringLiteral(".bmp")).size(), 3);
        QVERIFY(!QFile::exists(chosen + QStringLiteral(".dat")));

        road.program.dialogs.fileAnswers.enqueue(chosen);
        road.program.dialogs.questionAnswers.enqueue(true);
        QTest::mouseClick(road.evaluation().Button1, Qt::LeftButton);
        COMPARE_PICTURES(loadPicture(chosen + QStringLiteral(".bmp")), road.evaluation().ImageBild->picture());
        QVERIFY(QFile::exists(chosen + QStringLiteral(".dat")));
    }

    // Tab in the evaluation view's name, date and time box moves on to the
    // next control instead of typing a tab character.
    void tabLeavesTheEvaluationMemo()
    {
        Road road;
        road.upToTheEvaluation(QStringLiteral("Anna"));
        TForm6 &evaluation = road.evaluation();
        const QString lines = evaluation.Memo1->toPlainText();
        evaluation.Memo1->setFocus();
        QTRY_VERIFY(evaluation.Memo1->hasFocus());
        // The text is compared afterwards as well, since a tab character typed into the box would
        // change it.
        QTest::keyClick(evaluation.Memo1, Qt::Key_Tab);
        QVERIFY(!evaluation.Memo1->hasFocus());
        QCOMPARE(evaluation.Memo1->toPlainText(), lines);
        // Shift and Tab are sent to the control that received the focus. Coming straight back to
        // the box shows that Tab went to its direct neighbour.
        QTest::keyClick(evaluation.focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(evaluation.Memo1->hasFocus());
    }

    void failedPictureWriteWritesNoDataFile()
    {
        Road road;
        road.upToTheEvaluation(QStringLiteral("Anna"));
        // Road does not create this folder, so writing the picture fails. The data file is written
        // only after the picture, and must not appear without it.
        const QString intoNowhere = road.program.root.path() + QStringLiteral("/fehlt/Anna.bmp");
        road.program.dialogs.fileAnswers.enqueue(intoNowhere);
        QTest::mouseClick(road.evaluation().Button1, Qt::LeftButton);
        // The message names the folder that is missing, not a missing file.
        QCOMPARE(road.program.dialogs.errors,
                 QStringList{QStringLiteral("Der Ordner %1 für %2 existiert nicht. Es wurde nichts geändert.")
                                 .arg(road.program.root.path() + QStringLiteral("/fehlt"), intoNowhere)});
        QVERIFY(!QFile::exists(companionName(intoNowhere)));
        // A cancelled print dialog prints nothing.
        road.program.dialogs.printAnswers.enqueue(false);
        QTest::mouseClick(road.evaluation().Button2, Qt::LeftButton);
        QVERIFY(road.program.dialogs.printedPages.isEmpty());
    }

    // A print job that fails shows its message; the evaluation view stays
    // open and usable: the next print and a save go through.
    void failedPrintShowsTheErrorAndKeepsTheWindowUsable()
    {
        Road road;
        road.upToTheEvaluation(QStringLiteral("Anna"));
        ScriptedDialogs &dialogs = road.program.dialogs;
        // The failure stays set until it is cleared, so it is removed before the second attempt.
        // The error must be shown as given, and no page may be recorded.
        dialogs.printFailure = QStringLiteral("Der Druckauftrag konnte nicht beendet werden.");
        QTest::mouseClick(road.evaluation().Button2, Qt::LeftButton);
        QCOMPARE(dialogs.errors, QStringList{dialogs.printFailure});
        QVERIFY(dialogs.printedPages.isEmpty());
        QVERIFY(road.evaluation().isVisible() && road.evaluation().Button2->isEnabled());

        dialogs.printFailure.clear();
        QTest::mouseClick(road.evaluation().Button2, Qt::LeftButton);
        QCOMPARE(dialogs.printedPages.size(), 1);
        const QString saved = road.program.root.path() + QStringLiteral("/AuraEval/Anna.bmp");
        dialogs.fileAnswers.enqueue(saved);
        QTest::mouseClick(road.evaluation().Button1, Qt::LeftButton);
        // The count is still 1 from the failed print: neither the second print nor the save has
        // added a message.
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY(QFile::exists(saved) && QFile::exists(companionName(saved)));
    }

    // A name ending in "dat" would make the data file overwrite the picture:
    // refused with a message before anything is written; another extension
    // still gets a bitmap with its data file.
    void saveNamedLikeItsDataFileIsRefused()
    {
        Road road;
        road.upToTheName(QStringLiteral("Anna"));
        road.positioned();
        QTest::mouseClick(road.photo().Button3, Qt::LeftButton);
        QTRY_VERIFY(road.evaluation().isVisible());
        const QString folder = road.program.root.path() + QStringLiteral("/AuraEval");
        // The ending is in capitals to show that the comparison ignores case; on file systems that
        // do so too, both names would mean the same file.
        road.program.dialogs.fileAnswers.enqueue(folder + QStringLiteral("/Anna.DAT"));
        QTest::mouseClick(road.evaluation().Button1, Qt::LeftButton);
        QCOMPARE(road.program.dialogs.errors.size(), 1);
        QVERIFY(road.program.dialogs.errors.first().startsWith(
            QStringLiteral("Der Name %1/Anna.DAT endet auf „dat“").arg(folder)));
        // Hidden files are listed too, so that a partly written or temporary file left behind
        // would be noticed.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

        road.program.dialogs.fileAnswers.enqueue(folder + QStringLiteral("/Anna.png"));
        QTest::mouseClick(road.evaluation().Button1, Qt::LeftButton);
        QCOMPARE(road.program.dialogs.errors.size(), 1);
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("Anna.dat"), QStringLiteral("Anna.png")}));
        // The first two bytes BM mark a bitmap. The chosen extension changes only the name of the
        // file, not the format that is written.
        QFile saved(folder + QStringLiteral("/Anna.png"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.read(2), QByteArray("BM"));
    }

    // An error while the aura is computed: the waiting picture goes, the
    // photo window keeps its photograph, name and chakra points, its help
    // text and the hint's colour come back, and "Aura ermitteln" can be
    // pressed again.
    void failedRenderKeepsThePhotoWindow()
    {
        Road road;
        road.upToTheName(QStringLiteral("Anna"));
        road.positioned();
        TForm5 &photo = road.photo();
        const QImage loaded = photo.Image0->picture();
        const QImage marked = photo.Image1->picture();
        const QStringList helpBefore = road.program.help().Memo1->toPlainText().split(QLatin1Char('\n'));
        const QString helpTitle = road.program.help().windowTitle();
        const auto points = road.program.state.AuraPoint;
        const QColor hintColour = photo.Memo1->palette().color(QPalette::Base);
        // Chakra 5 below chakra 4: the renderer refuses the points.
        road.program.state.AuraPoint[5].Y = points[3].Y;
        QTest::mouseClick(photo.Button3, Qt::LeftButton);
        QVERIFY(photo.Image3->isVisible());
        QVERIFY(photo.Memo1->palette().color(QPalette::Base) != hintColour);
        QTRY_COMPARE(road.program.dialogs.errors.size(), 1);
        QVERIFY(road.program.dialogs.errors.first().startsWith(QStringLiteral("Die Chakren liegen nicht")));
        QVERIFY(!photo.Image3->isVisible());
        QCOMPARE(road.program.state.FreshOpen, std::uint8_t(0));
        QVERIFY(photo.isVisible() && !road.evaluation().isVisible());
        photo.activateWindow();
        QTRY_VERIFY(photo.isActiveWindow());
        COMPARE_PICTURES(photo.Image0->picture(), loaded);
        COMPARE_PICTURES(photo.Image1->picture(), marked);
        QCOMPARE(photo.Edit1->text(), QStringLiteral("Anna"));
        QCOMPARE(road.memoLines(), HintAura());
        QCOMPARE(photo.Memo1->palette().color(QPalette::Base), hintColour);
        QCOMPARE(road.program.help().Memo1->toPlainText().split(QLatin1Char('\n')), helpBefore);
        QCOMPARE(road.program.help().windowTitle(), helpTitle);
        QVERIFY(photo.Button3->isEnabled());

        road.program.state.AuraPoint = points;
        QTest::mouseClick(photo.Button3, Qt::LeftButton);
        QTRY_VERIFY(road.evaluation().isVisible());
        QCOMPARE(road.program.dialogs.errors.size(), 1);
    }

    // "Aura ermitteln" renders on a worker while the waiting picture shows;
    // the test stands in for the timer. The evaluation view follows once
    // the timer has fired and the render has ended, in either order, with
    // the aura the rules give. A failing render ends in the error box, and
    // the photo window keeps its photograph, name and points.
    void auraRendersWhileTheWaitingPictureShows_data()
    {
        QTest::addColumn<bool>("timerFirst");
        QTest::addColumn<bool>("failing");
        QTest::newRow("rendered, then the timer") << false << false;
        QTest::newRow("the timer, then rendered") << true << false;
        QTest::newRow("failed, then the timer") << false << true;
        QTest::newRow("the timer, then failed") << true << true;
    }
    void auraRendersWhileTheWaitingPictureShows()
    {
        QFETCH(bool, timerFirst);
        QFETCH(bool, failing);
        HeldWorker held;
        Road road;
        TForm5 &photo = road.photo();
        road.positionedWithHeldRender(held);
        if (failing) // chakra 5 below chakra 4: the renderer refuses the points
            road.program.state.AuraPoint[5].Y = road.program.state.AuraPoint[3].Y;
        SharedState expected = road.program.state;
        const QImage loaded = photo.Image0->picture();
        const QImage marked = photo.Image1->picture();

        QTest::mouseClick(photo.Button3, Qt::LeftButton);
        photo.Timer1->stop(); // it has not fired yet
        QTRY_VERIFY(held.reached());
        QVERIFY(photo.Image3->isVisible() && photo.renderingAura());
        auto fireTimer = [&photo] {
            photo.Timer1->start(0);
            QTRY_VERIFY(!photo.Timer1->isActive());
        };
        if (timerFirst) {
            fireTimer();
            held.release();
        } else {
            held.release();
            QTRY_VERIFY(!photo.renderingAura());
        }
        // Either way the waiting picture still shows: the render or the timer is missing.
        QVERIFY(photo.Image3->isVisible() && !road.evaluation().isVisible());
        QCOMPARE(road.program.dialogs.errors, QStringList());
        if (!timerFirst)
            fireTimer();

        if (failing) {
            QTRY_COMPARE(road.program.dialogs.errors.size(), 1);
            QVERIFY(road.program.dialogs.errors.first().startsWith(QStringLiteral("Die Chakren liegen nicht")));
            QVERIFY(photo.isVisible() && !photo.Image3->isVisible() && !road.evaluation().isVisible());
            COMPARE_PICTURES(photo.Image0->picture(), loaded);
            COMPARE_PICTURES(photo.Image1->picture(), marked);
            QCOMPARE(photo.Edit1->text(), QStringLiteral("Anna"));
            QCOMPARE(road.program.state.AuraPoint, expected.AuraPoint);
            QVERIFY(photo.Button3->isEnabled());
            return;
        }
        QTRY_VERIFY(road.evaluation().isVisible());
        QVERIFY(!photo.isVisible());
        const QImage aura = renderAuraReference(loaded, expected);
        COMPARE_PICTURES(road.evaluation().ImageBild->picture(), aura);
        QCOMPARE(road.program.state.AuraPoint, expected.AuraPoint);
        QCOMPARE(road.program.dialogs.errors, QStringList());
    }

    // Closing the photo window while the aura is rendered drops the render:
    // no evaluation view and no message follow when it ends.
    void closingDropsTheRender()
    {
        HeldWorker held;
        Road road;
        TForm5 &photo = road.photo();
        road.positionedWithHeldRender(held);
        QTest::mouseClick(photo.Button3, Qt::LeftButton);
        QTRY_VERIFY(held.reached());
        QTest::keyClick(&photo, Qt::Key_Escape);
        QVERIFY(!photo.isVisible() && !photo.renderingAura() && !photo.Timer1->isActive());
        held.release();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QVERIFY(!road.evaluation().isVisible());
        QCOMPARE(road.program.dialogs.errors, QStringList());
        QTRY_VERIFY(road.program.main().isEnabled());
    }

    // A photograph too low for any chakra placement is refused on loading
    // with one message; the window stays at its step.
    void photographTooLowIsRefusedOnLoading()
    {
        Road road;
        road.ready();
        QTest::mouseClick(road.program.main().Button8, Qt::LeftButton);
        const QString low = road.program.root.path() + QStringLiteral("/streifen.bmp");
        QImage strip(40, 15, QImage::Format_RGB888);
        strip.fill(Qt::darkGreen);
        savePictureBmp(strip, low);
        const QImage before = road.photo().Image0->picture();
        road.program.dialogs.fileAnswers.enqueue(low);
        QTest::mouseClick(road.photo().Button1, Qt::LeftButton);
        QCOMPARE(road.program.dialogs.errors,
                 QStringList{QStringLiteral("Das Bild %1 ist mit 40 x 15 Pixeln zu niedrig: auf weniger als 16 Zeilen "
                                            "lassen sich die Chakren nicht festlegen. Bitte laden Sie ein größeres "
                                            "Foto.")
                                 .arg(low)});
        COMPARE_PICTURES(road.photo().Image0->picture(), before);
        QCOMPARE(road.memoLines(), HintStart());
        QVERIFY(road.photo().Button1->isEnabled());
    }

    // A data set whose name and texts are lines of 300,000 characters is
    // shown at once: the view shows the name cut to what a box can show,
    // while the data in memory stay whole.
    void dataSetWithLongLinesIsShownCut()
    {
        Road road;
        road.ready();
        const QString path = road.program.root.path() + QStringLiteral("/AuraEval/lang.bmp");
        // The copy starts from the running program's state, so everything except the name and the
        // texts is as usual. The chakra texts are filled from index 1, as index 0 belongs to no
        // chakra.
        SharedState long_ = road.program.state;
        long_.PersonName = QByteArray(300000, 'N');
        for (int k = 1; k <= kChakraCount; ++k)
            long_.ChakraText[k] = QByteArray(300000, 'F');
        QImage picture(64, 48, QImage::Format_RGB888);
        picture.fill(Qt::darkBlue);
        // Picture and data file are both written here, because loading needs the pair.
        saveDataSet(picture, path, long_);
        road.program.dialogs.fileAnswers.enqueue(path);
        QTest::mouseClick(road.program.main().Button3, Qt::LeftButton);
        QTRY_VERIFY(road.evaluation().isVisible());
        QCOMPARE(road.program.state.PersonName.size(), 300000);
        const QStringList shown = road.evaluation().Memo1->toPlainText().split(QLatin1Char('\n'));
        // Only the shown text is shortened, to kShownCharacters letters and one ellipsis. Name,
        // date and time still make exactly three lines, so the long name has not pushed the others
        // out.
        QCOMPARE(shown.first(), QString(kShownCharacters, QLatin1Char('N')) + QStringLiteral("…"));
        QCOMPARE(shown.size(), 3);
    }

    void unreadableDataSetPictureStopsBeforeItsData()
    {
        Road road;
        road.ready();
        const QString broken = road.program.root.path() + QStringLiteral("/AuraEval/kaputt.bmp");
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The content begins like a bitmap but holds no picture, so loading fails in spite of the
        // right first two bytes.
        file.write("BM kein Bild");
        file.close();
        // A data set with another name is stored for the same path, so the data would be there to
        // load. If the name in memory changed to it, the program would have read the data before
        // it had a usable picture.
        SharedState other = road.program.state;
        other.PersonName = "Andere";
        EvalSpeichern(broken, other);
        road.program.dialogs.fileAnswers.enqueue(broken);
        QTest::mouseClick(road.program.main().Button3, Qt::LeftButton);
        QCOMPARE(road.program.dialogs.errors.size(), 1);
        QVERIFY(road.program.state.PersonName != "Andere");
        QVERIFY(!road.evaluation().isVisible());
    }

    void pictureWithoutDataFileIsNotShown()
    {
        Road road;
        const QString lonely = road.program.root.path() + QStringLiteral("/AuraEval/Allein.bmp");
        QImage picture(20, 30, QImage::Format_RGB888);
        picture.fill(Qt::darkBlue);
        // Only the picture is written, without the data file that belongs to it. The program
        // reports this as a message naming Allein.dat, not as an error, and the main window stays
        // usable.
        savePictureBmp(picture, lonely);
        road.ready();
        road.program.dialogs.fileAnswers.enqueue(lonely);
        QTest::mouseClick(road.program.main().Button3, Qt::LeftButton);
        QCOMPARE(road.program.dialogs.informations.size(), 1);
        QVERIFY(road.program.dialogs.informations.first().contains(QStringLiteral("Allein.dat")));
        QVERIFY(!road.evaluation().isVisible());
        QVERIFY(road.program.main().isEnabled());
    }
};

QTEST_MAIN(TestAuraRoad)
#include "tst_aura_road.moc"
