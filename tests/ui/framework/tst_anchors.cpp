// Anchored controls keep their distances to the window edges they are tied to.
#include "framework/anchors.h"

#include <QTest>

using namespace velisto;

class TestAnchors : public QObject {
    Q_OBJECT
private slots:
    void anchoredRect_data()
    {
        QTest::addColumn<int>("anchors");
        QTest::addColumn<QRect>("expected");
        // Design: 100 x 50 client, control at 10, 20, 30 x 5; new client 140 x 70.
        QTest::newRow("left top") << int(AnchorLeft | AnchorTop) << QRect(10, 20, 30, 5);
        QTest::newRow("all four") << int(AnchorAll) << QRect(10, 20, 70, 25);
        QTest::newRow("right only") << int(AnchorRight) << QRect(50, 30, 30, 5);
        QTest::newRow("left only") << int(AnchorLeft) << QRect(10, 30, 30, 5);
        QTest::newRow("right bottom") << int(AnchorRight | AnchorBottom) << QRect(50, 40, 30, 5);
        QTest::newRow("none") << 0 << QRect(30, 30, 30, 5);
    }
    void anchoredRect()
    {
        QFETCH(int, anchors);
        QFETCH(QRect, expected);
        QCOMPARE(velisto::anchoredRect(QRect(10, 20, 30, 5), anchors, QSize(100, 50), QSize(140, 70)), expected);
        // Back at the design size every control is where it was designed.
        QCOMPARE(velisto::anchoredRect(QRect(10, 20, 30, 5), anchors, QSize(100, 50), QSize(100, 50)),
                 QRect(10, 20, 30, 5));
    }
};

QTEST_GUILESS_MAIN(TestAnchors)
#include "tst_anchors.moc"
