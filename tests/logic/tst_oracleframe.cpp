// The oracle's idle frame composed without a window, from a scripted random
// source.

#include "board/oracleframe.h"
#include "platform/random.h"

#include <QImage>
#include <QtTest>

class TestOracleFrame : public QObject
{
    Q_OBJECT

private slots:
    void noiseLandsWhereTheNumbersSay_data();
    void noiseLandsWhereTheNumbersSay();
};

void TestOracleFrame::noiseLandsWhereTheNumbersSay_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("ordinary screen") << 1;
    QTest::newRow("high density") << 2;
}

void TestOracleFrame::noiseLandsWhereTheNumbersSay()
{
    QFETCH(int, scale);
    // Every number 0.5: every pixel lands on (90, 90), the last dot's grey
    // over it and its three neighbours.
    platform::ScriptedRandom random({}, 0.5);
    QImage frame;
    oracle::composeIdleFrame(frame, scale, random);
    QCOMPARE(frame.size(), QSize(180, 180) * scale);
    // Two for the mask, then the noise's own.
    QCOMPARE(random.consumed(), 2 + 300 * 5 + 300 * 2 + 500 * 2 + 30 * 5);
    const QRgb grey = qRgb(127, 127, 127);
    for (int y = 90 * scale; y < 92 * scale; ++y) {
        for (int x = 90 * scale; x < 92 * scale; ++x)
            QCOMPARE(frame.pixel(x, y), grey);
    }
    QVERIFY(frame.pixel(92 * scale, 92 * scale) != grey);

    oracle::blankFrame(frame, scale);
    QCOMPARE(frame.pixel(90 * scale, 90 * scale), qRgb(0, 0, 0));
}

QTEST_MAIN(TestOracleFrame)
#include "tst_oracleframe.moc"
