// Bad files from the user's disk: each gives a clear German message (or
// loads as far as it is good), nothing crashes, and the file stays as it was.
#include "base/error.h"
#include "data_sets/data_set_file.h"
#include "files/file_errors.h"
#include "files/save_recovery.h"
#include "files/settings_file.h"
#include "files/text_file.h"
#include "pictures/picture_io.h"
#include "support/bmp_header.h"
#include "support/error_of.h"
#include "support/file_tree.h"
#include "support/picture_compare.h"
#include "support/test_data.h"
#include "test_paths.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace velisto;

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

QString integerMessage(const QString &value) { return QStringLiteral("'%1' ist kein gültiger Integerwert").arg(value); }

// The cause for a settings file cut short, before or inside the line named.
QString cutBeforeLine()
{
    return QStringLiteral("die Datei endet vor dieser Zeile; eine vollständige Einstellungsdatei hat 66 Zeilen");
}
QString cutInsideLine()
{
    return QStringLiteral("die Datei endet mitten in dieser Zeile; eine vollständige Einstellungsdatei hat 66 Zeilen");
}

// The settings file's load message: the file, the line, the cause and what
// becomes of the content.
QString settingsMessage(const QString &appDir, int line, const QString &cause)
{
    return QStringLiteral("Die Einstellungsdatei %1 ist in Zeile %2 beschädigt: %3.\nBevor die Einstellungen "
                          "gespeichert werden, bleibt der jetzige Inhalt der Datei in einer Kopie daneben erhalten.")
        .arg(settingsFilePath(appDir))
        .arg(line)
        .arg(cause);
}

// Every entry of the folder, hidden ones too.
QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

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

QImage colouredPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, 90));
    return picture;
}

// The JPEG data with the sides in its frame header replaced.
QByteArray withJpegSize(QByteArray jpeg, quint16 width, quint16 height)
{
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    if (frame < 0)
        return QByteArray();
    jpeg[frame + 5] = char(height >> 8);
    jpeg[frame + 6] = char(height & 0xFF);
    jpeg[frame + 7] = char(width >> 8);
    jpeg[frame + 8] = char(width & 0xFF);
    return jpeg;
}

// The message for a JPEG whose claimed size the file cannot hold or the
// memory cannot take; %1 stays for the path.
QString jpegClaimMessage(const QByteArray &jpeg, qsizetype fileBytes)
{
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    const int height = uchar(jpeg[frame + 5]) << 8 | uchar(jpeg[frame + 6]);
    const int width = uchar(jpeg[frame + 7]) << 8 | uchar(jpeg[frame + 8]);
    return QStringLiteral("Das JPEG-Bild %1 gibt %2 x %3 Pixel an; so viele Bildpunkte kann die Datei mit %4 Bytes "
                          "nicht enthalten, oder sie brauchen mehr als die 4096 MB Arbeitsspeicher, die ein Bild "
                          "belegen darf.")
        .arg(QStringLiteral("%1"), QString::number(width), QString::number(height), QString::number(fileBytes));
}

QByteArray fixture(const char *name)
{
    return fileBytes(QStringLiteral(VELISTO_FIXTURE_DIR "/") + QLatin1String(name));
}

} // namespace

class TestBadInputs : public QObject {
    Q_OBJECT
private slots:
    // The settings file: the load stops at the first bad number line, or
    // where a file cut short ends, with a message naming the file, the line
    // and the cause, and the file is only read.
    void settingsFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("line"); // 0: loads
        QTest::addColumn<QString>("cause");
        QTest::addColumn<int>("setNumber");
        QTest::newRow("empty") << QByteArray() << 1 << cutBeforeLine() << 1;
        QTest::newRow("binary garbage") << QByteArray("\x00\x01\xFF\xFE\x89PNG\x1A", 9) << 1 << cutInsideLine() << 1;
        QTest::newRow("binary garbage across lines") << QByteArray("\x7F\x00\r\n\x01\x02\x03\r\n", 8) << 2
                                                     << integerMessage(QString::fromLatin1("\x01\x02\x03")) << 1;
        QTest::newRow("10 MB photo line") << lines({QByteArray(10 << 20, 'x')}) << 2 << cutBeforeLine() << 1;
        QTest::newRow("10 MB number line") << lines({"foto.jpg", QByteArray(10 << 20, '7')}) << 2
                                           << integerMessage(QString(50, QLatin1Char('7')) + QStringLiteral("…")) << 1;
        QTest::newRow("number line 12a") << lines({"foto.jpg", "1", "12a"}) << 3
                                         << integerMessage(QStringLiteral("12a")) << 1;
        QByteArray colour12x = goodSettingsWithSetNumber("3");
        colour12x.replace("\r\n4\r\n", "\r\n12x\r\n");
        QTest::newRow("12x on line 5") << colour12x << 5 << integerMessage(QStringLiteral("12x")) << 1;
        QTest::newRow("abc on line 10") << goodSettingsWithSetNumber("abc") << 10
                                        << integerMessage(QStringLiteral("abc")) << 1;
        QByteArray longDigits = goodSettingsWithSetNumber("3");
        longDigits.replace("\r\n4\r\n", "\r\n" + QByteArray(20 << 20, '4') + "\r\n");
        QTest::newRow("20 MB digit line on line 5")
            << longDigits << 5 << integerMessage(QString(50, QLatin1Char('4')) + QStringLiteral("…")) << 1;
        QTest::newRow("line 10 is 999") << goodSettingsWithSetNumber("999") << 0 << QString() << 1;
        QTest::newRow("line 10 is 3") << goodSettingsWithSetNumber("3") << 0 << QString() << 3;
        // Cut short: the values before the cut are loaded, a line cut in
        // two is not (its start could be a wrong number or half a text).
        const QByteArray good = goodSettingsWithSetNumber("3");
        QTest::newRow("cut inside line 40") << good.left(good.indexOf("Frage 40") + 4) << 40 << cutInsideLine() << 3;
        QTest::newRow("cut after line 39") << good.left(good.indexOf("Frage 40")) << 40 << cutBeforeLine() << 3;
        QTest::newRow("cut inside number line 5 after its digit")
            << good.left(good.indexOf("\r\n4\r\n") + 3) << 5 << cutInsideLine() << 1;
        QTest::newRow("cut after line 9") << good.left(good.indexOf("neun\r\n") + 6) << 10 << cutBeforeLine() << 1;
        QTest::newRow("cut between CR and LF of line 66") << good.chopped(1) << 0 << QString() << 3;
        QTest::newRow("line 66 without its line end") << good.chopped(2) << 0 << QString() << 3;
    }
    void settingsFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, line);
        QFETCH(QString, cause);
        QFETCH(int, setNumber);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("data")));
        SharedState state;
        state.AppDir = root.path();
        writeFile(settingsFilePath(root.path()), content);
        QCOMPARE(errorOf([&state] { QVERIFY(Laden(state)); }),
                 line == 0 ? QString() : settingsMessage(root.path(), line, cause));
        QCOMPARE(state.SettingsFile.loadFailed, line != 0);
        QCOMPARE(int(state.QuestionSetNo), setNumber);
        QCOMPARE(fileBytes(settingsFilePath(root.path())), content);
    }

    // After a failed load, the first save keeps the damaged file's bytes in
    // a copy of its own before it writes the values read so far; a second
    // save makes no further copy, and a later damage gets a copy of its own.
    void damagedSettingsKeptOnFirstSave_data()
    {
        QTest::addColumn<QByteArray>("damaged");
        QTest::addColumn<int>("line");          // the damaged line
        QTest::addColumn<QByteArray>("before"); // what the state held for that line before
        QByteArray badNumber = goodSettingsWithSetNumber("3");
        badNumber.replace("\r\n4\r\n", "\r\n12x\r\n");
        QTest::newRow("12x on line 5") << badNumber << 5 << QByteArray("0");
        const QByteArray good = goodSettingsWithSetNumber("3");
        QTest::newRow("cut inside line 40") << good.left(good.indexOf("Frage 40") + 4) << 40 << QByteArray();
    }
    void damagedSettingsKeptOnFirstSave()
    {
        QFETCH(QByteArray, damaged);
        QFETCH(int, line);
        QFETCH(QByteArray, before);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("data")));
        const QString path = settingsFilePath(root.path());
        writeFile(path, damaged);
        SharedState state;
        state.AppDir = root.path();
        QVERIFY(!errorOf([&state] { Laden(state); }).isEmpty());

        const QString firstCopy = path + QStringLiteral(".beschaedigt-1");
        QCOMPARE(Speichern(state), firstCopy);
        QCOMPARE(state.SettingsFile.keptCopy, firstCopy);
        QCOMPARE(fileBytes(firstCopy), damaged);
        // Saved: the line before the damage as read, the damaged line as the
        // state held it, and the complete file's 66 lines.
        const QList<QByteArray> saved = readTextLines(path);
        QCOMPARE(saved.size(), 66);
        QCOMPARE(saved[line - 2], readTextLines(firstCopy)[line - 2]);
        QCOMPARE(saved[line - 1], before);
        QCOMPARE(Speichern(state), QString()); // "Ende" saves twice
        QCOMPARE(folderEntries(root.filePath(QStringLiteral("data"))),
                 (QStringList{QStringLiteral("bild8.bmp"), QStringLiteral("bild8.bmp.beschaedigt-1")}));
        SharedState reread;
        reread.AppDir = root.path();
        QVERIFY(Laden(reread));
        QCOMPARE(reread.ChakraColor[3], 3);

        // Damaged again: the message says where the earlier content is, and
        // the new copy leaves the first one alone.
        writeFile(path, "foto.jpg\r\nabc\r\n");
        const QString message = errorOf([&state] { Laden(state); });
        QVERIFY2(message.contains(QStringLiteral("Ein früherer Inhalt ist in %1 aufbewahrt.").arg(firstCopy)),
                 qPrintable(message));
        QCOMPARE(Speichern(state), path + QStringLiteral(".beschaedigt-2"));
        QCOMPARE(fileBytes(path + QStringLiteral(".beschaedigt-2")), QByteArray("foto.jpg\r\nabc\r\n"));
        QCOMPARE(fileBytes(firstCopy), damaged);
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
        QTest::newRow("cut after line 20")
            << lines(full.mid(0, 20)) << true << integerMessage(QString()) << QByteArray("Anna");
        QList<QByteArray> word = full;
        word[3] = "rot";
        QTest::newRow("text where a number belongs")
            << lines(word) << true << integerMessage(QStringLiteral("rot")) << QByteArray("Anna");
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
        state.PersonName = "vorher";
        QCOMPARE(errorOf([&] { QCOMPARE(EvalLaden(picture, state), exists); }), message);
        QCOMPARE(state.PersonName, name);
        if (exists)
            QCOMPARE(fileBytes(companionName(picture)), content);
    }

    // Photographs: what loads is 24-bit RGB of the file's size; what cannot
    // be read names the file.
    void photograph_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QSize>("size");           // of the loaded picture
        QTest::addColumn<QString>("message");      // %1: the path; empty: loads
        QTest::addColumn<QString>("fromTestData"); // the shared test file the content is, if any
        const QByteArray jpeg = encoded(colouredPicture(40, 30), "jpeg");
        QTest::newRow("empty") << "leer.jpg" << QByteArray() << QSize() << "Die Datei %1 ist kein BMP- oder JPEG-Bild."
                               << QString();
        QTest::newRow("truncated JPEG") << "halb.jpg" << jpeg.left(jpeg.size() / 2) << QSize()
                                        << "Das JPEG-Bild %1 ist unvollständig und kann nicht gelesen werden."
                                        << QString();
        // Found by fuzzing: a header of about 65000 x 65000 pixels whose data a
        // marker cuts short; libjpeg would pad all the rest with grey.
        const QByteArray hugeCutShort = fixture("jpeg_huge_data_cut_by_marker.jpg");
        QTest::newRow("huge JPEG cut short by a marker")
            << "riesig.jpg" << hugeCutShort << QSize() << jpegClaimMessage(hugeCutShort, hugeCutShort.size())
            << QString();
        // A header claiming 63749 x 65279 pixels in a few hundred bytes is
        // refused before libjpeg reserves memory for the picture.
        const QByteArray lying = withJpegSize(jpeg, 63749, 65279);
        QTest::newRow("JPEG header claiming 63749 x 65279")
            << "luegt.jpg" << lying << QSize() << jpegClaimMessage(lying, lying.size()) << QString();
        QTest::newRow("JPEG header claiming 60000 x 60000 in 40 MB")
            << "gross.jpg" << withJpegSize(jpeg, 60000, 60000) + QByteArray(40 << 20, '\0') << QSize()
            << jpegClaimMessage(withJpegSize(jpeg, 60000, 60000), (40 << 20) + jpeg.size()) << QString();
        QTest::newRow("PNG named .jpg") << "png.jpg" << encoded(colouredPicture(7, 5), "png") << QSize(7, 5)
                                        << QString() << QString();
        QTest::newRow("BMP header claiming 60000 x 60000")
            << "riesig.bmp" << bmpHeaderOnly(60000, 60000) << QSize()
            << "Die BMP-Datei %1 ist unvollständig: ihr Kopf verspricht 60000 x 60000 Pixel, die Datei ist aber zu kurz dafür."
            << QString();
        QTest::newRow("BMP header claiming 60000 x 60000 top down")
            << "riesig.bmp" << bmpHeaderOnly(60000, quint32(-60000)) << QSize()
            << "Die BMP-Datei %1 ist unvollständig: ihr Kopf verspricht 60000 x 60000 Pixel, die Datei ist aber zu kurz dafür."
            << QString();
        QTest::newRow("BMP header claiming 65535 x 65535")
            << "riesig.bmp" << bmpHeaderOnly(65535, 65535) << QSize()
            << "Die BMP-Datei %1 ist unvollständig: ihr Kopf verspricht 65535 x 65535 Pixel, die Datei ist aber zu kurz dafür."
            << QString();
        QTest::newRow("BMP header claiming 3 x 67043326 top down")
            << "hoch.bmp" << bmpHeaderOnly(3, 0xFC010002u) << QSize()
            << "Das Bild %1 ist mit 3 x 67043326 Pixeln zu groß; jede Seite darf höchstens 65535 Pixel haben."
            << QString();
        QTest::newRow("1 x 1 BMP") << "punkt.bmp" << encoded(colouredPicture(1, 1), "bmp") << QSize(1, 1) << QString()
                                   << QString();
        QTest::newRow("1 x 1 JPEG") << "punkt.jpg" << encoded(colouredPicture(1, 1), "jpeg") << QSize(1, 1) << QString()
                                    << QString();
        QTest::newRow("12-bit JPEG") << "zwoelf.jpg" << fileBytes(testData("jpeg/monkey12.jpg")) << QSize()
                                     << "Das JPEG-Bild %1 hat mehr als 8 Bit je Farbwert und kann nicht gelesen werden."
                                     << testData("jpeg/monkey12.jpg");
        QTest::newRow("grey JPEG") << "grau.jpg"
                                   << encoded(colouredPicture(9, 4).convertToFormat(QImage::Format_Grayscale8), "jpeg")
                                   << QSize(9, 4) << QString() << QString();
        QTest::newRow("palette BMP") << "palette.bmp"
                                     << encoded(colouredPicture(6, 3).convertToFormat(QImage::Format_Indexed8), "bmp")
                                     << QSize(6, 3) << QString() << QString();
        QTest::newRow("two-colour BMP") << "mono.bmp"
                                        << encoded(colouredPicture(9, 2).convertToFormat(QImage::Format_Mono), "bmp")
                                        << QSize(9, 2) << QString() << QString();
        QTest::newRow("umlauts and blanks in the name")
            << "Jürgen Groß.jpg" << jpeg << QSize(40, 30) << QString() << QString();
        QTest::newRow("leading dash in the name")
            << "-Anna.bmp" << encoded(colouredPicture(4, 2), "bmp") << QSize(4, 2) << QString() << QString();
    }
    void photograph()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QSize, size);
        QFETCH(QString, message);
        QFETCH(QString, fromTestData);
        if (!fromTestData.isEmpty())
            REQUIRE_TEST_DATA(fromTestData);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        writeFile(path, content);
        QImage loaded;
        QCOMPARE(errorOf([&] { loaded = loadPicture(path); }), message.isEmpty() ? QString() : message.arg(path));
        QCOMPARE(loaded.isNull() ? QSize() : loaded.size(), size);
        if (!loaded.isNull())
            QCOMPARE(loaded.format(), QImage::Format_RGB888);
        QCOMPARE(fileBytes(path), content);
    }

    // Only regular files are read as photographs: a device would never end
    // and a FIFO would block; a file above the size bound is not read.
    void photographNotARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message"); // %1: the path
        const QString special = QStringLiteral("%1 ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder ein "
                                               "Socket) und wird nicht gelesen.");
        QTest::newRow("/dev/zero") << "zero" << special;
        QTest::newRow("FIFO") << "fifo" << special;
        QTest::newRow("folder") << "folder" << QStringLiteral("%1 ist ein Ordner, keine Datei.");
        QTest::newRow("3 GB file")
            << "large" << QStringLiteral("Die Datei %1 ist mit 3072 MB zu groß; gelesen werden höchstens 2048 MB.");
    }
    void photographNotARegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("foto.jpg"));
        if (kind == QLatin1String("zero"))
            path = QStringLiteral("/dev/zero");
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("foto.jpg")));
        else {
            QFile sparse(path); // takes no room on the disk
            QVERIFY(sparse.open(QIODevice::WriteOnly));
            QVERIFY(sparse.resize(qint64(3072) << 20));
        }
        QCOMPARE(errorOf([&] { loadPicture(path); }), message.arg(path));
    }

    // A save replaces a regular file or makes a new one: a folder, a FIFO,
    // a socket, a device, or a link to one of them at the name is refused
    // and stays as it is; a link at a name the program made up itself (the
    // companion) is never written through. Stand-ins in a temporary folder;
    // a device is made only where the test may make one.
    void saveOntoWhatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("saved"); // the picture named, its companion, or "settings"
        QTest::addColumn<QString>("message");
        const QString special = QStringLiteral("ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein "
                                               "Socket, und wird nicht überschrieben.");
        const QString link = QStringLiteral("ist eine Verknüpfung (ein symbolischer Link).");
        for (const QString saved : {QStringLiteral("Anna.bmp"), QStringLiteral("Anna.dat")}) {
            QTest::addRow("FIFO as %s", qPrintable(saved)) << "fifo" << saved << special;
            QTest::addRow("socket as %s", qPrintable(saved)) << "socket" << saved << special;
            QTest::addRow("device as %s", qPrintable(saved)) << "device" << saved << special;
            QTest::addRow("folder as %s", qPrintable(saved)) << "folder" << saved << QStringLiteral("ist ein Ordner");
            QTest::addRow("link leading nowhere as %s", qPrintable(saved)) << "dangling" << saved << link;
        }
        QTest::newRow("FIFO as the settings file") << "fifo"
                                                   << "settings" << special;
        QTest::newRow("link to a device as the settings file") << "link to device"
                                                               << "settings" << special;
        QTest::newRow("link to a FIFO as the picture") << "link to fifo"
                                                       << "Anna.bmp" << special;
        QTest::newRow("link to a device as the picture") << "link to device"
                                                         << "Anna.bmp" << special;
        QTest::newRow("link to a FIFO as the companion") << "link to fifo"
                                                         << "Anna.dat" << link;
        QTest::newRow("link to a file outside as the companion") << "link to file"
                                                                 << "Anna.dat" << link;
    }
    void saveOntoWhatIsNoRegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, saved);
        QFETCH(QString, message);
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("AuraEval"));
        const QString outside = root.filePath(QStringLiteral("draussen"));
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(outside));
        const bool settings = saved == QLatin1String("settings");
        const QString target = settings ? settingsFilePath(root.path()) : folder + QLatin1Char('/') + saved;
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        const bool linked = kind.startsWith(QLatin1String("link")) || kind == QLatin1String("dangling");
        const QString special = linked ? outside + QStringLiteral("/ziel") : target;
        const QByteArray specialName = QFile::encodeName(special);
        if (kind.endsWith(QLatin1String("fifo"))) {
            QCOMPARE(::mkfifo(specialName.constData(), 0600), 0);
        } else if (kind == QLatin1String("socket")) {
            const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            qstrncpy(address.sun_path, specialName.constData(), sizeof address.sun_path);
            QCOMPARE(::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
            ::close(socket);
        } else if (kind.endsWith(QLatin1String("device"))) {
            // The null device's numbers: were it written, nothing would happen.
            if (::mknod(specialName.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
                QSKIP("This test may not make a device node here.");
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(special));
        } else if (kind == QLatin1String("link to file")) {
            writeFile(special, "draußen");
        }
        if (linked)
            QVERIFY(QFile::link(special, target));
        struct stat before {};
        const bool existed = ::lstat(specialName.constData(), &before) == 0;

        SharedState state;
        state.AppDir = root.path();
        const QString error = errorOf([&] {
            if (settings)
                Speichern(state);
            else
                saveDataSet(colouredPicture(3, 3), folder + QStringLiteral("/Anna.bmp"), state);
        });
        // A followed link names the file it leads to.
        const bool followed = linked && saved != QLatin1String("Anna.dat") && kind != QLatin1String("dangling");
        QVERIFY2(error.contains(message) && error.contains(followed ? special : target), qPrintable(error));
        QCOMPARE(folderEntries(QFileInfo(target).path()), QStringList{QFileInfo(target).fileName()});
        struct stat after {};
        QCOMPARE(::lstat(specialName.constData(), &after) == 0, existed);
        if (existed) {
            QCOMPARE(after.st_mode, before.st_mode);
            QCOMPARE(after.st_ino, before.st_ino);
        }
        if (linked)
            QCOMPARE(QFileInfo(target).symLinkTarget(), special);
        if (kind == QLatin1String("link to file"))
            QCOMPARE(fileBytes(special), QByteArray("draußen"));
    }

    // The user's own link to a regular file, at the name chosen: the file it
    // points to is replaced, the link stays.
    void saveThroughTheUsersLink()
    {
        QTemporaryDir root;
        const QString picture = root.filePath(QStringLiteral("Bilder/Anna.bmp"));
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("Bilder"))));
        savePictureBmp(colouredPicture(5, 5), picture);
        const QString link = root.filePath(QStringLiteral("Anna.bmp"));
        QVERIFY(QFile::link(picture, link));
        savePictureBmp(colouredPicture(3, 3), link);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(loadPicture(picture).size(), QSize(3, 3));
    }

    // A lock file that is none is reported at once, naming it and what it
    // is: a save stops without waiting (a FIFO would block it forever), the
    // recovery leaves the folder alone and says why, the file stays.
    void lockFileThatIsNone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("what");
        QTest::newRow("FIFO") << "fifo"
                              << "eine Pipe (FIFO)";
        QTest::newRow("folder") << "folder"
                                << "ein Ordner";
        QTest::newRow("link to a FIFO") << "link"
                                        << "eine Verknüpfung (ein symbolischer Link)";
        QTest::newRow("garbage") << "garbage"
                                 << "eine Datei mit unlesbarem Inhalt";
    }
    void lockFileThatIsNone()
    {
        QFETCH(QString, kind);
        QFETCH(QString, what);
        QTemporaryDir root;
        const QString lock = root.filePath(QStringLiteral(".velisto-sperre"));
        const QByteArray lockName = QFile::encodeName(lock);
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(lockName.constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(root.path()).mkdir(QStringLiteral(".velisto-sperre")));
        } else if (kind == QLatin1String("link")) {
            QCOMPARE(::mkfifo(QFile::encodeName(root.filePath(QStringLiteral("fifo"))).constData(), 0600), 0);
            QVERIFY(QFile::link(root.filePath(QStringLiteral("fifo")), lock));
        } else {
            writeFile(lock, QByteArray("\x01\x02 kein Prozess\n", 15));
        }
        struct stat before {};
        QCOMPARE(::lstat(lockName.constData(), &before), 0);
        const QString message = QStringLiteral("Die Sperrdatei %1 ist %2, keine Sperrdatei des Programms. In den "
                                               "Ordner wird nicht gespeichert, bis sie entfernt ist.")
                                    .arg(lock, what);
        const SharedState state;
        QCOMPARE(errorOf([&] { saveDataSet(colouredPicture(3, 3), root.filePath(QStringLiteral("Anna.bmp")), state); }),
                 message);
        QCOMPARE(recoverInterruptedSaves(root.path()), QStringList{message});
        struct stat after {};
        QCOMPARE(::lstat(lockName.constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QVERIFY(!QFile::exists(root.filePath(QStringLiteral("Anna.bmp"))));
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
        const QString picture = root.filePath(QStringLiteral("AuraEval/Anna.bmp"));
        const QString message = errorOf([&] {
            if (kind == 0)
                Speichern(state);
            else if (kind == 1)
                EvalSpeichern(picture, state);
            else
                savePictureBmp(colouredPicture(3, 3), picture);
        });
        const QString folder = root.filePath(kind == 0 ? QStringLiteral("data") : QStringLiteral("AuraEval"));
        const QString file = kind == 0 ? settingsFilePath(root.path()) : kind == 1 ? companionName(picture) : picture;
        QCOMPARE(message, QStringLiteral("Der Ordner %1 für %2 existiert nicht.").arg(folder, file));
        QCOMPARE(folderEntries(root.path()), QStringList());
    }

    // A file name longer than the file system allows: said so, nothing written.
    void saveWithTooLongName_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("data set") << 0;
        QTest::newRow("picture") << 1;
    }
    void saveWithTooLongName()
    {
        QFETCH(int, kind);
        QTemporaryDir dir;
        const QString picture = dir.filePath(QString(300, QLatin1Char('a')) + QStringLiteral(".bmp"));
        const SharedState state;
        const QString message = errorOf([&] {
            if (kind == 0)
                saveDataSet(colouredPicture(3, 3), picture, state);
            else
                savePictureBmp(colouredPicture(3, 3), picture);
        });
        QCOMPARE(message.section(QLatin1Char(' '), 0, 1), QStringLiteral("Der Dateiname"));
        const QString end = kind == 0 ? QStringLiteral(" ist zu lang für das Dateisystem. Es wurde nichts geändert.")
                                      : QStringLiteral(" ist zu lang für das Dateisystem.");
        QVERIFY2(message.endsWith(end), qPrintable(message));
        QCOMPARE(folderEntries(dir.path()), QStringList());
    }

    // A name offered in a dialog that the file system cannot hold is cut
    // before its extension, at a whole character, to what it holds.
    void offeredNameIsCutToFit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("300 Ä, 600 bytes") << QString(300, QChar(0xC4)) + QStringLiteral(" Verlauf.csv") << ".csv";
        QTest::newRow("characters beyond the BMP")
            << QStringLiteral("\U0001F600").repeated(200) + QStringLiteral(".pdf") << ".pdf";
        QTest::newRow("short enough") << QStringLiteral("Jürgen Weiß Verlauf.csv") << ".csv";
    }
    void offeredNameIsCutToFit()
    {
        QFETCH(QString, name);
        QFETCH(QString, suffix);
        QTemporaryDir dir;
        const QString whole = dir.filePath(name);
        const QString offered = fittingFileName(whole);
        const QString offeredName = QFileInfo(offered).fileName();
        QCOMPARE(QFileInfo(offered).path(), dir.path());
        QVERIFY(QFile::encodeName(offeredName).size() <= 255);
        QVERIFY(offeredName.endsWith(suffix));
        QVERIFY(name.startsWith(offeredName.chopped(suffix.size())));
        QCOMPARE(offered == whole, QFile::encodeName(name).size() <= 255);
        QVERIFY(!offeredName.back().isHighSurrogate() && !offeredName.chopped(suffix.size()).back().isHighSurrogate());
        QVERIFY(QFile(offered).open(QIODevice::WriteOnly));
    }

    // A data set named "x.dat" (any case) would be its own companion: the
    // name is refused before anything is written.
    void dataSetNamedLikeItsCompanion_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("x.dat") << QStringLiteral("x.dat");
        QTest::newRow("X.DAT") << QStringLiteral("X.DAT");
        QTest::newRow("Anna.Dat") << QStringLiteral("Anna.Dat");
    }
    void dataSetNamedLikeItsCompanion()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QCOMPARE(errorOf([&] { saveDataSet(colouredPicture(3, 3), path, SharedState()); }),
                 QStringLiteral("Der Name %1 endet auf „dat“: die Datendatei hätte denselben Namen wie das Bild und "
                                "würde es überschreiben. Bitte wählen Sie einen anderen Namen, zum Beispiel mit "
                                "„.bmp“ am Ende.")
                     .arg(path));
        QCOMPARE(folderEntries(dir.path()), QStringList());
        // Another extension still gets a BMP with its companion.
        const QString png = dir.filePath(QStringLiteral("x.png"));
        saveDataSet(colouredPicture(3, 3), png, SharedState());
        QVERIFY(fileBytes(png).startsWith("BM"));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("x.dat"))));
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
        state.PersonName = "J\xFCrgen";
        savePictureBmp(picture, path);
        EvalSpeichern(path, state);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
                 (QStringList{name.chopped(3) + QStringLiteral("bmp"), name.chopped(3) + QStringLiteral("dat")}));
        COMPARE_PICTURES(loadPicture(path), picture);
        SharedState reread;
        QVERIFY(EvalLaden(path, reread));
        QCOMPARE(reread.PersonName, state.PersonName);
    }
};

QTEST_GUILESS_MAIN(TestBadInputs)
#include "tst_bad_inputs.moc"
