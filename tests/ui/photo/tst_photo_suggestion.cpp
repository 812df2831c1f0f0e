// The photo window with the person finder, on the real portrait of a child
// seen from behind: the crop window opens with the suggested frame and says
// so; the suggested points show as rings, "Vorschlag übernehmen" or
// Ctrl+Return places them through the positioning's checks and messages; a
// click replaces its point's suggestion. A photograph without a person, and
// the crop window's second opening, stay as without the finder.
#include "aura/positioning.h"
#include "controls/centred_lines.h"
#include "controls/picture_box.h"
#include "finder/person_search.h"
#include "photo/crop_frame_view.h"
#include "photo/crop_window.h"
#include "photo/photo_hints.h"
#include "photo/photo_window.h"
#include "support/program_fixture.h"
#include "support/test_data.h"
#include "test_paths.h"
#include "windows/evaluation_window.h"

#include <QPushButton>
#include <QTextEdit>

using namespace velisto;

namespace {

// The hint's first line while both points are suggested; the lines below it must still be the
// ordinary hint for the current step. The test compares the full text, so rewording the window's
// message means changing it here too.
const QString kBothSuggested = QStringLiteral(
    "Vorschlag: Chakra 6 und 1 sind eingezeichnet; Strg+Eingabe übernimmt sie.");

QString portraitPath() { return testData("photos/Portrait_1.jpg"); }

// The photo window as after "Start mit Zufallsgenerator", with the finder,
// or as the program has it when the finder's models are missing.
struct PhotoWindow {
    explicit PhotoWindow(bool modelsFound = true)
    {
        for (const char *name : {"bild9.bmp", "bild10.bmp", "bild11.bmp"})
            QFile::copy(QStringLiteral(VELISTO_ROOT_DIR "/data/") + QLatin1String(name),
                        program.dataFile(QLatin1String(name)));
        if (modelsFound)
            photo().setPersonFinder(&suggestPersonIn);
        else
            photo().setPersonFinderMissing();
        program.start();
        QTest::mouseClick(program.main().Button8, Qt::LeftButton);
        QTRY_VERIFY(photo().isActiveWindow());
    }

    TForm5 &photo() { return program.window<TForm5>(); }
    CropWindow &crop() { return program.window<CropWindow>(); }

    // Loads the photograph and waits until the finder has looked at it.
    void load(const QString &path)
    {
        // The answer has to be queued before the click, because the click runs the file dialog and
        // returns only after the dialog has taken its answer.
        program.dialogs.fileAnswers.enqueue(path);
        QTest::mouseClick(photo().Button1, Qt::LeftButton);
        // The search goes on after the click has returned. It gets 20 seconds here, well above the
        // macro's usual 5, since it works through a full photograph.
        QTRY_VERIFY_WITH_TIMEOUT(!photo().searchingPerson(), 20000);
    }
    void typeName() { QTest::keyClicks(photo().Edit1, QStringLiteral("Anna")); }
    // Ctrl+Return where the user types: in the focused control.
    void takeSuggestion()
    {
        // Sending the key to the focused control shows that the shortcut also works while a text
        // field holds the focus. The window itself is the fallback when none of its children has
        // it.
        QWidget *focused = photo().focusWidget();
        QTest::keyClick(focused ? focused : &photo(), Qt::Key_Return, Qt::ControlModifier);
    }
    QStringList hint() { return textLines(photo().Memo1); }

    ProgramFixture program;
};

// Turns a point of the whole photograph into one of the part taken: (500, 1300) in a part starting
// at (161, 1061) becomes (339, 239). The point must not lie left of or above the part, since the
// unsigned 16-bit result would wrap, -1 turning into 65535.
AuraPointXY inPart(QPoint point, const QRect &part)
{
    return AuraPointXY{static_cast<std::uint16_t>(point.x() - part.x()),
                       static_cast<std::uint16_t>(point.y() - part.y())};
}

} // namespace

class TestPhotoSuggestion : public QObject {
    Q_OBJECT
private slots:
    void suggestedFrameAndPointsMakeTheAura()
    {
        REQUIRE_TEST_DATA(portraitPath());
        const std::optional<PersonSuggestion> expected = suggestPersonInFile(portraitPath());
        QVERIFY(expected);
        const QRect frame = expected->frame;
        PhotoWindow window;
        TForm5 &photo = window.photo();
        window.load(portraitPath());

        QVERIFY(window.crop().isVisible());
        QTRY_COMPARE(window.crop().Image1->frame(), frame);
        QVERIFY(textLines(window.crop().Memo1).join(QLatin1Char(' ')).contains(QStringLiteral("Vorschlag")));
        QTest::keyClick(&window.crop(), Qt::Key_Return);
        QTRY_VERIFY(photo.isActiveWindow());

        // Two rings, the hint's line, the button there but not yet usable.
        QCOMPARE(photo.Image1->suggestedMarkers().size(), std::size_t(2));
        QCOMPARE(photo.suggestedChakra6(), std::optional(inPart(expected->chakra6, frame)));
        QCOMPARE(photo.suggestedChakra1(), std::optional(inPart(expected->chakra1, frame)));
        QCOMPARE(window.hint().constFirst(), kBothSuggested);
        QCOMPARE(window.hint().mid(1), HintName());
        QVERIFY(photo.Button6->isVisible());
        QCOMPARE(photo.Button6->text(), QStringLiteral("Vorschlag übernehmen"));
        QVERIFY(!photo.Button6->isEnabled());
        const std::int16_t before = photo.clickState();
        window.takeSuggestion();
        QCOMPARE(photo.clickState(), before);
        QVERIFY(photo.Image1->markers().empty());

        window.typeName();
        QVERIFY(photo.Button6->isEnabled());
        window.takeSuggestion();
        QCOMPARE(window.program.dialogs.informations, QStringList());
        QCOMPARE(photo.clickState(), std::int16_t(ChakraPositioning::Complete));
        const AuraPointXY chakra6 = inPart(expected->chakra6, frame);
        const AuraPointXY chakra1 = inPart(expected->chakra1, frame);
        QCOMPARE(window.program.state.AuraPoint,
                 interpolateAuraPoints(chakra6.X, chakra6.Y, chakra1.Y, frame.height()));
        QVERIFY(photo.Image1->suggestedMarkers().empty());
        QCOMPARE(photo.Image1->markers().size(), std::size_t(1 + kChakraCount));
        QVERIFY(!photo.Button6->isVisible());
        QCOMPARE(window.hint(), HintAura());

        // "Aura ermitteln", which the hint names, has the focus: Return presses it.
        QCOMPARE(photo.focusWidget(), photo.Button3);
        QTest::keyClick(photo.Button3, Qt::Key_Return);
        QTRY_VERIFY(window.program.window<TForm6>().isVisible());
    }

    // The whole portrait taken ("Ganzes Bild" or Escape): the child stands
    // in its lower third, so the root of the nose would lie too low there.
    // No rings, no button: the hint's line offers Ctrl+B, which opens the
    // crop window on the suggested frame.
    void pointsRefusedInTheWholePhotographAreNotOffered_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("Ganzes Bild") << "whole";
        QTest::newRow("Escape") << "escape";
    }
    void pointsRefusedInTheWholePhotographAreNotOffered()
    {
        QFETCH(QString, ending);
        REQUIRE_TEST_DATA(portraitPath());
        const std::optional<PersonSuggestion> expected = suggestPersonInFile(portraitPath());
        QVERIFY(expected);
        PhotoWindow window;
        TForm5 &photo = window.photo();
        window.load(portraitPath());
        QTRY_COMPARE(window.crop().Image1->frame(), expected->frame);
        if (ending == QStringLiteral("whole"))
            QTest::mouseClick(window.crop().findChild<QPushButton *>(QStringLiteral("Button2")), Qt::LeftButton);
        else
            QTest::keyClick(&window.crop(), Qt::Key_Escape);
        QTRY_VERIFY(photo.isActiveWindow());
        QCOMPARE(photo.session().partTaken(), std::optional(QRect(0, 0, 1200, 1800)));
        QVERIFY(photo.Image1->suggestedMarkers().empty());
        QVERIFY(!photo.Button6->isVisible());
        QCOMPARE(window.hint().constFirst(), HintSuggestionInPart());
        window.typeName();
        window.takeSuggestion();
        QCOMPARE(window.program.dialogs.informations, QStringList());
        QCOMPARE(photo.clickState(), std::int16_t(ChakraPositioning::NameTyped));

        QTest::keyClick(&photo, Qt::Key_B, Qt::ControlModifier);
        QTRY_VERIFY(window.crop().isVisible());
        QCOMPARE(window.crop().Image1->frame(), expected->frame);
        QTest::keyClick(&window.crop(), Qt::Key_Return);
        QTRY_VERIFY(photo.isActiveWindow());
        QCOMPARE(photo.Image1->suggestedMarkers().size(), std::size_t(2));
        window.takeSuggestion();
        QCOMPARE(window.program.dialogs.informations, QStringList());
        QCOMPARE(photo.clickState(), std::int16_t(ChakraPositioning::Complete));
    }

    void clickReplacesItsSuggestion()
    {
        REQUIRE_TEST_DATA(portraitPath());
        const std::optional<PersonSuggestion> expected = suggestPersonInFile(portraitPath());
        QVERIFY(expected);
        const QRect frame = expected->frame;
        PhotoWindow window;
        TForm5 &photo = window.photo();
        window.load(portraitPath());
        QTRY_COMPARE(window.crop().Image1->frame(), frame);
        QTest::keyClick(&window.crop(), Qt::Key_Return);
        QTRY_VERIFY(photo.isActiveWindow());

        // Chosen again: the frame starts at the suggestion.
        QTest::keyClick(&photo, Qt::Key_B, Qt::ControlModifier);
        QTRY_VERIFY(window.crop().isVisible());
        QCOMPARE(window.crop().Image1->frame(), frame);
        QTest::keyClick(&window.crop(), Qt::Key_Return);
        QTRY_VERIFY(photo.isActiveWindow());
        QCOMPARE(photo.Image1->suggestedMarkers().size(), std::size_t(2));

        // Chakra 6 clicked a little beside its ring: placed as clicked.
        window.typeName();
        const AuraPointXY ring = *photo.suggestedChakra6();
        const QPoint click(ring.X * photo.Image1->width() / frame.width() + 3,
                           ring.Y * photo.Image1->height() / frame.height());
        QTest::mouseClick(photo.Image1, Qt::LeftButton, {}, click);
        QCOMPARE(photo.clickState(), std::int16_t(ChakraPositioning::WaitChakra1));
        QVERIFY(window.program.state.AuraPoint[6].X != ring.X);
        QCOMPARE(photo.suggestedChakra6(), std::optional<AuraPointXY>());
        QCOMPARE(photo.Image1->suggestedMarkers().size(), std::size_t(1));
        QCOMPARE(window.hint().constFirst(),
                 QStringLiteral("Vorschlag: Chakra 1 ist eingezeichnet; Strg+Eingabe übernimmt es."));
        QVERIFY(photo.Button6->isEnabled());
        // The button takes what is left.
        QTest::mouseClick(photo.Button6, Qt::LeftButton);
        QCOMPARE(window.program.dialogs.informations, QStringList());
        QCOMPARE(photo.clickState(), std::int16_t(ChakraPositioning::Complete));
        QCOMPARE(window.program.state.AuraPoint[1].Y, inPart(expected->chakra1, frame).Y);
        QVERIFY(!photo.Button6->isVisible());
    }

    // A small person in a 4:3 photograph (taken whole at first): the crop
    // window opens on the suggested frame when the search ends, and in the
    // part taken both rings show and pass.
    void smallPersonInFourThreeOpensTheCropWindow()
    {
        REQUIRE_TEST_DATA(portraitPath());
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("vier-drei.bmp"));
        savePictureBmp(loadPicture(portraitPath()).copy(0, 800, 1200, 900), path);
        const std::optional<PersonSuggestion> expected = suggestPersonInFile(path);
        QVERIFY(expected);
        PhotoWindow window;
        TForm5 &photo = window.photo();
        window.load(path);
        QTRY_VERIFY(window.crop().isVisible());
        QCOMPARE(window.crop().Image1->frame(), expected->frame);
        QTest::keyClick(&window.crop(), Qt::Key_Return);
        QTRY_VERIFY(photo.isActiveWindow());
        QCOMPARE(photo.session().partTaken(), std::optional(expected->frame));
        QCOMPARE(photo.Image1->suggestedMarkers().size(), std::size_t(2));
        window.typeName();
        window.takeSuggestion();
        QCOMPARE(window.program.dialogs.informations, QStringList());
        QCOMPARE(photo.clickState(), std::int16_t(ChakraPositioning::Complete));
    }

    // Without the models nothing is said at the start; once a photograph
    // is loaded the hint's first line says that nothing is suggested, and
    // the road goes on as without a person.
    void withoutTheModelsTheHintSaysSo()
    {
        REQUIRE_TEST_DATA(portraitPath());
        PhotoWindow window(false);
        TForm5 &photo = window.photo();
        QCOMPARE(window.hint(), HintStart());
        window.load(portraitPath());
        QVERIFY(window.crop().isVisible());
        QCOMPARE(window.crop().Image1->frame(), QRect(0, 450, 1200, 900));
        QTest::keyClick(&window.crop(), Qt::Key_Return);
        QTRY_VERIFY(photo.isActiveWindow());
        QCOMPARE(window.hint().constFirst(), HintNoSuggestions());
        QCOMPARE(window.hint().mid(1), HintName());
        QVERIFY(photo.Image1->suggestedMarkers().empty());
        QVERIFY(!photo.Button6->isVisible());
        window.typeName();
        QCOMPARE(window.hint().constFirst(), HintNoSuggestions());
        QTest::mouseClick(photo.Image1, Qt::LeftButton, {}, QPoint(320, 100));
        QCOMPARE(photo.clickState(), std::int16_t(ChakraPositioning::WaitChakra1));
    }

    void photographWithoutAPersonStaysAsBefore()
    {
        const QString coffee = testData("photos/coffee.jpg");
        REQUIRE_TEST_DATA(coffee);
        PhotoWindow window;
        TForm5 &photo = window.photo();
        window.load(coffee);
        QVERIFY(window.crop().isVisible());
        // 532 x 399 is exactly 4:3 (133 times 4 x 3); translated() moves the rectangle to x 34
        // without changing its size.
        QCOMPARE(window.crop().Image1->frame(), QRect(0, 0, 532, 399).translated(34, 0));
        QVERIFY(!textLines(window.crop().Memo1).join(QLatin1Char(' ')).contains(QStringLiteral("Vorschlag")));
        QTest::keyClick(&window.crop(), Qt::Key_Return);
        QTRY_VERIFY(photo.isActiveWindow());
        window.typeName();
        QVERIFY(photo.Image1->suggestedMarkers().empty());
        QVERIFY(!photo.Button6->isVisible());
        QCOMPARE(window.hint(), HintPosition());
        // With nothing suggested, the shortcut must not advance the positioning.
        window.takeSuggestion();
        QCOMPARE(photo.clickState(), std::int16_t(ChakraPositioning::NameTyped));
    }
};

QTEST_MAIN(TestPhotoSuggestion)
#include "tst_photo_suggestion.moc"
