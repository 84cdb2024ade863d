#pragma once

#include "board/slots.h"
#include "cards/wire.h"
#include "platform/window.h"

#include <QDateTime>

class QComboBox;
class QPushButton;
namespace platform {
class BusyWheel;
class WebView;
} // namespace platform

// The reading window: the service's interpretation of a draw in a web view,
// with back and forward buttons and two command menus above it.
class Lecture : public platform::Window
{
    Q_OBJECT
public:
    Lecture();
    static Lecture *instance() { return platform::Single<Lecture>::instance(); }
    static Lecture *existing() { return platform::Single<Lecture>::existing(); }

    // What the 33rd click of a draw does: show the window with that draw's
    // reading, creating the window if needed.
    static void showForCompletedDraw();

    // Controls.
    platform::WebView *HTMLViewer2() const { return m_viewer; }
    platform::BusyWheel *WheelLecture() const { return m_wheel; }
    QPushButton *BevelButton1() const { return m_back; }
    QPushButton *BevelButton2() const { return m_forward; }
    QComboBox *PopFrancais() const { return m_popFrancais; }
    QComboBox *PopEnglish() const { return m_popEnglish; }

    // What the new-draw command last wrote; nothing else reads these.
    const QDateTime &today() const { return m_today; }
    const QDateTime &date() const { return m_date; }
    int32_t a() const { return m_a; }
    const QString &rev() const { return m_rev; }
    const QString &hour() const { return m_hour; }
    const QString &minu() const { return m_minu; }
    const QString &Sec() const { return m_Sec; }
    const QString &Result() const { return m_Result; }
    int32_t percentageComplete() const { return m_percentageComplete; }

    // Handlers, named after the control and the event.
    void HTMLViewer2_Open();
    void BevelButton1_Action();
    void BevelButton2_Action();
    void PopFrancais_Change();
    void PopEnglish_Change();
    void Event_Open() override;

    // The request sequence: wheel on, reading query of the folder loaded;
    // the wheel goes off when the page has loaded or failed.
    void requestReading(const QString &folder);
    // The request sequence for the folder of clangue; an unknown code loads
    // nothing.
    void requestReadingForLanguage();
    // Names and descriptions for screen readers, in the board's language.
    void describeControls(grid::Language language);

signals:
    // The purchase and discussion commands: their windows are opened for us.
    void purchaseRequested();
    void discussionRequested();

protected:
    void openControls() override;
    void placeFirst() override;
    void contentShrunk() override;

private:
    void Layout();
    void CreateControls();
    void createControls0();
    void createKeyboardPath();
    void runCommand(int index, const QString &folder, grid::Language language);
    void loadPage(wire::Page page, const QString &folder);
    void loadWithWheel(const QString &address);
    void showWheel();
    void newDraw(grid::Language language);

    platform::WebView *m_viewer = nullptr;
    platform::BusyWheel *m_wheel = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_forward = nullptr;
    QComboBox *m_popFrancais = nullptr;
    QComboBox *m_popEnglish = nullptr;

    QDateTime m_today;
    QDateTime m_date;
    int32_t m_a = 0;
    QString m_rev;
    QString m_hour;
    QString m_minu;
    QString m_Sec;
    QString m_Result;
    int32_t m_percentageComplete = 0;
};
