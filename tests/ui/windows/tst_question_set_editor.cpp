// The question-set editor: its look, showing the active set, switching sets,
// saving only the shown set, the close box saving nothing, the set number
// field's range, line breaks in questions, the characters its boxes take,
// explanations of sets without a file and the background pictures.
#include "base/colour_value.h"
#include "base/windows1252.h"
#include "controls/picture_box.h"
#include "controls/set_number_field.h"
#include "support/program_fixture.h"
#include "support/read_only_folder.h"
#include "windows/question_set_editor_window.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>

using namespace velisto;

namespace {

// The index is the chakra, so entry 0 belongs to none. The low byte is red: 0x0000FF is red and
// 0xFF0000 blue.
const std::array<std::int32_t, 8> kColours{0, 0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF00, 0xFF0000, 0x800080, 0xFFFFFF};

// The text names set and chakra, so a question shown or saved in the wrong place cannot match: set
// 3, chakra 2 gives "Satz 3, Frage 2".
QByteArray questionText(int set, int k)
{
    return "Satz " + QByteArray::number(set) + ", Frage " + QByteArray::number(k);
}

// Settings with set 2 active and every question naming its set and chakra.
void writeQuestionSettings(const ProgramFixture &program)
{
    // Filled apart from the program's own state, so the program can get these values only by
    // loading the file.
    SharedState stored;
    stored.AppDir = program.root.path();
    stored.ChakraColor = kColours;
    stored.QuestionSetNo = 2;
    for (int set = 1; set <= 7; ++set) {
        stored.QuestionSets[std::size_t(set)].Title = "Titel " + QByteArray::number(set);
        for (int k = 1; k <= 7; ++k)
            stored.QuestionSets[std::size_t(set)].Questions[std::size_t(k)] = questionText(set, k);
    }
    // Speichern gets no path, so AppDir above must point to the test's folder before this call.
    Speichern(stored);
}

QByteArray settingsBytes(const ProgramFixture &program)
{
    QFile file(settingsFilePath(program.state.AppDir));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Starts the program with set 2 active and opens the editor.
QByteArray readAll(const QString &path)
{
    // A missing file gives an empty array instead of a failure; tests that expect no file rely on
    // this when they compare contents.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files are written before the start, and the activation must have loaded the settings before
// the click, or the editor would open without set 2 and its texts. Sets 2 and 3 get an explanation
// file; tests that need a set without one use set 4.
void openEditor(ProgramFixture &program)
{
    writeQuestionSettings(program);
    // The bytes are Windows-1252, E4 being ä. A hex escape takes every hex digit that follows, so
    // it ends in the right place here because the next letter, r, is none.
    program.writeFile(QStringLiteral("Erlauter2.txt"), "Zweite Erkl\xE4rung\r\nZeile zwei\r\n");
    program.writeFile(QStringLiteral("Erlauter3.txt"), "Dritte\r\n");
    program.start();
    // Its activation loads the settings file.
    QTRY_VERIFY_WITH_TIMEOUT(program.main().isActiveWindow(), 5000);
    QTest::mouseClick(program.main().Button2, Qt::LeftButton);
}

// Types the text into the box key by key. QTest::keyClicks knows only the
// keys of ASCII characters (any other character arrives without its text,
// or stops the test), so the others are sent as a key carrying its text,
// as a keyboard layout with that letter sends it.
void typeInto(QPlainTextEdit *box, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() < 0x80) {
            QTest::keyClicks(box, text.mid(i, 1));
            continue;
        }
        // A character beyond U+FFFF (an emoji) is one key: both halves of its pair.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        // With Key_unknown the box has to take the character from the event's text, as the key
        // code names none.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        // The loop adds 1 itself: in a😀b the emoji sits at 1 with length 2, so i goes to 2 here
        // and to 3, the b, with the next round.
        i += length - 1;
    }
}

// The tooltip shown now, or null.
QWidget *shownToolTip()
{
    // Qt's tooltip widget is a private class, so it is found by its class name. A tooltip that was
    // hidden may still exist, hence isVisible().
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    return nullptr;
}

void verifyShowsSet(TForm3 &editor, int set)
{
    QCOMPARE(editor.SpinEdit1->value(), set);
    QCOMPARE(editor.Edit1->text(), QStringLiteral("Titel %1").arg(set));
    for (int k = 1; k <= 7; ++k)
        QCOMPARE(editor.Memos[std::size_t(k)]->toPlainText(), fromWindows1252(questionText(set, k)));
}

} // namespace

// The editor works on the SharedState the main window uses: changing the number field sets
// QuestionSetNo and refills the boxes at once, dropping unsaved edits. Button1 writes the settings
// and the shown set's explanation and, if that succeeds, hides the editor; the close box writes
// nothing, and the main window then goes back to the stored settings. The tests therefore look at
// three places: the boxes, program.state and the disk, the last through a fresh SharedState filled
// by Laden or through the raw bytes.
class TestQuestionSetEditor : public QObject {
    Q_OBJECT
private slots:
    void look()
    {
        ProgramFixture program;
        TForm3 &editor = program.window<TForm3>();
        QCOMPARE(editor.size(), QSize(788, 584));
        QCOMPARE(editor.windowTitle(), QStringLiteral("Fragenset wählen/abändern"));
        QCOMPARE(editor.Image1->geometry(), QRect(0, 0, 790, 587));
        QCOMPARE(editor.Edit1->geometry(), QRect(0, 16, 250, 22));
        // The boxes end at the window's right edge, so their scroll bars stay inside.
        QCOMPARE(editor.Memo8->geometry(), QRect(0, 36, 788, 70));
        // Indexed by chakra, so the list runs from the bottom of the window up: chakra 1 at 452,
        // chakra 7 at 136. The name labels lie 2 pixels below the top of their box.
        const std::array<int, 8> memoTops{0, 452, 400, 348, 294, 242, 188, 136};
        const std::array<int, 8> labelTops{0, 454, 402, 350, 296, 244, 190, 138};
        for (int k = 1; k <= 7; ++k) {
            QCOMPARE(editor.Memos[std::size_t(k)]->geometry(), QRect(90, memoTops[std::size_t(k)], 698, 36));
            QCOMPARE(editor.Memos[std::size_t(k)]->objectName(), QStringLiteral("Memo%1").arg(k));
            QCOMPARE(editor.NameLabels[std::size_t(k)]->pos(), QPoint(0, labelTops[std::size_t(k)]));
            // The second label starts 16 pixels below the first, which is the first one's height;
            // chakra 3 is the exception with 14, so 350 + 14 = 364.
            QCOMPARE(editor.WordLabels[std::size_t(k)]->pos(),
                     QPoint(0, labelTops[std::size_t(k)] + (k == 3 ? 14 : 16)));
            QCOMPARE(editor.NameLabels[std::size_t(k)]->height(), 16);
        }
        QCOMPARE(editor.NameLabels[7]->text(), QStringLiteral("   Sahasrara-          "));
        QCOMPARE(editor.NameLabels[6]->text(), QStringLiteral("         Anja-              "));
        QCOMPARE(editor.NameLabels[2]->text(), QStringLiteral(" Svadhisthana-       "));
        QCOMPARE(editor.WordLabels[1]->text(), QStringLiteral("       Chakra              "));
        QCOMPARE(editor.WordLabels[5]->text(), QStringLiteral("      Chakra             "));
        QCOMPARE(editor.Label1->pos(), QPoint(22, 514));
        QCOMPARE(editor.Label1->text(), QStringLiteral("Sie können ein Fragenset auswählen, dessen Bezeichnung, "
                                                       "Erläuterung oder die Fragen selbst modifizieren:"));
        QCOMPARE(editor.Label0a->pos(), QPoint(20, 548));
        QCOMPARE(editor.Label0a->text(), QStringLiteral(" Fragenset  Nr.                    von 7 "));
        // The number field leaves the "." of "Nr." free and ends before "von 7".
        const QFontMetrics label = editor.Label0a->fontMetrics();
        QCOMPARE(editor.SpinEdit1->geometry().top(), 546);
        QCOMPARE(editor.SpinEdit1->size(), QSize(45, 22));
        // The field sits in the gap of blanks inside the label's text. How wide that gap is
        // depends on the font, so its ends are measured; 20 is the label's own x. right() is the
        // last pixel inside the field, hence the strict less-than.
        QVERIFY(editor.SpinEdit1->x() >= 20 + label.horizontalAdvance(QStringLiteral(" Fragenset  Nr.")));
        QVERIFY(editor.SpinEdit1->geometry().right()
                < 20 + label.horizontalAdvance(QStringLiteral(" Fragenset  Nr.                    ")));
        QCOMPARE(editor.SpinEdit1->minimum(), 1);
        QCOMPARE(editor.SpinEdit1->maximum(), 7);
        QCOMPARE(editor.Button1->geometry(), QRect(548, 542, 175, 30));
        QCOMPARE(editor.Button1->text(), QStringLiteral("Änderung speichern"));
        QCOMPARE(editor.Button2->geometry(), QRect(736, 542, 30, 30));
    }

    void openingShowsTheActiveSet()
    {
        ProgramFixture program;
        openEditor(program);
        TForm3 &editor = program.window<TForm3>();
        verifyShowsSet(editor, 2);
        // Lines in the file end in CR LF; the box shows single line feeds and no empty line for
        // the last line end.
        QCOMPARE(editor.Memo8->toPlainText(), QStringLiteral("Zweite Erklärung\nZeile zwei"));
        for (int k = 1; k <= 7; ++k)
            for (QLabel *label : {editor.NameLabels[std::size_t(k)], editor.WordLabels[std::size_t(k)]}) {
                QCOMPARE(label->palette().color(QPalette::Window), QColor(rgbFromBgr(kColours[std::size_t(k)])));
                // A label fills its area with the palette's Window colour when autoFillBackground
                // is on, so the colour alone would not prove that it shows.
                QVERIFY(label->autoFillBackground());
            }
        QCOMPARE(editor.Memos[1]->palette().color(QPalette::Text), QColor(0xDF, 0xDF, 0xDF));
    }

    // Five lines of explanation fit the box; more show a dark scroll bar
    // inside the window.
    void explanationBoxAndItsScrollBar()
    {
        ProgramFixture program;
        writeQuestionSettings(program);
        program.writeFile(QStringLiteral("Erlauter2.txt"), "eins\r\nzwei\r\ndrei\r\nvier\r\nf\xFCnf\r\n");
        program.writeFile(QStringLiteral("Erlauter3.txt"), QByteArray("Zeile\r\n").repeated(12));
        program.start();
        QTRY_VERIFY_WITH_TIMEOUT(program.main().isActiveWindow(), 5000);
        QTest::mouseClick(program.main().Button2, Qt::LeftButton);
        TForm3 &editor = program.window<TForm3>();
        QTRY_VERIFY(editor.isActiveWindow());
        QCOMPARE(editor.Memo8->blockCount(), 5);
        // A maximum of 0 means there is nothing to scroll. The wait is there because the layout
        // may settle after the window is shown.
        QTRY_COMPARE(editor.Memo8->verticalScrollBar()->maximum(), 0);
        QVERIFY(!editor.Memo8->verticalScrollBar()->isVisible());

        editor.SpinEdit1->setValue(3);
        QTRY_VERIFY(editor.Memo8->verticalScrollBar()->isVisible());
        const QScrollBar *scrollBar = editor.Memo8->verticalScrollBar();
        const QRect bar(scrollBar->mapTo(editor.Memo8, QPoint(0, 0)), scrollBar->size());
        QVERIFY(editor.Memo8->geometry().left() + bar.right() < editor.width());
        const QImage shown = editor.Memo8->grab().toImage();
        // Walks down the middle of the bar, so the slider and the track around it must both be
        // darker than grey 96; a failure prints the row.
        for (int y = 0; y < shown.height(); ++y)
            QVERIFY2(qGray(shown.pixel(bar.center().x(), y)) < 0x60, qPrintable(QString::number(y)));
    }

    // No design name ("Memo8") ever shows: a set without an explanation file
    // opens with an empty box.
    void setWithoutExplanationOpensEmpty()
    {
        ProgramFixture program;
        // openEditor would write an explanation for set 2, so its steps are done here without that
        // file.
        writeQuestionSettings(program);
        program.start();
        QTRY_VERIFY_WITH_TIMEOUT(program.main().isActiveWindow(), 5000);
        QTest::mouseClick(program.main().Button2, Qt::LeftButton);
        TForm3 &editor = program.window<TForm3>();
        verifyShowsSet(editor, 2);
        QCOMPARE(editor.Memo8->toPlainText(), QString());
    }

    void switchingShowsTheSetAtOnce()
    {
        ProgramFixture program;
        openEditor(program);
        TForm3 &editor = program.window<TForm3>();
        // An edit of set 2 that is not saved; at the end set 2 must show its stored question
        // again.
        editor.Memos[4]->setPlainText(QStringLiteral("verworfen"));
        QTest::keyClick(editor.SpinEdit1, Qt::Key_Up);
        QCOMPARE(program.state.QuestionSetNo, std::uint8_t(3));
        verifyShowsSet(editor, 3);
        QCOMPARE(editor.Memo8->toPlainText(), QStringLiteral("Dritte"));
        // Set 4 has no explanation file: an empty box, not set 3's text.
        editor.SpinEdit1->setValue(4);
        verifyShowsSet(editor, 4);
        QCOMPARE(editor.Memo8->toPlainText(), QString());
        // The edit of set 2 was dropped.
        editor.SpinEdit1->setValue(2);
        verifyShowsSet(editor, 2);
    }

    void typedNumbersAreBroughtIntoTheRange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("set");
        // Too large a number goes to the maximum 7, and 0 to the minimum 1. The letter is not
        // taken, so the old number 2 stays.
        QTest::newRow("9") << "9" << 7;
        QTest::newRow("0") << "0" << 1;
        QTest::newRow("5") << "5" << 5;
        QTest::newRow("letters refused") << "x" << 2;
    }
    void typedNumbersAreBroughtIntoTheRange()
    {
        QFETCH(QString, typed);
        QFETCH(int, set);
        ProgramFixture program;
        openEditor(program);
        TForm3 &editor = program.window<TForm3>();
        QTRY_VERIFY(editor.isActiveWindow());
        editor.SpinEdit1->setFocus();
        // Selecting everything first lets the typed digit replace the 2 instead of being added to
        // it.
        QTest::keyClick(editor.SpinEdit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor.SpinEdit1, typed);
        QTest::keyClick(editor.SpinEdit1, Qt::Key_Return);
        QCOMPARE(editor.SpinEdit1->value(), set);
        QCOMPARE(int(program.state.QuestionSetNo), set);
        verifyShowsSet(editor, set);
    }

    void savingStoresOnlyTheShownSet()
    {
        ProgramFixture program;
        openEditor(program);
        TForm3 &editor = program.window<TForm3>();
        editor.SpinEdit1->setValue(3);
        editor.Edit1->setText(QStringLiteral("Neuer Titel"));
        // A question takes one line in the settings file, so its line break comes back as a blank.
        editor.Memos[1]->setPlainText(QStringLiteral("Erste Zeile\nzweite Zeile"));
        editor.Memos[7]->setPlainText(QString());
        editor.Memo8->setPlainText(QStringLiteral("Neue Erklärung\nmit zwei Zeilen"));
        QTest::mouseClick(editor.Button1, Qt::LeftButton);
        QCOMPARE(program.dialogs.errors, QStringList());
        QVERIFY(!editor.isVisible());
        QVERIFY(program.main().isEnabled());
        QTRY_VERIFY(program.main().Timer1->isActive());

        // A fresh state filled from the file shows what was saved; program.state would show just
        // what is in memory.
        SharedState reread;
        reread.AppDir = program.state.AppDir;
        QVERIFY(Laden(reread));
        QCOMPARE(reread.QuestionSetNo, std::uint8_t(3));
        QCOMPARE(reread.QuestionSets[3].Title, QByteArray("Neuer Titel"));
        QCOMPARE(reread.QuestionSets[3].Questions[1], QByteArray("Erste Zeile zweite Zeile"));
        QCOMPARE(reread.QuestionSets[3].Questions[7], QByteArray());
        QCOMPARE(reread.QuestionSets[3].Questions[2], questionText(3, 2));
        // The seven sets share one settings file, so the other six must come out of the save with
        // title and questions unchanged.
        for (int set : {1, 2, 4, 5, 6, 7}) {
            QCOMPARE(reread.QuestionSets[std::size_t(set)].Title, "Titel " + QByteArray::number(set));
            for (int k = 1; k <= 7; ++k)
                QCOMPARE(reread.QuestionSets[std::size_t(set)].Questions[std::size_t(k)], questionText(set, k));
        }
        QFile explanation(program.dataFile(QStringLiteral("Erlauter3.txt")));
        QVERIFY(explanation.open(QIODevice::ReadOnly));
        // Unlike a question, the explanation keeps its line breaks, as CR LF, with one after the
        // last line too.
        QCOMPARE(explanation.readAll(), QByteArray("Neue Erkl\xE4rung\r\nmit zwei Zeilen\r\n"));
        QVERIFY(!QFile::exists(program.dataFile(QStringLiteral("Erlauter4.txt"))));
    }

    // An explanation typed for a set without an explanation file is saved
    // into a new file, where the program reads it from; an empty box makes
    // no file.
    void explanationOfASetWithoutFile_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("saved"); // null: no file
        QTest::newRow("typed text") << QStringLiteral("Neue Erklärung\nzweite Zeile")
                                    << QByteArray("Neue Erkl\xE4rung\r\nzweite Zeile\r\n");
        QTest::newRow("empty box") << QString() << QByteArray();
        QTest::newRow("only a blank and a line break") << QStringLiteral(" \n") << QByteArray();
    }
    void explanationOfASetWithoutFile()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, saved);
        ProgramFixture program;
        openEditor(program);
        TForm3 &editor = program.window<TForm3>();
        QTRY_VERIFY(editor.isActiveWindow());
        editor.SpinEdit1->setValue(4);
        QCOMPARE(editor.Memo8->toPlainText(), QString());
        editor.Memo8->setFocus();
        // Splitting " \n" gives two parts, a blank and an empty one: the blank is typed, Return
        // pressed, and nothing more follows.
        const QStringList lines = typed.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(editor.Memo8, Qt::Key_Return);
            typeInto(editor.Memo8, lines[i]);
        }
        QCOMPARE(editor.Memo8->toPlainText(), typed);
        QTest::mouseClick(editor.Button1, Qt::LeftButton);
        QCOMPARE(program.dialogs.errors, QStringList());
        QVERIFY(!editor.isVisible());
        const QString path = program.dataFile(QStringLiteral("Erlauter4.txt"));
        // A null array, not merely an empty one, stands for no file; the next comparison then
        // holds because readAll gives an empty array for a missing file.
        QCOMPARE(QFile::exists(path), !saved.isNull());
        QCOMPARE(readAll(path), saved);

        // Opened again, the editor shows what was typed.
        QTRY_VERIFY_WITH_TIMEOUT(program.main().isActiveWindow(), 5000);
        QTest::mouseClick(program.main().Button2, Qt::LeftButton);
        QTRY_VERIFY(editor.isActiveWindow());
        QCOMPARE(editor.SpinEdit1->value(), 4);
        QCOMPARE(editor.Memo8->toPlainText(), saved.isNull() ? QString() : typed);
    }

    // A data folder that cannot be written: the error names the file and
    // the cause, the editor stays open with the user's changes, and the
    // files stay as they were (an explanation not yet saved stays unmade).
    void readOnlyDataFolderKeepsFilesAndChanges_data()
    {
        QTest::addColumn<int>("set");
        QTest::newRow("set 2, its explanation file there") << 2;
        QTest::newRow("set 4, without an explanation file") << 4;
    }
    void readOnlyDataFolderKeepsFilesAndChanges()
    {
        QFETCH(int, set);
        ProgramFixture program;
        openEditor(program);
        TForm3 &editor = program.window<TForm3>();
        editor.SpinEdit1->setValue(set);
        const QString explanation = program.dataFile(QStringLiteral("Erlauter%1.txt").arg(set));
        const bool explanationThere = QFile::exists(explanation);
        // Guards the two rows: they cover replacing a file and making a new one, which the file's
        // presence decides.
        QCOMPARE(explanationThere, set == 2);
        const QByteArray settingsBefore = readAll(settingsFilePath(program.state.AppDir));
        const QByteArray explanationBefore = readAll(explanation);
        ReadOnlyFolder readOnly(program.root.path() + QStringLiteral("/data"));
        // A user with full rights, such as root on Unix, can write in spite of the folder's
        // permissions; the test is then skipped and not failed.
        if (!readOnly.active())
            QSKIP("the data folder cannot be made read-only here");
        editor.Edit1->setText(QStringLiteral("Ungespeichert"));
        editor.Memo8->setPlainText(QStringLiteral("Neue Erklärung"));
        QTest::mouseClick(editor.Button1, Qt::LeftButton);
        // There is one error, and it names the explanation file: a failure there ends the save,
        // and the settings file, compared below, keeps its old title.
        QCOMPARE(program.dialogs.errors, QStringList{QStringLiteral("Dateizugriff verweigert: %1").arg(explanation)});
        QVERIFY(editor.isVisible());
        QCOMPARE(editor.Edit1->text(), QStringLiteral("Ungespeichert"));
        QCOMPARE(editor.Memo8->toPlainText(), QStringLiteral("Neue Erklärung"));
        QCOMPARE(readAll(settingsFilePath(program.state.AppDir)), settingsBefore);
        QCOMPARE(QFile::exists(explanation), explanationThere);
        QCOMPARE(readAll(explanation), explanationBefore);
    }

    // The eight boxes take only what Windows-1252 can hold, whether typed
    // or pasted: the other characters are dropped, the rest is kept, a
    // tooltip at the box says why, and what the box shows is what is saved.
    void boxesRefuseWhatCannotBeSaved_data()
    {
        QTest::addColumn<int>("box"); // Memo1..Memo7 the questions, Memo8 the explanation
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("kept");
        // The same text goes into each of the boxes: € exists in Windows-1252 and stays, ł does
        // not and is dropped, so Gr€łöße becomes Gr€öße.
        for (int box = 1; box <= 8; ++box)
            QTest::addRow("Memo%d, typed", box)
                << box << false << QStringLiteral("Gr€łöße") << QStringLiteral("Gr€öße");
        QTest::newRow("Memo8, typed emoji") << 8 << false << QStringLiteral("a😀b") << QStringLiteral("ab");
        // Ł, ź and the emoji go, while ó, the line break and the blank before the emoji stay.
        QTest::newRow("Memo3, pasted") << 3 << true << QStringLiteral("Łódź\nist schön 😀")
                                       << QStringLiteral("ód\nist schön ");
        QTest::newRow("Memo8, pasted") << 8 << true << QStringLiteral("Łódź\nist schön 😀")
                                       << QStringLiteral("ód\nist schön ");
        QTest::newRow("Memo8, pasted, only what cannot be saved") << 8 << true << QStringLiteral("Жизнь") << QString();
        QTest::newRow("Memo5, typed, all fits") << 5 << false << QStringLiteral("Größe €") << QStringLiteral("Größe €");
        QTest::newRow("Memo8, pasted, all fits")
            << 8 << true << QStringLiteral("Größe\n€") << QStringLiteral("Größe\n€");
    }
    void boxesRefuseWhatCannotBeSaved()
    {
        QFETCH(int, box);
        QFETCH(bool, pasted);
        QFETCH(QString, entered);
        QFETCH(QString, kept);
        ProgramFixture program;
        openEditor(program);
        TForm3 &editor = program.window<TForm3>();
        QTRY_VERIFY(editor.isActiveWindow());
        QPlainTextEdit *memo = box == 8 ? editor.Memo8 : editor.Memos[std::size_t(box)];
        memo->clear();
        memo->setFocus();
        // A tooltip left from the row before would pass for the new one, and it may take a moment
        // to vanish, so its absence is awaited.
        QToolTip::hideText();
        QTRY_VERIFY(!shownToolTip());
        if (pasted) {
            QGuiApplication::clipboard()->setText(entered);
            QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        } else {
            typeInto(memo, entered);
        }
        QCOMPARE(memo->toPlainText(), kept);
        // What is kept is the entered text less the dropped characters, so equal length means
        // nothing was dropped and no tooltip may show.
        if (kept.size() == entered.size()) {
            QVERIFY(!shownToolTip());
        } else {
            QTRY_VERIFY(shownToolTip());
            QCOMPARE(QToolTip::text(), QStringLiteral("Dieses Zeichen kann nicht gespeichert werden."));
            // At the box: just below its text cursor.
            const QRect cursor(memo->viewport()->mapToGlobal(memo->cursorRect().topLeft()), memo->cursorRect().size());
            const QPoint tip = shownToolTip()->pos();
            // Allows less than 30 pixels sideways, and downwards from the cursor's top to 30
            // pixels below its lower edge, which leaves room for the distance Qt keeps between a
            // tooltip and its point.
            QVERIFY2(qAbs(tip.x() - cursor.left()) < 30 && tip.y() >= cursor.top() && tip.y() < cursor.bottom() + 30,
                     qPrintable(QStringLiteral("tooltip at %1,%2, cursor at %3,%4")
                                    .arg(tip.x())
                                    .arg(tip.y())
                                    .arg(cursor.left())
                                    .arg(cursor.top())));
        }

        QTest::mouseClick(editor.Button1, Qt::LeftButton);
        QCOMPARE(program.dialogs.errors, QStringList());
        if (box == 8) {
            QByteArray content;
            // Builds the expected file: each line converted and ended with CR LF. An empty box
            // expects no bytes, not a lone line end.
            for (const QString &line : kept.split(QLatin1Char('\n')))
                content += toWindows1252(line) + "\r\n";
            QCOMPARE(readAll(program.dataFile(QStringLiteral("Erlauter2.txt"))),
                     kept.isEmpty() ? QByteArray() : content);
        } else {
            SharedState reread;
            reread.AppDir = program.state.AppDir;
            QVERIFY(Laden(reread));
            // A question is stored as one line, so the expected bytes come from toWindows1252Line,
            // whereas the explanation above is converted line by line.
            QCOMPARE(reread.QuestionSets[2].Questions[std::size_t(box)], toWindows1252Line(kept));
        }
    }

    // Long questions are shown in paragraphs of at most 2000 characters, so
    // the box lays out only what it shows; saved, they come back exactly:
    // one broken at blanks, one without a blank (broken inside a word) kept
    // as stored while unchanged, and taken as edited once changed.
    void longQuestionsShownCheaplyAndKeptWhole()
    {
        ProgramFixture program;
        openEditor(program);
        TForm3 &editor = program.window<TForm3>();
        // Nine letters and a blank, 3000 times over; the last byte, at 29999, is a blank too and
        // has to survive the saving.
        QByteArray words(30000, 'w');
        for (qsizetype i = 9; i < words.size(); i += 10)
            words[i] = ' ';
        const QByteArray noBlank(30000, 'x');
        // Set in the state directly and shown by GetDaten, which refills the boxes from it; these
        // texts are not on disk until the save.
        program.state.QuestionSets[2].Questions[1] = words;
        program.state.QuestionSets[2].Questions[2] = noBlank;
        program.state.QuestionSets[2].Questions[3] = noBlank;
        editor.GetDaten();
        for (int k = 1; k <= 3; ++k) {
            // 30000 characters at 2000 a paragraph make at least 15 paragraphs.
            QVERIFY(editor.Memos[std::size_t(k)]->document()->blockCount() >= 15);
            QTextBlock block = editor.Memos[std::size_t(k)]->document()->firstBlock();
            // length() counts the paragraph's separator as well, so 2000 characters give 2001.
            for (; block.isValid(); block = block.next())
                QVERIFY(block.length() <= 2001);
        }
        editor.Memos[3]->setPlainText(QStringLiteral("geändert"));
        QTest::mouseClick(editor.Button1, Qt::LeftButton);
        QCOMPARE(program.dialogs.errors, QStringList());
        SharedState reread;
        reread.AppDir = program.state.AppDir;
        QVERIFY(Laden(reread));
        QCOMPARE(reread.QuestionSets[2].Questions[1], words);
        QCOMPARE(reread.QuestionSets[2].Questions[2], noBlank);
        QCOMPARE(reread.QuestionSets[2].Questions[3], QByteArray("ge\xE4ndert"));
    }

    // A long explanation is shown in paragraphs of at most 2000 characters
    // as well; saved, its lines come back exactly, and edits act on the
    // lines: a line break typed inside a paragraph splits its line there,
    // Backspace at a paragraph's start takes away what the break stands
    // for (a blank, or nothing inside a word).
    void longExplanationShownCheaplyAndKeptWhole_data()
    {
        // Blocks 0..2 show line 1 (broken at blanks), block 3 line 2 and
        // blocks 4..6 line 3 (broken inside a word).
        const QByteArray a(1990, 'a'), b(1990, 'b'), c(1990, 'c');
        const QByteArray kurz("kurz"), x(4500, 'x');
        const QByteArray atBlanks = a + ' ' + b + ' ' + c;
        // 0 means no key is pressed; otherwise the key is pressed at the offset within the block,
        // and saved lists the lines the file must then hold.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QList<QByteArray>>("saved");
        QTest::newRow("unchanged") << 0 << 0 << 0 << QList<QByteArray>{atBlanks, kurz, x};
        QTest::newRow("Return after a blank break")
            << int(Qt::Key_Return) << 1 << 5 << QList<QByteArray>{a + ' ' + b.left(5), b.mid(5) + ' ' + c, kurz, x};
        QTest::newRow("Return inside a word break")
            << int(Qt::Key_Return) << 5 << 10 << QList<QByteArray>{atBlanks, kurz, x.left(2010), x.mid(2010)};
        // The break before block 2 stands for a blank; Backspace removes it, and the b and c words
        // join.
        QTest::newRow("Backspace at a blank break")
            << int(Qt::Key_Backspace) << 2 << 0 << QList<QByteArray>{a + ' ' + b + c, kurz, x};
        // This break stands for nothing, so Backspace leaves the saved text as it was.
        QTest::newRow("Backspace at a break inside a word")
            << int(Qt::Key_Backspace) << 6 << 0 << QList<QByteArray>{atBlanks, kurz, x};
        QTest::newRow("Backspace at a line's start")
            << int(Qt::Key_Backspace) << 3 << 0 << QList<QByteArray>{atBlanks + kurz, x};
        // The blank the break stood for stays at the end of the first line, so it is not lost.
        QTest::newRow("Return at a blank break")
            << int(Qt::Key_Return) << 1 << 0 << QList<QByteArray>{a + ' ', b + ' ' + c, kurz, x};
        // Delete at the end of block 0 takes the same blank from the other side that Backspace at
        // the start of block 1 would take.
        QTest::newRow("Delete at a blank break")
            << int(Qt::Key_Delete) << 0 << 1990 << QList<QByteArray>{a + b + ' ' + c, kurz, x};
        QTest::newRow("Delete at a line's end")
            << int(Qt::Key_Delete) << 2 << 1990 << QList<QByteArray>{atBlanks + kurz, x};
    }
    void longExplanationShownCheaplyAndKeptWhole()
    {
        QFETCH(int, key);
        QFETCH(int, block);
        QFETCH(int, offset);
        QFETCH(QList<QByteArray>, saved);
        ProgramFixture program;
        openEditor(program);
        TForm3 &editor = program.window<TForm3>();
        // Must match the words in the data function, from which the expected lines are built.
        const QByteArray a(1990, 'a'), b(1990, 'b'), c(1990, 'c');
        program.writeFile(QStringLiteral("Erlauter2.txt"),
                          a + ' ' + b + ' ' + c + "\r\nkurz\r\n" + QByteArray(4500, 'x') + "\r\n");
        // The file was replaced after the editor had opened, so GetDaten has to read it again.
        editor.GetDaten();
        QTextDocument *document = editor.Memo8->document();
        QCOMPARE(document->blockCount(), 7);
        for (QTextBlock shown = document->firstBlock(); shown.isValid(); shown = shown.next())
            QVERIFY(shown.length() <= 2001);

        if (key != 0) {
            QTextCursor cursor(document->findBlockByNumber(block));
            cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, offset);
            editor.Memo8->setTextCursor(cursor);
            QTest::keyClick(editor.Memo8, Qt::Key(key));
        }
        QTest::mouseClick(editor.Button1, Qt::LeftButton);
        QCOMPARE(program.dialogs.errors, QStringList());
        QByteArray content;
        for (const QByteArray &line : saved)
            content += line + "\r\n";
        QCOMPARE(readAll(program.dataFile(QStringLiteral("Erlauter2.txt"))), content);
    }

    void closeBoxSavesNothing()
    {
        ProgramFixture program;
        openEditor(program);
        TForm3 &editor = program.window<TForm3>();
        const QByteArray before = settingsBytes(program);
        editor.SpinEdit1->setValue(5);
        editor.Memos[2]->setPlainText(QStringLiteral("nicht gespeichert"));
        editor.Memo8->setPlainText(QStringLiteral("auch nicht"));
        // The choice of the set is already in the shared state though nothing is saved; closing
        // has to undo it.
        QCOMPARE(program.state.QuestionSetNo, std::uint8_t(5));
        editor.close();
        QVERIFY(program.main().isEnabled());
        // The state is checked after this wait, since going back to set 2 comes with the main
        // window loading the settings again.
        QTRY_VERIFY(program.main().Timer1->isActive());
        QCOMPARE(settingsBytes(program), before);
        QCOMPARE(program.state.QuestionSetNo, std::uint8_t(2));
        QCOMPARE(program.state.QuestionSets[5].Questions[2], questionText(5, 2));
        QFile explanation(program.dataFile(QStringLiteral("Erlauter2.txt")));
        QVERIFY(explanation.open(QIODevice::ReadOnly));
        QCOMPARE(explanation.readAll(), QByteArray("Zweite Erkl\xE4rung\r\nZeile zwei\r\n"));
    }

    void backgroundIsOneOfNinePictures()
    {
        ProgramFixture program;
        QList<QRgb> colours;
        for (int n = 1; n <= 9; ++n) {
            QImage picture(8, 6, QImage::Format_RGB32);
            // Reds from 20 to 180 in steps of 20 keep the nine pictures distinct.
            picture.fill(qRgb(20 * n, 0, 0));
            colours << picture.pixel(0, 0);
            QVERIFY(picture.save(program.dataFile(QStringLiteral("m%1.bmp").arg(n)), "BMP"));
        }
        openEditor(program);
        TForm3 &editor = program.window<TForm3>();
        QCOMPARE(editor.Image1->picture().size(), QSize(8, 6));
        // Which of the nine is chosen is not fixed, so a match with one of them is enough.
        QVERIFY(colours.contains(editor.Image1->picture().pixel(0, 0)));
    }

    void missingBackgroundLeavesBlackAndStillFills()
    {
        ProgramFixture program;
        openEditor(program);
        TForm3 &editor = program.window<TForm3>();
        QVERIFY(editor.Image1->picture().isNull());
        QCOMPARE(editor.palette().color(QPalette::Window), QColor(Qt::black));
        verifyShowsSet(editor, 2);
        QCOMPARE(program.dialogs.errors, QStringList());
    }
};

QTEST_MAIN(TestQuestionSetEditor)
#include "tst_question_set_editor.moc"
