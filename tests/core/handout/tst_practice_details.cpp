// The practice's details in data/praxis.ini: what is saved reads back, a
// file written by hand is read as a practice writes it, and the logo is
// copied into data/ no larger than the page needs.
#include "base/data_root.h"
#include "base/error.h"
#include "handout/practice_details.h"

#include <QTest>

using namespace velisto;

// Runs the practice details through save and read, and the logo through copy and load, each time
// in a fresh temporary root whose data folder the test creates first. Details are compared as
// whole values, so a field lost on the way fails the comparison. Reading is expected to be
// forgiving, giving empty details or a null picture, while copying a bad logo throws. The
// declaration lets PracticeDetails be a column of test data.
Q_DECLARE_METATYPE(PracticeDetails)

namespace {

// Shared by the saved and the hand-written case, so a change here must be repeated in the text of
// the hand-written file.
PracticeDetails fullDetails()
{
    PracticeDetails details;
    details.name = QStringLiteral("Praxis Lichtblick");
    details.address = {QStringLiteral("Anna Beispiel, Heilpraktikerin"), QStringLiteral("Gartenstraße 12"),
                       QStringLiteral("12345 Musterstadt")};
    details.phone = QStringLiteral("030 123456");
    details.email = QStringLiteral("praxis@lichtblick.example");
    details.web = QStringLiteral("www.lichtblick.example");
    details.logo = QStringLiteral("Logo.png");
    return details;
}

// QVERIFY returns without a value when it fails, so a helper using it must be void. The file is
// closed when the function ends, so its content is complete before the test reads it.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class TestPracticeDetails : public QObject {
    Q_OBJECT
private slots:
    void savedDetailsReadBack_data()
    {
        QTest::addColumn<PracticeDetails>("details");
        QTest::newRow("all given, umlauts and a comma") << fullDetails();
        PracticeDetails quoted;
        // Semicolon, equals sign and backslash can have a meaning of their own in an INI file, and
        // the quotation marks lie outside Latin-1.
        quoted.name = QStringLiteral("„Sonnenhof“; Praxis = Ruhe \\ Licht");
        QTest::newRow("quotes, semicolon, equals sign, backslash") << quoted;
        PracticeDetails nameOnly;
        nameOnly.name = QStringLiteral("Nur ein Name");
        QTest::newRow("name only") << nameOnly;
    }
    void savedDetailsReadBack()
    {
        QFETCH(PracticeDetails, details);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("data")));
        savePracticeDetails(root.path(), details);
        QCOMPARE(readPracticeDetails(root.path()), details);
        // A name alone is enough for the details not to count as empty.
        QVERIFY(!readPracticeDetails(root.path()).isEmpty());
    }

    void handWrittenFileIsRead()
    {
        QTemporaryDir root;
        // The two bytes \xc3\x9f are ß in UTF-8, and the literal is split after them because the
        // following e is a hex digit. The file is expected to equal fullDetails: the blank after
        // the name is dropped, the comma does not divide the address line, and the logo keeps only
        // its file name, so it is looked for in data/.
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("data")));
        // UTF-8, a comma without quotes, blanks around values, a logo given with a path.
        writeFile(practiceDetailsPath(root.path()), "[Praxis]\n"
                                                    "Name = Praxis Lichtblick \n"
                                                    "Adresse1=Anna Beispiel, Heilpraktikerin\n"
                                                    "Adresse2=Gartenstra\xc3\x9f"
                                                    "e 12\n"
                                                    "Adresse3=12345 Musterstadt\n"
                                                    "Telefon=030 123456\n"
                                                    "EMail=praxis@lichtblick.example\n"
                                                    "Web=www.lichtblick.example\n"
                                                    "Logo=../../etc/Logo.png\n");
        QCOMPARE(readPracticeDetails(root.path()), fullDetails());
    }

    void noFileMeansNoDetails_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("asFolder");
        QTest::newRow("no file") << QByteArray() << false;
        QTest::newRow("other group only") << QByteArray("[Andere]\nName=X\n") << false;
        // Something exists at the path but cannot be read as a file; this too must give empty
        // details and not an error.
        QTest::newRow("a folder of that name") << QByteArray() << true;
    }
    void noFileMeansNoDetails()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, asFolder);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("data")));
        if (asFolder)
            QVERIFY(QDir().mkdir(practiceDetailsPath(root.path())));
        else if (!content.isEmpty())
            writeFile(practiceDetailsPath(root.path()), content);
        QVERIFY(readPracticeDetails(root.path()).isEmpty());
    }

    void logoIsCopiedNoLargerThanNeeded_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QSize>("kept");
        // The longer side is brought down to 1200 and the other follows: 2400 x 1000 is halved,
        // 900 x 1800 becomes 600 x 1200. A smaller logo is not enlarged.
        QTest::newRow("wide PNG scaled") << QSize(2400, 1000) << QStringLiteral("png") << QSize(1200, 500);
        QTest::newRow("tall JPEG scaled") << QSize(900, 1800) << QStringLiteral("jpg") << QSize(600, 1200);
        QTest::newRow("small BMP kept") << QSize(300, 200) << QStringLiteral("bmp") << QSize(300, 200);
        QTest::newRow("exactly the largest") << QSize(1200, 1200) << QStringLiteral("png") << QSize(1200, 1200);
    }
    void logoIsCopiedNoLargerThanNeeded()
    {
        QFETCH(QSize, picture);
        QFETCH(QString, suffix);
        QFETCH(QSize, kept);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("data")));
        QImage logo(picture, QImage::Format_RGB32);
        logo.fill(qRgb(200, 30, 30));
        // The source lies outside data/ and has a blank in its name. QImage::save picks the format
        // from the suffix.
        const QString source = root.filePath(QStringLiteral("mein logo.") + suffix);
        QVERIFY(logo.save(source));
        PracticeDetails details;
        details.logo = copyLogo(root.path(), source);
        // The copy gets a fixed name, whatever the source was called, and that name is what the
        // details store.
        QCOMPARE(details.logo, logoFileName());
        const QImage copied = practiceLogo(root.path(), details);
        QCOMPARE(copied.size(), kept);
        // One pixel in the middle is compared with some tolerance, because JPEG does not keep
        // colours exactly.
        QVERIFY(qAbs(qRed(copied.pixel(kept.width() / 2, kept.height() / 2)) - 200) < 8);
    }

    void unreadableLogoIsNone()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("data")));
        // The file exists and has a picture's suffix, but its content is plain text, so loading
        // has to fail on the content.
        writeFile(dataFilePath(root.path(), QStringLiteral("Logo.png")), "kein Bild");
        PracticeDetails details;
        details.logo = QStringLiteral("Logo.png");
        QVERIFY(practiceLogo(root.path(), details).isNull());
        details.logo = QStringLiteral("fehlt.png");
        QVERIFY(practiceLogo(root.path(), details).isNull());
        // Loading gives a null picture for the same file, but copying must throw, so that a bad
        // choice of logo is reported when it is made.
        QVERIFY_THROWS_EXCEPTION(Error, copyLogo(root.path(), dataFilePath(root.path(), QStringLiteral("Logo.png"))));
    }
};

QTEST_MAIN(TestPracticeDetails)
#include "tst_practice_details.moc"
