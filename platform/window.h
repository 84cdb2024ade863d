#pragma once

#include <QColor>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QMenuBar;
class QPainter;
class QPixmap;

namespace platform {

// The content area of a window: controls are placed in it in pixel
// coordinates, and it draws the window's background colour or picture.
class ContentArea : public QWidget
{
    Q_OBJECT
public:
    explicit ContentArea(QWidget *parent = nullptr);
    void setBackgroundPicture(const QPixmap *picture);
    void setBackgroundColour(const QColor &colour);
    const QPixmap *backgroundPicture() const { return m_picture; }
    // Draws the part `area` of the background (content coordinates) at `at`.
    void paintBackground(QPainter &painter, const QRect &area, const QPoint &at) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QPixmap *m_picture = nullptr;
    QColor m_colour;
};

// A window of the program: a fixed-size content area, an optional menu bar,
// the open and close events. Each subclass has one shared instance reached
// through Single<>.
class Window : public QMainWindow
{
    Q_OBJECT
public:
    explicit Window(QWidget *parent = nullptr);

    ContentArea *content() const { return m_content; }
    void setContentSize(int width, int height);
    void setContentHeight(int height);
    QSize contentSize() const;

    // True once the user has closed the window: its instance has ended even if
    // the object is not deleted yet.
    bool hasClosed() const { return m_closed; }

    // The window's own opening steps, after its controls' open handlers.
    virtual void Event_Open() {}
    virtual void Event_Close() {}

    // The item of that name in the window's menu bar, submenus included;
    // nullptr when the window has no menu bar or no such item.
    QAction *menuItem(const QString &name) const;
    QAction *FileMenu() const;
    QAction *FileQuit() const;
    QAction *EditMenu() const;
    QAction *EditUndo() const;
    QAction *UntitledMenu0() const;
    QAction *EditCut() const;
    QAction *EditCopy() const;
    QAction *EditPaste() const;
    // The menu bar that the item lookups search: the window's own, or the
    // application-wide bar that stands for it where the platform has one
    // global bar (see setSharedMenuBar).
    QMenuBar *itemMenuBar() const;
    // Where menus are global, a window shows the application's bar instead of
    // holding one: its items are then looked up there.
    void setSharedMenuBar(QMenuBar *bar);

    // The control that gives up height and width when the window must shrink
    // to fit the screen; without one the window keeps its size.
    void setScreenFiller(QWidget *filler) { m_filler = filler; }
    // Shrinks the content area and the filler by as much as the window, its
    // menu bar and a window manager's frame exceed the screen's available
    // area; a window that fits keeps its size.
    void fitToAvailableArea();

    // Runs the controls' open handlers and the opening steps, places the
    // window and shows it. Called once, by the first access.
    void openWindow();

    // The window that this one first appears centred over, when the window
    // places itself so; set by whoever hands over between the windows.
    void setAnchor(QWidget *anchor) { m_anchor = anchor; }
    QWidget *anchor() const { return m_anchor.data(); }

signals:
    // The user has closed the window; its instance has ended.
    void closed();

protected:
    virtual void openControls() {}
    // Where the window first appears; centred on the main screen unless a
    // subclass says otherwise.
    virtual void placeFirst();
    // After fitToAvailableArea() has made the content smaller.
    virtual void contentShrunk() {}
    void centreOnScreen();
    void centreOver(const QWidget *other);
    void closeEvent(QCloseEvent *event) override;

private:
    ContentArea *m_content;
    QPointer<QMenuBar> m_sharedMenuBar;
    QPointer<QWidget> m_anchor;
    QPointer<QWidget> m_filler;
    bool m_closed = false;
};

// Announces each window instance as it is created, before it opens, so that
// the part of the program that hands over between windows can connect to it
// while no window needs to know another.
class WindowAnnouncer : public QObject
{
    Q_OBJECT
public:
    static WindowAnnouncer *instance();

signals:
    void created(platform::Window *window);
};

// Access to the single instance of a window class: the first access creates
// and opens it, later ones return it shown or hidden, and after the user has
// closed it the next access creates a fresh one.
template <typename W> class Single
{
public:
    static W *instance()
    {
        if (W *w = existing())
            return w;
        W *w = new W;
        s_window = w;
        w->setAttribute(Qt::WA_DeleteOnClose);
        emit WindowAnnouncer::instance()->created(w);
        w->openWindow();
        return w;
    }

    // The live instance, or nullptr without creating one.
    static W *existing()
    {
        W *w = s_window.data();
        return (w && !w->hasClosed()) ? w : nullptr;
    }

private:
    static inline QPointer<W> s_window;
};

} // namespace platform
