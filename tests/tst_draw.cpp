/*
 * Qt Test cases for the board's draw engine: the shuffle (Melange) that maps click positions to
 * cards, the 32 clicks that fill the GV slots and their text fields while Onde adds up the cards,
 * and the 33rd click that divides the sum into Onde, hides the board and opens Lecture. Each test
 * gets a new board from fixture::start, driven by m_random. Tests that install another random
 * source put &m_random back before the local source goes out of scope.
 */
#include "board/pb.h"
#include "fixture.h"

#include <QLineEdit>

class TestDraw : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void shuffleWithIdentity();
    void shuffleRepeatsAndOmits();
    void firstClickFillsFirstSlot();
    void clickAtOriginDrawsEmptyCard();
    void card189WritesEmptyButCounts();
    void clickPositionSelectsMapEntry_data();
    void clickPositionSelectsMapEntry();
    void wholeDraw();
    void onde_data();
    void onde();
    void eachDrawHasItsOwnOnde();
    void releaseReshufflesAndPaintsIdleFrame();
    void animationGateClosedLeavesIdleFrame();

private:
    // Lives as long as the test object, so the pointer given to fixture::start stays valid while
    // init reassigns its value before each test.
    platform::ScriptedRandom m_random;
    Valeur *m_board = nullptr;
};

void TestDraw::init()
{
    // With an empty list every number is 0.5, which the expectations elsewhere show to draw card
    // 181.
    m_random = platform::ScriptedRandom({}, 0.5);
    m_board = fixture::start(&m_random);
}

void TestDraw::cleanupTestCase()
{
    fixture::closeAllWindows();
    // Clears the source so nothing reads m_random once the test object is gone.
    platform::setRandomSource(nullptr);
}

void TestDraw::shuffleWithIdentity()
{
    // With no random source, position 0 still holds card 0, positions 1 to 361 hold cards from 1
    // to 360, and Trans stays the identity over 0 to 361, checked across 20 shuffles.
    platform::setRandomSource(nullptr);
    for (int round = 0; round < 20; ++round) {
        m_board->Melange();
        QCOMPARE(m_board->draw().cardAt(0), 0);
        for (int i = 1; i <= 361; ++i) {
            const int card = m_board->draw().cardAt(i);
            QVERIFY(card >= 1 && card <= 360);
        }
    }
    for (int k = 0; k <= 361; ++k)
        QCOMPARE(m_board->draw().Trans[k], k);
}

void TestDraw::shuffleRepeatsAndOmits()
{
    // Every position is drawn on its own: the lowest and highest numbers
    // reach cards 1 and 360, and a repeated number repeats the card.
    platform::ScriptedRandom random({0.0, 0.9999999, 0.0, 0.5}, 0.25);
    platform::setRandomSource(&random);
    m_board->Melange();
    const DrawEngine &draw = m_board->draw();
    // The expected cards fit card = 1 + floor(u × 360): 0.0 gives 1, 0.9999999 gives 360, 0.5
    // gives 181, and the fallback 0.25 gives 91 for every later position.
    QCOMPARE(draw.cardAt(1), 1);
    QCOMPARE(draw.cardAt(2), 360);
    QCOMPARE(draw.cardAt(3), 1);
    QCOMPARE(draw.cardAt(4), 181);
    QCOMPARE(draw.cardAt(361), 91);
    // One number per position 1 to 361; position 0 takes none.
    QCOMPARE(random.consumed(), 361);
    platform::setRandomSource(&m_random);
}

void TestDraw::firstClickFillsFirstSlot()
{
    fixture::clickCard(m_board, m_random, 143);
    QCOMPARE(m_board->draw().clickCount(), 1);
    QCOMPARE(m_board->draw().GV[1], 143);
    // One click also fills the field of slot 2.
    QCOMPARE(m_board->slotField(1)->text(), QStringLiteral("NOEUD+"));
    QCOMPARE(m_board->slotField(2)->text(), QStringLiteral("Obstacle"));
    QCOMPARE(m_board->pb(0)->value(), 1);
    QCOMPARE(m_board->pb(1)->value(), 143);
    QCOMPARE(m_board->draw().Onde, 143);
    QCOMPARE(m_board->draw().AX, 60);
    QCOMPARE(m_board->draw().AY, 40);
}

void TestDraw::clickAtOriginDrawsEmptyCard()
{
    // A click at (0, 0) reads position 0, which always holds card 0, whatever card clickCard is
    // asked for.
    fixture::clickCard(m_board, m_random, 200, QPoint(0, 0));
    QCOMPARE(m_board->draw().GV[1], 0);
    QCOMPARE(m_board->slotField(1)->text(), QString());
    QCOMPARE(m_board->draw().Onde, 0);
    QCOMPARE(m_board->pb(1)->value(), 0);
}

void TestDraw::card189WritesEmptyButCounts()
{
    fixture::clickCard(m_board, m_random, 10);
    fixture::clickCard(m_board, m_random, 189);
    // The field stays empty for card 189, yet GV keeps it and Onde counts it: 10 + 189 = 199.
    QCOMPARE(m_board->slotField(2)->text(), QString());
    QCOMPARE(m_board->draw().GV[2], 189);
    QCOMPARE(m_board->draw().Onde, 199);
}

void TestDraw::clickPositionSelectsMapEntry_data()
{
    QTest::addColumn<QPoint>("at");
    // Positions 358, 179, 179 and 180 draw cards 3, 182, 182 and 181.
    QTest::newRow("corner 179,179") << QPoint(179, 179);
    QTest::newRow("top right") << QPoint(179, 0);
    QTest::newRow("bottom left") << QPoint(0, 179);
    QTest::newRow("centre") << QPoint(90, 90);
}

void TestDraw::clickPositionSelectsMapEntry()
{
    QFETCH(QPoint, at);
    // A map where each position holds its own card: position p draws card
    // 361 - p, so that a wrong entry shows as a wrong card.
    QList<double> numbers;
    for (int i = 1; i <= 361; ++i)
        numbers.append(fixture::uniformFor(qMax(1, 361 - i)));
    platform::ScriptedRandom map(numbers, 0.5);
    platform::setRandomSource(&map);
    m_board->Melange();
    platform::setRandomSource(&m_random);
    // The map position is x + y.
    const int card = 361 - (at.x() + at.y());
    QCOMPARE(m_board->draw().cardAt(at.x() + at.y()), card);
    fixture::press(m_board->Divina(), at);
    QCOMPARE(m_board->draw().GV[1], card);
    QCOMPARE(m_board->slotField(1)->text(), fixture::cardCode(card));
    fixture::release(m_board->Divina(), at);
}

void TestDraw::wholeDraw()
{
    QStringList expected;
    int sum = 0;
    for (int n = 1; n <= 32; ++n) {
        // The sum is 11 × 528 = 5808, so the 33rd click shows 5808 / 32 = 181.
        const int card = n * 11; // 11 .. 352, every band
        fixture::clickCard(m_board, m_random, card);
        expected.append(fixture::cardCode(card));
        sum += card;
        QCOMPARE(m_board->draw().clickCount(), n);
        QCOMPARE(m_board->pb(0)->value(), n);
        QCOMPARE(m_board->pb(1)->value(), card);
        QVERIFY(m_board->isVisible());
    }
    QCOMPARE(m_board->slotTexts(), expected);
    QCOMPARE(m_board->cOnde()->text(), QString());

    // The 33rd click resets the count to 0, moves pb(0) to 33 and pb(1) to 0, leaves GV[33] at 0,
    // and shows Lecture in place of the board.
    fixture::clickCard(m_board, m_random, 77);
    QCOMPARE(m_board->draw().clickCount(), 0);
    QCOMPARE(m_board->pb(0)->value(), 33);
    QCOMPARE(m_board->pb(1)->value(), 0);
    QCOMPARE(m_board->cOnde()->text(), QString::number(sum / 32));
    QCOMPARE(m_board->slotTexts(), expected); // the 33rd click fills nothing
    QVERIFY(!m_board->isVisible());
    QVERIFY(Lecture::existing());
    QVERIFY(Lecture::existing()->isVisible());
    for (int n = 1; n <= 32; ++n)
        QCOMPARE(m_board->draw().GV[n], n * 11);
    QCOMPARE(m_board->draw().GV[33], 0);
}

void TestDraw::onde_data()
{
    QTest::addColumn<int>("sum");
    QTest::addColumn<int>("onde");
    // The division truncates: 5775 / 32 = 180.47 and 5791 / 32 = 180.97 both give 180, and 5792
    // gives exactly 181.
    QTest::newRow("5775") << 5775 << 180;
    QTest::newRow("5791") << 5791 << 180;
    QTest::newRow("5792") << 5792 << 181;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("highest") << 360 * 32 << 360;
}

void TestDraw::onde()
{
    QFETCH(int, sum);
    QFETCH(int, onde);
    DrawEngine &draw = m_board->draw();
    // 32 clicks on the top-left pixel draw card 0 into every slot; the
    // cards then get values that add up to `sum`, the first carrying the
    // remainder.
    for (int n = 1; n <= 32; ++n)
        QCOMPARE(draw.MouseDown(0, 0).n, n);
    QCOMPARE(draw.Onde, 0);
    const int each = sum / 32;
    // For 5775: each is 180, so slot 1 gets 5775 − 180 × 31 = 195.
    draw.PasseValeur(1, sum - each * 31);
    for (int n = 2; n <= 32; ++n)
        draw.PasseValeur(n, each);
    // The 33rd MouseDown completes the draw whatever its position.
    const DrawEngine::Click last = draw.MouseDown(5, 5);
    QVERIFY(last.completed);
    QCOMPARE(draw.Onde, onde);
}

void TestDraw::eachDrawHasItsOwnOnde()
{
    // First draw: 5775 in all, onde 180.
    for (int n = 1; n <= 32; ++n)
        fixture::clickCard(m_board, m_random, n <= 15 ? 181 : 180);
    // The card of the 33rd click does not count in the sum.
    fixture::clickCard(m_board, m_random, 1);
    QCOMPARE(m_board->cOnde()->text(), QStringLiteral("180"));
    QVERIFY(!m_board->isVisible());

    // The board comes back and a second draw of 5775 gives 180 again, not
    // (180 + 5775) / 32.
    m_board->show();
    for (int n = 1; n <= 32; ++n)
        fixture::clickCard(m_board, m_random, n <= 15 ? 181 : 180);
    fixture::clickCard(m_board, m_random, 1);
    QCOMPARE(m_board->cOnde()->text(), QStringLiteral("180"));
    QCOMPARE(m_board->draw().Onde, 180);
}

void TestDraw::releaseReshufflesAndPaintsIdleFrame()
{
    // Every number draws card 360, so any position after the reshuffle holds it.
    platform::ScriptedRandom random({}, fixture::uniformFor(360));
    platform::setRandomSource(&random);
    fixture::press(m_board->Divina(), QPoint(10, 10));
    const int before = random.consumed();
    fixture::release(m_board->Divina(), QPoint(10, 10));
    // 361 numbers for the shuffle and one for the animation number.
    QCOMPARE(random.consumed() - before, 362);
    QCOMPARE(m_board->draw().cardAt(200), 360);
    QCOMPARE(m_board->draw().ef, 0);
    platform::setRandomSource(&m_random);
}

void TestDraw::animationGateClosedLeavesIdleFrame()
{
    QVERIFY(!m_board->draw().Video);
    // With Video off, MouseUp returns 0 and takes no animation number.
    QCOMPARE(m_board->draw().MouseUp(), 0);
    m_board->draw().Video = true;
    const int32_t animation = m_board->draw().MouseUp();
    // With Video on, the animation number lies in 1 to 47, and the frame ef still stays at 0.
    QVERIFY(animation >= 1 && animation <= 47);
    QCOMPARE(m_board->draw().ef, 0);
    m_board->draw().Video = false;
}

TESSARINE_TEST_MAIN(TestDraw)
#include "tst_draw.moc"
