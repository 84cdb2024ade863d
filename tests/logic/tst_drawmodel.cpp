// The draw model without any window: scripted shuffles, as a card game's
// shuffle is tested, drive whole draws through it.

#include "board/drawmodel.h"
#include "cards/cardtable.h"
#include "platform/random.h"
#include "session/globe.h"

#include <QSignalSpy>
#include <QtTest>

// Drives a DrawModel through whole draws without a window. Each click's card is forced by the
// scripted random fallback set before a shuffle.
class TestDrawModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsWithFrenchAspectWords();
    void clicksFillSlotsInOrder();
    void completingClickGivesTheOnde_data();
    void completingClickGivesTheOnde();
    void emptyCardsWriteEmptyTexts_data();
    void emptyCardsWriteEmptyTexts();
    void relabelKeepsDrawnCards();
    void clearStartsAFreshDraw();

private:
    // Every position of the map now holds `card`, so that the next click
    // draws it wherever it lands.
    void stack(int card);
    // One full click at (60, 40) after stacking `card`: the press draws into the next slot, then
    // the engine's MouseUp ends the click.
    void click(int card);

    DrawModel *m_model = nullptr;
    platform::ScriptedRandom m_random;
};

void TestDrawModel::init()
{
    globe::reset();
    // The shared code table must match cards::code for every index, since the tests compare slot
    // texts against globe::Philo after globe::reset.
    for (int i = 0; i < cards::CardCount; ++i)
        globe::Philo[i] = QString::fromUtf8(cards::code(i).data(), int(cards::code(i).size()));
    m_random = platform::ScriptedRandom({}, 0.5);
    platform::setRandomSource(&m_random);
    m_model = new DrawModel(this);
    m_model->engine().Divina_Open();
}

void TestDrawModel::cleanup()
{
    // Deleted here rather than left to its parent, which lives across all test functions, so no
    // model survives into the next test.
    delete m_model;
    platform::setRandomSource(nullptr);
}

void TestDrawModel::stack(int card)
{
    // Maps the card to the middle of its 1/360 band: card 143 gives 142.5 / 360, about 0.396, so
    // the shuffle reads that card everywhere.
    m_random.setFallback((card - 1 + 0.5) / 360.0);
    m_model->engine().Melange();
}

void TestDrawModel::click(int card)
{
    stack(card);
    m_model->press(60, 40);
    m_model->engine().MouseUp();
}

void TestDrawModel::startsWithFrenchAspectWords()
{
    // slotTexts counts from 0 while slotText counts slots 1 .. 32, giving an empty text for 0 and
    // 33; the aspect words repeat every four slots.
    const QStringList texts = m_model->slotTexts();
    QCOMPARE(texts.size(), 32);
    QCOMPARE(texts.mid(0, 4), QStringList({"Ouverture", "Obstacle", "Raison", "Réponse"}));
    QCOMPARE(texts.at(31), QStringLiteral("Réponse"));
    QCOMPARE(m_model->ondeText(), QString());
    QCOMPARE(m_model->slotText(0), QString());
    QCOMPARE(m_model->slotText(33), QString());
}

void TestDrawModel::clicksFillSlotsInOrder()
{
    QSignalSpy drawn(m_model, &DrawModel::cardDrawn);
    QSignalSpy completed(m_model, &DrawModel::drawCompleted);
    for (int n = 1; n <= 32; ++n) {
        // Cards 11, 22, .. 352 are distinct and drawable, so each slot matches the click that
        // filled it.
        click(n * 11);
        QCOMPARE(drawn.count(), n);
        QCOMPARE(drawn.last().at(0).toInt(), n);
        QCOMPARE(drawn.last().at(1).toInt(), n * 11);
        QCOMPARE(m_model->slotText(n), globe::Philo[n * 11]);
        QCOMPARE(m_model->engine().GV[n], n * 11);
    }
    QCOMPARE(m_model->slotText(1), QStringLiteral("-POUV-"));
    // Filling all 32 slots does not complete the draw; only a further click does.
    QCOMPARE(completed.count(), 0);
    QCOMPARE(m_model->ondeText(), QString());
}

void TestDrawModel::completingClickGivesTheOnde_data()
{
    QTest::addColumn<QList<int>>("cards");
    QTest::addColumn<QString>("onde");
    // The expected onde is the cards' mean without its fraction: 32 cards of 180 sum to 5760, mean
    // 180.
    QTest::newRow("all 180") << QList<int>(32, 180) << "180";
    // 5775 in all: 15 cards of 181 and 17 of 180; the fraction is dropped.
    QList<int> mixed(32, 180);
    for (int i = 0; i < 15; ++i)
        mixed[i] = 181;
    QTest::newRow("5775") << mixed << "180";
    QTest::newRow("highest") << QList<int>(32, 360) << "360";
    QTest::newRow("lowest") << QList<int>(32, 1) << "1";
}

void TestDrawModel::completingClickGivesTheOnde()
{
    QFETCH(QList<int>, cards);
    QFETCH(QString, onde);
    QSignalSpy drawn(m_model, &DrawModel::cardDrawn);
    QSignalSpy completed(m_model, &DrawModel::drawCompleted);
    for (int card : cards)
        click(card);
    // Captured before the completing click, to show that it leaves every slot text as it was.
    const QStringList texts = m_model->slotTexts();
    // Card 77 is stacked, yet the click draws nothing because all 32 slots are full.
    click(77);
    QCOMPARE(completed.count(), 1);
    QCOMPARE(drawn.count(), 32); // the 33rd click draws nothing
    QCOMPARE(m_model->ondeText(), onde);
    QCOMPARE(m_model->slotTexts(), texts);
    QCOMPARE(globe::Suite, 0);

    // The next draw's onde comes from its own cards only.
    for (int card : cards)
        click(card);
    click(77);
    QCOMPARE(completed.count(), 2);
    QCOMPARE(m_model->ondeText(), onde);
}

void TestDrawModel::emptyCardsWriteEmptyTexts_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("card");
    // Both rows stack card 189; here a press on the top-left pixel draws card 0 whatever the map
    // holds.
    QTest::newRow("top-left pixel draws card 0") << QPoint(0, 0) << 0;
    QTest::newRow("card 189 has no code") << QPoint(60, 40) << 189;
}

void TestDrawModel::emptyCardsWriteEmptyTexts()
{
    QFETCH(QPoint, at);
    QFETCH(int, card);
    stack(189);
    QSignalSpy drawn(m_model, &DrawModel::cardDrawn);
    m_model->press(at.x(), at.y());
    QCOMPARE(drawn.count(), 1);
    QCOMPARE(drawn.last().at(1).toInt(), card);
    QCOMPARE(m_model->slotText(1), QString());
    QCOMPARE(m_model->engine().GV[1], card);
}

void TestDrawModel::relabelKeepsDrawnCards()
{
    // Slot 1 gets card 143, whose code is NOEUD+; a press alone, without MouseUp, then fills slot
    // 2 with card 189.
    click(143);
    stack(189);
    m_model->press(1, 1); // slot 2: the empty code stays empty
    QSignalSpy changed(m_model, &DrawModel::slotTextsChanged);
    // Only undrawn slots 3 .. 32 change, with one signal; slot 5 shows the first word again, since
    // the words repeat every four.
    m_model->relabel(grid::Language::English);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_model->slotText(1), QStringLiteral("NOEUD+"));
    QCOMPARE(m_model->slotText(2), QString());
    QCOMPARE(m_model->slotText(3), QStringLiteral("Reason"));
    QCOMPARE(m_model->slotText(4), QStringLiteral("Answer"));
    QCOMPARE(m_model->slotText(5), QStringLiteral("Opening"));
    m_model->relabel(grid::Language::French);
    QCOMPARE(m_model->slotText(5), QStringLiteral("Ouverture"));
    QCOMPARE(m_model->slotText(1), QStringLiteral("NOEUD+"));
}

void TestDrawModel::clearStartsAFreshDraw()
{
    for (int n = 1; n <= 5; ++n)
        click(300);
    QSignalSpy cleared(m_model, &DrawModel::drawCleared);
    // Clearing resets Suite, Onde and every GV entry and writes the aspect words in the given
    // language.
    m_model->clear(grid::Language::English);
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(globe::Suite, 0);
    QCOMPARE(m_model->engine().Onde, 0);
    for (int n = 1; n <= 32; ++n)
        QCOMPARE(m_model->engine().GV[n], 0);
    QCOMPARE(m_model->slotTexts().mid(0, 4),
             QStringList({"Opening", "Obstacle", "Reason", "Answer"}));
    QSignalSpy drawn(m_model, &DrawModel::cardDrawn);
    // The next click fills slot 1 again, so the slot counter was reset too.
    click(12);
    QCOMPARE(drawn.last().at(0).toInt(), 1);
}

QTEST_GUILESS_MAIN(TestDrawModel)
#include "tst_drawmodel.moc"
