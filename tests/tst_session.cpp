/*
 * Checks how session identifiers are built, the shape of the card code table, and what start-up
 * leaves in the app's globals. A clock and a random source are injected through
 * `platform::setClock` and `platform::setRandomSource`, and each test resets the clock to
 * `nullptr` when done. Identifiers are compared both from explicit inputs and from the injected
 * sources.
 */
#include "cards/cardtable.h"
#include "fixture.h"
#include "session/sessionid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void identifier_data();
    void identifier();
    void identifierFromInjectedClock();
    void vocabularyShape();
    void vocabularyEntries_data();
    void vocabularyEntries();
    void startUp();
};

void TestSession::identifier_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<double>("u");
    QTest::addColumn<QString>("expected");
    // Traced: the two-digit year "09", then day of year 31+28+5 = 64, then "140709" from the time,
    // and the digit is 7 from 0.73.
    QTest::newRow("worked example")
        << QDateTime(QDate(2009, 3, 5), QTime(14, 7, 9)) << 0.73 << "0964-140709-7";
    // 9 January gives day "9" with no zero padding, so "10" + "9" becomes "109".
    QTest::newRow("day unpadded") << QDateTime(QDate(2010, 1, 9), QTime(8, 5, 3)) << 0.05
                                  << "109-080503-0";
    // 2008 is a leap year, so 31 December is day 366.
    QTest::newRow("leap day 366") << QDateTime(QDate(2008, 12, 31), QTime(23, 59, 59)) << 0.999
                                  << "08366-235959-9";
    // 2026 is not a leap year: January to June hold 181 days, so 1 July is 182.
    QTest::newRow("midnight") << QDateTime(QDate(2026, 7, 1), QTime(0, 0, 0)) << 0.0
                              << "26182-000000-0";
    // A `u` just below 1 must still give the digit 9 and never 10.
    QTest::newRow("digit never 10")
        << QDateTime(QDate(2026, 12, 12), QTime(20, 41, 5)) << 0.9999999999 << "26346-204105-9";
}

void TestSession::identifier()
{
    QFETCH(QDateTime, when);
    QFETCH(double, u);
    QFETCH(QString, expected);
    const QString id = session::sessionIdentifier(when, u);
    QCOMPARE(id, expected);
    // The length comes from two year digits, one to three day digits, six time digits, one digit
    // and two dashes, which makes 12 to 14 characters.
    QVERIFY(id.size() >= 12 && id.size() <= 14);
}

void TestSession::identifierFromInjectedClock()
{
    platform::FixedClock clock(QDateTime(QDate(2009, 3, 5), QTime(14, 7, 9)));
    platform::ScriptedRandom random({0.73});
    platform::setClock(&clock);
    platform::setRandomSource(&random);
    QCOMPARE(session::newSessionIdentifier(), QStringLiteral("0964-140709-7"));
    platform::setClock(nullptr);
    platform::setRandomSource(nullptr);
}

void TestSession::vocabularyShape()
{
    // Indices run 0 to 361; 0, 189 and any out-of-range index give an empty code.
    QCOMPARE(cards::CardCount, 362);
    QVERIFY(cards::code(0).empty());
    QVERIFY(cards::code(189).empty());
    QVERIFY(cards::code(-1).empty());
    QVERIFY(cards::code(362).empty());
    QStringList all;
    QSet<QString> distinct;
    int sixLong = 0;
    QStringList plus;
    for (int i = 1; i <= 361; ++i) {
        if (i == 189)
            continue;
        const QString code = session::text(cards::code(i));
        // Every real code is 3 to 8 characters long and contains no W or Z.
        QVERIFY2(code.size() >= 3 && code.size() <= 8, qPrintable(code));
        QVERIFY2(!code.contains(QLatin1Char('W')) && !code.contains(QLatin1Char('Z')),
                 qPrintable(code));
        all.append(code);
        distinct.insert(code);
        if (code.size() == 6)
            ++sixLong;
        if (code.endsWith(QLatin1Char('+')))
            plus.append(code);
    }
    QCOMPARE(all.size(), 360);
    // 360 codes but only 358 distinct: the DOMINA pair (22, 135) and the NOEUD pair (23, 174)
    // account for exactly the two repeats.
    QCOMPARE(distinct.size(), 358);
    QCOMPARE(sixLong, 311);
    // The order follows the indices 143, 187 and 188.
    QCOMPARE(plus, QStringList({"NOEUD+", "RENCOM+", "RENCOF+"}));
}

void TestSession::vocabularyEntries_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    const QList<QPair<int, const char *>> spots = {
        {1, "-EXIST-"},    {48, "-EXIST"},  {270, "EXIST-"},  {361, "EXIST"},   {22, "DOMINA"},
        {135, "DOMINA"},   {23, "NOEUD"},   {174, "NOEUD"},   {143, "NOEUD+"},  {118, "NOEUD-"},
        {114, "-COMPAT-"}, {191, "JEU"},    {144, "PEUR"},    {182, "MERE"},    {186, "PERE"},
        {190, "REVE"},     {318, "AIDE"},   {187, "RENCOM+"}, {188, "RENCOF+"}, {360, "CONSCI"},
        {120, "PRIVA-"},   {121, "SENDE-"}, {240, "SATIS-"},  {241, "RESPO-"}};
    for (const auto &spot : spots)
        QTest::addRow("%d", spot.first) << spot.first << QString::fromLatin1(spot.second);
}

void TestSession::vocabularyEntries()
{
    QFETCH(int, index);
    QFETCH(QString, code);
    QCOMPARE(session::text(cards::code(index)), code);
}

void TestSession::startUp()
{
    platform::FixedClock clock(QDateTime(QDate(2010, 1, 9), QTime(8, 5, 3)));
    platform::setClock(&clock);
    platform::ScriptedRandom random({}, 0.05);
    Valeur *board = fixture::start(&random);
    App *app = App::instance();

    QCOMPARE(app->clangue, QStringLiteral("EN"));
    // The final digit 0 matches the 0.05 given to the random source, as in the "day unpadded" row.
    QCOMPARE(globe::ID, QStringLiteral("109-080503-0"));
    // `Philo` mirrors the code table: empty at 0 and 189, non-empty elsewhere, and "EXIST" at 361.
    QCOMPARE(globe::Philo[0], QString());
    QCOMPARE(globe::Philo[189], QString());
    for (int i = 1; i <= 361; ++i) {
        if (i != 189)
            QVERIFY2(!globe::Philo[i].isEmpty(), qPrintable(QString::number(i)));
    }
    QCOMPARE(globe::Philo[361], QStringLiteral("EXIST"));
    for (const QString *property :
         {&app->cage, &app->csexe, &app->cmed, &app->cid, &app->cpass, &app->ccourrier})
        QVERIFY(property->isEmpty());

    // The board speaks English from the start.
    QVERIFY(board->isVisible());
    QCOMPARE(board->label("concepteur")->text(), QStringLiteral("CONCEPTOR"));
    QCOMPARE(board->slotField(1)->text(), QStringLiteral("Opening"));
    QCOMPARE(board->slotField(2)->text(), QStringLiteral("Obstacle"));
    QCOMPARE(board->slotField(4)->text(), QStringLiteral("Answer"));
    QCOMPARE(board->quitter()->text(), QStringLiteral("QUIT"));
    QCOMPARE(board->menulangue()->currentText(), QStringLiteral("English"));
    // Only the clock is reset here; the random source went to `fixture::start`.
    platform::setClock(nullptr);
}

TESSARINE_TEST_MAIN(TestSession)
#include "tst_session.moc"
