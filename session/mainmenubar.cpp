#include "session/mainmenubar.h"

#include "platform/webview.h"
#include "platform/window.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>

namespace {

platform::WebView *webViewAround(QWidget *widget)
{
    // The engine's keyboard focus sits on a child of the view.
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *view = qobject_cast<platform::WebView *>(w))
            return view->isAvailable() ? view : nullptr;
    }
    return nullptr;
}

platform::EditAction webAction(MainMenuBar::EditCommand command)
{
    switch (command) {
    case MainMenuBar::EditCommand::Undo:
        return platform::EditAction::Undo;
    case MainMenuBar::EditCommand::Cut:
        return platform::EditAction::Cut;
    case MainMenuBar::EditCommand::Copy:
        return platform::EditAction::Copy;
    case MainMenuBar::EditCommand::Paste:
        return platform::EditAction::Paste;
    }
    return platform::EditAction::Undo;
}

bool lineEditOffers(const QLineEdit *field, MainMenuBar::EditCommand command)
{
    // A password field never gives its text away.
    const bool revealing = field->echoMode() == QLineEdit::Normal;
    switch (command) {
    case MainMenuBar::EditCommand::Undo:
    case MainMenuBar::EditCommand::Paste:
        return !field->isReadOnly();
    case MainMenuBar::EditCommand::Cut:
        return !field->isReadOnly() && revealing;
    case MainMenuBar::EditCommand::Copy:
        return revealing;
    }
    return false;
}

} // namespace

MainMenuBar *MainMenuBar::instance()
{
    // Parentless, so that on macOS it is the application's global bar. It is
    // never shown elsewhere, and lives until the process ends: deleting a
    // widget after the application object has gone is not safe.
    static MainMenuBar *bar = new MainMenuBar;
    return bar;
}

MainMenuBar::MainMenuBar()
{
    setObjectName(QStringLiteral("MainMenuBar"));
    Constructor();
    connect(qApp, &QApplication::focusChanged, this, &MainMenuBar::updateEditItems);
    updateEditItems();
}

void MainMenuBar::Constructor()
{
    Untitled0();
    Untitled1();
}

void MainMenuBar::Untitled0()
{
    m_fileMenu = addMenu(QStringLiteral("&File"));
    m_fileMenu->setObjectName(QStringLiteral("FileMenu"));
    m_fileMenu->menuAction()->setObjectName(QStringLiteral("FileMenu"));

    auto *quit = new QAction(QStringLiteral("&Quit"), this);
    quit->setObjectName(QStringLiteral("FileQuit"));
    // Not QKeySequence::Quit: some platforms' schemes leave it empty. Ctrl is
    // Cmd on macOS.
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Windows without a menu bar of their own must quit too.
    quit->setShortcutContext(Qt::ApplicationShortcut);
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    m_fileMenu->addAction(quit);
}

void MainMenuBar::Untitled1()
{
    m_editMenu = addMenu(QStringLiteral("&Edit"));
    m_editMenu->setObjectName(QStringLiteral("EditMenu"));
    m_editMenu->menuAction()->setObjectName(QStringLiteral("EditMenu"));

    addEditItem(m_editMenu, "EditUndo", QStringLiteral("&Undo"), QKeySequence::Undo,
                EditCommand::Undo);
    QAction *separator = m_editMenu->addSeparator();
    separator->setObjectName(QStringLiteral("UntitledMenu0"));
    addEditItem(m_editMenu, "EditCut", QStringLiteral("&Cut"), QKeySequence::Cut, EditCommand::Cut);
    addEditItem(m_editMenu, "EditCopy", QStringLiteral("&Copy"), QKeySequence::Copy,
                EditCommand::Copy);
    addEditItem(m_editMenu, "EditPaste", QStringLiteral("&Paste"), QKeySequence::Paste,
                EditCommand::Paste);
    // The focused control's state may have changed since focus last moved.
    connect(m_editMenu, &QMenu::aboutToShow, this, &MainMenuBar::updateEditItems);
}

QAction *MainMenuBar::addEditItem(QMenu *menu, const char *name, const QString &text,
                                  QKeySequence::StandardKey shortcut, EditCommand command)
{
    auto *action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    // A window shortcut: a text field or a web page that wants the key claims
    // it first, so the menu never takes a Ctrl+C meant for them.
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [command] { runEditCommand(command); });
    menu->addAction(action);
    m_editItems.append({action, command});
    return action;
}

void MainMenuBar::installOn(QMainWindow *window)
{
#ifdef Q_OS_MACOS
    // One global bar: this one. The window shows it while it is in front.
    if (auto *own = qobject_cast<platform::Window *>(window))
        own->setSharedMenuBar(this);
#else
    auto *bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("MainMenuBar"));
    bar->addMenu(m_fileMenu);
    bar->addMenu(m_editMenu);
    window->setMenuBar(bar);
#endif
    reachFrom(window);
}

void MainMenuBar::reachFrom(QWidget *window)
{
    window->addAction(item(QStringLiteral("FileQuit")));
}

QAction *MainMenuBar::item(const QString &name) const
{
    for (QMenu *menu : {m_fileMenu, m_editMenu}) {
        if (menu->menuAction()->objectName() == name)
            return menu->menuAction();
        const QList<QAction *> items = menu->actions();
        for (QAction *action : items) {
            if (action->objectName() == name)
                return action;
        }
    }
    return nullptr;
}

bool MainMenuBar::editCommandAvailable(EditCommand command)
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *field = qobject_cast<QLineEdit *>(focus))
        return lineEditOffers(field, command);
    return webViewAround(focus) != nullptr;
}

void MainMenuBar::runEditCommand(EditCommand command)
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *field = qobject_cast<QLineEdit *>(focus)) {
        if (!lineEditOffers(field, command))
            return;
        switch (command) {
        case EditCommand::Undo:
            field->undo();
            break;
        case EditCommand::Cut:
            field->cut();
            break;
        case EditCommand::Copy:
            field->copy();
            break;
        case EditCommand::Paste:
            field->paste();
            break;
        }
        return;
    }
    if (platform::WebView *view = webViewAround(focus))
        view->triggerEditAction(webAction(command));
}

void MainMenuBar::updateEditItems()
{
    for (const auto &[action, command] : std::as_const(m_editItems))
        action->setEnabled(editCommandAvailable(command));
}
