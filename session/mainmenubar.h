#pragma once

#include <QMenuBar>

class QMainWindow;
class QMenu;

// The application's File and Edit menus. One instance holds the menus and
// their items; every window that carries a menu bar shows these same menus,
// and where the platform has one global menu bar this instance is that bar.
class MainMenuBar : public QMenuBar
{
    Q_OBJECT
public:
    static MainMenuBar *instance();

    void Constructor();
    void Untitled0();
    void Untitled1();

    // Gives the window a menu bar showing the shared menus.
    void installOn(QMainWindow *window);
    // For windows without a menu bar: Quit still works from them.
    void reachFrom(QWidget *window);

    // The item of that name, submenus included; nullptr when there is none.
    QAction *item(const QString &name) const;

    enum class EditCommand
    {
        Undo,
        Cut,
        Copy,
        Paste
    };
    // Runs the command on the focused control when it has that command of
    // its own; does nothing elsewhere.
    static void runEditCommand(EditCommand command);
    // Whether the focused control offers the command now.
    static bool editCommandAvailable(EditCommand command);

private:
    MainMenuBar();
    QAction *addEditItem(QMenu *menu, const char *name, const QString &text,
                         QKeySequence::StandardKey shortcut, EditCommand command);
    void updateEditItems();

    QMenu *m_fileMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QList<QPair<QAction *, EditCommand>> m_editItems;
};
