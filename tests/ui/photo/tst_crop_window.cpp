// "Bildausschnitt wählen" driven by mouse and keys: the photograph in
// proportion with the largest 4:3 frame, moving it by dragging, resizing it
// at a corner and with the wheel, the arrow keys and + / -, the dimmed
// outside, the cursors, and what Return, Escape and closing hand back.
#include "photo/crop_frame_view.h"
#include "photo/crop_window.h"
#include "photo/photo_session.h"
#include "pictures/picture_io.h"
#include "support/picture_compare.h"
#include "support/program_fixture.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QWheelEvent>
#include <functional>

using namespace velisto;

namespace {

// A portrait of the shared portrait's size, drawn here: white.
QImage portrait()
{
    QImage picture(1200, 1800, QImage::Format_RGB888);
    picture.fill(Qt::white);
    return picture;
}

// The pointer over the view with no button held.
void hover(QWidget *view, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
}

void turnWheel(QWidget *view, QPoint at, int angle)
{
    QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
}

} // namespace

class TestCropWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> m_program;
    CropWindow *m_window = nullptr; // the program's own
    std::array<AuraPointXY, 9> m_points{};
    std::unique_ptr<PhotoSession> m_session; // the road the window shows
    QList<QRect> m_taken;                    // the part each choice ended with, in order
    bool m_choosing = false;
    QString m_portrait; // a BMP of portrait() in the data root

    CropFrameView &view() { return *m_window->Image1; }
    QRect frame() { return m_window->Image1->frame(); }
    // Loads the portrait: its first choice opens the window.
    void open() { m_session->loadPhotograph(m_portrait, m_window->photographArea()); }
    // A later choice, starting from the part taken in the choice open now.
    void chooseAgainAfterTaking(const QRect &part)
    {
        m_session->setFrame(part);
        m_session->takeFrame();
        m_taken.clear();
        QVERIFY(m_session->chooseAgain());
    }

private slots:
    void init()
    {
        m_program = std::make_unique<ProgramFixture>();
        m_program->start();
        m_window = &m_program->windows().window<CropWindow>();
        m_portrait = m_program->dataFile(QStringLiteral("portrait.bmp"));
        savePictureBmp(portrait(), m_portrait);
        m_session = std::make_unique<PhotoSession>(m_points);
        connect(m_session.get(), &PhotoSession::choiceChanged, this, [this] {
            if (std::exchange(m_choosing, m_session->choice() != nullptr) && !m_choosing)
                m_taken.append(m_session->partTaken().value_or(QRect()));
        });
        m_window->follow(nullptr, *m_session);
        open();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanup()
    {
        m_window = nullptr;
        m_program.reset();
        m_session.reset();
        m_taken.clear();
        m_choosing = false;
    }

    // In proportion on black, the largest 4:3 frame centred, the outside
    // dimmed, the frame white with its corner handles.
    void opensWithTheLargestFrame()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Bildausschnitt wählen"));
        QCOMPARE(view().photoOnScreen(), QRect(160, 0, 320, 480));
        QCOMPARE(frame(), QRect(0, 450, 1200, 900));
        QCOMPARE(view().frameOnScreen(), QRect(160, 120, 320, 240));
        QCOMPARE(m_window->Button1->text(), QStringLiteral("Übernehmen"));
        QCOMPARE(m_window->Button2->text(), QStringLiteral("Ganzes Bild"));
        QTRY_VERIFY(m_window->Button1->hasFocus());

        const QImage shown = view().grab().toImage();
        QCOMPARE(shown.pixel(50, 240), qRgb(0, 0, 0));        // black beside the photograph
        QCOMPARE(shown.pixel(320, 240), qRgb(255, 255, 255)); // inside the frame
        QVERIFY(qRed(shown.pixel(320, 60)) < 128);            // above the frame: dimmed
        QVERIFY(qRed(shown.pixel(320, 60)) > 60);             // but still seen
        QVERIFY(qRed(shown.pixel(320, 420)) < 128);           // below the frame
        QCOMPARE(shown.pixel(300, 120), qRgb(255, 255, 255)); // the frame's top line
        QVERIFY(qRed(shown.pixel(300, 360)) < 128);           // the row below it is dimmed
        QCOMPARE(shown.pixel(479, 359), qRgb(255, 255, 255)); // its bottom-right handle
        QCOMPARE(shown.pixel(475, 355), qRgb(0, 0, 0));       // the handle's outline
    }

    void dragInsideMovesTheFrame()
    {
        QTest::mousePress(&view(), Qt::LeftButton, {}, QPoint(320, 240));
        QCOMPARE(view().cursor().shape(), Qt::ClosedHandCursor);
        QTest::mouseMove(&view(), QPoint(320, 200));
        QCOMPARE(frame(), QRect(0, 300, 1200, 900)); // 40 screen pixels are 150 photograph pixels
        QTest::mouseMove(&view(), QPoint(400, -100));
        QCOMPARE(frame(), QRect(0, 0, 1200, 900)); // never outside the photograph
        QTest::mouseRelease(&view(), Qt::LeftButton, {}, QPoint(400, -100));
        hover(&view(), QPoint(320, 100));
        QCOMPARE(view().cursor().shape(), Qt::OpenHandCursor);
    }

    void cornerDragResizesInProportion()
    {
        hover(&view(), QPoint(479, 359));
        QCOMPARE(view().cursor().shape(), Qt::SizeFDiagCursor);
        hover(&view(), QPoint(161, 359));
        QCOMPARE(view().cursor().shape(), Qt::SizeBDiagCursor);
        hover(&view(), QPoint(100, 359));
        QCOMPARE(view().cursor().shape(), Qt::ArrowCursor);

        // The bottom-right corner up and left: the top-left one stays.
        QTest::mousePress(&view(), Qt::LeftButton, {}, QPoint(479, 359));
        QTest::mouseMove(&view(), QPoint(399, 299));
        QTest::mouseRelease(&view(), Qt::LeftButton, {}, QPoint(399, 299));
        QCOMPARE(frame().topLeft(), QPoint(0, 450));
        QCOMPARE(frame().size(), QSize(900, 675)); // 80 screen pixels less: 300 photograph pixels
        // Far across the anchor: the smallest frame that still shows 40
        // screen pixels wide (on this photograph more than the positioning's
        // 24 x 18).
        QTest::mousePress(&view(), Qt::LeftButton, {}, view().frameOnScreen().bottomRight());
        QTest::mouseMove(&view(), QPoint(10, 10));
        QTest::mouseRelease(&view(), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(frame(), QRect(0, 450, 152, 114));
        QCOMPARE(view().frameOnScreen().width(), 41);
        // Smaller by the wheel or "-" neither.
        turnWheel(&view(), view().frameOnScreen().center(), -600);
        QTest::keyClick(m_window, Qt::Key_Minus);
        QCOMPARE(frame(), QRect(0, 450, 152, 114));
    }

    // Inside the smallest frame a press moves it, even close to a corner;
    // only the handle itself (or a near miss outside) grabs the corner.
    void pressInsideTheSmallestFrameMovesIt_data()
    {
        QTest::addColumn<QPoint>("fromTopLeft"); // where the press is, from the frame's top-left pixel
        QTest::addColumn<bool>("moves");
        QTest::newRow("centre") << QPoint(20, 15) << true;
        QTest::newRow("beside the handle, inside") << QPoint(7, 7) << true;
        QTest::newRow("beside the bottom-right handle, inside") << QPoint(33, 23) << true;
        QTest::newRow("on the handle") << QPoint(3, 3) << false;
        QTest::newRow("a near miss outside") << QPoint(-7, -7) << false;
    }
    void pressInsideTheSmallestFrameMovesIt()
    {
        QFETCH(QPoint, fromTopLeft);
        QFETCH(bool, moves);
        view().setFrame(QRect(600, 900, 152, 114));
        const QRect shown = view().frameOnScreen();
        const QPoint at = shown.topLeft() + fromTopLeft;
        QTest::mousePress(&view(), Qt::LeftButton, {}, at);
        QCOMPARE(view().cursor().shape() == Qt::ClosedHandCursor, moves);
        QTest::mouseMove(&view(), at + QPoint(0, 20));
        QTest::mouseRelease(&view(), Qt::LeftButton, {}, at + QPoint(0, 20));
        // 20 screen pixels are 75 photograph pixels.
        QCOMPARE(frame() == QRect(600, 975, 152, 114), moves);
    }

    // The wheel and the keys go through the frame rule (tested on its own
    // with tables): a tenth per notch or key, a hundredth of the longer side
    // per arrow.
    void wheelAndKeys()
    {
        const QSize photo(1200, 1800);
        const QRect start = frame();
        turnWheel(&view(), QPoint(320, 240), -120);
        QCOMPARE(frame(), QRect(60, 495, 1080, 810)); // a tenth smaller about the centre
        turnWheel(&view(), QPoint(320, 240), 60);
        QCOMPARE(frame(), QRect(60, 495, 1080, 810)); // half a notch waits for the other half
        turnWheel(&view(), QPoint(320, 240), 60);
        QCOMPARE(frame(), steppedFrame(QRect(60, 495, 1080, 810), 1, photo));

        QRect expected = frame();
        struct KeyStroke {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            std::function<QRect(QRect)> rule;
        };
        const KeyStroke keys[] = {
            {Qt::Key_Minus, {}, [&](QRect f) { return steppedFrame(f, -1, photo); }},
            {Qt::Key_Minus, {}, [&](QRect f) { return steppedFrame(f, -1, photo); }},
            {Qt::Key_Up, {}, [&](QRect f) { return movedFrame(f, QPoint(0, -18), photo); }},
            {Qt::Key_Left, {}, [&](QRect f) { return movedFrame(f, QPoint(-18, 0), photo); }},
            {Qt::Key_Down, {}, [&](QRect f) { return movedFrame(f, QPoint(0, 18), photo); }},
            {Qt::Key_Right, {}, [&](QRect f) { return movedFrame(f, QPoint(18, 0), photo); }},
            {Qt::Key_Right, {}, [&](QRect f) { return movedFrame(f, QPoint(18, 0), photo); }},
            // With Shift a tenth of the photograph: 120 across, 180 down.
            {Qt::Key_Down, Qt::ShiftModifier, [&](QRect f) { return movedFrame(f, QPoint(0, 180), photo); }},
            {Qt::Key_Left, Qt::ShiftModifier, [&](QRect f) { return movedFrame(f, QPoint(-120, 0), photo); }},
            {Qt::Key_Up, Qt::ShiftModifier, [&](QRect f) { return movedFrame(f, QPoint(0, -180), photo); }},
            {Qt::Key_Plus, {}, [&](QRect f) { return steppedFrame(f, 1, photo); }},
        };
        for (const auto &[key, modifiers, rule] : keys) {
            const QRect before = frame();
            // Where a user's key stroke goes: the focused button.
            QCOMPARE(m_window->focusWidget(), m_window->Button1);
            QTest::keyClick(m_window->focusWidget(), key, modifiers);
            expected = rule(before);
            QCOMPARE(frame(), expected);
            QVERIFY(frame() != before);
        }
        QVERIFY(frame() != start);
    }

    void returnTakesTheFrame()
    {
        QTest::keyClick(m_window, Qt::Key_Minus);
        QTest::keyClick(m_window->Button1, Qt::Key_Return);
        QCOMPARE(m_taken.size(), 1);
        QCOMPARE(m_taken.at(0), QRect(60, 495, 1080, 810));
        QVERIFY(!m_window->isVisible());
    }

    // "Übernehmen" is the default button wherever the focus is, and "?"
    // keeps none: Return after the help takes the frame.
    void returnTakesTheFrameWhateverHasTheFocus_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("Übernehmen focused") << QString();
        QTest::newRow("Ganzes Bild focused") << QStringLiteral("Button2");
        QTest::newRow("Ganzes Bild mit Rand focused") << QStringLiteral("Button4");
        QTest::newRow("after the help") << QStringLiteral("Button5");
    }
    void returnTakesTheFrameWhateverHasTheFocus()
    {
        QFETCH(QString, before);
        if (before == QStringLiteral("Button2") || before == QStringLiteral("Button4")) {
            auto *button = m_window->findChild<QPushButton *>(before);
            button->setFocus();
            QVERIFY(button->hasFocus());
        } else if (before == QStringLiteral("Button5")) {
            m_program->writeHelpPictures();
            QTest::mouseClick(m_window->Button5, Qt::LeftButton);
            QVERIFY(m_program->help().isVisible());
            m_program->help().close();
            QVERIFY(!m_program->help().isVisible());
            QVERIFY(!m_window->Button5->hasFocus());
        }
        QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window, Qt::Key_Return);
        QVERIFY(!m_program->help().isVisible());
        QCOMPARE(m_taken.size(), 1);
        QCOMPARE(m_taken.at(0), QRect(0, 450, 1200, 900));
    }

    void escapeTakesTheWholePhotograph()
    {
        QTest::keyClick(m_window, Qt::Key_Minus);
        QTest::keyClick(m_window->Button1, Qt::Key_Escape);
        QCOMPARE(m_taken.size(), 1);
        QCOMPARE(m_taken.at(0), QRect(0, 0, 1200, 1800));
        QVERIFY(!m_window->isVisible());
    }

    void buttonsAndClosing()
    {
        QTest::mouseClick(m_window->Button2, Qt::LeftButton);
        QCOMPARE(m_taken.size(), 1);
        QCOMPARE(m_taken.at(0), QRect(0, 0, 1200, 1800));

        open();
        QTest::mouseClick(m_window->Button1, Qt::LeftButton);
        QCOMPARE(m_taken.size(), 2);
        QCOMPARE(m_taken.at(1), QRect(0, 450, 1200, 900));

        // Closed by its frame: the whole photograph, once.
        open();
        m_window->close();
        QCOMPARE(m_taken.size(), 3);
        QCOMPARE(m_taken.at(2), QRect(0, 0, 1200, 1800));

        open();
        QCOMPARE(m_window->Button4->text(), QStringLiteral("Ganzes Bild mit Rand"));
        QTest::mouseClick(m_window->Button4, Qt::LeftButton);
        QCOMPARE(m_taken.size(), 4);
        QCOMPARE(m_taken.at(3), QRect(-600, 0, 2400, 1800));
    }

    // Below 800 x 600 photograph pixels the hint says that the part is too
    // small for a good print, with its size, and follows the frame.
    void tooSmallPartIsSaid_data()
    {
        QTest::addColumn<QRect>("part");
        QTest::addColumn<QString>("said");
        QTest::newRow("the largest frame") << QRect(0, 450, 1200, 900) << QString();
        QTest::newRow("just enough") << QRect(0, 0, 800, 600) << QString();
        QTest::newRow("a row less") << QRect(0, 0, 796, 597) << QStringLiteral("796 × 597");
        QTest::newRow("small") << QRect(100, 500, 208, 156) << QStringLiteral("208 × 156");
    }
    void tooSmallPartIsSaid()
    {
        QFETCH(QRect, part);
        QFETCH(QString, said);
        m_session->setFrame(part);
        const QString hint = m_window->Memo1->toPlainText();
        QCOMPARE(hint.contains(QStringLiteral("Zu klein für einen")), !said.isEmpty());
        if (!said.isEmpty())
            QVERIFY2(hint.contains(QStringLiteral("guten Druck: ") + said), qPrintable(hint));
        QVERIFY(hint.contains(QStringLiteral("Eingabe: Übernehmen")));
    }

    // Chosen again after a part was taken: the frame starts from that part,
    // Escape and the close box keep it, "Ganzes Bild" still takes the whole.
    void laterChoiceStartsFromThePartTaken_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QRect>("taken");
        const QRect before(100, 500, 480, 360);
        QTest::newRow("Escape") << "Escape" << before;
        QTest::newRow("close box") << "close" << before;
        QTest::newRow("Ganzes Bild") << "Button2" << QRect(0, 0, 1200, 1800);
        QTest::newRow("Ganzes Bild mit Rand") << "Button4" << QRect(-600, 0, 2400, 1800);
        QTest::newRow("Return, moved") << "Return" << QRect(100, 518, 480, 360);
    }
    void laterChoiceStartsFromThePartTaken()
    {
        QFETCH(QString, action);
        QFETCH(QRect, taken);
        chooseAgainAfterTaking(QRect(100, 500, 480, 360)); // the first choice, from init()
        QCOMPARE(frame(), QRect(100, 500, 480, 360));
        QVERIFY(m_window->Memo1->toPlainText().contains(QStringLiteral("Esc: Abbrechen")));
        QVERIFY(!m_window->Memo1->toPlainText().contains(QStringLiteral("Ganzes Bild")));
        if (action == QStringLiteral("Escape"))
            QTest::keyClick(m_window->focusWidget(), Qt::Key_Escape);
        else if (action == QStringLiteral("close"))
            m_window->close();
        else if (action.startsWith(QStringLiteral("Button")))
            QTest::mouseClick(m_window->findChild<QPushButton *>(action), Qt::LeftButton);
        else {
            QTest::keyClick(m_window->focusWidget(), Qt::Key_Down);
            QTest::keyClick(m_window->focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(m_taken, QList<QRect>{taken});
        QVERIFY(!m_window->isVisible());

        // A first choice again: Escape means the whole photograph once more.
        open();
        QCOMPARE(frame(), QRect(0, 450, 1200, 900));
        QVERIFY(m_window->Memo1->toPlainText().contains(QStringLiteral("Esc: Ganzes Bild")));
        QTest::keyClick(m_window->focusWidget(), Qt::Key_Escape);
        QCOMPARE(m_taken.last(), QRect(0, 0, 1200, 1800));
    }

    // "Anderes Foto …" asks the photo window for another photograph; the
    // choice stays open until one is loaded, which ends it without a part
    // of the one before.
    void otherPhotographIsAskedFor()
    {
        QCOMPARE(m_window->Button3->text(), QStringLiteral("Anderes Foto …"));
        QSignalSpy asked(m_window, &CropWindow::otherPhotographWanted);
        QTest::mouseClick(m_window->Button3, Qt::LeftButton);
        QCOMPARE(asked.size(), 1);
        QVERIFY(m_window->isVisible());
        QVERIFY(m_taken.isEmpty());
        QImage fourThree(640, 480, QImage::Format_RGB888);
        fourThree.fill(Qt::gray);
        const QString other = m_program->dataFile(QStringLiteral("other.bmp"));
        savePictureBmp(fourThree, other);
        m_session->loadPhotograph(other, m_window->photographArea());
        QVERIFY(!m_window->isVisible());
        COMPARE_PICTURES(m_session->picture(), fourThree);
        m_window->close(); // nothing to hand back any more
        COMPARE_PICTURES(m_session->picture(), fourThree);
    }

    // A reduced copy shows the same; the frame counts in the photograph's pixels.
    void reducedCopyMeasuresInPhotographPixels()
    {
        m_window->close();
        const QString jpeg = m_program->dataFile(QStringLiteral("portrait.jpg"));
        QVERIFY(portrait().save(jpeg, "JPG", 90));
        m_session->loadPhotograph(jpeg, QSize(150, 225));
        QVERIFY(m_session->choice()->shown.width() < 1200);
        QCOMPARE(view().photoOnScreen(), QRect(160, 0, 320, 480));
        QCOMPARE(frame(), QRect(0, 450, 1200, 900));
        QTest::keyClick(m_window, Qt::Key_Minus);
        QCOMPARE(frame(), QRect(60, 495, 1080, 810));
    }
};

QTEST_MAIN(TestCropWindow)
#include "tst_crop_window.moc"
