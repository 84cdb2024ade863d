// What the board's indicators tell a screen reader, without a window.

#include "board/labels.h"

#include <QtTest>

class TestLabels : public QObject
{
    Q_OBJECT

private slots:
    void bandNameAtTheLimits_data();
    void bandNameAtTheLimits();
};

void TestLabels::bandNameAtTheLimits_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    QTest::newRow("below the table") << -1 << QString() << QString();
    QTest::newRow("0") << 0 << "empty"
                       << "vide";
    QTest::newRow("1") << 1 << "red, card 1 to 120"
                       << "rouge, carte de 1 à 120";
    QTest::newRow("120") << 120 << "red, card 1 to 120"
                         << "rouge, carte de 1 à 120";
    QTest::newRow("121") << 121 << "orange, card 121 to 240"
                         << "orange, carte de 121 à 240";
    QTest::newRow("240") << 240 << "orange, card 121 to 240"
                         << "orange, carte de 121 à 240";
    QTest::newRow("241") << 241 << "green, card above 240"
                         << "vert, carte au-delà de 240";
    QTest::newRow("361") << 361 << "green, card above 240"
                         << "vert, carte au-delà de 240";
}

void TestLabels::bandNameAtTheLimits()
{
    QFETCH(int, card);
    QFETCH(QString, english);
    QFETCH(QString, french);
    QCOMPARE(labels::bandName(card, grid::Language::English), english);
    QCOMPARE(labels::bandName(card, grid::Language::French), french);
}

QTEST_GUILESS_MAIN(TestLabels)
#include "tst_labels.moc"
