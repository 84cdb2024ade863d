#include "board/pb.h"
#include "eventloop.h"
#include "fixture.h"
#include "platform/busywheel.h"
#include "platform/webview.h"
#include "reading/readingquery.h"
#include "reading/serviceaddress.h"
#include "recordingserver.h"
#include "tst_pages_helpers.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Nothing listens there: loads fail quietly, and the tests only look at what
// was requested.
const QString Base = QStringLiteral("http://127.0.0.1:9");

// The 32 slot keys in the order the service reads them, written out so that a
// wrong order in the program cannot hide behind a shared table.
const char *const Keys[32] = {"ouac", "obac", "raac", "reac", "ouaf", "obaf", "raaf", "reaf",
                              "ouem", "obem", "raem", "reem", "oura", "obra", "rara", "rera",
                              "ouso", "obso", "raso", "reso", "ousa", "obsa", "rasa", "resa",
                              "oulo", "oblo", "ralo", "relo", "ougl", "obgl", "ragl", "regl"};

QString expectedQuery(const QString &folder, const QString &id, const QStringList &texts,
                      const QString &onde)
{
    QString url = Base + QStringLiteral("/vorelane/traitement/") + folder +
                  QStringLiteral("/orbex.php?idd=") + id;
    for (int i = 0; i < 32; ++i)
        url += QStringLiteral("&%1=%2").arg(QLatin1String(Keys[i]), texts.value(i));
    return url + QStringLiteral("&onde=") + onde;
}

QStringList repeated(const QString &text)
{
    QStringList texts;
    for (int i = 0; i < 32; ++i)
        texts.append(text);
    return texts;
}

QStringList aspectWords(bool french)
{
    const QStringList four =
        french ? QStringList{QStringLiteral("Ouverture"), QStringLiteral("Obstacle"),
                             QStringLiteral("Raison"), QStringLiteral("Réponse")}
               : QStringList{QStringLiteral("Opening"), QStringLiteral("Obstacle"),
                             QStringLiteral("Reason"), QStringLiteral("Answer")};
    QStringList texts;
    for (int i = 0; i < 32; ++i)
        texts.append(four.at(i % 4));
    return texts;
}

int cardWithCode(const QString &code)
{
    for (int i = 1; i <= 360; ++i) {
        if (globe::Philo[i] == code)
            return i;
    }
    return -1;
}

// Records each switch of a busy wheel, with what its window showed and what
// the web view beneath it had been asked to load at that moment: enough to
// see the order of a request sequence or a window command.
class WheelLog : public QObject
{
public:
    struct Entry
    {
        bool on;
        bool windowVisible;
        QString requested;
    };

    explicit WheelLog(const QString &wheel) : m_wheel(wheel) { qApp->installEventFilter(this); }
    ~WheelLog() override { qApp->removeEventFilter(this); }

    QList<Entry> entries;
    int switchedOn() const
    {
        return int(std::count_if(entries.cbegin(), entries.cend(),
                                 [](const Entry &entry) { return entry.on; }));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool on = event->type() == QEvent::ShowToParent;
        if ((on || event->type() == QEvent::HideToParent) && watched->objectName() == m_wheel) {
            auto *wheel = static_cast<QWidget *>(watched);
            auto *view = qobject_cast<platform::WebView *>(wheel->parentWidget());
            entries.append(
                {on, wheel->window()->isVisible(), view ? view->requestedAddress() : QString()});
        }
        return false;
    }

private:
    QString m_wheel;
};

// A choice in a popup menu as the user makes it: the list opens, the item is
// highlighted and taken with Return.
void choose(QComboBox *menu, int index)
{
    menu->showPopup();
    menu->view()->setCurrentIndex(menu->model()->index(index, 0));
    QTest::keyClick(menu->view(), Qt::Key_Return);
}

} // namespace

class TestReading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // The reading query.
    void queryFormat_data();
    void queryFormat();
    void unknownLanguageLoadsNothing_data();
    void unknownLanguageLoadsNothing();
    void openingRunsOneRequestSequence();

    // The window.
    void windowAndControls();
    void placement_data();
    void placement();
    void closingShowsBoardWithItsDraw();
    void oneInstanceAtATime();

    // The commands.
    void titleItemDoesNothing_data();
    void titleItemDoesNothing();
    void pageCommands_data();
    void pageCommands();
    void choosingTheSameItemAgainRunsItAgain();
    void windowCommands_data();
    void windowCommands();
    void newDraw_data();
    void newDraw();
    void quitEndsTheProgram_data();
    void quitEndsTheProgram();
    void reloadUsesTheMenusFolder_data();
    void reloadUsesTheMenusFolder();
    void reloadAfterNewDrawSendsLabelsAndOldOnde();

    // The two mends.
    void newDrawAfterModulesStartsFromSlotOne();
    void completedDrawReloadsAHiddenWindow();
    void completedDrawReloadsAClosedWindowOnce();
    void modulesOnlyShowsAnExistingWindow();

    // Without a mouse, against pages from a loopback server.
    void backAndForward_data();
    void backAndForward();
    void backspaceStaysWithThePage();
    void pageHasTheKeysWhenShown_data();
    void pageHasTheKeysWhenShown();
    void tabGoesAlongTheRowAndThroughThePage_data();
    void tabGoesAlongTheRowAndThroughThePage();
    void closeShortcutBringsTheBoardBack_data();
    void closeShortcutBringsTheBoardBack();

private:
    void completeDraw(int card);
    Lecture *openWith(const QString &clangue);
    // The reading window, active, with its reading loaded from the loopback
    // server.
    Lecture *openLoaded();
    // The control of the reading window that holds the keyboard: the page
    // for any part of the web view.
    QWidget *keyboardAt(Lecture *window) const;
    // Gives the keyboard to "page", "menu" or "button" of the window and
    // returns the widget that took it; nullptr when none did.
    QWidget *focusOn(Lecture *window, const QString &control) const;

    platform::ScriptedRandom m_random;
    RecordingServer m_server;
    Valeur *m_board = nullptr;
};

void TestReading::initTestCase()
{
    QVERIFY(m_server.isListening());
}

void TestReading::init()
{
    reading::setServiceBaseAddress(Base);
    m_server.page = "<html><p>ok</p></html>";
    platform::setMainScreenSize(QSize(1920, 1080));
    m_random = platform::ScriptedRandom({}, 0.5);
    m_board = fixture::start(&m_random);
}

void TestReading::cleanup()
{
    platform::setClock(nullptr);
    platform::setMainScreenSize(QSize());
}

void TestReading::cleanupTestCase()
{
    fixture::closeAllWindows();
    platform::setRandomSource(nullptr);
}

// 32 clicks of one card and the completing click, with real mouse events.
void TestReading::completeDraw(int card)
{
    for (int click = 1; click <= 33; ++click)
        fixture::clickCard(m_board, m_random, card);
}

Lecture *TestReading::openWith(const QString &clangue)
{
    App::instance()->clangue = clangue;
    return Lecture::instance();
}

void TestReading::queryFormat_data()
{
    QTest::addColumn<QString>("clangue");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("onde");
    QTest::addColumn<QString>("expected");

    const QString id = QStringLiteral("0964-140709-7");
    QTest::newRow("French example")
        << "FR" << repeated(QStringLiteral("-EXIST-")) << "180"
        << Base + "/vorelane/traitement/fr/orbex.php?idd=0964-140709-7"
                  "&ouac=-EXIST-&obac=-EXIST-&raac=-EXIST-&reac=-EXIST-"
                  "&ouaf=-EXIST-&obaf=-EXIST-&raaf=-EXIST-&reaf=-EXIST-"
                  "&ouem=-EXIST-&obem=-EXIST-&raem=-EXIST-&reem=-EXIST-"
                  "&oura=-EXIST-&obra=-EXIST-&rara=-EXIST-&rera=-EXIST-"
                  "&ouso=-EXIST-&obso=-EXIST-&raso=-EXIST-&reso=-EXIST-"
                  "&ousa=-EXIST-&obsa=-EXIST-&rasa=-EXIST-&resa=-EXIST-"
                  "&oulo=-EXIST-&oblo=-EXIST-&ralo=-EXIST-&relo=-EXIST-"
                  "&ougl=-EXIST-&obgl=-EXIST-&ragl=-EXIST-&regl=-EXIST-&onde=180";

    QStringList distinct;
    for (int i = 1; i <= 32; ++i)
        distinct.append(QStringLiteral("C%1").arg(i));
    QTest::newRow("slot order") << "EN" << distinct << "7"
                                << expectedQuery("en", id, distinct, "7");

    QStringList plus = repeated(QStringLiteral("-EXIST-"));
    plus[4] = QStringLiteral("NOEUD+");
    QTest::newRow("plus stays literal")
        << "EN" << plus << "12" << expectedQuery("en", id, plus, "12");

    const QStringList french = aspectWords(true);
    QTest::newRow("accented label unescaped")
        << "FR" << french << "180" << expectedQuery("fr", id, french, "180");
    const QStringList english = aspectWords(false);
    QTest::newRow("English labels")
        << "EN" << english << "" << expectedQuery("en", id, english, "");

    QStringList empty = repeated(QStringLiteral("-EXIST-"));
    empty[2] = QString();
    QTest::newRow("empty slot") << "EN" << empty << "180" << expectedQuery("en", id, empty, "180");
    QTest::newRow("empty onde") << "EN" << repeated("X") << ""
                                << expectedQuery("en", id, repeated("X"), "");
    QStringList awkward = repeated(QStringLiteral("a&b=c d"));
    QTest::newRow("no escaping at all")
        << "EN" << awkward << " 1" << expectedQuery("en", id, awkward, " 1");

    for (const char *code : {"FR", "EN", "ES", "IT", "GE"}) {
        const QString folder = QString::fromLatin1(code).toLower();
        QTest::newRow(qPrintable(QStringLiteral("folder ") + folder))
            << code << repeated("X") << "5" << expectedQuery(folder, id, repeated("X"), "5");
    }
}

void TestReading::queryFormat()
{
    QFETCH(QString, clangue);
    QFETCH(QStringList, texts);
    QFETCH(QString, onde);
    QFETCH(QString, expected);

    globe::ID = QStringLiteral("0964-140709-7");
    DrawModel *draw = DrawModel::shared();
    for (int slot = 1; slot <= 32; ++slot)
        draw->setSlotText(slot, texts.at(slot - 1));
    draw->setOndeText(onde);

    QCOMPARE(openWith(clangue)->HTMLViewer2()->requestedAddress(), expected);
    // Building the query reads the draw and changes nothing in it.
    QCOMPARE(draw->slotTexts(), texts);
    QCOMPARE(m_board->slotTexts(), texts);
    QCOMPARE(draw->ondeText(), onde);
}

void TestReading::unknownLanguageLoadsNothing_data()
{
    QTest::addColumn<QString>("clangue");
    QTest::newRow("other code") << "DE";
    QTest::newRow("empty") << "";
}

void TestReading::unknownLanguageLoadsNothing()
{
    QFETCH(QString, clangue);
    WheelLog log(QStringLiteral("WheelLecture"));
    Lecture *window = openWith(clangue);
    QVERIFY(window->isVisible());
    QVERIFY(window->HTMLViewer2()->requestedAddress().isEmpty());
    QVERIFY(log.entries.isEmpty());

    // The menus still work, with their own folders.
    choose(window->PopFrancais(), 8);
    QVERIFY(window->HTMLViewer2()->requestedAddress().startsWith(
        Base + QStringLiteral("/vorelane/traitement/fr/orbex.php?idd=")));
}

void TestReading::openingRunsOneRequestSequence()
{
    WheelLog log(QStringLiteral("WheelLecture"));
    Lecture *window = openWith(QStringLiteral("EN"));
    const QString query = expectedQuery("en", globe::ID, m_board->slotTexts(), QString());
    QCOMPARE(window->HTMLViewer2()->requestedAddress(), query);
    // Wheel on before the load is handed over, off right after it.
    QCOMPARE(log.entries.size(), 2);
    QVERIFY(log.entries[0].on);
    QVERIFY(log.entries[0].requested.isEmpty());
    QVERIFY(!log.entries[1].on);
    QCOMPARE(log.entries[1].requested, query);
    QVERIFY(!window->WheelLecture()->isVisible());
}

void TestReading::windowAndControls()
{
    Lecture *window = Lecture::instance();
    QCOMPARE(window->windowTitle(), QStringLiteral("Lecture"));
    QCOMPARE(window->contentSize(), QSize(823, 833));
    QVERIFY(window->isVisible());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    // Fixed: the user cannot resize it.
    QCOMPARE(window->minimumSize(), window->maximumSize());

    const QImage picture = window->content()->grab().toImage();
    QCOMPARE(picture.pixelColor(1, 1), QColor(Qt::white));
    QCOMPARE(picture.pixelColor(821, 35), QColor(Qt::white));

    QCOMPARE(window->HTMLViewer2()->objectName(), QStringLiteral("HTMLViewer2"));
    QCOMPARE(window->HTMLViewer2()->geometry(), QRect(3, 40, 817, 793));
    QCOMPARE(window->HTMLViewer2()->parentWidget(), window->content());
    QCOMPARE(window->HTMLViewer2()->userAgent(),
             QStringLiteral("Mozilla/5.0 (Macintosh; U; Intel Mac OS X 10_5_8; en-us) "
                            "AppleWebKit/533.16 (KHTML, like Gecko) Version/5.0 Safari/533.16"));

    platform::BusyWheel *wheel = window->WheelLecture();
    QCOMPARE(wheel->objectName(), QStringLiteral("WheelLecture"));
    QCOMPARE(wheel->parentWidget(), window->HTMLViewer2());
    QCOMPARE(wheel->size(), QSize(32, 35));
    QCOMPARE(wheel->mapTo(window->content(), QPoint(0, 0)), QPoint(394, 423));
    QVERIFY(!wheel->isVisible());

    struct Button
    {
        QPushButton *button;
        const char *name;
        const char *caption;
        QRect geometry;
    };
    for (const Button &expected :
         {Button{window->BevelButton1(), "BevelButton1", "<-", {3, 8, 28, 22}},
          Button{window->BevelButton2(), "BevelButton2", "->", {792, 8, 28, 22}}}) {
        QCOMPARE(expected.button->objectName(), QLatin1String(expected.name));
        QCOMPARE(expected.button->text(), QLatin1String(expected.caption));
        QCOMPARE(expected.button->geometry(), expected.geometry);
        // Tab reaches them; a click leaves the keyboard where it was.
        QCOMPARE(expected.button->focusPolicy(), Qt::TabFocus);
        QVERIFY(expected.button->isVisible() && expected.button->isEnabled());
    }

    struct Menu
    {
        QComboBox *menu;
        const char *name;
        QRect geometry;
        QStringList items;
    };
    const Menu menus[] = {{window->PopFrancais(),
                           "PopFrancais",
                           {295, 8, 113, 20},
                           {"Français", "Aide", "Expert", "Achat", "Discuter", "Nouveau", "Ouvrir",
                            "Rendu/ADN", "Sauver", "Quitter"}},
                          {window->PopEnglish(),
                           "PopEnglish",
                           {412, 8, 113, 20},
                           {"English", "Help", "Expert", "Buy", "Discuss", "New", "Open",
                            "Render/ADN", "Save", "Quit"}}};
    for (const Menu &expected : menus) {
        QCOMPARE(expected.menu->objectName(), QLatin1String(expected.name));
        QCOMPARE(expected.menu->geometry(), expected.geometry);
        QVERIFY(!expected.menu->isEditable());
        QCOMPARE(expected.menu->count(), expected.items.size());
        for (int i = 0; i < expected.items.size(); ++i)
            QCOMPARE(expected.menu->itemText(i), expected.items.at(i));
        QCOMPARE(expected.menu->currentIndex(), 0);
        QVERIFY(expected.menu->isVisible() && expected.menu->isEnabled());
    }
}

void TestReading::placement_data()
{
    QTest::addColumn<bool>("boardVisible");
    QTest::newRow("over the board") << true;
    QTest::newRow("board hidden: on the screen") << false;
}

void TestReading::placement()
{
    QFETCH(bool, boardVisible);
    platform::setMainScreenSize(QSize(2560, 1440));
    m_board->move(900, 500);
    m_board->setVisible(boardVisible);
    Lecture *window = Lecture::instance();
    const QPoint centre = window->frameGeometry().center();
    const QPoint expected = boardVisible ? m_board->frameGeometry().center() : QPoint(1280, 720);
    // A few pixels of frame aside, the two centres meet.
    QVERIFY2((centre - expected).manhattanLength() <= 6,
             qPrintable(QStringLiteral("centre (%1, %2)").arg(centre.x()).arg(centre.y())));
}

void TestReading::closingShowsBoardWithItsDraw()
{
    completeDraw(cardWithCode(QStringLiteral("NOEUD+")));
    Lecture *window = Lecture::existing();
    QVERIFY(window && window->isVisible());
    QVERIFY(!m_board->isVisible());
    window->close();
    QVERIFY(m_board->isVisible());
    QCOMPARE(m_board->slotTexts(), repeated(QStringLiteral("NOEUD+")));
    QVERIFY(!m_board->cOnde()->text().isEmpty());
    QCOMPARE(m_board->pb(0)->value(), 33);
    QVERIFY(!Lecture::existing());
}

void TestReading::oneInstanceAtATime()
{
    Lecture *first = Lecture::instance();
    QCOMPARE(Lecture::instance(), first);
    first->hide();
    QCOMPARE(Lecture::instance(), first);
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Lecture::existing());
    WheelLog log(QStringLiteral("WheelLecture"));
    Lecture *second = Lecture::instance();
    QVERIFY(second->isVisible());
    // A fresh window runs its opening steps, and its request, again.
    QCOMPARE(log.switchedOn(), 1);
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.cbegin(), windows.cend(),
                           [](QWidget *widget) { return qobject_cast<Lecture *>(widget); }),
             1);
}

void TestReading::titleItemDoesNothing_data()
{
    QTest::addColumn<bool>("french");
    QTest::newRow("PopFrancais") << true;
    QTest::newRow("PopEnglish") << false;
}

void TestReading::titleItemDoesNothing()
{
    QFETCH(bool, french);
    Lecture *window = Lecture::instance();
    const QString before = window->HTMLViewer2()->requestedAddress();
    const QString id = globe::ID;
    WheelLog log(QStringLiteral("WheelLecture"));
    choose(french ? window->PopFrancais() : window->PopEnglish(), 0);
    QCOMPARE(window->HTMLViewer2()->requestedAddress(), before);
    QVERIFY(log.entries.isEmpty());
    QCOMPARE(globe::ID, id);
    QVERIFY(window->isVisible());
    QVERIFY(!Achat::existing() && !Ecriture::existing());
}

void TestReading::pageCommands_data()
{
    QTest::addColumn<bool>("french");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("path");
    QTest::newRow("Aide") << true << 1 << "/vorelane/fr/index.php";
    QTest::newRow("Help") << false << 1 << "/vorelane/en/index.php";
    QTest::newRow("Expert fr") << true << 2 << "/vorelane/pro_expert/fr/pro_expert.php";
    QTest::newRow("Expert en") << false << 2 << "/vorelane/pro_expert/en/pro_expert.php";
    QTest::newRow("Ouvrir") << true << 6 << "/vorelane/reponse/fr/orbex.php";
    QTest::newRow("Open") << false << 6 << "/vorelane/reponse/en/orbex.php";
    QTest::newRow("Rendu/ADN") << true << 7 << "/vorelane/pro_expert/fr/reference.php";
    QTest::newRow("Render/ADN") << false << 7 << "/vorelane/pro_expert/en/reference.php";
}

void TestReading::pageCommands()
{
    QFETCH(bool, french);
    QFETCH(int, index);
    QFETCH(QString, path);
    // The menu's folder holds whatever the language code says.
    Lecture *window = openWith(french ? QStringLiteral("EN") : QStringLiteral("FR"));
    QComboBox *menu = french ? window->PopFrancais() : window->PopEnglish();
    WheelLog log(QStringLiteral("WheelLecture"));
    choose(menu, index);
    QCOMPARE(window->HTMLViewer2()->requestedAddress(), Base + path);
    QCOMPARE(log.entries.size(), 2);
    QVERIFY(log.entries[0].on && log.entries[0].requested != Base + path);
    QVERIFY(!log.entries[1].on && log.entries[1].requested == Base + path);
    // The menu keeps showing the item last chosen.
    QCOMPARE(menu->currentIndex(), index);
    QVERIFY(window->isVisible());
}

void TestReading::choosingTheSameItemAgainRunsItAgain()
{
    Lecture *window = Lecture::instance();
    choose(window->PopEnglish(), 1);
    WheelLog log(QStringLiteral("WheelLecture"));
    choose(window->PopEnglish(), 1);
    QCOMPARE(log.switchedOn(), 1);
    QCOMPARE(window->PopEnglish()->currentIndex(), 1);
}

void TestReading::windowCommands_data()
{
    QTest::addColumn<bool>("french");
    QTest::addColumn<int>("index");
    QTest::newRow("Achat") << true << 3;
    QTest::newRow("Buy") << false << 3;
    QTest::newRow("Discuter") << true << 4;
    QTest::newRow("Discuss") << false << 4;
}

void TestReading::windowCommands()
{
    QFETCH(bool, french);
    QFETCH(int, index);
    const bool purchase = index == 3;
    const QString wheel = purchase ? QStringLiteral("WheelAchat") : QStringLiteral("WheelEcriture");
    auto target = [purchase]() -> QWidget * {
        return purchase ? static_cast<QWidget *>(Achat::existing()) : Ecriture::existing();
    };

    Lecture *window = Lecture::instance();
    QComboBox *menu = french ? window->PopFrancais() : window->PopEnglish();
    const QString reading = window->HTMLViewer2()->requestedAddress();
    {
        WheelLog log(wheel);
        choose(menu, index);
        QVERIFY(target() && target()->isVisible());
        // Wheel on while the window is reached, off once it is shown.
        QCOMPARE(log.entries.size(), 2);
        QVERIFY(log.entries[0].on && !log.entries[0].windowVisible);
        QVERIFY(!log.entries[1].on && log.entries[1].windowVisible);
    }
    QWidget *first = target();
    first->hide();
    choose(menu, index);
    QCOMPARE(target(), first);
    QVERIFY(first->isVisible());
    // The reading window keeps its page and stays open beside it.
    QCOMPARE(window->HTMLViewer2()->requestedAddress(), reading);
    QVERIFY(window->isVisible());

    // A fresh window after the user closed it; the old one's address may be
    // reused, so it is followed by a guarded pointer.
    const QPointer<QWidget> closed(first);
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    choose(menu, index);
    QVERIFY(target() && target()->isVisible());
}

void TestReading::newDraw_data()
{
    QTest::addColumn<bool>("french");
    QTest::addColumn<QString>("boardLanguage");
    QTest::newRow("Nouveau on an English board") << true << "EN";
    QTest::newRow("New on a French board") << false << "FR";
}

void TestReading::newDraw()
{
    QFETCH(bool, french);
    QFETCH(QString, boardLanguage);
    platform::FixedClock clock(QDateTime(QDate(2009, 1, 5), QTime(3, 4, 5)));
    platform::setClock(&clock);
    m_board->menulangue()->setCurrentIndex(boardLanguage == QLatin1String("FR") ? 0 : 1);
    m_board->menulangue_Change();

    completeDraw(200);
    const QString onde = m_board->cOnde()->text();
    Lecture *window = Lecture::existing();
    QVERIFY(window && !m_board->isVisible());
    const QString page = window->HTMLViewer2()->requestedAddress();

    m_random.setFallback(0.73);
    choose(french ? window->PopFrancais() : window->PopEnglish(), 5);

    QCOMPARE(window->today(), clock.now());
    QCOMPARE(window->hour(), QStringLiteral("03"));
    QCOMPARE(window->minu(), QStringLiteral("04"));
    QCOMPARE(window->Sec(), QStringLiteral("05"));
    QCOMPARE(window->a(), 7);
    QCOMPARE(window->Result(), QStringLiteral("095-030405-7"));
    QCOMPARE(globe::ID, QStringLiteral("095-030405-7"));

    QCOMPARE(m_board->slotTexts(), aspectWords(french));
    for (int slot = 1; slot <= 32; ++slot)
        QCOMPARE(m_board->draw().GV[slot], 0);
    QCOMPARE(m_board->cOnde()->text(), onde);
    QVERIFY(m_board->isVisible());
    // Hidden, not closed: the same window keeps its page.
    QVERIFY(!window->isVisible());
    QCOMPARE(Lecture::existing(), window);
    QCOMPARE(window->HTMLViewer2()->requestedAddress(), page);
}

void TestReading::quitEndsTheProgram_data()
{
    QTest::addColumn<bool>("french");
    QTest::newRow("Quitter") << true;
    QTest::newRow("Quit") << false;
}

void TestReading::quitEndsTheProgram()
{
    QFETCH(bool, french);
    Lecture *window = Lecture::instance();
    QComboBox *menu = french ? window->PopFrancais() : window->PopEnglish();
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    QCOMPARE(eventloop::runUntilQuit([menu] { choose(menu, 9); }), 0);
    QCOMPARE(quitting.count(), 1);
}

void TestReading::reloadUsesTheMenusFolder_data()
{
    QTest::addColumn<bool>("french");
    QTest::newRow("Sauver with clangue EN") << true;
    QTest::newRow("Save with clangue FR") << false;
}

void TestReading::reloadUsesTheMenusFolder()
{
    QFETCH(bool, french);
    completeDraw(cardWithCode(QStringLiteral("NOEUD+")));
    Lecture *window = Lecture::existing();
    // The reload builds exactly what the opening steps build for its folder.
    window->close();
    Lecture *opened = openWith(french ? QStringLiteral("FR") : QStringLiteral("EN"));
    const QString opening = opened->HTMLViewer2()->requestedAddress();
    QVERIFY(opening.contains(QStringLiteral("&reac=NOEUD+&")));

    App::instance()->clangue = french ? QStringLiteral("EN") : QStringLiteral("FR");
    opened->HTMLViewer2()->loadAddress(QString());
    WheelLog log(QStringLiteral("WheelLecture"));
    choose(french ? opened->PopFrancais() : opened->PopEnglish(), 8);
    QCOMPARE(opened->HTMLViewer2()->requestedAddress(), opening);
    QCOMPARE(log.switchedOn(), 1);
    QVERIFY(!opened->WheelLecture()->isVisible());
}

void TestReading::reloadAfterNewDrawSendsLabelsAndOldOnde()
{
    completeDraw(200);
    const QString onde = m_board->cOnde()->text();
    QCOMPARE(onde, QStringLiteral("200"));
    Lecture *window = Lecture::existing();
    choose(window->PopFrancais(), 5);
    const QString id = globe::ID;
    choose(window->PopFrancais(), 8);
    QCOMPARE(window->HTMLViewer2()->requestedAddress(),
             expectedQuery("fr", id, aspectWords(true), onde));
}

void TestReading::newDrawAfterModulesStartsFromSlotOne()
{
    for (int click = 1; click <= 5; ++click)
        fixture::clickCard(m_board, m_random, 100);
    m_board->Achat()->click();
    Lecture *window = Lecture::existing();
    QVERIFY(window && !m_board->isVisible());
    choose(window->PopEnglish(), 5);

    QCOMPARE(globe::Suite, 0);
    QCOMPARE(m_board->draw().Onde, 0);
    QCOMPARE(m_board->pb(0)->value(), 0);
    QCOMPARE(m_board->pb(1)->value(), 0);

    fixture::clickCard(m_board, m_random, 300);
    QCOMPARE(m_board->slotField(1)->text(), globe::Philo[300]);
    QCOMPARE(m_board->slotField(6)->text(), QStringLiteral("Obstacle"));
    QCOMPARE(m_board->pb(0)->value(), 1);
    QCOMPARE(m_board->pb(1)->value(), 300);

    // The completed draw sends 32 cards and an onde of its own cards only.
    for (int click = 2; click <= 33; ++click)
        fixture::clickCard(m_board, m_random, 300);
    QCOMPARE(m_board->cOnde()->text(), QStringLiteral("300"));
    QCOMPARE(m_board->slotTexts(), repeated(globe::Philo[300]));
}

void TestReading::completedDrawReloadsAHiddenWindow()
{
    completeDraw(100);
    Lecture *window = Lecture::existing();
    choose(window->PopEnglish(), 5);
    QVERIFY(!window->isVisible());

    App::instance()->clangue = QStringLiteral("FR");
    WheelLog log(QStringLiteral("WheelLecture"));
    completeDraw(250);
    QCOMPARE(Lecture::existing(), window);
    QVERIFY(window->isVisible());
    QVERIFY(!m_board->isVisible());
    QCOMPARE(window->HTMLViewer2()->requestedAddress(),
             expectedQuery("fr", globe::ID, repeated(globe::Philo[250]), "250"));
    QCOMPARE(log.switchedOn(), 1);
}

void TestReading::completedDrawReloadsAClosedWindowOnce()
{
    completeDraw(100);
    Lecture::existing()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WheelLog log(QStringLiteral("WheelLecture"));
    completeDraw(120);
    Lecture *window = Lecture::existing();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->HTMLViewer2()->requestedAddress(),
             expectedQuery("en", globe::ID, repeated(globe::Philo[120]), m_board->cOnde()->text()));
    // Created by the completed draw: its opening steps load the reading once.
    QCOMPARE(log.switchedOn(), 1);
}

void TestReading::modulesOnlyShowsAnExistingWindow()
{
    completeDraw(100);
    Lecture *window = Lecture::existing();
    const QString page = window->HTMLViewer2()->requestedAddress();
    choose(window->PopEnglish(), 5);
    for (int click = 1; click <= 3; ++click)
        fixture::clickCard(m_board, m_random, 150);
    m_board->Achat()->click();
    QCOMPARE(Lecture::existing(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->HTMLViewer2()->requestedAddress(), page);
    QVERIFY(!window->WheelLecture()->isVisible());
}

namespace {

// A page that the keyboard can scroll, with one link to stop at.
const QByteArray TallPageWithALink =
    "<html><body><a id=\"link\" href=\"#end\">to the end</a>"
    "<div style=\"height: 5000px\"></div><p id=\"end\">end</p></body></html>";

bool activate(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

QString activeElement(platform::WebView *view)
{
    return pagestest::runScript(view, QStringLiteral("document.activeElement.id")).toString();
}

} // namespace

Lecture *TestReading::openLoaded()
{
    reading::setServiceBaseAddress(m_server.base());
    App::instance()->clangue = QStringLiteral("EN");
    Lecture *window = Lecture::instance();
    QSignalSpy loaded(window->HTMLViewer2(), &platform::WebView::loadFinished);
    if (!QTest::qWaitFor([&loaded] { return !loaded.isEmpty(); }, 30000) ||
        !loaded.first().first().toBool() || !activate(window))
        return nullptr;
    return window;
}

QWidget *TestReading::focusOn(Lecture *window, const QString &control) const
{
    QWidget *target = pagestest::keyReceiver(window->HTMLViewer2());
    if (control == QLatin1String("menu"))
        target = window->PopFrancais();
    else if (control == QLatin1String("button"))
        target = window->BevelButton2();
    if (!target)
        return nullptr;
    target->setFocus();
    return QTest::qWaitFor([target] { return QApplication::focusWidget() == target; }) ? target
                                                                                       : nullptr;
}

QWidget *TestReading::keyboardAt(Lecture *window) const
{
    QWidget *focused = QApplication::focusWidget();
    if (focused && window->HTMLViewer2()->isAncestorOf(focused))
        return window->HTMLViewer2();
    return focused;
}

void TestReading::backAndForward_data()
{
    // Empty keys: the buttons, clicked with the mouse.
    QTest::addColumn<QKeySequence>("back");
    QTest::addColumn<QKeySequence>("forward");
    QTest::addColumn<QString>("from");
    const QKeySequence altLeft(Qt::ALT | Qt::Key_Left);
    const QKeySequence altRight(Qt::ALT | Qt::Key_Right);
    QTest::newRow("buttons") << QKeySequence() << QKeySequence() << "page";
    QTest::newRow("Alt+arrows in the page") << altLeft << altRight << "page";
    QTest::newRow("Alt+arrows on a menu") << altLeft << altRight << "menu";
    QTest::newRow("Alt+arrows on a button") << altLeft << altRight << "button";
    QTest::newRow("the keyboard's Back and Forward keys")
        << QKeySequence(Qt::Key_Back) << QKeySequence(Qt::Key_Forward) << "page";
}

void TestReading::backAndForward()
{
    QFETCH(QKeySequence, back);
    QFETCH(QKeySequence, forward);
    QFETCH(QString, from);
    Lecture *window = openLoaded();
    QVERIFY(window);
    platform::WebView *view = window->HTMLViewer2();
    const QUrl reading = view->url();
    QVERIFY(reading.path().endsWith(QLatin1String("/en/orbex.php")));
    QSignalSpy loaded(view, &platform::WebView::loadFinished);
    choose(window->PopEnglish(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 30000);
    QCOMPARE(view->url().path(), QStringLiteral("/vorelane/en/index.php"));
    // The menu's list had the keyboard while it was open.
    QVERIFY(activate(window));

    QWidget *target = focusOn(window, from);
    QVERIFY(target);

    const auto go = [&](const QKeySequence &keys, QPushButton *button) {
        if (keys.isEmpty())
            QTest::mouseClick(button, Qt::LeftButton);
        else
            QTest::keySequence(target, keys);
    };
    go(back, window->BevelButton1());
    QTRY_COMPARE_WITH_TIMEOUT(view->url(), reading, 30000);
    go(forward, window->BevelButton2());
    QTRY_COMPARE_WITH_TIMEOUT(view->url().path(), QStringLiteral("/vorelane/en/index.php"), 30000);
    // A click on a button does not take the keyboard from where it was.
    QCOMPARE(QApplication::focusWidget(), target);
}

void TestReading::backspaceStaysWithThePage()
{
    // Backspace is not Back, as on Linux desktops and in today's browsers: a
    // user deleting in a field that has just lost the focus would leave the
    // page. Some platforms' schemes bind it all the same.
    Lecture *window = openLoaded();
    QVERIFY(window);
    platform::WebView *view = window->HTMLViewer2();
    QSignalSpy loaded(view, &platform::WebView::loadFinished);
    view->loadAddress(view->url().toString() + QStringLiteral("&again"));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 30000);
    const QUrl second = view->url();
    QVERIFY(activate(window));
    QWidget *receiver = pagestest::keyReceiver(view);
    QVERIFY(receiver);
    receiver->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), receiver);

    pagestest::recordKeys(view);
    QTest::keyClick(receiver, Qt::Key_Backspace);
    QTest::keyClick(receiver, Qt::Key_Backspace, Qt::ShiftModifier);
    QVERIFY(pagestest::pageReceived(view, QStringLiteral("BackspaceShiftBackspace")));
    QCOMPARE(view->url(), second);
    QCOMPARE(loaded.count(), 1);
}

void TestReading::pageHasTheKeysWhenShown_data()
{
    QTest::addColumn<QString>("opening");
    QTest::newRow("opened") << "opened";
    QTest::newRow("completed draw") << "completed draw";
    // The window last had its focus on a menu, before it was hidden.
    QTest::newRow("completed draw shows it again") << "shown again";
}

void TestReading::pageHasTheKeysWhenShown()
{
    QFETCH(QString, opening);
    m_server.page = TallPageWithALink;
    reading::setServiceBaseAddress(m_server.base());
    App::instance()->clangue = QStringLiteral("EN");
    if (opening == QLatin1String("opened")) {
        Lecture::instance();
    } else {
        completeDraw(100);
        if (opening == QLatin1String("shown again")) {
            Lecture *window = Lecture::existing();
            QVERIFY(activate(window));
            window->PopEnglish()->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), window->PopEnglish());
            choose(window->PopEnglish(), 5);
            QVERIFY(!window->isVisible());
            completeDraw(100);
        }
    }
    Lecture *window = Lecture::existing();
    QVERIFY(window && window->isVisible());
    platform::WebView *view = window->HTMLViewer2();
    QTRY_COMPARE_WITH_TIMEOUT(view->url().path(),
                              QStringLiteral("/vorelane/traitement/en/orbex.php"), 30000);
    QVERIFY(activate(window));
    QTRY_COMPARE(keyboardAt(window), view);

    // Scrolling keys reach the page, once it is there to scroll.
    QTRY_VERIFY_WITH_TIMEOUT(
        pagestest::runScript(view, QStringLiteral("document.readyState == 'complete' && "
                                                  "document.body.scrollHeight > 2000"))
            .toBool(),
        10000);
    QTRY_VERIFY(pagestest::keyReceiver(view));
    QTest::keyClick(pagestest::keyReceiver(view), Qt::Key_PageDown);
    QTRY_VERIFY_WITH_TIMEOUT(
        pagestest::runScript(view, QStringLiteral("window.scrollY")).toInt() > 0, 10000);
}

void TestReading::tabGoesAlongTheRowAndThroughThePage_data()
{
    QTest::addColumn<bool>("warmed");
    QTest::addColumn<bool>("backwards");
    // A warmed page joins the window after it was made; a cold one is made
    // with the window.
    QTest::newRow("cold page, Tab") << false << false;
    QTest::newRow("cold page, Shift+Tab") << false << true;
    QTest::newRow("warmed page, Tab") << true << false;
    QTest::newRow("warmed page, Shift+Tab") << true << true;
}

void TestReading::tabGoesAlongTheRowAndThroughThePage()
{
    QFETCH(bool, warmed);
    QFETCH(bool, backwards);
    if (warmed) {
        platform::WebView::warmUp();
        QVERIFY(platform::WebView::hasWarmPage());
    }
    m_server.page = TallPageWithALink;
    Lecture *window = openLoaded();
    QVERIFY(window);
    QVERIFY(!platform::WebView::hasWarmPage());
    platform::WebView *view = window->HTMLViewer2();
    QTRY_COMPARE(keyboardAt(window), view);

    // From the page, whose own stop comes first, along the row left to right
    // and back to the page.
    QList<QWidget *> stops = {view,
                              window->BevelButton1(),
                              window->PopFrancais(),
                              window->PopEnglish(),
                              window->BevelButton2(),
                              view};
    if (backwards)
        std::reverse(stops.begin() + 1, stops.end() - 1);
    for (int i = 0; i < stops.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QTRY_COMPARE_WITH_TIMEOUT(keyboardAt(window), stops.at(i), 10000);
        // Entering the page, either way, stops at its link.
        if (stops.at(i) == view)
            QTRY_COMPARE_WITH_TIMEOUT(activeElement(view), QStringLiteral("link"), 10000);
    }
}

void TestReading::closeShortcutBringsTheBoardBack_data()
{
    QTest::addColumn<QString>("from");
    QTest::newRow("page") << "page";
    QTest::newRow("menu") << "menu";
    QTest::newRow("button") << "button";
}

void TestReading::closeShortcutBringsTheBoardBack()
{
    QFETCH(QString, from);
    completeDraw(cardWithCode(QStringLiteral("NOEUD+")));
    Lecture *window = Lecture::existing();
    QVERIFY(window && activate(window));
    QVERIFY(!m_board->isVisible());
    QWidget *target = focusOn(window, from);
    QVERIFY(target);

    const QPointer<Lecture> closing(window);
    QTest::keyClick(target, Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!Lecture::existing());
    QVERIFY(m_board->isVisible());
    QCOMPARE(m_board->slotTexts(), repeated(QStringLiteral("NOEUD+")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closing.isNull());
}

TESSARINE_TEST_MAIN(TestReading)
#include "tst_reading.moc"
