// The shipped data root and the embedded pictures: every file the program
// names exists and loads through the program's own loaders, the texts are
// Windows-1252 with CR LF and equal their UTF-8 sources, and texts and
// pictures fit the places the windows show them in.
#include "base/error.h"
#include "base/shared_state.h"
#include "base/windows1252.h"
#include "data_sets/data_set_file.h"
#include "files/settings_file.h"
#include "files/text_file.h"
#include "framework/program_font.h"
#include "handout/chakra_meanings.h"
#include "pictures/picture_io.h"
#include "support/file_tree.h"
#include "test_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QTest>

using namespace velisto;

namespace {

// QStringLiteral accepts only a string literal, so VELISTO_ROOT_DIR must be a macro that expands
// to one; the line below relies on the same when it glues its suffix on. The paths built from
// kRoot bring their own leading slash.
const QString kRoot = QStringLiteral(VELISTO_ROOT_DIR);
const QString kSources = QStringLiteral(VELISTO_ROOT_DIR "/../content/texts");

// The UTF-8 source's lines, without line ends.
QStringList sourceLines(const QString &sourceName)
{
    // Splitting "a\nb\n" would give a third, empty line, so one closing line feed is cut off
    // first. Only one is cut: a deliberate blank line at the end survives and has to be in the
    // shipped file too.
    QString text = QString::fromUtf8(fileBytes(kSources + QLatin1Char('/') + sourceName));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

// Lines of a shipped text as the windows show them.
QStringList shippedLines(const QString &dataName)
{
    QStringList lines;
    for (const QByteArray &line : readTextLines(kRoot + QStringLiteral("/data/") + dataName))
        lines.append(fromWindows1252(line));
    return lines;
}

// Rows shared by the encoding test and the comparison test, so that both run over the same 16
// texts. The settings are a text although their shipped name ends in .bmp, which is why the
// picture tests start at bild9. The encoding test fetches only the "shipped" column.
void addTextRows()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shipped");
    QTest::newRow("settings") << QStringLiteral("settings.txt") << QStringLiteral("bild8.bmp");
    QTest::newRow("Deutung.txt") << QStringLiteral("Deutung.txt") << QStringLiteral("Deutung.txt");
    for (int n = 1; n <= 7; ++n) {
        const QString help = QStringLiteral("Hilfe%1.txt").arg(n);
        QTest::newRow(qPrintable(help)) << help << help;
        const QString explanation = QStringLiteral("Erlauter%1.txt").arg(n);
        QTest::newRow(qPrintable(explanation)) << explanation << explanation;
    }
}

// Measures with the program's own font at the given pixel size, so a result holds only for a field
// that draws its text at that size. Font metrics need a running GUI application, which QTEST_MAIN
// sets up before the first test.
int pixelWidth(const QString &line, int pixelSize)
{
    return QFontMetrics(programFont(pixelSize)).horizontalAdvance(line);
}

// qGray weighs the channels 11:16:5, so this asks for light pixels rather than merely colourful
// ones: white gives 255, but pure green only 127 and pure red 87, and neither counts as line.
bool isLineColour(QRgb pixel) { return qGray(pixel) > 150; }

} // namespace

// Qt Test runs each private slot by itself, once per row when a slot of the same name with _data
// exists. The tests share no state: those that need a SharedState build their own, so they can be
// run singly and in any order.
class ContentTest : public QObject {
    Q_OBJECT

private slots:
    void everyNamedFileExists_data()
    {
        QTest::addColumn<QString>("path");
        QStringList names = {QStringLiteral("data/bild8.bmp"), QStringLiteral("Fotos/gentleman.bmp")};
        for (int n = 1; n <= 7; ++n)
            names << QStringLiteral("data/Hilfe%1.txt").arg(n) << QStringLiteral("data/Erlauter%1.txt").arg(n);
        // bild8.bmp is listed above on its own because it holds the settings text; from 9 upwards
        // the numbers are real pictures, whose sizes picturesLoadInTheirSizes checks.
        for (int n = 9; n <= 22; ++n)
            names << QStringLiteral("data/bild%1.bmp").arg(n);
        for (int n = 1; n <= 9; ++n)
            names << QStringLiteral("data/m%1.bmp").arg(n);
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyNamedFileExists()
    {
        QFETCH(QString, path);
        QVERIFY2(QFileInfo(kRoot + QLatin1Char('/') + path).isFile(), qPrintable(path));
    }

    // Every chakra and the overall value have a text for each band, and
    // none of them diagnoses or promises healing.
    void shippedMeaningsCoverEveryBand()
    {
        const ChakraMeanings meanings = readChakraMeanings(kRoot);
        // Lower-case word stems, looked for anywhere in the text and without regard to case.
        // "heil" thus refuses "Heilung" and "geheilt", but harmless words that contain it, such as
        // "heilig", as well.
        const QStringList refused{QStringLiteral("heil"),     QStringLiteral("diagnos"),  QStringLiteral("krank"),
                                  QStringLiteral("therapie"), QStringLiteral("blockade"), QStringLiteral("störung")};
        // Subjects count from 1 and the overall value is the last one, hence the inclusive bound;
        // bands count from 0.
        for (int subject = 1; subject <= kOverallMeaning; ++subject) {
            for (int band = 0; band < kBandCount; ++band) {
                const QString text = fromWindows1252(meanings.texts[subject][band]);
                const QString where = meaningSubjectName(subject) + QLatin1Char(' ') + bandName(ValueBand(band));
                // The length limit catches an empty text as well as a mere stub. As this test has
                // no data rows, the subject and band in the message are what identifies the
                // failing text.
                QVERIFY2(text.size() > 40, qPrintable(where));
                for (const QString &word : refused)
                    QVERIFY2(!text.contains(word, Qt::CaseInsensitive),
                             qPrintable(where + QStringLiteral(": ") + word));
            }
        }
    }

    void theSaveFolderExists()
    {
        // Saving never creates AuraEval: the data root must bring it along.
        QVERIFY(QFileInfo(kRoot + QStringLiteral("/AuraEval")).isDir());
    }

    void exampleDataSetsLoadAndCanBeCompared()
    {
        // Sorting by name fixes the order of the loop below, which takes its reference texts from
        // the first entry.
        const QStringList pictures =
            QDir(kRoot + QStringLiteral("/AuraEval")).entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
        // The count is checked before the loop because an empty folder would let the loop pass
        // without testing anything, and a single data set would leave nothing to compare.
        QCOMPARE(pictures.size(), 2);
        std::array<QByteArray, kChakraCount + 1> firstTexts{};
        for (const QString &name : pictures) {
            const QString path = kRoot + QStringLiteral("/AuraEval/") + name;
            // A fresh state for each data set, so that a field the loader leaves unset shows up as
            // empty instead of keeping the previous person's value.
            SharedState state;
            try {
                QVERIFY(!loadPicture(path).isNull());
                QVERIFY(EvalLaden(path, state));
            } catch (const Error &error) {
                QFAIL(qPrintable(error.message()));
            }
            QVERIFY(!state.PersonName.isEmpty());
            for (int k = 1; k <= kChakraCount; ++k) {
                QVERIFY(state.ChakraIntensity[k] <= 100);
                QVERIFY(!state.ChakraText[k].isEmpty());
            }
            // Made with the same question set, so comparing them asks nothing.
            if (name == pictures.first())
                firstTexts = state.ChakraText;
            else
                QCOMPARE(state.ChakraText, firstTexts);
        }
    }

    void picturesLoadInTheirSizes_data()
    {
        // The 24 rows are the .bmp names of everyNamedFileExists without the settings file. A
        // picture added there needs its size here as well.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("chakra 1 template") << QStringLiteral("data/bild9.bmp") << QSize(112, 163);
        QTest::newRow("chakra 6 template") << QStringLiteral("data/bild10.bmp") << QSize(112, 163);
        QTest::newRow("start picture") << QStringLiteral("data/bild11.bmp") << QSize(640, 480);
        QTest::newRow("gentleman") << QStringLiteral("Fotos/gentleman.bmp") << QSize(640, 480);
        for (int n = 12; n <= 22; ++n)
            QTest::newRow(qPrintable(QStringLiteral("help picture %1").arg(n)))
                << QStringLiteral("data/bild%1.bmp").arg(n) << QSize(400, 400);
        for (int n = 1; n <= 9; ++n)
            QTest::newRow(qPrintable(QStringLiteral("editor background %1").arg(n)))
                << QStringLiteral("data/m%1.bmp").arg(n) << QSize(790, 587);
    }
    void picturesLoadInTheirSizes()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        try {
            // The loader reports failure by throwing Error; catching it turns the exception into a
            // test failure that carries the loader's own message.
            QCOMPARE(loadPicture(kRoot + QLatin1Char('/') + path).size(), size);
        } catch (const Error &error) {
            QFAIL(qPrintable(error.message()));
        }
    }

    void textsAreWindows1252WithCrLf_data() { addTextRows(); }
    void textsAreWindows1252WithCrLf()
    {
        QFETCH(QString, shipped);
        // The raw bytes are read here, not the lines, because the line ends themselves are under
        // test.
        const QByteArray bytes = fileBytes(kRoot + QStringLiteral("/data/") + shipped);
        // Also refuses an empty file, which the loop below would accept without looking at a
        // single byte.
        QVERIFY(bytes.endsWith("\r\n"));
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            // Plain char may be signed: "ä" is 0xE4 and would then compare as -28, failing the
            // test against 0x20 and slipping past the list of unassigned values.
            const auto byte = static_cast<unsigned char>(bytes[i]);
            // Bytes that Windows-1252 leaves unassigned, and control codes.
            for (unsigned char unassigned : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
                QVERIFY2(byte != unassigned, qPrintable(QStringLiteral("byte %1").arg(i)));
            // A tab is a control code too and fails here; CR and LF are the two exceptions.
            QVERIFY2(byte >= 0x20 || byte == '\r' || byte == '\n', qPrintable(QStringLiteral("byte %1").arg(i)));
            // Pairs are checked from both sides: a lone CR fails here, a lone LF in the check
            // after it. The index is tested first, so a CR as the very last byte fails without a
            // read past the end.
            if (byte == '\r')
                QVERIFY(i + 1 < bytes.size() && bytes[i + 1] == '\n');
            if (byte == '\n')
                QVERIFY(i > 0 && bytes[i - 1] == '\r');
        }
    }

    void textsEqualTheirSources_data() { addTextRows(); }
    void textsEqualTheirSources()
    {
        QFETCH(QString, source);
        QFETCH(QString, shipped);
        const QStringList lines = sourceLines(source);
        // An empty source splits into one empty line, so it is refused here instead of being
        // compared.
        QVERIFY(lines.size() > 1);
        QByteArray expected;
        for (const QString &line : lines) {
            // Checked before converting, so that a character without a Windows-1252 code is
            // reported with its line and not as a difference somewhere in the bytes.
            QVERIFY2(fitsWindows1252(line), qPrintable(line));
            // Every line gets a CR LF, the last one included, which puts back the line end that
            // sourceLines cut off: the source "ä\n" has to ship as the bytes E4 0D 0A.
            expected += toWindows1252(line) + "\r\n";
        }
        const QString path = kRoot + QStringLiteral("/data/") + shipped;
        QCOMPARE(fileBytes(path), expected);
        try {
            // The program's reader has to agree on the number of lines; the closing CR LF must not
            // count as the start of another, empty one.
            QCOMPARE(readTextLines(path).size(), lines.size());
        } catch (const Error &error) {
            QFAIL(qPrintable(error.message()));
        }
    }

    void settingsLoadWithoutError()
    {
        SharedState state;
        // AppDir has to be set before Laden, since it is the only thing that tells the loader
        // where the data root is.
        state.AppDir = kRoot;
        try {
            QVERIFY(Laden(state));
        } catch (const Error &error) {
            QFAIL(qPrintable(error.message()));
        }
        QCOMPARE(readTextLines(settingsFilePath(kRoot)).size(), kSettingsLineCount);
        QCOMPARE(state.QuestionSetNo, 1);
        QVERIFY(state.PhotoFileName.isEmpty()); // the photo window then offers Fotos/gentleman.bmp
        // The traditional colours, red to violet, as colours of the chooser's
        // palette: top row of the hue bands, and the light blue 64 rows down.
        const std::array<std::int32_t, 8> colours = {0,        0x0000FF, 0x007EFF, 0x00FFFF,
                                                     0x00FF00, 0xFFBF40, 0xFF004B, 0xFF00B4};
        // The values hold blue, green, red from the high byte down: 0x007EFF is red 255, green
        // 126, blue 0, an orange. Entry 0 is a filler, so that the index is the chakra's number.
        for (int k = 1; k <= kChakraCount; ++k)
            QCOMPARE(state.ChakraColor[k], colours[static_cast<std::size_t>(k)]);
        for (int s = 1; s <= kQuestionSetCount; ++s) {
            QVERIFY(!state.QuestionSets[s].Title.isEmpty());
            for (int k = 1; k <= kChakraCount; ++k)
                QVERIFY(state.QuestionSets[s].Questions[k].endsWith('?'));
        }
    }

    void questionsAndTitlesFitTheWindows()
    {
        SharedState state;
        state.AppDir = kRoot;
        QVERIFY(Laden(state));
        for (int s = 1; s <= kQuestionSetCount; ++s) {
            // The questionnaire's title field is 250 pixels wide (13 px text).
            const QString title = fromWindows1252(state.QuestionSets[s].Title);
            QVERIFY2(pixelWidth(title, 13) <= 240, qPrintable(title));
            for (int k = 1; k <= kChakraCount; ++k) {
                // The comparison chart shows 91 characters on a question's
                // first line; the questionnaire's field is 700 pixels wide.
                const QString question = fromWindows1252(state.QuestionSets[s].Questions[k]);
                // Two separate limits, as the chart counts characters and the questionnaire counts
                // pixels. 91 characters averaging 8 pixels pass this one but need 728 pixels and
                // fail the next.
                QVERIFY2(question.size() <= 91, qPrintable(question));
                QVERIFY2(pixelWidth(question, 13) <= 690, qPrintable(question));
            }
        }
    }

    void helpLinesFitTheHelpMemo_data()
    {
        QTest::addColumn<QString>("shipped");
        for (int n = 1; n <= 7; ++n)
            QTest::newRow(qPrintable(QStringLiteral("Hilfe%1").arg(n))) << QStringLiteral("Hilfe%1.txt").arg(n);
    }
    void helpLinesFitTheHelpMemo()
    {
        QFETCH(QString, shipped);
        // 349 pixels, less the vertical scroll bar and the memo's margins.
        for (const QString &line : shippedLines(shipped))
            QVERIFY2(pixelWidth(line, 11) <= 320, qPrintable(line));
    }

    void explanationsFitTheirFields_data()
    {
        QTest::addColumn<QString>("shipped");
        for (int n = 1; n <= 7; ++n)
            QTest::newRow(qPrintable(QStringLiteral("Erlauter%1").arg(n))) << QStringLiteral("Erlauter%1.txt").arg(n);
    }
    void explanationsFitTheirFields()
    {
        QFETCH(QString, shipped);
        // 790 x 70 pixels with 11 px text: five lines at most.
        const QStringList lines = shippedLines(shipped);
        // Five lines in 70 pixels leave 14 pixels for each; a sixth would leave less than 12 for
        // 11 px text.
        QVERIFY(lines.size() <= 5);
        for (const QString &line : lines)
            QVERIFY2(pixelWidth(line, 11) <= 770, qPrintable(line));
    }

    void embeddedPicturesLoad_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("chakra figure") << QStringLiteral("chakra_figure.png") << QSize(107, 330);
        QTest::newRow("help design") << QStringLiteral("help_design.png") << QSize(400, 400);
        QTest::newRow("waiting") << QStringLiteral("waiting.png") << QSize(1000, 838);
        QTest::newRow("arrow left") << QStringLiteral("arrow_left.png") << QSize(92, 86);
        QTest::newRow("arrow right") << QStringLiteral("arrow_right.png") << QSize(92, 86);
        QTest::newRow("chart icon") << QStringLiteral("chart_icon.png") << QSize(150, 119);
        QTest::newRow("body outline") << QStringLiteral("body_outline.png") << QSize(128, 411);
        // Entry 0 is unused, so that k picks its own width: chakra 1 is 236 x 300. The height is
        // the same for the seven pictures.
        const std::array<int, 8> widths = {0, 236, 199, 162, 219, 205, 127, 238};
        for (int k = 1; k <= 7; ++k)
            QTest::newRow(qPrintable(QStringLiteral("chakra %1").arg(k)))
                << QStringLiteral("chakra%1.png").arg(k) << QSize(widths[static_cast<std::size_t>(k)], 300);
        QTest::newRow("icon") << QStringLiteral("app_icon.png") << QSize(256, 256);
    }
    void embeddedPicturesLoad()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        // A missing or unreadable resource gives a null image of size 0 x 0, so the size
        // comparison catches that too.
        const QImage picture(QStringLiteral(":/pictures/") + name);
        QCOMPARE(picture.size(), size);
    }

    void seeThroughPicturesHaveBlackCorners_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("chakra figure") << QStringLiteral("chakra_figure.png");
        QTest::newRow("waiting") << QStringLiteral("waiting.png");
        QTest::newRow("chart icon") << QStringLiteral("chart_icon.png");
        for (int k = 1; k <= 7; ++k)
            QTest::newRow(qPrintable(QStringLiteral("chakra %1").arg(k))) << QStringLiteral("chakra%1.png").arg(k);
    }
    void seeThroughPicturesHaveBlackCorners()
    {
        // These pictures are shown with the bottom-left pixel's colour as
        // see-through; the figurines stand on pure black all round.
        QFETCH(QString, name);
        // In RGB32 each pixel reads back with full alpha, as qRgb(0, 0, 0) has it. Without the
        // conversion a transparent black corner would differ from it by its alpha alone.
        const QImage picture = QImage(QStringLiteral(":/pictures/") + name).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!picture.isNull());
        const int right = picture.width() - 1;
        const int bottom = picture.height() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
            QCOMPARE(picture.pixel(corner), qRgb(0, 0, 0));
    }

    void chakraMarkersSitInsideTheFigure_data()
    {
        QTest::addColumn<int>("row");
        // Centre rows of the marker boxes the main window paints, crown to pelvic floor.
        for (int row : {14, 37, 64, 93, 121, 150, 182})
            QTest::newRow(qPrintable(QStringLiteral("row %1").arg(row))) << row;
    }
    void chakraMarkersSitInsideTheFigure()
    {
        QFETCH(int, row);
        const QImage figure(QStringLiteral(":/pictures/chakra_figure.png"));
        QVERIFY(!figure.isNull());
        // On the marker's row the outline lies on both sides of the axis
        // (x = 55), close enough that the 20-pixel disc sits on the body.
        int left = 55;
        // Walks outwards from the axis to the first light pixel. If there is none, the walk stops
        // at the picture's edge, column 0 or 106 in a figure 107 wide, and the range checks below
        // refuse both.
        while (left > 0 && !isLineColour(figure.pixel(left, row)))
            --left;
        int right = 55;
        while (right < figure.width() - 1 && !isLineColour(figure.pixel(right, row)))
            ++right;
        // Accepts columns 23 to 49 on the left and, in the next line, 61 to 87 on the right. The
        // inner limits refuse a light spot on or right beside the axis, which would end the walk
        // before the outline.
        QVERIFY2(left >= 55 - 32 && left < 55 - 5, qPrintable(QString::number(left)));
        QVERIFY2(right <= 55 + 32 && right > 55 + 5, qPrintable(QString::number(right)));
    }

    void editorBackgroundsAreDarkUnderTheirTexts_data()
    {
        QTest::addColumn<int>("index");
        for (int n = 1; n <= 9; ++n)
            QTest::newRow(qPrintable(QStringLiteral("m%1").arg(n))) << n;
    }
    void editorBackgroundsAreDarkUnderTheirTexts()
    {
        // The editor stretches the picture over 790 x 587 pixels. Its white
        // instruction line (transparent) stands at rows 514 to 530 across the
        // window; the fields above have black backgrounds of their own, and
        // the picture shows beside them in the chakra labels' column.
        QFETCH(int, index);
        const QImage picture = loadPicture(kRoot + QStringLiteral("/data/m%1.bmp").arg(index));
        // Right and bottom are exclusive. The result is empty for a dark area, otherwise the
        // position of the first bright pixel, so the comparison with an empty string prints that
        // position when it fails.
        auto checkDark = [&picture](int left, int top, int right, int bottom) {
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x)
                    if (qGray(picture.pixel(x, y)) >= 110)
                        return QStringLiteral("bright at %1,%2").arg(x).arg(y);
            return QString();
        };
        // Rows 505 to 539 leave 9 rows of margin above and below the instruction line. Window
        // coordinates can be used directly because picturesLoadInTheirSizes holds these pictures
        // to 790 x 587, so stretching does not move anything.
        QCOMPARE(checkDark(0, 505, picture.width(), 540), QString());
        // The label column, 90 pixels wide, ends at row 504, just where the strip checked above
        // begins.
        QCOMPARE(checkDark(0, 136, 90, 505), QString());
    }
};

// The class is defined in this .cpp with Q_OBJECT, so its moc output has to be included at the
// end, after the definition.
QTEST_MAIN(ContentTest)
#include "tst_content.moc"
