// Chakra colours on the white page: a colour that stands out stays as it
// is, a light one (yellow) is darkened in its hue until it stands out 3 : 1.
#include "charts/readable_colour.h"

#include <QTest>

using namespace velisto;

class TestReadableColour : public QObject {
    Q_OBJECT
private slots:
    void contrastOfKnownPairs()
    {
        QCOMPARE(qRound(contrastRatio(Qt::black, Qt::white) * 10), 210);
        QCOMPARE(contrastRatio(Qt::yellow, Qt::yellow), 1.0);
        QCOMPARE(contrastRatio(Qt::white, Qt::blue), contrastRatio(Qt::blue, Qt::white));
    }

    void readableOnThePage_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("kept");
        QTest::newRow("red on white") << QColor(255, 0, 0) << QColor(Qt::white) << true;
        QTest::newRow("blue on white") << QColor(0, 0, 255) << QColor(Qt::white) << true;
        QTest::newRow("yellow on white") << QColor(255, 255, 0) << QColor(Qt::white) << false;
        QTest::newRow("light green on white") << QColor(0, 255, 0) << QColor(Qt::white) << false;
        QTest::newRow("orange on white") << QColor(255, 128, 0) << QColor(Qt::white) << false;
        QTest::newRow("dark blue on black") << QColor(0, 0, 128) << QColor(Qt::black) << false;
        QTest::newRow("yellow on black") << QColor(255, 255, 0) << QColor(Qt::black) << true;
    }
    void readableOnThePage()
    {
        QFETCH(QColor, colour);
        QFETCH(QColor, background);
        QFETCH(bool, kept);
        const QColor shown = readableOn(colour, background);
        QVERIFY(contrastRatio(shown, background) >= kReadableLineContrast);
        QCOMPARE(shown == colour, kept);
        if (!kept) {
            // The same hue, only as much darker or lighter as needed.
            QCOMPARE(shown.hslHue(), colour.hslHue());
            QVERIFY(contrastRatio(shown, background) < kReadableLineContrast + 0.1);
        }
    }
};

QTEST_MAIN(TestReadableColour)
#include "tst_readable_colour.moc"
