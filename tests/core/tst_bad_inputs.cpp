// Bad files from the user's disk: each gives a clear German message (or
// loads as far as it is good), nothing crashes, and the file stays as it was.
#include "bmp_header.h"
#include "dataset_file.h"
#include "error.h"
#include "picture_io.h"
#include "settings_file.h"
#include "test_data.h"
#include "test_paths.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

using namespace velisto;

namespace {

// A file that cannot be opened reads as empty bytes, so a comparison against non-empty content
// also fails when the file has vanished.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    // The checks return from this helper alone. A failure is recorded, but the calling test
    // carries on to its next line.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// The message of the Error the call throws; empty when it throws none.
template <typename Call>
QString errorOf(Call call)
{
    // Only velisto's Error is caught; another exception passes through and fails the test. An
    // empty result stands for success, which is why the tables leave the message empty for inputs
    // that load.
    try {
        call();
    } catch (const Error &error) {
        return error.message();
    }
    return QString();
}

QString integerMessage(const QString &value) { return QStringLiteral("'%1' ist kein gültiger Integerwert").arg(value); }

// A settings file: a photo line, then the given lines, CR LF each.
QByteArray lines(const QList<QByteArray> &values)
{
    QByteArray content;
    for (const QByteArray &value : values)
        content += value + "\r\n";
    return content;
}

QByteArray goodSettingsWithSetNumber(const QByteArray &setNumber)
{
    QList<QByteArray> values{"C:\\Fotos\\anna.jpg", "1", "2", "3", "4", "5", "6", "7", "neun", setNumber};
    for (int line = 11; line <= 66; ++line)
        values << "Frage " + QByteArray::number(line);
    return lines(values);
}

QByteArray encoded(const QImage &picture, const char *format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(picture);
    return data;
}

// Neighbouring pixels differ in red along a row and in green down a column, so swapped rows,
// columns or channels show up in a comparison. Pixel (1, 1) is 37,53,90, and at x = 7 red wraps
// from 259 to 3.
QImage colouredPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, 90));
    return picture;
}

// A missing fixture yields empty bytes, for which the photograph table expects another message, so
// its row fails instead of passing unnoticed.
QByteArray fixture(const char *name) { return readAll(QStringLiteral(VELISTO_FIXTURE_DIR "/") + QLatin1String(name)); }

} // namespace

// Each test writes its input into a fresh temporary folder, calls the load or save through errorOf
// and compares the message. The load tests then read the file back to show that it kept its bytes.
// Tables and test bodies share the convention that an empty message means the call went through.
class TestBadInputs : public QObject {
    Q_OBJECT
private slots:
    // The settings file: the load stops at the first bad number line with
    // the integer message, and the file is only read.
    void settingsFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message"); // empty: loads
        QTest::addColumn<int>("setNumber");
        QTest::newRow("empty") << QByteArray() << integerMessage(QString()) << 1;
        // The length is given because the data starts with a zero byte, which would otherwise end
        // the string at once. There is no second line, so the number expected there reads as empty
        // and the message quotes nothing.
        QTest::newRow("binary garbage") << QByteArray("\x00\x01\xFF\xFE\x89PNG\x1A", 9) << integerMessage(QString()) << 1;
        QTest::newRow("binary garbage across lines")
            << QByteArray("\x7F\x00\r\n\x01\x02\x03\r\n", 8) << integerMessage(QString::fromLatin1("\x01\x02\x03")) << 1;
        // The long first line is accepted as a photo path; the complaint concerns the number
        // missing after it.
        QTest::newRow("10 MB photo line") << lines({QByteArray(10 << 20, 'x')}) << integerMessage(QString()) << 1;
        // The message quotes the first 50 digits and an ellipsis instead of all ten million.
        QTest::newRow("10 MB number line")
            << lines({"foto.jpg", QByteArray(10 << 20, '7')})
            << integerMessage(QString(50, QLatin1Char('7')) + QStringLiteral("…")) << 1;
        QTest::newRow("number line 12a") << lines({"foto.jpg", "1", "12a"}) << integerMessage(QStringLiteral("12a")) << 1;
        // A set number that is out of range is no error: the file loads and set 1 is used, while a
        // 3 on the same line is taken over.
        QTest::newRow("line 10 is 999") << goodSettingsWithSetNumber("999") << QString() << 1;
        QTest::newRow("line 10 is 3") << goodSettingsWithSetNumber("3") << QString() << 3;
    }
    void settingsFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(int, setNumber);
        QTemporaryDir root;
        // The settings file lies in the data folder, and opening a file for writing does not
        // create folders.
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("data")));
        SharedState state;
        state.AppDir = root.path();
        writeFile(settingsFilePath(root.path()), content);
        // The QVERIFY belongs to the lambda. When Laden throws, it is never reached and the
        // message is compared; when Laden returns false, the failure is recorded and the lambda
        // merely ends.
        QCOMPARE(errorOf([&state] { QVERIFY(Laden(state)); }), message);
        QCOMPARE(int(state.QuestionSetNo), setNumber);
        QCOMPARE(readAll(settingsFilePath(root.path())), content);
    }

    // The companion file of an aura picture.
    void dataSetFile_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no companion file
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("name"); // the person's name afterwards
        QList<QByteArray> full{"Anna", "15.12.2026", "14:05 Uhr"};
        for (int line = 4; line <= 55; ++line)
            full << QByteArray::number(line);
        for (int k = 1; k <= 7; ++k)
            full << "Text " + QByteArray::number(k);
        QTest::newRow("complete") << lines(full) << true << QString() << QByteArray("Anna");
        QTest::newRow("cut after line 20") << lines(full.mid(0, 20)) << true << integerMessage(QString()) << QByteArray("Anna");
        QList<QByteArray> word = full;
        word[3] = "rot";
        QTest::newRow("text where a number belongs") << lines(word) << true << integerMessage(QStringLiteral("rot"))
                                                     << QByteArray("Anna");
        // A missing companion file is not an error: EvalLaden returns false and the earlier name
        // stays.
        QTest::newRow("missing") << QByteArray() << false << QString() << QByteArray("vorher");
    }
    void dataSetFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QFETCH(QString, message);
        QFETCH(QByteArray, name);
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("Anna.bmp"));
        if (exists)
            writeFile(companionName(picture), content);
        SharedState state;
        // A value that none of the files contains, to tell a name that was read from one left
        // alone.
        state.PersonName = "vorher";
        QCOMPARE(errorOf([&] { QCOMPARE(EvalLaden(picture, state), exists); }), message);
        QCOMPARE(state.PersonName, name);
        if (exists)
            QCOMPARE(readAll(companionName(picture)), content);
    }

    // Photographs: what loads is 24-bit RGB of the file's size; what cannot
    // be read names the file.
    void photograph_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QSize>("size");      // of the loaded picture
        QTest::addColumn<QString>("message"); // %1: the path; empty: loads
        QTest::addColumn<QString>("fromTestData"); // the shared test file the content is, if any
        const QByteArray jpeg = encoded(colouredPicture(40, 30), "jpeg");
        QTest::newRow("empty") << "leer.jpg" << QByteArray() << QSize() << "Datei %1 kann nicht geöffnet werden" << QString();
        QTest::newRow("truncated JPEG") << "halb.jpg" << jpeg.left(jpeg.size() / 2) << QSize()
                                        << "Das JPEG-Bild %1 ist unvollständig und kann nicht gelesen werden." << QString();
        // Found by fuzzing: a header of about 65000 x 65000 pixels whose data a
        // marker cuts short; libjpeg would pad all the rest with grey.
        QTest::newRow("huge JPEG cut short by a marker")
            << "riesig.jpg" << fixture("jpeg_huge_data_cut_by_marker.jpg") << QSize()
            << "Das JPEG-Bild %1 ist unvollständig und kann nicht gelesen werden." << QString();
        // The content decides the format, not the suffix.
        QTest::newRow("PNG named .jpg") << "png.jpg" << encoded(colouredPicture(7, 5), "png") << QSize(7, 5) << QString() << QString();
        QTest::newRow("BMP header claiming 60000 x 60000")
            << "riesig.bmp" << bmpHeaderOnly(60000, 60000) << QSize()
            << "Die BMP-Datei %1 ist unvollständig: ihr Kopf verspricht 60000 x 60000 Pixel, die Datei ist aber zu kurz dafür." << QString();
        // A negative height in a BMP header means that the rows are stored top down. As an
        // unsigned value -60000 wraps to 4294907296, and the message must still speak of 60000.
        QTest::newRow("BMP header claiming 60000 x 60000 top down")
            << "riesig.bmp" << bmpHeaderOnly(60000, quint32(-60000)) << QSize()
            << "Die BMP-Datei %1 ist unvollständig: ihr Kopf verspricht 60000 x 60000 Pixel, die Datei ist aber zu kurz dafür." << QString();
        // 65535 is the longest side allowed, so the size passes and the missing pixel data is what
        // gets reported.
        QTest::newRow("BMP header claiming 65535 x 65535")
            << "riesig.bmp" << bmpHeaderOnly(65535, 65535) << QSize()
            << "Die BMP-Datei %1 ist unvollständig: ihr Kopf verspricht 65535 x 65535 Pixel, die Datei ist aber zu kurz dafür." << QString();
        // Read as a signed number, 0xFC010002 is -67043326. That side is over the limit, and this
        // message takes precedence although the file is too short as well.
        QTest::newRow("BMP header claiming 3 x 67043326 top down")
            << "hoch.bmp" << bmpHeaderOnly(3, 0xFC010002u) << QSize()
            << "Das Bild %1 ist mit 3 x 67043326 Pixeln zu groß; jede Seite darf höchstens 65535 Pixel haben." << QString();
        QTest::newRow("1 x 1 BMP") << "punkt.bmp" << encoded(colouredPicture(1, 1), "bmp") << QSize(1, 1) << QString() << QString();
        QTest::newRow("1 x 1 JPEG") << "punkt.jpg" << encoded(colouredPicture(1, 1), "jpeg") << QSize(1, 1) << QString() << QString();
        // Without the shared test data the content here is empty. The path in the last column lets
        // the test skip the row instead of comparing the wrong message.
        QTest::newRow("12-bit JPEG") << "zwoelf.jpg" << readAll(testData("jpeg/monkey12.jpg")) << QSize()
                                     << "Das JPEG-Bild %1 hat mehr als 8 Bit je Farbwert und kann nicht gelesen werden."
                                     << testData("jpeg/monkey12.jpg");
        QTest::newRow("grey JPEG") << "grau.jpg"
                                   << encoded(colouredPicture(9, 4).convertToFormat(QImage::Format_Grayscale8), "jpeg")
                                   << QSize(9, 4) << QString() << QString();
        QTest::newRow("palette BMP") << "palette.bmp"
                                     << encoded(colouredPicture(6, 3).convertToFormat(QImage::Format_Indexed8), "bmp")
                                     << QSize(6, 3) << QString() << QString();
        // Nine pixels at one bit each need a second byte in every row, of which a single bit is
        // used.
        QTest::newRow("two-colour BMP") << "mono.bmp"
                                        << encoded(colouredPicture(9, 2).convertToFormat(QImage::Format_Mono), "bmp")
                                        << QSize(9, 2) << QString() << QString();
        QTest::newRow("umlauts and blanks in the name") << "Jürgen Groß.jpg" << jpeg << QSize(40, 30) << QString() << QString();
        QTest::newRow("leading dash in the name") << "-Anna.bmp" << encoded(colouredPicture(4, 2), "bmp") << QSize(4, 2)
                                                  << QString() << QString();
    }
    void photograph()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QSize, size);
        QFETCH(QString, message);
        QFETCH(QString, fromTestData);
        // Has to come before the load, since an absent test file would otherwise be tested as an
        // empty photograph.
        if (!fromTestData.isEmpty())
            SKIP_WITHOUT_TEST_DATA(fromTestData);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        writeFile(path, content);
        QImage loaded;
        // The path is filled in here because the temporary folder is not known when the table is
        // built. An empty message is kept away from arg, which warns when there is no place
        // marker.
        QCOMPARE(errorOf([&] { loaded = loadPicture(path); }), message.isEmpty() ? QString() : message.arg(path));
        // A null image reports 0 x 0, while the QSize() in the table is the invalid size -1 x -1,
        // so the two have to be brought together first.
        QCOMPARE(loaded.isNull() ? QSize() : loaded.size(), size);
        // Grey, palette and two-colour files must have been converted by now, so callers can rely
        // on three bytes per pixel.
        if (!loaded.isNull())
            QCOMPARE(loaded.format(), QImage::Format_RGB888);
        QCOMPARE(readAll(path), content);
    }

    // Saving where the folder is missing: a German message, nothing written.
    void saveIntoMissingFolder_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("settings") << 0;
        QTest::newRow("data set") << 1;
        QTest::newRow("picture") << 2;
    }
    void saveIntoMissingFolder()
    {
        QFETCH(int, kind);
        QTemporaryDir root;
        SharedState state;
        state.AppDir = root.path(); // no data folder in it
        // The AuraEval folder does not exist either, so the data set and the picture fail for the
        // same reason as the settings.
        const QString picture = root.filePath(QStringLiteral("AuraEval/Anna.bmp"));
        const QString message = errorOf([&] {
            if (kind == 0)
                Speichern(state);
            else if (kind == 1)
                EvalSpeichern(picture, state);
            else
                savePictureBmp(colouredPicture(3, 3), picture);
        });
        QCOMPARE(message, QStringLiteral("Datei nicht gefunden"));
        // Lists folders as well as files: a save must neither create the missing folder nor leave
        // a temporary file behind.
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // Names with umlauts, blanks and a leading dash are written and read
    // back under exactly that name.
    void unusualFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("umlauts") << QStringLiteral("Jürgen Ößlär.bmp");
        QTest::newRow("blanks") << QStringLiteral("  Anna  Maria .bmp");
        QTest::newRow("leading dash") << QStringLiteral("-rf.bmp");
    }
    void unusualFileNames()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const QImage picture = colouredPicture(5, 4);
        SharedState state;
        // The byte FC is the ü in Latin-1. Names are held as bytes, and this one has to come back
        // unchanged.
        state.PersonName = "J\xFCrgen";
        savePictureBmp(picture, path);
        EvalSpeichern(path, state);
        // Dropping three characters keeps the dot, so the companion differs from the picture in
        // its suffix alone. Sorted by name, bmp comes before dat. An exact list also shows that no
        // further file was left over.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
                 (QStringList{name.chopped(3) + QStringLiteral("bmp"), name.chopped(3) + QStringLiteral("dat")}));
        // BMP stores the pixels without loss, so the whole picture can be compared, not just its
        // size.
        QCOMPARE(loadPicture(path), picture);
        // A fresh state, so the name compared below can only have come from the file.
        SharedState reread;
        QVERIFY(EvalLaden(path, reread));
        QCOMPARE(reread.PersonName, state.PersonName);
    }
};

QTEST_GUILESS_MAIN(TestBadInputs)
#include "tst_bad_inputs.moc"
