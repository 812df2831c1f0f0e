// velisto-render end to end: the built program is run on small BMP and JPEG
// photographs made here, and its picture and companion file are compared
// with what the core gives for the same steps; rejected clicks and wrong
// arguments leave nothing behind. The evaluation chart written on request
// equals the core's chart of the same result; the printed page written on
// request is an A4 portrait PDF. With --auto the person finder's frame and
// points are rendered, and --suggest prints them for scripts. Also the
// record date and time formats.
#include "aura/aura_colours.h"
#include "aura/aura_renderer.h"
#include "aura/aura_renderer_fast.h"
#include "aura/positioning.h"
#include "base/record_time.h"
#include "base/windows1252.h"
#include "charts/evaluation_chart.h"
#include "data_sets/data_set_file.h"
#include "files/save_recovery.h"
#include "files/settings_file.h"
#include "files/text_file.h"
#include "finder/person_search.h"
#include "pictures/picture_io.h"
#include "support/file_tree.h"
#include "support/pdf_text.h"
#include "support/picture_compare.h"
#include "support/read_only_folder.h"
#include "support/render_program.h"
#include "support/test_data.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImageReader>
#include <QImageWriter>
#include <QLineF>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <unistd.h>

using namespace velisto;

namespace {

// A round through the items in which every item follows every other one
// once (an Eulerian circuit of the complete directed graph): n (n - 1) + 1
// items, starting and ending with the first.
QStringList everyPairInTurn(const QStringList &items)
{
    const int n = static_cast<int>(items.size());
    // unused[from] holds the items that have not yet followed from. They are pushed in descending
    // order, so that back() hands out the smallest first and the round is the same on each run.
    std::vector<std::vector<int>> unused(n);
    for (int from = 0; from < n; ++from)
        for (int to = n - 1; to >= 0; --to)
            if (to != from)
                unused[from].push_back(to);
    // Hierholzer's method with an explicit stack: walk along unused pairs until an item has none
    // left, then move it to the circuit and go on from the one before. For three items the circuit
    // is collected as 0 2 1 2 0 1 0 and, read backwards, gives 0 1 0 2 1 2 0: seven items whose
    // six neighbouring pairs are all different.
    std::vector<int> stack{0};
    std::vector<int> circuit;
    while (!stack.empty()) {
        std::vector<int> &next = unused[stack.back()];
        if (next.empty()) {
            circuit.push_back(stack.back());
            stack.pop_back();
        } else {
            stack.push_back(next.back());
            next.pop_back();
        }
    }
    // Items are collected when the walk gets stuck, that is from the end, so the circuit is read
    // in reverse to keep the direction of the pairs.
    QStringList round;
    for (auto index = circuit.rbegin(); index != circuit.rend(); ++index)
        round << items[*index];
    return round;
}

// The files of a folder, hidden ones too, with their contents.
QMap<QString, QByteArray> filesIn(const QString &folder)
{
    // The map sorts by name, so two folders compare equal whatever order the file system lists
    // them in. A file that cannot be opened is left out and so shows up as a difference.
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        QFile file(folder + QLatin1Char('/') + name);
        if (file.open(QIODevice::ReadOnly))
            files[name] = file.readAll();
    }
    return files;
}

// Runs velisto-render and kills it (SIGKILL) as soon as a folder entry
// whose name starts with `trigger` appears in `folder`, as a crash would
// stop it there. Returns whether it was killed before it finished.
bool killWhenSaving(const QString &root, const QStringList &arguments, const QString &folder, const QString &trigger)
{
    QProcess process;
    process.setWorkingDirectory(root);
    process.start(QStringLiteral(VELISTO_RENDER_PATH), arguments);
    if (!process.waitForStarted())
        return false;
    const QDir watched(folder);
    // Waits one millisecond at a time and looks at the folder in between. A file that lives for
    // less than one such turn can be missed, and then the program simply runs to its end.
    while (!process.waitForFinished(1)) {
        // Hidden entries are needed because most of the awaited names begin with a dot.
        const QStringList names = watched.entryList(QDir::Files | QDir::Hidden);
        if (std::any_of(names.cbegin(), names.cend(), [&](const QString &name) { return name.startsWith(trigger); })) {
            ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
            // The exit status is known only after the killed process has been waited for. If it
            // had ended by itself just before the signal, the status is a normal exit and the
            // function returns false.
            process.waitForFinished();
            return process.exitStatus() == QProcess::CrashExit;
        }
    }
    return false;
}

QByteArray loadPictureBytes(const QString &path)
{
    // An unreadable file gives empty bytes, which differ from the contents the callers expect and
    // so fail the comparison there.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file and folder below root with its size and time of change, to
// see that a refused run wrote nothing.
QStringList treeOf(const QString &root)
{
    QStringList tree;
    // System adds entries such as broken links and devices, so that a stray one of these would be
    // noticed too.
    QDirIterator entries(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        // QFileInfo reports the size of a link's target; -1 marks the entry as a link instead, so
        // a link replaced by a regular file of the same size still shows as a change.
        tree << QStringLiteral("%1 %2 %3")
                    .arg(QDir(root).relativeFilePath(entry.filePath()))
                    .arg(entry.isSymLink() ? -1 : entry.size())
                    .arg(entry.lastModified().toMSecsSinceEpoch());
    }
    // The iterator promises no order, and two snapshots are compared entry by entry.
    tree.sort();
    return tree;
}

QImage photograph(int width, int height)
{
    // A pattern computed from the position, without randomness, so each call with the same size
    // gives the same pixels. Pixel (10, 20) becomes red 110, green 100, blue 200. Since the
    // channels change differently along x and y, a shifted, mirrored or channel-swapped picture
    // does not match.
    QImage picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 9 + y) % 256, (y * 5) % 256, (x * y) % 256));
    return picture;
}

// A data root whose settings file gives the chakra colours and makes
// question set 3 the active one.
SharedState writeSettings(const QString &root)
{
    SharedState settings;
    // Speichern writes below AppDir, so the folder data has to exist before it is called.
    settings.AppDir = root;
    QDir(root).mkpath(QStringLiteral("data"));
    // The values are 0x00BBGGRR with red in the lowest byte: 0x0000FF is red and 0x00A5FF is
    // orange, with red 255, green 165, blue 0. Entry 0 is unused because chakras count from 1.
    const std::int32_t colours[8] = {0, 0x0000FF, 0x00A5FF, 0x00FFFF, 0x008000, 0xFF0000, 0x82004B, 0xEE82EE};
    for (int k = 1; k <= kChakraCount; ++k)
        settings.ChakraColor[k] = colours[k];
    // Each set gets its own texts, and set 3 is active. A program that ignored the setting and
    // took the first set would store other questions than juergensState expects.
    settings.QuestionSetNo = 3;
    for (int set = 1; set <= kQuestionSetCount; ++set) {
        settings.QuestionSets[set].Title = "Katalog " + QByteArray::number(set);
        // The ü makes each question pass through the Windows-1252 conversion when it is written
        // and read.
        for (int k = 1; k <= kChakraCount; ++k)
            settings.QuestionSets[set].Questions[k] = toWindows1252(
                QStringLiteral("Frage %1 zu Chakra %2: wie fühlst du dich?").arg(set).arg(k));
    }
    Speichern(settings);
    return settings;
}

// The state the program would hold after positioning and colouring.
SharedState placed(const SharedState &base, int x6, int y6, int y1, int height)
{
    // Works on a copy, so base stays usable for further states. Of chakra 1 only the row is taken:
    // the column in --chakra1 has no influence on the expected points.
    SharedState state = base;
    state.AuraPoint = interpolateAuraPoints(std::uint16_t(x6), std::uint16_t(y6), std::uint16_t(y1), height);
    return state;
}

// Jürgen's data set: a 60 x 100 photograph with chakra 6 at (31, 20) and
// chakra 1 at row 70, intensities 100..50 and 0, name, date and time.
QStringList juergensArguments(const QString &photoPath, const QString &output)
{
    // The list starts with the photograph and the output, and callers append further options at
    // its end. killedWhileSavingLeavesAMatchingPair looks up single values such as 31,20 by their
    // text and swaps them, so these texts must stay unique in the list.
    return {photoPath,
            QStringLiteral("-o"),
            output,
            QStringLiteral("--chakra6"),
            QStringLiteral("31,20"),
            QStringLiteral("--chakra1"),
            QStringLiteral("29,70"),
            QStringLiteral("--intensities"),
            QStringLiteral("100,90,80,70,60,50,0"),
            QStringLiteral("--name"),
            QStringLiteral("Jürgen Weiß"),
            QStringLiteral("--date"),
            QStringLiteral("01.02.2026"),
            QStringLiteral("--time"),
            QStringLiteral("09:30 Uhr")};
}

// The state the program holds for Jürgen's data set.
SharedState juergensState(const SharedState &settings)
{
    // Uses the same numbers as juergensArguments: chakra 6 at (31, 20), chakra 1 at row 70, height
    // 100. A change in one of the two functions needs the same change in the other.
    SharedState expected = placed(settings, 31, 20, 70, 100);
    const int intensities[8] = {0, 100, 90, 80, 70, 60, 50, 0};
    for (int k = 1; k <= kChakraCount; ++k) {
        expected.ChakraIntensity[k] = std::uint8_t(intensities[k]);
        // The texts come from set 3, the one writeSettings makes active.
        expected.ChakraText[k] = settings.QuestionSets[3].Questions[k];
    }
    // Has to follow the loop, because the aura colours are derived from the intensities set there
    // and the chakra colours from the settings.
    SelectColors(expected);
    // The name in Windows-1252 bytes: FC is ü and DF is ß. The program receives it as UTF-8 text
    // and must store these single bytes.
    expected.PersonName = QByteArray("J\xFCrgen Wei\xDF");
    expected.RecordDate = "01.02.2026";
    expected.RecordTime = "09:30 Uhr";
    return expected;
}

void compareDataSet(const SharedState &actual, const SharedState &expected)
{
    // A failing QCOMPARE leaves only this helper. The test is marked as failed, but the caller
    // goes on with its next line.
    QCOMPARE(actual.PersonName, expected.PersonName);
    QCOMPARE(actual.RecordDate, expected.RecordDate);
    QCOMPARE(actual.RecordTime, expected.RecordTime);
    QCOMPARE(actual.AuraColor, expected.AuraColor);
    QCOMPARE(actual.ChakraIntensity, expected.ChakraIntensity);
    QCOMPARE(actual.AuraPoint, expected.AuraPoint);
    QCOMPARE(actual.ChakraText, expected.ChakraText);
}

// The arguments of one render with colours and intensities given, so no
// settings file is needed: chakra 6 at (20, 20), chakra 1 at row 60.
QStringList givenColours(const QStringList &photosAndOutput)
{
    // The fixed options come after the caller's photographs and output, so a caller can pass
    // several photographs in one list. Date and time are given so that the record does not depend
    // on the clock.
    return photosAndOutput
           + QStringList{
               QStringLiteral("--chakra6"),     QStringLiteral("20,20"),
               QStringLiteral("--chakra1"),     QStringLiteral("20,60"),
               QStringLiteral("--intensities"), QStringLiteral("90,80,70,60,50,40,30"),
               QStringLiteral("--colours"),     QStringLiteral("255,42495,65535,32768,16711680,8519755,15631086"),
               QStringLiteral("--date"),        QStringLiteral("01.02.2026"),
               QStringLiteral("--time"),        QStringLiteral("09:30 Uhr")};
}

// The reference picture for givenColours() on a photograph 100 high.
QImage givenColoursPicture(const QImage &photo)
{
    // Mirrors the numbers in givenColours: both chakras in column 20, rows 20 and 60. The height
    // comes from the photograph, because the points depend on it.
    SharedState state = placed(SharedState(), 20, 20, 60, photo.height());
    const std::int32_t colours[8] = {0, 255, 42495, 65535, 32768, 16711680, 8519755, 15631086};
    for (int k = 1; k <= kChakraCount; ++k) {
        state.ChakraColor[k] = colours[k];
        // Gives 90 for chakra 1 down to 30 for chakra 7, the same series as the --intensities
        // text.
        state.ChakraIntensity[k] = std::uint8_t(100 - 10 * k);
    }
    SelectColors(state);
    return renderAuraReference(photo, state);
}

// What Qt's JPEG writer makes of the picture at that quality.
QByteArray qtJpeg(const QImage &picture, int quality)
{
    QByteArray bytes;
    // Written to memory, so the comparison needs no second file in the folder under test.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.write(picture);
    return bytes;
}

QString renderUsageStart()
{
    // Just the first line of the usage; the callers compare only the beginning of the output.
    return QStringLiteral("Aufruf: velisto-render FOTO -o AUSGABE.bmp --chakra6 X,Y --chakra1 X,Y\n");
}

} // namespace

// Each test that runs the program does so in a temporary folder of its own, so relative names in
// arguments and messages refer to that folder. Exit status 0 means success, 1 a run that failed,
// at least for one photograph, and 2 arguments that were refused. Expected pictures are computed
// in the test process from the same numbers that the command line gets.
class TestRenderCli : public QObject {
    Q_OBJECT

private slots:
    void recordDateAndTime()
    {
        // Day, month, hour and minute are partly below ten, so missing leading zeros would show.
        // The nine seconds must be dropped without a trace.
        const QDateTime moment(QDate(2026, 3, 5), QTime(14, 5, 9));
        QCOMPARE(formatRecordDate(moment), QByteArray("05.03.2026"));
        QCOMPARE(formatRecordTime(moment), QByteArray("14:05 Uhr"));
        QCOMPARE(formatRecordTime(QDateTime(QDate(2026, 12, 31), QTime(0, 0))), QByteArray("00:00 Uhr"));
    }

    void bmpWithIntensitiesAndSettings()
    {
        QTemporaryDir root;
        const SharedState settings = writeSettings(root.path());
        const QImage photo = photograph(60, 100);
        const QString photoPath = root.filePath(QStringLiteral("foto.bmp"));
        savePictureBmp(photo, photoPath);

        // The first of two runs with the same arguments: the folder AuraEval is not there yet.
        const RenderRun run = runRender(root.path(), juergensArguments(photoPath, QStringLiteral("AuraEval/anna.bmp")));
        // The output folder must exist, as in the program's save dialog.
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errorOutput,
                 QStringLiteral("velisto-render: Der Ordner AuraEval für AuraEval/anna.bmp existiert nicht.\n"));
        // A folder named in front of an output file is not created by the program. An output that
        // is itself a folder is, as severalPhotographsIntoAFolder shows.
        QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("AuraEval"))));
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("AuraEval")));
        const RenderRun second = runRender(root.path(),
                                           juergensArguments(photoPath, QStringLiteral("AuraEval/anna.bmp")));
        QVERIFY2(second.exitCode == 0, qPrintable(second.errorOutput));

        SharedState expected = juergensState(settings);
        // The expected picture comes from the reference renderer, so a deviation in the renderer
        // used by the program is caught here.
        const QImage expectedPicture = renderAuraReference(photo, expected);

        const QString output = root.filePath(QStringLiteral("AuraEval/anna.bmp"));
        COMPARE_PICTURES(loadPicture(output), expectedPicture);
        QCOMPARE(readTextLines(root.filePath(QStringLiteral("AuraEval/anna.dat"))).size(), kDataSetLineCount);
        SharedState loaded;
        // EvalLaden gets the path of the picture and reads the companion file belonging to it.
        QVERIFY(EvalLaden(output, loaded));
        compareDataSet(loaded, expected);
        // Chakra 7 is violet in the settings, but at intensity 0 nothing of its colour remains.
        QCOMPARE(loaded.AuraColor[7], (Rgb{0, 0, 0})); // intensity 0
    }

    // velisto-render killed while it saves over a data set: after the
    // recovery the picture and its companion match, the old pair or the new
    // one, and nothing else is left in the folder.
    void killedWhileSavingLeavesAMatchingPair()
    {
        QTemporaryDir root;
        writeSettings(root.path());
        const QString photoPath = root.filePath(QStringLiteral("foto.bmp"));
        savePictureBmp(photograph(2000, 3000), photoPath); // an 18-MB aura picture takes a while to write
        const QString folder = root.filePath(QStringLiteral("AuraEval"));
        const QString fresh = root.filePath(QStringLiteral("neu"));
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(fresh));
        // Adapts Jürgen's arguments to the large photograph by replacing values in place. The
        // points are moved because rows 20 and 70 would not pass the position checks at a height
        // of 3000.
        const auto arguments = [&](const QString &output, const QString &name) {
            QStringList list = juergensArguments(photoPath, output);
            list[list.indexOf(QStringLiteral("Jürgen Weiß"))] = name;
            list[list.indexOf(QStringLiteral("31,20"))] = QStringLiteral("1000,600");
            list[list.indexOf(QStringLiteral("29,70"))] = QStringLiteral("1000,2100");
            return list;
        };
        // Makes one result named Alt in AuraEval and one named Neu in neu from the same
        // photograph. The second folder shows what a completed save would leave, so the
        // interrupted saves can be compared with it.
        for (const QString &output : {QStringLiteral("AuraEval/anna.bmp"), QStringLiteral("neu/anna.bmp")}) {
            const RenderRun run = runRender(root.path(), arguments(output, output.startsWith(QLatin1String("neu"))
                                                                               ? QStringLiteral("Neu")
                                                                               : QStringLiteral("Alt")));
            QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        }
        const QMap<QString, QByteArray> oldPair = filesIn(folder);
        const QMap<QString, QByteArray> newPair = filesIn(fresh);
        QCOMPARE(oldPair.keys(), (QStringList{QStringLiteral("anna.bmp"), QStringLiteral("anna.dat")}));
        // If both pairs were equal, the check after the recovery could not tell old from new and
        // would prove nothing.
        QVERIFY(oldPair != newPair);

        // Each entry is the beginning of a file name that appears during the save, so the process
        // is stopped at different steps of it.
        for (const QString &moment : {QStringLiteral(".velisto-speichern-"), QStringLiteral(".velisto-journal-"),
                                      QStringLiteral("anna.bmp.vorher"), QStringLiteral(".velisto-erledigt-")}) {
            // Each round starts again from exactly the old pair; leftovers of the previous kill
            // would otherwise count as results of this one.
            QDir(folder).removeRecursively();
            QVERIFY(QDir().mkpath(folder));
            for (auto file = oldPair.cbegin(); file != oldPair.cend(); ++file) {
                QFile out(folder + QLatin1Char('/') + file.key());
                QVERIFY(out.open(QIODevice::WriteOnly) && out.write(file.value()) == file.value().size());
            }
            // May be false for the short-lived files, when the program finishes before the poll
            // sees them. The folder then holds the new pair, which the check below accepts, so
            // only the first moment insists on a kill.
            const bool killed = killWhenSaving(root.path(),
                                               arguments(QStringLiteral("AuraEval/anna.bmp"), QStringLiteral("Neu")),
                                               folder, moment);
            // Writing the temporaries takes long enough to be caught there.
            if (moment == QLatin1String(".velisto-speichern-"))
                QVERIFY(killed && filesIn(folder).size() > 2);
            recoverInterruptedSaves(folder);
            // The whole folder is compared, names and contents. A mixed pair fails, and so does a
            // temporary or journal file that the recovery left lying.
            const QMap<QString, QByteArray> recovered = filesIn(folder);
            QVERIFY2(recovered == oldPair || recovered == newPair, qPrintable(moment));
        }
    }

    // The chart beside the aura picture: the evaluation chart of the same
    // name, date, time, intensities, aura colours and questions.
    void chartOfTheResult()
    {
        QTemporaryDir root;
        const SharedState settings = writeSettings(root.path());
        const QImage photo = photograph(60, 100);
        const QString photoPath = root.filePath(QStringLiteral("foto.bmp"));
        savePictureBmp(photo, photoPath);
        // The chart is asked for in the same run as the picture, so both must come from one and
        // the same result.
        const RenderRun run = runRender(root.path(), juergensArguments(photoPath, QStringLiteral("anna.bmp"))
                                                         + QStringList{QStringLiteral("--chart"),
                                                                       QStringLiteral("anna-auswertung.bmp")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));

        SharedState expected = juergensState(settings);

        const QImage chart = loadPicture(root.filePath(QStringLiteral("anna-auswertung.bmp")));
        QCOMPARE(chart.size(), QSize(640, 480));
        // Chakra 1 at 100: its bar from x 20 to 219 in rows 400 to 404.
        const Rgb &rootColour = expected.AuraColor[1];
        // The two end columns of the bar are its black outline; the middle shows the aura colour,
        // and column 220 is already background.
        QCOMPARE(chart.pixel(20, 402), qRgb(0, 0, 0));
        QCOMPARE(chart.pixel(219, 402), qRgb(0, 0, 0));
        QCOMPARE(chart.pixel(120, 402), qRgb(rootColour.red, rootColour.green, rootColour.blue));
        QCOMPARE(chart.pixel(220, 402), qRgb(255, 255, 255));
        // The file is read back in a pixel format of its own, so the expected chart is converted
        // to that format before the pixels are compared.
        COMPARE_PICTURES(chart, evaluationChart(expected).convertToFormat(chart.format()));
        QVERIFY(QFile::exists(root.filePath(QStringLiteral("anna.bmp"))));
        QVERIFY(QFile::exists(root.filePath(QStringLiteral("anna.dat"))));
    }

    // The printed page beside the aura picture and the chart: one A4 portrait
    // page in a PDF file.
    void pageOfTheResult()
    {
        QTemporaryDir root;
        writeSettings(root.path());
        savePictureBmp(photograph(60, 100), root.filePath(QStringLiteral("foto.bmp")));
        const RenderRun run = runRender(
            root.path(), juergensArguments(QStringLiteral("foto.bmp"), QStringLiteral("anna.bmp"))
                             + QStringList{QStringLiteral("--chart"), QStringLiteral("anna-auswertung.png"),
                                           QStringLiteral("--page"), QStringLiteral("anna.pdf")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        // The signature shows that a PDF was written and not a picture under that name; the
        // details are then read with pdfInfo.
        QVERIFY(fileBytes(root.filePath(QStringLiteral("anna.pdf"))).startsWith("%PDF-"));
        const QString info = pdfInfo(root.filePath(QStringLiteral("anna.pdf")));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\n"))), qPrintable(info));
        // A4 is about 595 x 842 points. The pattern leaves the last digits open so that rounding
        // in the writer does not matter.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+59[0-9.]+ x 84[0-9.]+ pts \\(A4\\)"))),
                 qPrintable(info));
        // Titled with the person, the date and the time.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Jürgen Weiß, 01.02.2026, 09:30 Uhr\n"))),
                 qPrintable(info));
        // Picture, companion and chart must all be there beside the page: asking for one more
        // output replaces none of the others.
        for (const char *name : {"anna.bmp", "anna.dat", "anna-auswertung.png"})
            QVERIFY2(QFile::exists(root.filePath(QLatin1String(name))), name);
    }

    // With --handout the page "Ihre Chakren" follows, and with practice
    // details in the data root both pages carry its letterhead; the second
    // of two results of one person charts the first as an earlier visit.
    void handoutWithTheLetterhead()
    {
        QTemporaryDir root;
        writeSettings(root.path());
        QFile practice(root.filePath(QStringLiteral("data/praxis.ini")));
        QVERIFY(practice.open(QIODevice::WriteOnly));
        // The letterhead is read from the data root, so name and telephone number must turn up in
        // the page text below.
        practice.write("[Praxis]\nName=Praxis Lichtblick\nTelefon=030 123456\n");
        practice.close();
        QFile meanings(root.filePath(QStringLiteral("data/Deutung.txt")));
        QVERIFY(meanings.open(QIODevice::WriteOnly));
        // Gives a low and a high text for chakra 1 and only a middle one for the overall value, so
        // the text found on the page tells which level was chosen.
        meanings.write("[1 niedrig]\r\nWurzel niedrig\r\n[1 hoch]\r\nWurzel hoch\r\n[Gesamt mittel]\r\nGesamt "
                       "mittel\r\n");
        meanings.close();
        savePictureBmp(photograph(60, 100), root.filePath(QStringLiteral("foto.bmp")));
        // Same person twice, one result after the other. When the first page is made there is no
        // other result in the folder; when the second is made the first one is.
        for (const char *name : {"erster", "zweiter"}) {
            const QString base = QLatin1String(name);
            const RenderRun run = runRender(root.path(),
                                            juergensArguments(QStringLiteral("foto.bmp"), base + QStringLiteral(".bmp"))
                                                + QStringList{QStringLiteral("--page"), base + QStringLiteral(".pdf"),
                                                              QStringLiteral("--handout")});
            QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        }
        const QString page = root.filePath(QStringLiteral("zweiter.pdf"));
        QVERIFY(pdfInfo(page).contains(QRegularExpression(QStringLiteral("Pages:\\s+2\n"))));
        // simplified() turns line breaks and runs of blanks into single blanks, so phrases are
        // found even where the page breaks or spaces them differently.
        const QString text = pdfText(page).simplified();
        // Chakra 1 at 100 has to pick the text for high. The mean of the seven intensities is 450
        // / 7, about 64, which has to pick the middle overall text.
        for (const char *expected : {"Praxis Lichtblick", "030 123456", "Seite 1 von 2", "Seite 2 von 2",
                                     "Ihre Chakren", "Wurzel hoch", "Gesamt mittel", "Ihre letzten Besuche"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // Chakra 1 at 100 %, the overall value 64 %.
        QVERIFY(!text.contains(QStringLiteral("Wurzel niedrig")));
        // The counterpart: the first result has no earlier visit, so the section must be absent
        // and not merely empty.
        QVERIFY(!pdfText(root.filePath(QStringLiteral("erster.pdf"))).contains(QStringLiteral("Ihre letzten Besuche")));
    }

    // With several photographs the pages go into the output folder, each
    // named like its result with ".pdf".
    void pagesIntoTheOutputFolder()
    {
        QTemporaryDir root;
        savePictureBmp(photograph(40, 100), root.filePath(QStringLiteral("eins.bmp")));
        savePictureBmp(photograph(50, 100), root.filePath(QStringLiteral("zwei.bmp")));
        // There is no settings file in this root. The colours come from givenColours, so the run
        // does not need one.
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("aura")));
        const RenderRun run = runRender(
            root.path(), givenColours({QStringLiteral("eins.bmp"), QStringLiteral("zwei.bmp"), QStringLiteral("-o"),
                                       QStringLiteral("aura/"), QStringLiteral("--format"), QStringLiteral("png"),
                                       QStringLiteral("--page"), QStringLiteral("aura/")}));
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        // QDir lists by name, so the expected names stand in that order. Three files for each
        // photograph and nothing else may lie in the folder.
        QCOMPARE(QDir(root.filePath(QStringLiteral("aura"))).entryList(QDir::Files),
                 (QStringList{QStringLiteral("eins.dat"), QStringLiteral("eins.pdf"), QStringLiteral("eins.png"),
                              QStringLiteral("zwei.dat"), QStringLiteral("zwei.pdf"), QStringLiteral("zwei.png")}));
        for (const char *page : {"aura/eins.pdf", "aura/zwei.pdf"})
            QVERIFY2(pdfInfo(root.filePath(QLatin1String(page))).contains(QStringLiteral("(A4)")), page);
    }

    // A JPEG photograph, colours from the command line, no settings file:
    // empty texts and the date and time of now.
    void jpegWithColoursAndNoSettings()
    {
        QTemporaryDir root;
        const QString photoPath = root.filePath(QStringLiteral("foto.jpg"));
        QVERIFY(photograph(80, 120).save(photoPath, "JPG", 90));
        // JPEG loses detail, so the expected picture must be computed from the decoded file and
        // not from photograph() directly.
        const QImage photo = loadPicture(photoPath);

        // The run is bracketed by two readings of the clock.
        const QDateTime before = QDateTime::currentDateTime();
        const RenderRun run = runRender(
            root.path(),
            {photoPath, QStringLiteral("-o"), QStringLiteral("out.bmp"), QStringLiteral("--chakra6"),
             QStringLiteral("40,30"), QStringLiteral("--chakra1"), QStringLiteral("40,90"),
             QStringLiteral("--intensities"), QStringLiteral("50,50,50,50,50,50,50"), QStringLiteral("--colours"),
             QStringLiteral("255,42495,65535,32768,16711680,8519755,15631086")});
        const QDateTime after = QDateTime::currentDateTime();
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));

        SharedState expected = placed(SharedState(), 40, 30, 90, 120);
        const std::int32_t colours[8] = {0, 255, 42495, 65535, 32768, 16711680, 8519755, 15631086};
        for (int k = 1; k <= kChakraCount; ++k) {
            expected.ChakraColor[k] = colours[k];
            expected.ChakraIntensity[k] = 50;
        }
        // All intensities are 50, so each channel is halved and rounded; the next line pins down
        // the direction of the rounding for one colour.
        SelectColors(expected);
        QCOMPARE(expected.AuraColor[1], (Rgb{128, 0, 0})); // pure red at 50: 127.5 to 128
        const QImage expectedPicture = renderAuraReference(photo, expected);
        COMPARE_PICTURES(loadPicture(root.filePath(QStringLiteral("out.bmp"))), expectedPicture);

        SharedState loaded;
        QVERIFY(EvalLaden(root.filePath(QStringLiteral("out.bmp")), loaded));
        // A run that crosses a minute or midnight may show either side, so the record may match
        // the reading before or the one after.
        QVERIFY(loaded.RecordDate == formatRecordDate(before) || loaded.RecordDate == formatRecordDate(after));
        QVERIFY(loaded.RecordTime == formatRecordTime(before) || loaded.RecordTime == formatRecordTime(after));
        // Taken over after they were checked above, so that compareDataSet does not fail on the
        // clock.
        expected.RecordDate = loaded.RecordDate;
        expected.RecordTime = loaded.RecordTime;
        compareDataSet(loaded, expected);
        QVERIFY(loaded.PersonName.isEmpty());
    }

    void randomWithSeed()
    {
        QTemporaryDir root;
        // The settings are there, but the expected state starts from an empty SharedState: with
        // --random neither the colours nor the questions of the file may find their way into the
        // result.
        writeSettings(root.path());
        const QImage photo = photograph(50, 90);
        const QString photoPath = root.filePath(QStringLiteral("foto.bmp"));
        savePictureBmp(photo, photoPath);
        const RenderRun run = runRender(root.path(), {photoPath, QStringLiteral("-o"), QStringLiteral("zufall.bmp"),
                                                      QStringLiteral("--chakra6"), QStringLiteral("25,20"),
                                                      QStringLiteral("--chakra1"), QStringLiteral("25,60"),
                                                      QStringLiteral("--random"), QStringLiteral("--seed"),
                                                      QStringLiteral("4711"), QStringLiteral("--name=Zufall")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));

        SharedState expected = placed(SharedState(), 25, 20, 60, 90);
        // The seed has to be set before RandomColors draws. The same seed and the same order of
        // draws then give the same colours and intensities as in the program.
        expected.Random.fixSeed(4711);
        RandomColors(expected);
        for (int k = 1; k <= kChakraCount; ++k)
            expected.ChakraText[k] = RandomNotice();
        expected.PersonName = "Zufall";
        const QImage expectedPicture = renderAuraReference(photo, expected);
        COMPARE_PICTURES(loadPicture(root.filePath(QStringLiteral("zufall.bmp"))), expectedPicture);
        // The texts stored with a random result are the notice for each chakra instead of
        // questions, which compareDataSet checks along with the rest.
        SharedState loaded;
        QVERIFY(EvalLaden(root.filePath(QStringLiteral("zufall.bmp")), loaded));
        expected.RecordDate = loaded.RecordDate;
        expected.RecordTime = loaded.RecordTime;
        compareDataSet(loaded, expected);
    }

    // A BMP stored top row first (negative height) reads the same way.
    void topDownBmpPhotograph()
    {
        QTemporaryDir root;
        const QImage photo = photograph(21, 60);
        // BMP rows are padded to a multiple of four bytes: 21 pixels take 63 bytes, and the
        // formula gives 64. A width divisible by four would leave the padding untested.
        const int rowBytes = (21 * 3 + 3) / 4 * 4;
        // 54 bytes are the 14 of the file header and the 40 of the info header. Fields not set
        // below stay zero, which also means no compression.
        QByteArray file(54, '\0');
        // BMP numbers are stored with the lowest byte first. The cast to unsigned makes the shifts
        // well defined for the negative height.
        auto put32 = [&file](int at, qint32 value) {
            for (int i = 0; i < 4; ++i)
                file[at + i] = char((quint32(value) >> (8 * i)) & 0xFF);
        };
        file[0] = 'B';
        file[1] = 'M';
        // File size: 54 + 64 * 60 = 3894 bytes.
        put32(2, 54 + rowBytes * 60);
        put32(10, 54);
        put32(14, 40);
        put32(18, 21);
        // The minus sign marks the rows as stored from top to bottom; the height itself is 60.
        put32(22, -60);
        // One plane and 24 bits per pixel. Both fields are 16 bits wide, and setting the low byte
        // is enough because the high one is zero.
        file[26] = 1;
        file[28] = 24;
        for (int y = 0; y < 60; ++y) {
            QByteArray row(rowBytes, '\0');
            for (int x = 0; x < 21; ++x) {
                const QRgb pixel = photo.pixel(x, y);
                // Pixels are stored as blue, green, red.
                row[3 * x] = char(qBlue(pixel));
                row[3 * x + 1] = char(qGreen(pixel));
                row[3 * x + 2] = char(qRed(pixel));
            }
            file += row;
        }
        const QString photoPath = root.filePath(QStringLiteral("oben.bmp"));
        QFile out(photoPath);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();
        // The loader is checked by itself first, so a failure further down points to the program's
        // run and not to the reading of the file.
        COMPARE_PICTURES(loadPicture(photoPath), photo);

        const RenderRun run = runRender(
            root.path(), {photoPath, QStringLiteral("-o"), QStringLiteral("aura.bmp"), QStringLiteral("--chakra6"),
                          QStringLiteral("10,10"), QStringLiteral("--chakra1"), QStringLiteral("10,40"),
                          QStringLiteral("--intensities"), QStringLiteral("70,70,70,70,70,70,70"),
                          QStringLiteral("--colours"), QStringLiteral("1,2,3,4,5,6,16777215")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        SharedState expected = placed(SharedState(), 10, 10, 40, 60);
        // The colours are given as small numbers and one white, so the first six contribute almost
        // no light while chakra 7 is bright.
        const std::int32_t colours[8] = {0, 1, 2, 3, 4, 5, 6, 16777215};
        for (int k = 1; k <= kChakraCount; ++k) {
            expected.ChakraIntensity[k] = 70;
            expected.ChakraColor[k] = colours[k];
        }
        SelectColors(expected);
        COMPARE_PICTURES(loadPicture(root.filePath(QStringLiteral("aura.bmp"))), renderAuraReference(photo, expected));
    }

    void rejectedClicks_data()
    {
        QTest::addColumn<QString>("chakra6");
        QTest::addColumn<QString>("chakra1");
        QTest::addColumn<QString>("message");
        // A picture 100 high: chakra 6 from row 9 to 50, chakra 1 from chakra 6 + 33 to row 91.
        QTest::newRow("chakra 6 too high") << "20,8"
                                           << "20,60"
                                           << "Chakra 6 liegt wohl zu hoch, bitte neu festlegen!";
        // Row 51 is the first below the allowed range for chakra 6, so the row tests the limit
        // itself.
        QTest::newRow("chakra 6 too low") << "20,51"
                                          << "20,95"
                                          << "Chakra 6 liegt wohl zu tief, bitte neu festlegen!";
        // With chakra 6 at row 20 the earliest row for chakra 1 is 53, so 52 misses it by one.
        QTest::newRow("chakra 1 too high") << "20,20"
                                           << "20,52"
                                           << "Chakra 1 liegt wohl zu hoch, bitte neu festlegen!";
        // One row below the last allowed row, 91.
        QTest::newRow("chakra 1 too low") << "20,20"
                                          << "20,92"
                                          << "Chakra 1 liegt wohl zu tief, bitte neu festlegen!";
        // Rows 9 and 91 are both the last allowed ones, so the checks of chakra 6 and chakra 1
        // pass. The refusal comes from chakra 7, which lies above chakra 6 and falls outside the
        // picture when the two are this far apart.
        QTest::newRow("chakra 7 above the top edge") << "20,9"
                                                     << "20,91" << chakra7OutsideMessage();
        // Columns run from 0 to 39, so 40 is the first one outside. The message names the option
        // and the size instead of asking for a new position.
        QTest::newRow("click beside the picture") << "40,20"
                                                  << "20,60"
                                                  << "--chakra6 40,20 liegt außerhalb des Fotos (40 x 100 Bildpunkte).";
    }
    void rejectedClicks()
    {
        QFETCH(QString, chakra6);
        QFETCH(QString, chakra1);
        QFETCH(QString, message);
        QTemporaryDir root;
        const QString photoPath = root.filePath(QStringLiteral("foto.bmp"));
        savePictureBmp(photograph(40, 100), photoPath);
        // --random spares the test a settings file, so the position is the one thing left to
        // object to.
        const RenderRun run = runRender(root.path(), {photoPath, QStringLiteral("-o"), QStringLiteral("out.bmp"),
                                                      QStringLiteral("--chakra6"), chakra6, QStringLiteral("--chakra1"),
                                                      chakra1, QStringLiteral("--random")});
        QCOMPARE(run.exitCode, 1);
        // The message carries the photograph's path as it was given, which matters once several
        // photographs are rendered in one run.
        QCOMPARE(run.errorOutput, QStringLiteral("velisto-render: %1: %2\n").arg(photoPath, message));
        QVERIFY(!QFile::exists(root.filePath(QStringLiteral("out.bmp"))));
        QVERIFY(!QFile::exists(root.filePath(QStringLiteral("out.dat"))));
    }

    // --crop cuts the part out before the chakras are placed: the chakras
    // are in the part's pixels, and the aura picture has the part's size.
    void croppedPhotograph_data()
    {
        QTest::addColumn<QRect>("part");
        QTest::addColumn<QString>("chakra6");
        QTest::addColumn<QString>("chakra1");
        // An empty message marks a row that must succeed; otherwise it is the text expected after
        // the photograph's name.
        QTest::addColumn<QString>("message");
        // The photograph is 90 x 140.
        QTest::newRow("4:3 part") << QRect(10, 30, 80, 60) << "40,10"
                                  << "40,45" << QString();
        // 40 x 140 is far from 4:3: a part given by hand may have other proportions.
        QTest::newRow("tall part") << QRect(5, 0, 40, 140) << "20,20"
                                   << "20,100" << QString();
        // A part as large as the photograph lies wholly inside it and must be accepted.
        QTest::newRow("whole photograph") << QRect(0, 0, 90, 140) << "45,20"
                                          << "45,100" << QString();
        // 16 rows is the smallest height that can take the chakras, and the part ends at row 116
        // of 140. The row with 15 rows at the end of the table is the other side of this limit.
        QTest::newRow("16 rows") << QRect(0, 100, 20, 16) << "10,4"
                                 << "10,14" << QString();
        // Column 85 would exist in the photograph of 90 columns, but the part has only 80. The
        // size in the message is therefore that of the part.
        QTest::newRow("chakra beside the part") << QRect(10, 30, 80, 60) << "85,10"
                                                << "40,45"
                                                << "--chakra6 85,10 liegt außerhalb des Fotos (80 x 60 Bildpunkte).";
        // Row 40 of 60 lies in the lower half of the part, which is too low for chakra 6. The
        // limits follow the height of the part.
        QTest::newRow("chakra 6 too low in the part") << QRect(0, 40, 80, 60) << "40,40"
                                                      << "40,55"
                                                      << "Chakra 6 liegt wohl zu tief, bitte neu festlegen!";
        // Columns 20 to 99 are asked for, but the photograph ends at 89. The part is refused and
        // not trimmed to fit.
        QTest::newRow("wider than the photograph")
            << QRect(20, 0, 80, 60) << "40,10"
            << "40,45"
            << "Der Ausschnitt 20,0,80,60 liegt nicht ganz im Foto (90 x 140 Bildpunkte).";
        // The same for the rows: 100 + 60 = 160 goes beyond 140.
        QTest::newRow("below the photograph")
            << QRect(0, 100, 80, 60) << "40,10"
            << "40,45"
            << "Der Ausschnitt 0,100,80,60 liegt nicht ganz im Foto (90 x 140 Bildpunkte).";
        QTest::newRow("too low for the chakras")
            << QRect(0, 0, 80, 15) << "40,2"
            << "40,13"
            << "Der Ausschnitt 0,0,80,15 ist zu klein: zum Positionieren der Chakren braucht er mindestens 16 "
               "Bildpunkte Höhe.";
    }
    void croppedPhotograph()
    {
        QFETCH(QRect, part);
        QFETCH(QString, chakra6);
        QFETCH(QString, chakra1);
        QFETCH(QString, message);
        QTemporaryDir root;
        const QImage photo = photograph(90, 140);
        const QString photoPath = root.filePath(QStringLiteral("foto.bmp"));
        savePictureBmp(photo, photoPath);
        // Passes width and height, as the option expects, not the right and bottom edge.
        const QString crop =
            QStringLiteral("%1,%2,%3,%4").arg(part.x()).arg(part.y()).arg(part.width()).arg(part.height());
        const RenderRun run = runRender(
            root.path(), {photoPath, QStringLiteral("-o"), QStringLiteral("out.bmp"), QStringLiteral("--crop"), crop,
                          QStringLiteral("--chakra6"), chakra6, QStringLiteral("--chakra1"), chakra1,
                          QStringLiteral("--random"), QStringLiteral("--seed"), QStringLiteral("5")});
        // Rows with a message end here after checking that no output was written; what follows
        // applies to accepted parts only.
        if (!message.isEmpty()) {
            QCOMPARE(run.exitCode, 1);
            QCOMPARE(run.errorOutput, QStringLiteral("velisto-render: %1: %2\n").arg(photoPath, message));
            QVERIFY(!QFile::exists(root.filePath(QStringLiteral("out.bmp"))));
            QVERIFY(!QFile::exists(root.filePath(QStringLiteral("out.dat"))));
            return;
        }
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        // The reference is rendered from the part alone. Colours that depended on pixels outside
        // the part would therefore differ.
        const QImage cropped = photo.copy(part);
        // Splits the text of the option again, so that the table holds each point just once: 40,10
        // gives column 40 and row 10.
        const int x6 = chakra6.section(QLatin1Char(','), 0, 0).toInt();
        SharedState expected = placed(SharedState(), x6, chakra6.section(QLatin1Char(','), 1, 1).toInt(),
                                      chakra1.section(QLatin1Char(','), 1, 1).toInt(), part.height());
        expected.Random.fixSeed(5);
        RandomColors(expected);
        const QImage aura = loadPicture(root.filePath(QStringLiteral("out.bmp")));
        QCOMPARE(aura.size(), part.size());
        COMPARE_PICTURES(aura, renderAuraReference(cropped, expected));
        SharedState loaded;
        QVERIFY(EvalLaden(root.filePath(QStringLiteral("out.bmp")), loaded));
        // The stored points count from the corner of the part and fit the picture that was saved,
        // not the original photograph.
        QCOMPARE(loaded.AuraPoint, expected.AuraPoint);
    }

    // The part is measured in the upright photograph: a phone portrait
    // stored lying with EXIF orientation 6 is cut as it is shown.
    void cropAfterOrientation()
    {
        const QString portrait = testData("photos/Portrait_6.jpg");
        REQUIRE_TEST_DATA(portrait);
        QTemporaryDir root;
        // The part ends at row 780 + 900 = 1680. The picture stored lying has only 1200 rows, so a
        // program that cut before turning would have to refuse it.
        const RenderRun run = runRender(
            root.path(), {portrait, QStringLiteral("-o"), QStringLiteral("out.bmp"), QStringLiteral("--crop"),
                          QStringLiteral("0,780,1200,900"), QStringLiteral("--chakra6"), QStringLiteral("600,150"),
                          QStringLiteral("--chakra1"), QStringLiteral("600,600"), QStringLiteral("--random"),
                          QStringLiteral("--seed"), QStringLiteral("9")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        const QImage upright = loadPicture(portrait);
        // loadPicture applies the orientation as well; the size confirms that the comparison
        // starts from the upright picture.
        QCOMPARE(upright.size(), QSize(1200, 1800));
        SharedState expected = placed(SharedState(), 600, 150, 600, 900);
        expected.Random.fixSeed(9);
        RandomColors(expected);
        const QImage aura = loadPicture(root.filePath(QStringLiteral("out.bmp")));
        QCOMPARE(aura.size(), QSize(1200, 900));
        COMPARE_PICTURES(aura, renderAura(upright.copy(0, 780, 1200, 900), expected));
    }

    // --auto: the suggested frame of a photograph that is not 4:3 and the
    // suggested points, as the core gives them; a photograph without a
    // person fails with its name, the others go on.
    void suggestedFrameAndPoints()
    {
        const QString portrait = testData("photos/Portrait_1.jpg");
        const QString coffee = testData("photos/coffee.jpg");
        REQUIRE_TEST_DATA(portrait);
        REQUIRE_TEST_DATA(coffee);
        QTemporaryDir root;
        // The photograph without a person comes first, so the portrait is reached only if the run
        // goes on after a failure.
        const RenderRun run = runRender(root.path(), {coffee, portrait, QStringLiteral("-o"), QStringLiteral("aura/"),
                                                      QStringLiteral("--auto"), QStringLiteral("--random"),
                                                      QStringLiteral("--seed"), QStringLiteral("4")});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errorOutput, QStringLiteral("velisto-render: %1: keine stehende Person gefunden\n"
                                                 "velisto-render: 1 von 2 Fotos ist misslungen.\n")
                                      .arg(coffee));
        const QImage upright = loadPicture(portrait);
        // The points --suggest prints for it.
        const std::optional<PersonSuggestion> suggestion = suggestPersonInFile(portrait);
        // Guards the access through the optional below; without a person there would be neither
        // frame nor points to compare with.
        QVERIFY(suggestion);
        const QRect frame = suggestion->frame;
        // The suggestion is given in pixels of the whole photograph. Subtracting the corner of the
        // frame turns it into pixels of the part that is rendered.
        const QPoint chakra6 = suggestion->chakra6 - frame.topLeft();
        const QPoint chakra1 = suggestion->chakra1 - frame.topLeft();
        SharedState expected = placed(SharedState(), chakra6.x(), chakra6.y(), chakra1.y(), frame.height());
        // Although coffee.jpg came first, the portrait gets the first colours drawn from the seed.
        expected.Random.fixSeed(4);
        RandomColors(expected);
        COMPARE_PICTURES(loadPicture(root.filePath(QStringLiteral("aura/Portrait_1.bmp"))),
                         renderAura(upright.copy(frame), expected));
        QVERIFY(!QFile::exists(root.filePath(QStringLiteral("aura/coffee.bmp"))));
        // Without --name the person is named after the photograph's file.
        SharedState loaded;
        QVERIFY(EvalLaden(root.filePath(QStringLiteral("aura/Portrait_1.bmp")), loaded));
        QCOMPARE(loaded.PersonName, toWindows1252(QStringLiteral("Portrait_1")));
    }

    // --auto on a 4:3 photograph whose person is so small that the checks
    // would refuse the points in the whole of it takes the suggested frame;
    // on one cut off it says so as a batch tool does.
    void suggestedFrameOfFourThree()
    {
        QTemporaryDir root;
        const QString portrait = testData("photos/Portrait_1.jpg");
        const QString camera = testData("photos/camera.jpg");
        REQUIRE_TEST_DATA(portrait);
        REQUIRE_TEST_DATA(camera);
        const QString fourThree = root.filePath(QStringLiteral("vier-drei.bmp"));
        // The lower half of the 1200 x 1800 portrait, 1200 x 900 and therefore exactly 4:3. Only
        // the small size of the person in it can be the reason for a narrower frame.
        const QImage photo = loadPicture(portrait).copy(0, 800, 1200, 900);
        savePictureBmp(photo, fourThree);
        // There is no seed, so the colours are unpredictable; the checks below keep to size, name
        // and points.
        const RenderRun run = runRender(root.path(), {fourThree, camera, QStringLiteral("-o"), QStringLiteral("aura/"),
                                                      QStringLiteral("--auto"), QStringLiteral("--random"),
                                                      QStringLiteral("--name"), QStringLiteral("Anna")});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errorOutput, QStringLiteral("velisto-render: %1: keine stehende Person gefunden\n"
                                                 "velisto-render: 1 von 2 Fotos ist misslungen.\n")
                                      .arg(camera));
        const std::optional<PersonSuggestion> suggestion = suggestPersonInFile(fourThree);
        QVERIFY(suggestion);
        // Makes sure the case is the intended one: if the finder proposed the whole picture, the
        // size check after it would show nothing.
        QVERIFY(suggestion->frame != photo.rect());
        QCOMPARE(loadPicture(root.filePath(QStringLiteral("aura/vier-drei.bmp"))).size(), suggestion->frame.size());
        SharedState loaded;
        QVERIFY(EvalLaden(root.filePath(QStringLiteral("aura/vier-drei.bmp")), loaded));
        // A given name wins over the file name that --auto uses otherwise.
        QCOMPARE(loaded.PersonName, QByteArray("Anna"));
        // The row of chakra 6 is stored as suggested, shifted by the top of the frame.
        QCOMPARE(loaded.AuraPoint[6].Y, suggestion->chakra6.y() - suggestion->frame.y());
    }

    // The finder is a library of its own that only --auto and --suggest
    // load: a copy of the program without it beside renders with given
    // points, and says what is missing where a suggestion is asked for.
    void findingWithoutTheFinderLibrary()
    {
        QTemporaryDir root;
        writeSettings(root.path());
        const QString program = root.filePath(QStringLiteral("velisto-render"));
        // Only the program itself is copied, so the new folder has no finder library beside it.
        // QFile::copy keeps the permissions, and the copy can be started.
        QVERIFY(QFile::copy(QStringLiteral(VELISTO_RENDER_PATH), program));
        const QString photoPath = root.filePath(QStringLiteral("foto.bmp"));
        savePictureBmp(photograph(60, 100), photoPath);
        const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

        // With both points given the finder is not needed, so its absence must not hinder the
        // render.
        const RenderRun given = runRender(root.path(), juergensArguments(photoPath, QStringLiteral("anna.bmp")),
                                          environment, program);
        QVERIFY2(given.exitCode == 0, qPrintable(given.errorOutput));
        QVERIFY(QFileInfo::exists(root.filePath(QStringLiteral("anna.bmp"))));

        // The message shows the resolved folder. The temporary path may contain a symbolic link,
        // so it is resolved here as well.
        const QString folder = QFileInfo(program).canonicalPath();
        // The text names both places that are searched: the folder of the program and the library
        // folder relative to it. VELISTO_INSTALL_LIBDIR is a string macro from the build that is
        // joined with the neighbouring literals.
        const QString missing = QStringLiteral("velisto-render: Die Personensuche kann nicht geladen werden: "
                                               "libvelisto-finder.so liegt weder in %1 noch in %2.\n")
                                    .arg(folder, QDir::cleanPath(folder
                                                                 + QStringLiteral("/../" VELISTO_INSTALL_LIBDIR
                                                                                  "/velisto-fotografie")));
        // The two ways to ask for a suggestion must fail with the same single message and the same
        // status.
        for (const QStringList &arguments : {QStringList{QStringLiteral("--suggest"), photoPath},
                                             QStringList{photoPath, QStringLiteral("-o"), QStringLiteral("auto.bmp"),
                                                         QStringLiteral("--auto"), QStringLiteral("--random")}}) {
            const RenderRun run = runRender(root.path(), arguments, environment, program);
            QCOMPARE(run.exitCode, 1);
            QCOMPARE(run.errorOutput, missing);
            QCOMPARE(run.output, QString());
        }
        QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("auto.bmp"))));
    }

    // --suggest: one line per photograph, in the upright photograph's
    // pixels, for scripts; status 0 when every photograph was read. The
    // points lie where they were marked by hand on the child seen from
    // behind (the root of the nose at eye height in the head's middle, the
    // pelvic floor at the top of the legs' gap, the hood's top at row 1103,
    // the soles at 1565), within a tenth of the body's height, and the frame
    // holds the child with about a tenth of its height above the hood.
    void suggestionsForScripts()
    {
        const QString portrait = testData("photos/Portrait_6.jpg");
        const QString cat = testData("photos/chelsea.jpg");
        REQUIRE_TEST_DATA(portrait);
        REQUIRE_TEST_DATA(cat);
        QTemporaryDir root;
        const RenderRun run = runRender(root.path(), {QStringLiteral("--suggest"), portrait, cat});
        // The cat has no person in it, and the status is still 0: for --suggest that is an answer,
        // whereas --auto counts it as a failure.
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        QCOMPARE(run.errorOutput, QString());
        const QStringList lines = run.output.split(QLatin1Char('\n'));
        // Two result lines, and an empty piece after the last line end.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[1], cat + QStringLiteral("\tkeine Person gefunden"));
        QCOMPARE(lines[2], QString());
        // Path, chakra 6, chakra 1 and frame, separated by tabs. Only digits are allowed for the
        // numbers, so a sign or a decimal point would break the match and with it the scripts that
        // read the line.
        const QRegularExpression line(
            QStringLiteral("^(.*)\\t(\\d+),(\\d+)\\t(\\d+),(\\d+)\\t(\\d+),(\\d+),(\\d+),(\\d+)$"));
        const QRegularExpressionMatch match = line.match(lines[0]);
        QVERIFY2(match.hasMatch(), qPrintable(lines[0]));
        QCOMPARE(match.captured(1), portrait);
        const auto number = [&](int field) { return match.captured(field).toInt(); };
        // 462 rows from hood to soles, so each point may be up to about 46 pixels away from its
        // mark.
        const double bodyHeight = 1565 - 1103;
        QVERIFY2(QLineF(QPointF(number(2), number(3)), QPointF(519, 1140)).length() < 0.1 * bodyHeight,
                 qPrintable(lines[0]));
        QVERIFY2(QLineF(QPointF(number(4), number(5)), QPointF(520, 1356)).length() < 0.1 * bodyHeight,
                 qPrintable(lines[0]));
        const QRect frame(number(6), number(7), number(8), number(9));
        // Multiplied crosswise, 4:3 is checked in whole numbers: the equality holds only for exact
        // proportions, without a tolerance.
        QCOMPARE(frame.width() * 3, frame.height() * 4);
        // The rectangle is the child itself: columns 447 to 591, rows 1103 to 1564. None of it may
        // be cut off.
        QVERIFY2(frame.contains(QRect(447, 1103, 145, 462)), qPrintable(lines[0]));
        // Measured as a share of the frame's height, with some room on both sides of a tenth.
        const double above = (1103.0 - frame.top()) / frame.height();
        QVERIFY2(above > 0.07 && above < 0.13, qPrintable(lines[0]));
        // A file that cannot be read is a failure, unlike a photograph without a person; standard
        // output stays empty so that a script does not mistake the message for a result.
        const RenderRun missing = runRender(root.path(), {QStringLiteral("--suggest"), QStringLiteral("fehlt.jpg")});
        QCOMPARE(missing.exitCode, 1);
        QCOMPARE(missing.output, QString());
        QVERIFY2(missing.errorOutput.startsWith(QStringLiteral("velisto-render: ")), qPrintable(missing.errorOutput));
    }

    // In one --suggest call every photograph comes after every other one
    // (a round through all ordered pairs), forwards and backwards: each
    // photograph's line is the same wherever it comes and the same as
    // alone, so nothing of one photograph reaches the next.
    void suggestionsDoNotDependOnThePhotographsBefore()
    {
        QTemporaryDir root;
        QStringList photos;
        for (const char *name : {"photos/Portrait_1.jpg", "photos/Portrait_6.jpg", "photos/astronaut.jpg",
                                 "photos/chelsea.jpg", "photos/coffee.jpg", "photos/camera.jpg"}) {
            photos << testData(name);
            REQUIRE_TEST_DATA(photos.back());
        }
        // The portrait's lower half: a small person in a 4:3 photograph.
        photos << root.filePath(QStringLiteral("vier-drei.bmp"));
        // Written before the first run, because the path already stands in the list as the seventh
        // photograph.
        savePictureBmp(loadPicture(photos.front()).copy(0, 800, 1200, 900), photos.back());

        // What each photograph gives in a run of its own is the yardstick for the long runs.
        QMap<QString, QString> alone;
        for (const QString &photo : photos) {
            const RenderRun run = runRender(root.path(), {QStringLiteral("--suggest"), photo});
            QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
            alone[photo] = run.output;
        }
        // Four of the seven have no person. The mixture matters: the rounds contain changes from
        // found to not found and back.
        QCOMPARE(alone.values().filter(QStringLiteral("keine Person gefunden")).size(), 4);

        const QStringList round = everyPairInTurn(photos);
        // Verifies the round itself: seven photographs give 7 * 6 = 42 different ordered pairs,
        // and so 43 entries. Without this a gap in everyPairInTurn would quietly weaken the test.
        QSet<QPair<QString, QString>> pairs;
        for (int i = 1; i < round.size(); ++i)
            pairs.insert({round[i - 1], round[i]});
        QCOMPARE(round.size(), int(photos.size() * (photos.size() - 1) + 1));
        QCOMPARE(pairs.size(), int(photos.size() * (photos.size() - 1)));
        QStringList backwards = round;
        // The reversed round also contains each ordered pair once, but with another history before
        // it.
        std::reverse(backwards.begin(), backwards.end());
        for (const QStringList &order : {round, backwards}) {
            const RenderRun run = runRender(root.path(), QStringList{QStringLiteral("--suggest")} + order);
            QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
            const QStringList lines = run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            // Checked before the loop, which would otherwise read past the end of a shorter
            // output.
            QCOMPARE(lines.size(), order.size());
            for (int i = 0; i < order.size(); ++i)
                QCOMPARE(lines[i] + QLatin1Char('\n'), alone[order[i]]);
        }
    }

    void wrongArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("problem");
        // Valid except that it lacks --intensities or --random. Most rows add one of these and a
        // single mistake, so the message can come only from that mistake.
        const QStringList good{QStringLiteral("foto.bmp"),  QStringLiteral("-o"),    QStringLiteral("out.bmp"),
                               QStringLiteral("--chakra6"), QStringLiteral("20,20"), QStringLiteral("--chakra1"),
                               QStringLiteral("20,60")};
        QTest::newRow("nothing") << QStringList() << "Das Foto fehlt.";
        QTest::newRow("no output") << QStringList{QStringLiteral("foto.bmp"), QStringLiteral("--random")}
                                   << "Die Ausgabe fehlt: -o AUSGABE.bmp, bei mehreren Fotos -o ORDNER/.";
        // The first five entries end after the value of --chakra6, so --chakra1 is what is absent.
        QTest::newRow("no chakra 1") << good.mid(0, 5) + QStringList{QStringLiteral("--random")}
                                     << "Beide Chakren müssen angegeben sein";
        // The bare list, which says where the colours come from in neither way.
        QTest::newRow("neither intensities nor random") << good << "Genau eine der Angaben";
        QTest::newRow("both intensities and random")
            << good
                   + QStringList{QStringLiteral("--random"), QStringLiteral("--intensities"),
                                 QStringLiteral("1,2,3,4,5,6,7")}
            << "Genau eine der Angaben";
        QTest::newRow("six intensities")
            << good + QStringList{QStringLiteral("--intensities"), QStringLiteral("1,2,3,4,5,6")}
            << "--intensities erwartet sieben ganze Zahlen";
        // 100 is the largest intensity, so 101 is the first to be refused.
        QTest::newRow("intensity 101")
            << good + QStringList{QStringLiteral("--intensities"), QStringLiteral("1,2,3,4,5,6,101")}
            << "--intensities erwartet sieben ganze Zahlen";
        // 16777216 is one more than 0x00FFFFFF, the largest colour.
        QTest::newRow("colour above 0x00FFFFFF")
            << good
                   + QStringList{QStringLiteral("--random"), QStringLiteral("--colours"),
                                 QStringLiteral("1,2,3,4,5,6,16777216")}
            << "--colours erwartet sieben Farben, je #RRGGBB (wie #FF0000) oder eine ganze Zahl von 0 bis 16777215";
        QTest::newRow("colour with five hex digits")
            << good
                   + QStringList{QStringLiteral("--random"), QStringLiteral("--colours"),
                                 QStringLiteral("#FF000,2,3,4,5,6,7")}
            << "--colours erwartet sieben Farben";
        QTest::newRow("colour with a letter that is no hex digit")
            << good
                   + QStringList{QStringLiteral("--random"), QStringLiteral("--colours"),
                                 QStringLiteral("1,2,3,4,5,6,#GG0000")}
            << "--colours erwartet sieben Farben";
        // After the # stand six characters, as for a proper colour, but 0x1234 is also a form that
        // Qt's number parser accepts in base 16. The length and a successful conversion together
        // are therefore no sufficient check.
        QTest::newRow("hex colour with 0x")
            << good
                   + QStringList{QStringLiteral("--random"), QStringLiteral("--colours"),
                                 QStringLiteral("1,2,3,4,5,6,#0x1234")}
            << "--colours erwartet sieben Farben";
        // The output and the other chakra are absent too, yet the malformed value is what gets
        // reported: values are judged before completeness.
        QTest::newRow("point not a number")
            << QStringList{QStringLiteral("foto.bmp"), QStringLiteral("--chakra6"), QStringLiteral("a,b")}
            << "--chakra6 erwartet X,Y";
        // The value begins with a dash and must still be taken as the value of --chakra1, not as
        // an unknown option.
        QTest::newRow("negative point") << QStringList{QStringLiteral("foto.bmp"), QStringLiteral("--chakra1"),
                                                       QStringLiteral("-3,5")}
                                        << "--chakra1 erwartet X,Y";
        // Uses the form with an equals sign and expects the whole message, including the repeated
        // value.
        QTest::newRow("crop with three numbers")
            << good + QStringList{QStringLiteral("--random"), QStringLiteral("--crop=0,0,40")}
            << "--crop erwartet X,Y,W,H mit vier ganzen Zahlen (X und Y ab 0, "
               "Breite und Höhe ab 1), nicht \"0,0,40\".";
        // A part needs at least one column; 0 is refused although it is a whole number.
        QTest::newRow("crop without width")
            << good + QStringList{QStringLiteral("--random"), QStringLiteral("--crop"), QStringLiteral("0,0,0,30")}
            << "--crop erwartet X,Y,W,H";
        QTest::newRow("crop at a negative place")
            << good + QStringList{QStringLiteral("--random"), QStringLiteral("--crop"), QStringLiteral("-1,0,40,30")}
            << "--crop erwartet X,Y,W,H";
        QTest::newRow("crop not a number")
            << good + QStringList{QStringLiteral("--random"), QStringLiteral("--crop"), QStringLiteral("a,0,40,30")}
            << "--crop erwartet X,Y,W,H";
        QTest::newRow("seed without random")
            << good
                   + QStringList{QStringLiteral("--intensities"), QStringLiteral("1,2,3,4,5,6,7"),
                                 QStringLiteral("--seed"), QStringLiteral("3")}
            << "--seed gilt nur zusammen mit --random.";
        QTest::newRow("unknown option") << good + QStringList{QStringLiteral("--random"), QStringLiteral("--farbe")}
                                        << "Unbekannte Angabe: --farbe";
        // --name stands last, so there is nothing after it to take as its value.
        QTest::newRow("value missing") << good + QStringList{QStringLiteral("--random"), QStringLiteral("--name")}
                                       << "Nach --name fehlt der Wert.";
        // An equals sign with nothing behind it counts as an empty value, not as an absent one,
        // and gets its own message.
        QTest::newRow("chart without a file name")
            << good + QStringList{QStringLiteral("--random"), QStringLiteral("--chart=")}
            << "--chart erwartet einen Dateinamen.";
        QTest::newRow("value given to --random")
            << good + QStringList{QStringLiteral("--random=ja")} << "--random hat keinen Wert.";
        // --chakra6 is already in the list with a separate value; the form with the equals sign
        // must be recognised as the same option.
        QTest::newRow("option given twice")
            << good + QStringList{QStringLiteral("--random"), QStringLiteral("--chakra6=1,1")}
            << "Die Angabe --chakra6 steht mehrfach da.";
        // Photographs may also stand after options, so b.bmp counts as a second one although it
        // comes after the output.
        QTest::newRow("two photographs into one file")
            << good + QStringList{QStringLiteral("b.bmp"), QStringLiteral("--random")}
            << "Mehrere Fotos brauchen einen Ausgabeordner mit / am Ende (-o ORDNER/), nicht \"out.bmp\".";
        // The extension decides the format, so an unknown one is refused as a wrong argument
        // before anything is rendered.
        QTest::newRow("unknown output extension")
            << QStringList{QStringLiteral("foto.bmp"),  QStringLiteral("-o"),      QStringLiteral("out.gif"),
                           QStringLiteral("--chakra6"), QStringLiteral("20,20"),   QStringLiteral("--chakra1"),
                           QStringLiteral("20,60"),     QStringLiteral("--random")}
            << "Die Ausgabedatei \"out.gif\" hat keine bekannte Bild-Endung: möglich sind .bmp, .png, .jpg und .jpeg.";
        QTest::newRow("output without extension")
            << QStringList{QStringLiteral("foto.bmp"),  QStringLiteral("-o"),      QStringLiteral("out"),
                           QStringLiteral("--chakra6"), QStringLiteral("20,20"),   QStringLiteral("--chakra1"),
                           QStringLiteral("20,60"),     QStringLiteral("--random")}
            << "Die Ausgabedatei \"out\" hat keine bekannte Bild-Endung";
        QTest::newRow("unknown chart extension")
            << good + QStringList{QStringLiteral("--random"), QStringLiteral("--chart"), QStringLiteral("chart.tif")}
            << "Die Auswertung \"chart.tif\" hat keine bekannte Bild-Endung";
        // Several results would all go into the one chart file.
        QTest::newRow("chart for several photographs")
            << QStringList{QStringLiteral("foto.bmp"),    QStringLiteral("foto2.bmp"), QStringLiteral("-o"),
                           QStringLiteral("ergebnisse/"), QStringLiteral("--chakra6"), QStringLiteral("20,20"),
                           QStringLiteral("--chakra1"),   QStringLiteral("20,60"),     QStringLiteral("--random"),
                           QStringLiteral("--chart"),     QStringLiteral("chart.bmp")}
            << "--chart gilt nur für ein einzelnes Foto.";
        QTest::newRow("page without a file name")
            << good + QStringList{QStringLiteral("--random"), QStringLiteral("--page=")}
            << "--page erwartet einen Dateinamen.";
        QTest::newRow("page not a PDF")
            << good + QStringList{QStringLiteral("--random"), QStringLiteral("--page"), QStringLiteral("seite.png")}
            << "Die Seite \"seite.png\" braucht die Endung .pdf.";
        // Two photographs give two pages, so one PDF name cannot hold them.
        QTest::newRow("page as a file beside an output folder")
            << QStringList{QStringLiteral("foto.bmp"),    QStringLiteral("foto2.bmp"), QStringLiteral("-o"),
                           QStringLiteral("ergebnisse/"), QStringLiteral("--chakra6"), QStringLiteral("20,20"),
                           QStringLiteral("--chakra1"),   QStringLiteral("20,60"),     QStringLiteral("--random"),
                           QStringLiteral("--page"),      QStringLiteral("seite.pdf")}
            << "--page gibt bei einem Ausgabeordner denselben Ordner mit / am Ende an (--page ergebnisse/), nicht "
               "\"seite.pdf\".";
        // A folder is the right kind of value here, but it has to be the one given with -o.
        QTest::newRow("page into another folder")
            << QStringList{QStringLiteral("foto.bmp"),  QStringLiteral("-o"),       QStringLiteral("ergebnisse/"),
                           QStringLiteral("--chakra6"), QStringLiteral("20,20"),    QStringLiteral("--chakra1"),
                           QStringLiteral("20,60"),     QStringLiteral("--random"), QStringLiteral("--page"),
                           QStringLiteral("seiten/")}
            << "--page gibt bei einem Ausgabeordner denselben Ordner mit / am Ende an";
        // The value png is valid; what is wrong is that the output is a file, whose extension has
        // already chosen the format.
        QTest::newRow("format with an output file")
            << good + QStringList{QStringLiteral("--random"), QStringLiteral("--format"), QStringLiteral("png")}
            << "--format gilt nur mit einem Ausgabeordner (-o ORDNER/)";
        // The output is a file here as well, which alone would give the message of the row before.
        // That this message appears instead shows that the value is checked first.
        QTest::newRow("unknown format")
            << good + QStringList{QStringLiteral("--random"), QStringLiteral("--format"), QStringLiteral("gif")}
            << "--format erwartet bmp, png oder jpg, nicht \"gif\".";
        QTest::newRow("quality for a BMP")
            << good + QStringList{QStringLiteral("--random"), QStringLiteral("--quality"), QStringLiteral("80")}
            << "--quality gilt nur für JPEG-Bilder (.jpg, .jpeg).";
        // Again the value is checked before the combination: the output is a BMP, and 0 is still
        // what gets reported.
        QTest::newRow("quality 0")
            << good + QStringList{QStringLiteral("--random"), QStringLiteral("--quality"), QStringLiteral("0")}
            << "--quality erwartet eine ganze Zahl von 1 bis 100, nicht \"0\".";
        QTest::newRow("empty data root")
            << good + QStringList{QStringLiteral("--random"), QStringLiteral("--data-root=")}
            << "--data-root erwartet einen Ordner.";
        // The record stores names in Windows-1252, which has no Ω. The name is refused instead of
        // being stored with a substitute character.
        QTest::newRow("name outside Windows-1252")
            << good + QStringList{QStringLiteral("--random"), QStringLiteral("--name"), QStringLiteral("Ωmega")}
            << "--name: der Text enthält Zeichen, die nicht in Windows-1252";
        // The list already contains both chakras, which contradict the points that --auto would
        // find.
        QTest::newRow("auto with a chakra")
            << good + QStringList{QStringLiteral("--random"), QStringLiteral("--auto")}
            << "--auto schlägt Ausschnitt und Chakren selbst vor: ohne --chakra6, --chakra1 und --crop.";
        QTest::newRow("suggest with an output") << QStringList{QStringLiteral("--suggest"), QStringLiteral("foto.bmp"),
                                                               QStringLiteral("-o"), QStringLiteral("out.bmp")}
                                                << "--suggest steht allein mit den Fotos, ohne -o.";
        QTest::newRow("handout without a page")
            << good + QStringList{QStringLiteral("--random"), QStringLiteral("--handout")}
            << "--handout gilt nur zusammen mit --page.";
        // The companion file consists of a set number of lines, and a line break in the name would
        // push the later ones out of place.
        QTest::newRow("name over two lines")
            << good + QStringList{QStringLiteral("--random"), QStringLiteral("--name"), QStringLiteral("Anna\nBerta")}
            << "--name: der Text darf keinen Zeilenumbruch enthalten.";
    }
    void wrongArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        QTemporaryDir root;
        // Only foto.bmp exists. Rows naming further photographs still have to end with status 2,
        // since the arguments are judged before the files.
        savePictureBmp(photograph(40, 100), root.filePath(QStringLiteral("foto.bmp")));
        const RenderRun run = runRender(root.path(), arguments);
        QCOMPARE(run.exitCode, 2);
        // One line: what is wrong, and where the rest is; not the whole usage.
        QVERIFY2(run.errorOutput.startsWith(QStringLiteral("velisto-render: ") + problem), qPrintable(run.errorOutput));
        // Together with the check of the beginning this frames the whole message; the text in the
        // table may stop short of its end.
        QVERIFY2(run.errorOutput.endsWith(QStringLiteral(". Alles Weitere: velisto-render --help\n")),
                 qPrintable(run.errorOutput));
        QCOMPARE(run.errorOutput.count(QLatin1Char('\n')), 1);
        QVERIFY(!QFile::exists(root.filePath(QStringLiteral("out.bmp"))));
        QVERIFY(!QFile::exists(root.filePath(QStringLiteral("out.dat"))));
    }

    // The extension of -o chooses the format; JPEG takes the quality
    // asked for (90 unless given): it decodes to what Qt's writer gives at
    // that quality. The companion file lies beside.
    void outputFormats_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("companion");
        // Quality 0 is a filler for formats that have none; it is used only when the format is
        // jpeg.
        QTest::newRow("bmp") << "aura.bmp" << QStringList() << QByteArray("bmp") << 0 << "aura.dat";
        QTest::newRow("png") << "aura.png" << QStringList() << QByteArray("png") << 0 << "aura.dat";
        // The extension is recognised in capitals. The companion keeps the spelling of the name
        // but gets a small dat.
        QTest::newRow("PNG in capitals") << "AURA.PNG" << QStringList() << QByteArray("png") << 0 << "AURA.dat";
        QTest::newRow("jpg") << "aura.jpg" << QStringList() << QByteArray("jpeg") << 90 << "aura.dat";
        // The companion's name takes the last three characters of the picture's name away and puts
        // dat there, so aura.jpeg becomes aura.jdat. Loading has to follow the same rule.
        QTest::newRow("jpeg at quality 35")
            << "aura.jpeg" << QStringList{QStringLiteral("--quality"), QStringLiteral("35")} << QByteArray("jpeg") << 35
            << "aura.jdat";
    }
    void outputFormats()
    {
        QFETCH(QString, output);
        QFETCH(QStringList, extra);
        QFETCH(QByteArray, format);
        QFETCH(int, quality);
        QFETCH(QString, companion);
        QTemporaryDir root;
        const QImage photo = photograph(40, 100);
        savePictureBmp(photo, root.filePath(QStringLiteral("foto.bmp")));
        const RenderRun run = runRender(
            root.path(), givenColours({QStringLiteral("foto.bmp"), QStringLiteral("-o"), output}) + extra);
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        QCOMPARE(run.errorOutput, QString());

        const QString written = root.filePath(output);
        QImageReader reader(written);
        // Without this the reader would go by the extension, and a BMP written under the name
        // aura.png would not be noticed.
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), format);
        const QImage expected = givenColoursPicture(photo);
        // The JPEG is compared after decoding, against the reference compressed by Qt at the same
        // quality, since the loss rules out a comparison with the reference itself.
        if (format == "jpeg")
            COMPARE_PICTURES(QImage(written), QImage::fromData(qtJpeg(expected, quality)));
        else
            COMPARE_PICTURES(QImage(written).convertToFormat(QImage::Format_RGB888), expected);
        // Bytes 28 and 29 of a BMP hold the bits per pixel, lowest byte first, so 24 stands in
        // byte 28.
        if (format == "bmp")
            QCOMPARE(int(uchar(fileBytes(written).at(28))), 24); // bits per pixel
        SharedState loaded;
        // Loads through the picture's path, which shows that the companion is found for each of
        // the extensions.
        QVERIFY(EvalLaden(written, loaded));
        QVERIFY(QFile::exists(root.filePath(companion)));
        QCOMPARE(loaded.RecordDate, QByteArray("01.02.2026"));
    }

    // --colours takes #RRGGBB as well as the settings file's decimal
    // 0x00BBGGRR, mixed as the user likes: the same colours paint the same.
    void coloursAsHexOrDecimal_data()
    {
        QTest::addColumn<QString>("colours");
        // In decimal red sits in the lowest byte: 42495 is 0x00A5FF and equals #FFA500, 8519755 is
        // 0x82004B and equals #4B0082. For 32768 and 15631086 the order makes no difference.
        QTest::newRow("decimal") << "255,42495,65535,32768,16711680,8519755,15631086";
        QTest::newRow("#RRGGBB") << "#FF0000,#FFA500,#FFFF00,#008000,#0000FF,#4B0082,#EE82EE";
        // The blanks belong to the one argument and have to be skipped around each colour.
        QTest::newRow("lower case, blanks") << "#ff0000, #ffa500, #ffff00, #008000, #0000ff, #4b0082, #ee82ee";
        QTest::newRow("mixed") << "#FF0000,42495,#FFFF00,32768,#0000FF,8519755,#EE82EE";
    }
    void coloursAsHexOrDecimal()
    {
        QFETCH(QString, colours);
        QTemporaryDir root;
        const QImage photo = photograph(40, 100);
        savePictureBmp(photo, root.filePath(QStringLiteral("foto.bmp")));
        QStringList arguments = givenColours(
            {QStringLiteral("foto.bmp"), QStringLiteral("-o"), QStringLiteral("a.bmp")});
        // Replaces the value that follows --colours, so the remaining arguments and the expected
        // picture stay those of givenColours.
        arguments[arguments.indexOf(QStringLiteral("--colours")) + 1] = colours;
        const RenderRun run = runRender(root.path(), arguments);
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
        COMPARE_PICTURES(loadPicture(root.filePath(QStringLiteral("a.bmp"))), givenColoursPicture(photo));
        // The companion keeps the aura colours as always.
        SharedState loaded;
        QVERIFY(EvalLaden(root.filePath(QStringLiteral("a.bmp")), loaded));
        SharedState expected = placed(SharedState(), 20, 20, 60, 100);
        const std::int32_t decimal[8] = {0, 255, 42495, 65535, 32768, 16711680, 8519755, 15631086};
        for (int k = 1; k <= kChakraCount; ++k) {
            expected.ChakraColor[k] = decimal[k];
            expected.ChakraIntensity[k] = std::uint8_t(100 - 10 * k);
        }
        SelectColors(expected);
        // Shows that the way a colour was written leaves no trace in the stored data.
        QCOMPARE(loaded.AuraColor, expected.AuraColor);
    }

    void helpNamesBothColourForms()
    {
        QTemporaryDir root;
        const RenderRun run = runRender(root.path(), {QStringLiteral("--help")});
        QCOMPARE(run.exitCode, 0);
        const qsizetype colours = run.output.indexOf(QStringLiteral("  --colours C1,...,C7"));
        QVERIFY2(colours > 0, qPrintable(run.output));
        // Cuts out the description of this one option, up to the next line that begins an option.
        // The search starts four characters further on, behind the option's own beginning, or it
        // would find itself.
        const QString described = run.output.mid(colours,
                                                 run.output.indexOf(QStringLiteral("  --"), colours + 4) - colours);
        QVERIFY2(described.contains(QStringLiteral("je als #RRGGBB")), qPrintable(described));
        QVERIFY2(described.contains(QStringLiteral("0x00BBGGRR: 255 ist Rot")), qPrintable(described));
    }

    // Outside a data root the chakra colours would be missing: without
    // --colours or --random the renderer stops and says what to give.
    // --data-root names the data root from any folder.
    void settingsFromTheDataRoot()
    {
        QTemporaryDir root;
        QTemporaryDir elsewhere;
        const SharedState settings = writeSettings(root.path());
        const QImage photo = photograph(60, 100);
        const QString photoPath = elsewhere.filePath(QStringLiteral("foto.bmp"));
        savePictureBmp(photo, photoPath);

        // The photograph lies in the working folder, but the folder data does not, so the settings
        // are looked for there in vain.
        const RenderRun missing = runRender(elsewhere.path(), juergensArguments(photoPath, QStringLiteral("anna.bmp")));
        // Status 1 and not 2: the arguments are in order, it is the folder that does not fit.
        QCOMPARE(missing.exitCode, 1);
        QCOMPARE(missing.errorOutput,
                 QStringLiteral(
                     "velisto-render: Die Einstellungsdatei %1/data/bild8.bmp fehlt; sie gibt die Farben der "
                     "Chakren. Geben Sie den Datenordner mit --data-root ORDNER an, die Farben mit --colours "
                     "C1,...,C7 oder --random.\n")
                     .arg(QDir(elsewhere.path()).absolutePath()));
        QVERIFY(!QFile::exists(elsewhere.filePath(QStringLiteral("anna.bmp"))));

        // Same folder and same arguments, with the data root added. The result still goes to the
        // working folder and not into the data root.
        const RenderRun given = runRender(elsewhere.path(),
                                          juergensArguments(photoPath, QStringLiteral("anna.bmp"))
                                              + QStringList{QStringLiteral("--data-root"), root.path()});
        QVERIFY2(given.exitCode == 0, qPrintable(given.errorOutput));
        SharedState expected = juergensState(settings);
        COMPARE_PICTURES(loadPicture(elsewhere.filePath(QStringLiteral("anna.bmp"))),
                         renderAuraReference(photo, expected));
        SharedState loaded;
        QVERIFY(EvalLaden(elsewhere.filePath(QStringLiteral("anna.bmp")), loaded));
        compareDataSet(loaded, expected);
    }

    // Several photographs into a folder, one after another with the same
    // options, each result named after its photograph. A failure names the
    // photograph and the rest go on; the exit status tells.
    void severalPhotographsIntoAFolder()
    {
        QTemporaryDir root;
        const QImage first = photograph(40, 100);
        // Mirrored and of another width, so that it cannot be confused with the first photograph
        // when the results are compared.
        const QImage second = photograph(50, 100).mirrored(true, false);
        savePictureBmp(first, root.filePath(QStringLiteral("eins.bmp")));
        QVERIFY(second.save(root.filePath(QStringLiteral("zwei.jpg")), "JPG", 95));
        // A file with the right extension but no picture in it; the message must come from the
        // contents.
        QFile broken(root.filePath(QStringLiteral("kaputt.bmp")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("kein Bild");
        broken.close();
        savePictureBmp(photograph(40, 50), root.filePath(QStringLiteral("klein.bmp"))); // chakra 1 beyond its edge
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("noch")));
        // Another folder but the same base name, so its result would also be called eins.png.
        savePictureBmp(first, root.filePath(QStringLiteral("noch/eins.bmp")));
        // A good photograph follows a failing one, which shows that the run continues.
        // noch/eins.bmp stands after eins.bmp, so the first keeps its result and the second is
        // refused.
        const QStringList photos{QStringLiteral("eins.bmp"), QStringLiteral("kaputt.bmp"), QStringLiteral("zwei.jpg"),
                                 QStringLiteral("klein.bmp"), QStringLiteral("noch/eins.bmp")};
        const QStringList arguments = givenColours(photos
                                                   + QStringList{QStringLiteral("-o"), QStringLiteral("neu/aura/"),
                                                                 QStringLiteral("--format"), QStringLiteral("png")});

        // The output folder is made, with its parents.
        const RenderRun run = runRender(root.path(), arguments);
        QCOMPARE(run.exitCode, 1);
        // One line for each failure, in the order of the photographs, and the count at the end.
        // The path is shown as given on the command line.
        QCOMPARE(run.errorOutput,
                 QStringLiteral(
                     "velisto-render: Die Datei kaputt.bmp ist kein BMP- oder JPEG-Bild.\n"
                     "velisto-render: klein.bmp: --chakra1 20,60 liegt außerhalb des Fotos (40 x 50 "
                     "Bildpunkte).\n"
                     "velisto-render: noch/eins.bmp: ein anderes Foto hat neu/aura/eins.png schon geschrieben; "
                     "dieses Foto bleibt ungemalt.\n"
                     "velisto-render: 3 von 5 Fotos sind misslungen.\n"));
        // Both good photographs have a complete pair, and the failing ones have left nothing, not
        // even a companion.
        QCOMPARE(QDir(root.filePath(QStringLiteral("neu/aura"))).entryList(QDir::Files),
                 (QStringList{QStringLiteral("eins.dat"), QStringLiteral("eins.png"), QStringLiteral("zwei.dat"),
                              QStringLiteral("zwei.png")}));
        COMPARE_PICTURES(
            QImage(root.filePath(QStringLiteral("neu/aura/eins.png"))).convertToFormat(QImage::Format_RGB888),
            givenColoursPicture(first));
        // Computed from the decoded JPEG, since that is what the program reads.
        COMPARE_PICTURES(
            QImage(root.filePath(QStringLiteral("neu/aura/zwei.png"))).convertToFormat(QImage::Format_RGB888),
            givenColoursPicture(loadPicture(root.filePath(QStringLiteral("zwei.jpg")))));

        // One failure is told in the singular.
        const RenderRun one = runRender(root.path(),
                                        givenColours({QStringLiteral("eins.bmp"), QStringLiteral("kaputt.bmp"),
                                                      QStringLiteral("-o"), QStringLiteral("eins/")}));
        QCOMPARE(one.exitCode, 1);
        QCOMPARE(one.errorOutput, QStringLiteral("velisto-render: Die Datei kaputt.bmp ist kein BMP- oder JPEG-Bild.\n"
                                                 "velisto-render: 1 von 2 Fotos ist misslungen.\n"));

        // All good: status 0 and not a word; an existing folder needs no slash.
        const RenderRun good = runRender(root.path(),
                                         givenColours({QStringLiteral("eins.bmp"), QStringLiteral("zwei.jpg"),
                                                       QStringLiteral("-o"), QStringLiteral("neu/aura")}));
        QCOMPARE(good.exitCode, 0);
        QCOMPARE(good.errorOutput, QString());
        // Without --format the results in a folder are written as BMP, beside the PNG files of the
        // earlier run.
        COMPARE_PICTURES(loadPicture(root.filePath(QStringLiteral("neu/aura/zwei.bmp"))),
                         givenColoursPicture(loadPicture(root.filePath(QStringLiteral("zwei.jpg")))));
    }

    // A folder that cannot be made stops the run before any photograph is
    // rendered, and the message says what is in the way.
    void outputFolderThatCannotBeMade_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("cause");
        // The obstacle is the parent, so the cause names belegt and not the folder asked for.
        QTest::newRow("a file where a folder above should be") << "belegt/aura/"
                                                               << "belegt ist eine Datei, kein Ordner.";
        QTest::newRow("a file where the folder should be") << "belegt/"
                                                           << "belegt ist eine Datei, kein Ordner.";
        // Here nothing stands in the way by name; creating the folder fails for lack of
        // permission.
        QTest::newRow("inside a read-only folder") << "fest/aura/"
                                                   << "Dateizugriff verweigert: fest/aura.";
    }
    void outputFolderThatCannotBeMade()
    {
        QFETCH(QString, output);
        QFETCH(QString, cause);
        QTemporaryDir root;
        savePictureBmp(photograph(40, 100), root.filePath(QStringLiteral("eins.bmp")));
        QFile inTheWay(root.filePath(QStringLiteral("belegt")));
        QVERIFY(inTheWay.open(QIODevice::WriteOnly));
        inTheWay.close();
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("fest")));
        ReadOnlyFolder readOnly(root.filePath(QStringLiteral("fest")));
        // Permissions do not hold back every user, root for example, and then the case cannot be
        // produced.
        if (!readOnly.active())
            QSKIP("the folder cannot be made read-only here");
        // Taken after all preparations, so that any difference later is the program's doing.
        const QStringList before = treeOf(root.path());
        const RenderRun run = runRender(root.path(),
                                        givenColours({QStringLiteral("eins.bmp"), QStringLiteral("-o"), output}));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(
            run.errorOutput,
            QStringLiteral("velisto-render: Der Ausgabeordner %1 kann nicht angelegt werden. %2\n").arg(output, cause));
        // Sizes and times of change are part of the snapshot, so even an existing file rewritten
        // with the same contents would show.
        QCOMPARE(treeOf(root.path()), before);
    }

    // No file the run writes may be one of its photographs, however it is
    // named: the run is refused before anything is written.
    void outputThatIsAPhotographIsRefused_data()
    {
        QTest::addColumn<QStringList>("arguments"); // the chakras and colours follow
        QTest::addColumn<QString>("problem");
        // Both texts are filled in with one call of arg(), which replaces them at the same time. A
        // %1 inside an inserted text therefore survives; the row with the absolute path depends on
        // it.
        const QString overwrites = QStringLiteral("%1 würde das Foto %2 überschreiben; es wurde nichts geschrieben.");
        QTest::newRow("the same name") << QStringList{"foto.bmp", "-o", "foto.bmp"}
                                       << overwrites.arg("Die Ausgabedatei foto.bmp", "foto.bmp");
        // The folder unter exists, so this path leads back to the photograph. Comparing the texts
        // of the names would not reveal it.
        QTest::newRow("another spelling") << QStringList{"foto.bmp", "-o", "./unter/../foto.bmp"}
                                          << overwrites.arg("Die Ausgabedatei ./unter/../foto.bmp", "foto.bmp");
        // The temporary folder is not known yet when the table is built; %1 stands for it and is
        // replaced in the test.
        QTest::newRow("absolute and relative") << QStringList{"foto.bmp", "-o", "%1/foto.bmp"}
                                               << overwrites.arg("Die Ausgabedatei %1/foto.bmp", "foto.bmp");
        QTest::newRow("a symbolic link to the photograph")
            << QStringList{"foto.bmp", "-o", "verweis.bmp"}
            << overwrites.arg("Die Ausgabedatei verweis.bmp", "foto.bmp");
        QTest::newRow("the photograph given through a symbolic link")
            << QStringList{"verweis.bmp", "-o", "foto.bmp"}
            << overwrites.arg("Die Ausgabedatei foto.bmp", "verweis.bmp");
        // A hard link is a second name of equal standing, with no link to follow. Only the
        // identity of the file itself shows that both are one.
        QTest::newRow("a hard link to the photograph")
            << QStringList{"foto.bmp", "-o", "hart.bmp"} << overwrites.arg("Die Ausgabedatei hart.bmp", "foto.bmp");
        QTest::newRow("the photograph's own folder")
            << QStringList{"unter/foto.bmp", "-o", "unter/"}
            << overwrites.arg("Die Ausgabedatei unter/foto.bmp", "unter/foto.bmp");
        // The first photograph's result would be ./foto.bmp, which is the second photograph.
        // Checking each photograph against its own output would not find this.
        QTest::newRow("another photograph of the run") << QStringList{"unter/foto.bmp", "foto.bmp", "-o", "./"}
                                                       << overwrites.arg("Die Ausgabedatei ./foto.bmp", "foto.bmp");
        // The output bild.bmp is a new name, but its companion would be bild.dat, the photograph
        // itself.
        QTest::newRow("the companion") << QStringList{"bild.dat", "-o", "bild.bmp"}
                                       << overwrites.arg("Die Datendatei bild.dat", "bild.dat");
        // Picture and companion have free names; it is the chart that would hit the photograph.
        QTest::newRow("the chart") << QStringList{"foto.bmp", "-o", "aura.bmp", "--chart", "foto.bmp"}
                                   << overwrites.arg("Die Auswertung foto.bmp", "foto.bmp");
    }
    void outputThatIsAPhotographIsRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        QTemporaryDir root;
        const QString photo = root.filePath(QStringLiteral("foto.bmp"));
        savePictureBmp(photograph(40, 100), photo);
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("unter")));
        QVERIFY(QFile::copy(photo, root.filePath(QStringLiteral("unter/foto.bmp"))));
        QVERIFY(QFile::copy(photo, root.filePath(QStringLiteral("bild.dat"))));
        // The relative target is resolved from the folder of the link, so the link points to the
        // photograph beside it.
        QVERIFY(QFile::link(QStringLiteral("foto.bmp"), root.filePath(QStringLiteral("verweis.bmp"))));
        // Qt offers no hard links, hence the system call with names in the file system's encoding.
        QCOMPARE(::link(QFile::encodeName(photo).constData(), QFile::encodeName(root.filePath("hart.bmp")).constData()),
                 0);
        // Puts the real folder in place of %1; arguments without it stay as they are.
        for (QString &argument : arguments)
            argument.replace(QStringLiteral("%1"), root.path());
        const QStringList before = treeOf(root.path());
        const RenderRun run = runRender(root.path(), givenColours(arguments));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errorOutput, QStringLiteral("velisto-render: %1\n").arg(problem.replace("%1", root.path())));
        // Neither photographs nor links have changed, and no file has been added.
        QCOMPARE(treeOf(root.path()), before);
    }

    // Only the tool's own messages reach the terminal: Qt's note about a
    // missing XDG_RUNTIME_DIR (the chart starts a GUI application) stays out.
    void noQtMessagesOnTheTerminal()
    {
        QTemporaryDir root;
        savePictureBmp(photograph(40, 100), root.filePath(QStringLiteral("eins.bmp")));
        // Copies the test's own environment and takes out the one variable, so nothing else about
        // the run differs.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        // The chart has to be asked for, because it is the part that brings in the GUI application
        // and with it Qt's note.
        const RenderRun run = runRender(root.path(),
                                        givenColours({QStringLiteral("eins.bmp"), QStringLiteral("-o"),
                                                      QStringLiteral("a.bmp"), QStringLiteral("--chart"),
                                                      QStringLiteral("c.png")}),
                                        environment);
        QCOMPARE(run.errorOutput, QString());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(QFile::exists(root.filePath(QStringLiteral("c.png"))));
    }

    void helpAndVersion_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("output");
        QTest::newRow("--help") << "--help" << renderUsageStart();
        QTest::newRow("-h") << "-h" << renderUsageStart();
        // The kernel's name is determined in the test process; the program runs on the same
        // machine and has to arrive at the same one.
        QTest::newRow("--version") << "--version"
                                   << QStringLiteral("velisto-render 1.0\nRechenkern: %1\n").arg(renderKernelName());
    }
    void helpAndVersion()
    {
        QFETCH(QString, option);
        QFETCH(QString, output);
        QTemporaryDir root;
        const RenderRun run = runRender(root.path(), {option});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.errorOutput, QString());
        // Only the beginning is compared, so the help text may grow without touching this test.
        QVERIFY2(run.output.startsWith(output), qPrintable(run.output));
    }

    void missingPhotograph()
    {
        QTemporaryDir root;
        const QString missing = root.filePath(QStringLiteral("fehlt.bmp"));
        // The arguments are complete and valid, so the status is 1 for a failed run and not 2.
        const RenderRun run = runRender(root.path(), {missing, QStringLiteral("-o"), QStringLiteral("out.bmp"),
                                                      QStringLiteral("--chakra6"), QStringLiteral("20,20"),
                                                      QStringLiteral("--chakra1"), QStringLiteral("20,60"),
                                                      QStringLiteral("--random")});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errorOutput, QStringLiteral("velisto-render: Datei %1 kann nicht geöffnet werden\n").arg(missing));
        QVERIFY(!QFile::exists(root.filePath(QStringLiteral("out.bmp"))));
    }

    // Every output location is checked before anything is written: a chart
    // into a missing folder leaves no picture or companion behind.
    void chartIntoMissingFolder()
    {
        QTemporaryDir root;
        writeSettings(root.path());
        const QString photoPath = root.filePath(QStringLiteral("foto.bmp"));
        savePictureBmp(photograph(60, 100), photoPath);
        // The picture could be written; only the folder of the chart does not exist.
        const RenderRun run = runRender(root.path(), juergensArguments(photoPath, QStringLiteral("anna.bmp"))
                                                         + QStringList{QStringLiteral("--chart"),
                                                                       QStringLiteral("fehlt/auswertung.bmp")});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errorOutput,
                 QStringLiteral("velisto-render: Der Ordner fehlt für fehlt/auswertung.bmp existiert nicht.\n"));
        // Had the picture been saved before the chart's folder was looked at, it would lie here
        // now.
        QVERIFY(!QFile::exists(root.filePath(QStringLiteral("anna.bmp"))));
        QVERIFY(!QFile::exists(root.filePath(QStringLiteral("anna.dat"))));
    }

    // The aura picture, its companion and the chart are replaced together:
    // a chart that cannot be put in place leaves the old picture and
    // companion as they were.
    void chartThatCannotBeWrittenKeepsTheOldDataSet()
    {
        QTemporaryDir root;
        writeSettings(root.path());
        const QString photoPath = root.filePath(QStringLiteral("foto.bmp"));
        savePictureBmp(photograph(60, 100), photoPath);
        // Writes a small file into the root. A failing QVERIFY inside leaves only the lambda, not
        // the test.
        auto write = [&root](const char *name, const QByteArray &content) {
            QFile file(root.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        };
        write("anna.bmp", "altes Bild");
        write("anna.dat", "alte Daten");
        // A folder with the name of the chart cannot be replaced by a file, and that blocks
        // exactly one of the three outputs.
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("auswertung.bmp")));
        const RenderRun run = runRender(root.path(),
                                        juergensArguments(photoPath, QStringLiteral("anna.bmp"))
                                            + QStringList{QStringLiteral("--chart"), QStringLiteral("auswertung.bmp")});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errorOutput, QStringLiteral("velisto-render: auswertung.bmp ist ein Ordner, keine Datei. Es wurde "
                                                 "nichts geändert.\n"));
        // Hidden entries are listed too, so temporary files of the abandoned save would be found.
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{QStringLiteral("anna.bmp"), QStringLiteral("anna.dat"), QStringLiteral("auswertung.bmp"),
                              QStringLiteral("data"), QStringLiteral("foto.bmp")}));
        // The old contents are no real picture and no real record, so unchanged bytes prove that
        // neither was touched.
        QCOMPARE(loadPictureBytes(root.filePath(QStringLiteral("anna.bmp"))), QByteArray("altes Bild"));
        QCOMPARE(loadPictureBytes(root.filePath(QStringLiteral("anna.dat"))), QByteArray("alte Daten"));
    }

    // A device as the photograph is refused at once instead of read forever.
    void deviceAsPhotograph()
    {
        QTemporaryDir root;
        // Reading /dev/zero never comes to an end, so the kind of file has to be checked before
        // the first read.
        const RenderRun run = runRender(root.path(), {QStringLiteral("/dev/zero"), QStringLiteral("-o"),
                                                      QStringLiteral("out.bmp"), QStringLiteral("--chakra6"),
                                                      QStringLiteral("20,20"), QStringLiteral("--chakra1"),
                                                      QStringLiteral("20,60"), QStringLiteral("--random")});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errorOutput, QStringLiteral("velisto-render: /dev/zero ist keine gewöhnliche Datei (sondern ein "
                                                 "Gerät, eine Pipe oder ein Socket) und wird nicht gelesen.\n"));
        QVERIFY(!QFile::exists(root.filePath(QStringLiteral("out.bmp"))));
    }

    // A photograph lower than any chakra placement needs gets one message
    // that says so, not a rejected click.
    void photographTooLowForThePositioning()
    {
        QTemporaryDir root;
        const QString photoPath = root.filePath(QStringLiteral("streifen.bmp"));
        // One row less than the 16 needed. The points given lie inside the picture, so the height
        // is what remains to be refused.
        savePictureBmp(photograph(30, 15), photoPath);
        const RenderRun run = runRender(root.path(), {photoPath, QStringLiteral("-o"), QStringLiteral("out.bmp"),
                                                      QStringLiteral("--chakra6"), QStringLiteral("5,3"),
                                                      QStringLiteral("--chakra1"), QStringLiteral("5,10"),
                                                      QStringLiteral("--random")});
        QCOMPARE(run.exitCode, 1);
        // The message is about the picture as a whole and names its size; moving the chakras would
        // not help.
        QCOMPARE(run.errorOutput, QStringLiteral("velisto-render: Das Bild %1 ist mit 30 x 15 Pixeln zu niedrig: auf "
                                                 "weniger als 16 Zeilen lassen sich die Chakren nicht festlegen. Bitte "
                                                 "laden Sie ein größeres Foto.\n")
                                      .arg(photoPath));
    }
};

// The expected charts are drawn in the test process itself, which therefore needs the application
// object for graphics that QTEST_MAIN sets up.
QTEST_MAIN(TestRenderCli)
#include "tst_render_cli.moc"
