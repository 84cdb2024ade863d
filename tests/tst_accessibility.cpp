/*
 * Checks what the windows expose to assistive technology: names and descriptions for each named
 * control, slot names built from a dimension and an aspect, band descriptions on the indicators,
 * and the names and values of the combo boxes in the board's language. initTestCase starts the
 * board once on an injected 1920x1080 screen with a scripted random source. It also calls
 * instance() on the other five windows before any _data function fetches them with existing().
 * Every case shares the one board, so each case that switches the language box sets it back to
 * index 1, the English item the board starts on.
 */
#include "fixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyControlNamed_data();
    void everyControlNamed();
    void slotsNamedByDimensionAndAspect_data();
    void slotsNamedByDimensionAndAspect();
    void indicatorsTellTheirBand();
    void menusNamedInTheBoardsLanguage_data();
    void menusNamedInTheBoardsLanguage();

private:
    // Scripted random source handed to the fixture and to clickCard; it lives as long as this test
    // object.
    platform::ScriptedRandom m_random;
    Valeur *m_board = nullptr;
};

void TestAccessibility::initTestCase()
{
    platform::setMainScreenSize(QSize(1920, 1080));
    m_board = fixture::start(&m_random);
    Lecture::instance();
    repinsfr::instance();
    Lire::instance();
    Achat::instance();
    Ecriture::instance();
}

void TestAccessibility::cleanupTestCase()
{
    fixture::closeAllWindows();
    // Clears the platform's random source so it no longer points at m_random, which goes away with
    // this object.
    platform::setRandomSource(nullptr);
}

void TestAccessibility::everyControlNamed_data()
{
    QTest::addColumn<QWidget *>("window");
    QTest::newRow("Valeur") << static_cast<QWidget *>(m_board);
    QTest::newRow("Lecture") << static_cast<QWidget *>(Lecture::existing());
    QTest::newRow("repinsfr") << static_cast<QWidget *>(repinsfr::existing());
    QTest::newRow("Lire") << static_cast<QWidget *>(Lire::existing());
    QTest::newRow("Achat") << static_cast<QWidget *>(Achat::existing());
    QTest::newRow("Ecriture") << static_cast<QWidget *>(Ecriture::existing());
}

void TestAccessibility::everyControlNamed()
{
    QFETCH(QWidget *, window);
    const auto *frame = qobject_cast<platform::Window *>(window);
    int controls = 0;
    for (QWidget *control : frame->content()->findChildren<QWidget *>()) {
        // Controls with no object name, or with Qt's own 'qt_' prefix, are not checked.
        if (control->objectName().isEmpty() || control->objectName().startsWith("qt_"))
            continue;
        // Labels and buttons are read by their own text unless they are named.
        QString spoken = control->accessibleName();
        if (spoken.isEmpty()) {
            if (auto *label = qobject_cast<QLabel *>(control))
                spoken = label->text();
            else if (auto *button = qobject_cast<QPushButton *>(control))
                spoken = button->text();
        }
        ++controls;
        // The spoken text needs at least one word character, so a name made only of spaces or
        // punctuation fails.
        QVERIFY2(spoken.contains(QRegularExpression(QStringLiteral("\\w"))),
                 qPrintable(control->objectName()));
        // Labels, buttons, combo boxes and progress bars are understood from their role and text;
        // every other named control must also carry a description.
        const bool selfDescribing =
            qobject_cast<QLabel *>(control) || qobject_cast<QPushButton *>(control) ||
            qobject_cast<QComboBox *>(control) || qobject_cast<QProgressBar *>(control);
        QVERIFY2(selfDescribing || !control->accessibleDescription().isEmpty(),
                 qPrintable(control->objectName()));
    }
    // Without this, a window whose content yields no checked control would pass without checking
    // anything.
    QVERIFY(controls > 0);
}

void TestAccessibility::slotsNamedByDimensionAndAspect_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    QTest::newRow("1") << 1 << "Active/Passive, Opening"
                       << "Actif/Passif, Ouverture";
    QTest::newRow("12") << 12 << "Emotional, Answer"
                        << "Émotionnel, Réponse";
    QTest::newRow("31") << 31 << "Global, Reason"
                        << "Global, Raison";
}

void TestAccessibility::slotsNamedByDimensionAndAspect()
{
    QFETCH(int, slot);
    QFETCH(QString, english);
    QFETCH(QString, french);
    // The board starts in English; index 0 of the language box switches to French, and index 1
    // restores English for later cases.
    QCOMPARE(m_board->slotField(slot)->accessibleName(), english);
    m_board->menulangue()->setCurrentIndex(0);
    QCOMPARE(m_board->slotField(slot)->accessibleName(), french);
    m_board->menulangue()->setCurrentIndex(1);
}

void TestAccessibility::indicatorsTellTheirBand()
{
    QCOMPARE(m_board->indicator(3)->accessibleDescription(), QStringLiteral("empty"));
    // Card 200 is the first click, so it lands in slot 1; it lies in 121 to 240, so indicator 1
    // must report the orange band.
    fixture::clickCard(m_board, m_random, 200);
    QCOMPARE(m_board->indicator(1)->accessibleDescription(),
             QStringLiteral("orange, card 121 to 240"));
    // The indicator's name carries the aspect of its slot, 'Opening' for slot 1.
    QVERIFY(m_board->indicator(1)->accessibleName().contains(QStringLiteral("Opening")));
}

void TestAccessibility::menusNamedInTheBoardsLanguage_data()
{
    QTest::addColumn<int>("boardLanguage");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("French board, French menu") << 0 << "PopFrancais"
                                               << "Commandes"
                                               << "Français";
    QTest::newRow("French board, English menu") << 0 << "PopEnglish"
                                                << "Commandes"
                                                << "English";
    QTest::newRow("English board, French menu") << 1 << "PopFrancais"
                                                << "Commands"
                                                << "Français";
    QTest::newRow("English board, English menu") << 1 << "PopEnglish"
                                                 << "Commands"
                                                 << "English";
    QTest::newRow("French board, language box") << 0 << "menulangue"
                                                << "Langue"
                                                << "Français";
    QTest::newRow("English board, language box") << 1 << "menulangue"
                                                 << "Language"
                                                 << "English";
}

void TestAccessibility::menusNamedInTheBoardsLanguage()
{
    QFETCH(int, boardLanguage);
    QFETCH(QString, menu);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    m_board->menulangue()->setCurrentIndex(boardLanguage);
    // 'menulangue' is the board's own language box; any other name is looked up among the Lecture
    // window's combo boxes.
    auto *box = menu == QLatin1String("menulangue")
                    ? m_board->menulangue()
                    : Lecture::existing()->findChild<QComboBox *>(menu);
    QVERIFY(box);

    // Named for what it is; the item it shows is its value, and stays shown.
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(box);
    QVERIFY(spoken);
    QCOMPARE(spoken->role(), QAccessible::ComboBox);
    // The name follows the board's language while the value is the item the box shows, so
    // 'PopEnglish' on a French board is named 'Commandes' and shows 'English'.
    QCOMPARE(spoken->text(QAccessible::Name), name);
    QCOMPARE(spoken->text(QAccessible::Value), shown);
    QVERIFY(!spoken->text(QAccessible::Description).isEmpty());
    QCOMPARE(box->currentText(), shown);

    // Its items are still reachable and the list opens as Qt's own box does.
    QAccessibleInterface *list = spoken->child(0);
    QVERIFY(list);
    QCOMPARE(list->object(), box->view());
    QCOMPARE(spoken->indexOfChild(list), 0);
    QAccessibleActionInterface *actions = spoken->actionInterface();
    QVERIFY(actions);
    // The accessible show-menu action must open the popup and set the expanded state; hiding the
    // popup clears that state and leaves the shown item unchanged.
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QVERIFY(box->view()->isVisible());
    QVERIFY(spoken->state().expanded);
    box->hidePopup();
    QVERIFY(!spoken->state().expanded);
    QCOMPARE(box->currentText(), shown);

    // Back to English for the cases that follow.
    m_board->menulangue()->setCurrentIndex(1);
}

TESSARINE_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
