// What the board's indicators tell a screen reader, without a window.

#include "board/labels.h"

#include <QtTest>

// Each test is data-driven: a _data function lists the rows and the test function fetches them by
// column name.
class TestLabels : public QObject
{
    Q_OBJECT

private slots:
    void bandNameAtTheLimits_data();
    void bandNameAtTheLimits();
    void cardAnnouncement_data();
    void cardAnnouncement();
};

// Bands are red for 1 .. 120, orange for 121 .. 240, and green for anything above 240 with no
// upper limit, as 361 shows; each row is checked in both languages.
void TestLabels::bandNameAtTheLimits_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    // A negative card gives an empty name, unlike card 0, which is named empty.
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

void TestLabels::cardAnnouncement_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("french");
    QTest::addColumn<QString>("said");
    // The announcement reads slot of 32, slot group, aspect word, code and band: slot 1 is
    // Active/Passive and Opening, slot 32 Global and Answer.
    QTest::newRow("first press") << 1 << 5 << "RENCOF+" << false
                                 << "card 1 of 32, Active/Passive, Opening, RENCOF+, red";
    QTest::newRow("French") << 1 << 5 << "RENCOF+" << true
                            << "carte 1 sur 32, Actif/Passif, Ouverture, RENCOF+, rouge";
    QTest::newRow("last slot, green")
        << 32 << 300 << "NOEUD+" << false << "card 32 of 32, Global, Answer, NOEUD+, green";
    // With no code, the code part is left out and the band reads empty instead of a colour.
    QTest::newRow("blank card: no code")
        << 2 << 0 << "" << false << "card 2 of 32, Active/Passive, Obstacle, empty";
}

void TestLabels::cardAnnouncement()
{
    QFETCH(int, slot);
    QFETCH(int, card);
    QFETCH(QString, code);
    QFETCH(bool, french);
    QFETCH(QString, said);
    // The bool column picks the language, so one table covers both.
    QCOMPARE(labels::cardAnnouncement(slot, card, code,
                                      french ? grid::Language::French : grid::Language::English),
             said);
}

QTEST_GUILESS_MAIN(TestLabels)
#include "tst_labels.moc"
