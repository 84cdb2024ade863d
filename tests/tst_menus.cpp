/*
 * Checks the one shared menu bar. MainMenuBar::instance() holds a File menu and an Edit menu whose
 * actions are found by object name. The board, the sign-up window and the reading window install
 * that bar, while the other page windows carry none. Ctrl+Q quits from every window, and the Edit
 * commands act on whatever text field has the focus. A web view keeps its own Ctrl+C, yet still
 * takes the menu's Copy when it is chosen. Each test starts from fixture::start with a scripted
 * random source; cleanup closes every window and clears the screen size.
 */
#include "eventloop.h"
#include "fixture.h"
#include "platform/webview.h"
#include "reading/serviceaddress.h"
#include "recordingserver.h"
#include "tst_pages_helpers.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Looks the action up on the single bar by object name; an unknown name gives nullptr.
QAction *shared(const char *name)
{
    return MainMenuBar::instance()->item(QString::fromLatin1(name));
}

bool activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    // false when the window does not become active within QTest's wait, so callers can QVERIFY it.
    return QTest::qWaitForWindowActive(window);
}

// A window with the menus and two text fields, one of them read-only.
struct EditBench
{
    QMainWindow window;
    // Created without a parent; the constructor moves the fields and the button into the central
    // widget, which the window then owns and deletes.
    QLineEdit *editable = new QLineEdit;
    QLineEdit *readOnly = new QLineEdit(QStringLiteral("fixed"));
    QPushButton *button = new QPushButton(QStringLiteral("no edit commands"));

    EditBench()
    {
        // The menus go on before the content, so the bench has the same bar as the program's
        // windows.
        MainMenuBar::instance()->installOn(&window);
        auto *box = new QWidget;
        editable->setParent(box);
        readOnly->setParent(box);
        readOnly->setReadOnly(true);
        // The three controls are stacked 40 pixels apart so that none covers another.
        readOnly->move(0, 40);
        button->setParent(box);
        button->move(0, 80);
        window.setCentralWidget(box);
        window.resize(300, 200);
    }
};

} // namespace

class TestMenus : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void structure_data();
    void structure();
    void installedOnWindows_data();
    void installedOnWindows();
    void quitShortcutFromEveryWindow_data();
    void quitShortcutFromEveryWindow();
    void editCommandsOnTextFields_data();
    void editCommandsOnTextFields();
    void webPageKeepsItsShortcutsAndTakesMenuCommands();

private:
    platform::ScriptedRandom m_random;
};

void TestMenus::init()
{
    platform::setMainScreenSize(QSize(1920, 1080));
    // Gives every page window an address to load without a recording server behind it.
    reading::setServiceBaseAddress(QStringLiteral("http://127.0.0.1:9"));
    m_random = platform::ScriptedRandom({}, 0.5);
    fixture::start(&m_random);
}

void TestMenus::cleanup()
{
    fixture::closeAllWindows();
    platform::setMainScreenSize(QSize());
}

void TestMenus::structure_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("menuText");
    // Each entry holds the object name, the text and the shortcut of one item, in menu order; a
    // separator appears by its object name only.
    QTest::addColumn<QStringList>("items"); // "name|text|shortcut", separators by name only

    QTest::newRow("File") << "FileMenu"
                          << "&File" << QStringList{"FileQuit|&Quit|Ctrl+Q"};
    QTest::newRow("Edit") << "EditMenu"
                          << "&Edit"
                          << QStringList{"EditUndo|&Undo|Ctrl+Z", "UntitledMenu0",
                                         "EditCut|&Cut|Ctrl+X", "EditCopy|&Copy|Ctrl+C",
                                         "EditPaste|&Paste|Ctrl+V"};
}

void TestMenus::structure()
{
    QFETCH(QString, menu);
    QFETCH(QString, menuText);
    QFETCH(QStringList, items);

    MainMenuBar *bar = MainMenuBar::instance();
    // Asking twice gives the same bar: there is one instance for the whole program.
    QCOMPARE(MainMenuBar::instance(), bar);
    QStringList top;
    const auto topActions = bar->actions();
    for (const QAction *action : topActions)
        top << action->objectName();
    // Only the two menus are on the bar, in this order.
    QCOMPARE(top, (QStringList{"FileMenu", "EditMenu"}));

    QAction *menuItem = bar->item(menu);
    QVERIFY(menuItem && menuItem->menu());
    QCOMPARE(menuItem->text(), menuText);
    // The menu titles carry mnemonics but no shortcut of their own.
    QVERIFY(menuItem->shortcut().isEmpty());

    QStringList actual;
    const auto actions = menuItem->menu()->actions();
    for (const QAction *action : actions) {
        if (action->isSeparator()) {
            actual << action->objectName();
            continue;
        }
        actual << QStringLiteral("%1|%2|%3")
                      .arg(action->objectName(), action->text(),
                           action->shortcut().toString(QKeySequence::PortableText));
        // Every item found in the menu is the same object that lookup by name returns.
        QCOMPARE(bar->item(action->objectName()), action);
    }
    QCOMPARE(actual, items);

    QAction *quit = bar->item(QStringLiteral("FileQuit"));
    // With the quit role, the platform can move the item to where it puts quitting, while Ctrl+Q
    // stays as its shortcut.
    QCOMPARE(quit->menuRole(), QAction::QuitRole);
    QCOMPARE(quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCOMPARE(bar->item(QStringLiteral("Nothing")), nullptr);
}

void TestMenus::installedOnWindows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hasBar");

    QTest::newRow("Valeur") << "Valeur" << true;
    QTest::newRow("repinsfr") << "repinsfr" << true;
    QTest::newRow("Lecture") << "Lecture" << true;
    QTest::newRow("Lire") << "Lire" << false;
    QTest::newRow("Achat") << "Achat" << false;
    QTest::newRow("Ecriture") << "Ecriture" << false;
}

void TestMenus::installedOnWindows()
{
    QFETCH(QString, name);
    QFETCH(bool, hasBar);

    platform::Window *window = pagestest::windowByName(name);
    QVERIFY(window);
    const QList<QAction *> found{window->FileMenu(), window->FileQuit(),      window->EditMenu(),
                                 window->EditUndo(), window->UntitledMenu0(), window->EditCut(),
                                 window->EditCopy(), window->EditPaste()};
    const QList<QAction *> model{shared("FileMenu"), shared("FileQuit"),      shared("EditMenu"),
                                 shared("EditUndo"), shared("UntitledMenu0"), shared("EditCut"),
                                 shared("EditCopy"), shared("EditPaste")};
    if (!hasBar) {
        QCOMPARE(window->menuWidget(), nullptr);
        // A window without the bar also has none of the eight actions: every accessor returns
        // nullptr.
        QCOMPARE(found, QList<QAction *>(8, nullptr));
        return;
    }
    // The window's own bar shows the one shared model, not a copy of it.
    auto *bar = qobject_cast<QMenuBar *>(window->menuWidget());
    QVERIFY(bar);
    QVERIFY(bar->isVisible());
    // The window's bar holds the shared menu actions themselves, so enabling or triggering one of
    // them shows on every window.
    QCOMPARE(bar->actions(), (QList<QAction *>{shared("FileMenu"), shared("EditMenu")}));
    QCOMPARE(found, model);
    QCOMPARE(window->menuItem(QStringLiteral("FileQuit"))->menuRole(), QAction::QuitRole);
}

void TestMenus::quitShortcutFromEveryWindow_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"Valeur", "repinsfr", "Lecture", "Lire", "Achat", "Ecriture"})
        QTest::newRow(name) << name;
}

void TestMenus::quitShortcutFromEveryWindow()
{
    QFETCH(QString, name);

    // The row names a window through pagestest::windowByName, which finds or opens it.
    platform::Window *window = pagestest::windowByName(name);
    // Only this window is on screen: no other window's menu bar can help.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *other : windows) {
        // Hiding every other window leaves the shortcut with only the window under test to reach
        // the shared action through.
        if (other != window)
            other->hide();
    }
    QVERIFY(activate(window));
    QSignalSpy quit(shared("FileQuit"), &QAction::triggered);
    // The program ends only once its event loop does.
    QCOMPARE(eventloop::runUntilQuit(
                 [window] { QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier); }),
             0);
    // The shortcut goes through the shared Quit action exactly once.
    QCOMPARE(quit.count(), 1);
}

void TestMenus::editCommandsOnTextFields_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");

    // The editable field holds the typed "hello", selected; the clipboard "before".
    QTest::newRow("editable undo") << "editable"
                                   << "EditUndo" << true << ""
                                   << "before";
    // Cut removes the selected "hello" from the field and puts it on the clipboard.
    QTest::newRow("editable cut") << "editable"
                                  << "EditCut" << true << ""
                                  << "hello";
    QTest::newRow("editable copy") << "editable"
                                   << "EditCopy" << true << "hello"
                                   << "hello";
    // Paste replaces the selected "hello" with the clipboard's "before".
    QTest::newRow("editable paste") << "editable"
                                    << "EditPaste" << true << "before"
                                    << "before";
    // A read-only field gives its text but takes none.
    QTest::newRow("read-only undo") << "readOnly"
                                    << "EditUndo" << false << "fixed"
                                    << "before";
    QTest::newRow("read-only cut") << "readOnly"
                                   << "EditCut" << false << "fixed"
                                   << "before";
    QTest::newRow("read-only copy") << "readOnly"
                                    << "EditCopy" << true << "fixed"
                                    << "fixed";
    QTest::newRow("read-only paste") << "readOnly"
                                     << "EditPaste" << false << "fixed"
                                     << "before";
    // A control without edit commands: nothing happens.
    QTest::newRow("button copy") << "button"
                                 << "EditCopy" << false << "hello"
                                 << "before";
    QTest::newRow("button paste") << "button"
                                  << "EditPaste" << false << "hello"
                                  << "before";
}

void TestMenus::editCommandsOnTextFields()
{
    QFETCH(QString, target);
    QFETCH(QString, command);
    QFETCH(bool, enabled);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);

    // The board's windows are closed so the bench is the only window that can hold the focus.
    fixture::closeAllWindows();
    EditBench bench;
    QVERIFY(activate(&bench.window));
    bench.editable->setFocus();
    QTest::keyClicks(bench.editable, QStringLiteral("hello"));
    bench.editable->selectAll();
    // Selecting the read-only text gives its Copy something to take.
    bench.readOnly->selectAll();
    // A known clipboard, so any command that writes to it shows up.
    QApplication::clipboard()->setText(QStringLiteral("before"));

    QWidget *focus = target == QLatin1String("editable")   ? bench.editable
                     : target == QLatin1String("readOnly") ? static_cast<QWidget *>(bench.readOnly)
                                                           : bench.button;
    focus->setFocus();
    // Focus changes reach the application through events, so this waits for them.
    QTRY_COMPARE(QApplication::focusWidget(), focus);

    QAction *action = shared(command.toLatin1().constData());
    // The enabled state follows the focused widget: a read-only field offers only Copy, and a
    // button offers nothing.
    QCOMPARE(action->isEnabled(), enabled);
    // The menu choice, whatever its enabled state shows.
    action->trigger();
    // The button rows have no field of their own and check the editable one.
    const QLineEdit *field = target == QLatin1String("readOnly") ? bench.readOnly : bench.editable;
    QCOMPARE(field->text(), text);
    QCOMPARE(QApplication::clipboard()->text(), clipboard);
}

void TestMenus::webPageKeepsItsShortcutsAndTakesMenuCommands()
{
    RecordingServer server;
    reading::setServiceBaseAddress(server.base());
    // The language is set before the window is created, since its page address depends on it.
    App::instance()->clangue = QStringLiteral("FR");
    // Closing everything first makes repinsfr::instance() create a new window that loads from this
    // test's server.
    fixture::closeAllWindows();
    // The sign-up window carries the menus with their Ctrl+C.
    repinsfr *window = repinsfr::instance();
    platform::WebView *view = window->HTMLViewer1();
    QSignalSpy loaded(view, &platform::WebView::loadFinished);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 20000);
    QVERIFY(activate(window));

    pagestest::recordKeys(view);
    // The focus goes to the view's key receiver, the widget that passes keys on to the page.
    QWidget *proxy = pagestest::keyReceiver(view);
    QVERIFY(proxy);
    proxy->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), proxy);
    // The shared Copy is enabled while the page holds the focus.
    QVERIFY(shared("EditCopy")->isEnabled());

    // Selects the whole page, so a copy has text to take; the clipboard then gets "ok".
    view->triggerEditAction(platform::EditAction::SelectAll);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QSignalSpy menuCopy(shared("EditCopy"), &QAction::triggered);
    QTest::keySequence(proxy, QKeySequence::Copy);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::clipboard()->text(), QStringLiteral("ok"), 10000);
    // The page saw its own Ctrl+C: the menu did not take it.
    QVERIFY(pagestest::pageReceived(view, QStringLiteral("Ctrl+c")));
    // The page got Ctrl+C itself, and the menu's Copy action never fired.
    QCOMPARE(menuCopy.count(), 0);

    // The menu's Copy, chosen with the mouse, copies from the page too.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    shared("EditCopy")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::clipboard()->text(), QStringLiteral("ok"), 10000);
}

TESSARINE_TEST_MAIN(TestMenus)
#include "tst_menus.moc"
