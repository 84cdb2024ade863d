#pragma once

#include "board/drawmodel.h"
#include "board/slots.h"
#include "platform/window.h"

#include <QHash>
#include <QImage>

class PB;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
namespace platform {
class Canvas;
}

// The board: the user makes a draw here with 33 clicks on the oracle canvas.
class Valeur : public platform::Window
{
    Q_OBJECT
public:
    Valeur();
    static Valeur *instance() { return platform::Single<Valeur>::instance(); }
    static Valeur *existing() { return platform::Single<Valeur>::existing(); }

    // The draw state: ef, AX, AY, Trans, Video, GV and Onde. The board shows
    // the shared draw and keeps it while hidden.
    DrawEngine &draw() { return m_model->engine(); }
    const DrawEngine &draw() const { return m_model->engine(); }
    DrawModel *model() const { return m_model; }

    // Controls by name, as laid out.
    QWidget *control(const QString &name) const;
    QLineEdit *slotField(int slot) const;
    platform::Canvas *indicator(int slot) const;
    platform::Canvas *Divina() const { return m_divina; }
    PB *pb(int index) const;
    QLineEdit *cOnde() const { return m_cOnde; }
    QComboBox *menulangue() const { return m_menulangue; }
    QPushButton *quitter() const { return m_quitter; }
    QPushButton *Inscription() const { return m_inscription; }
    QPushButton *Achat() const { return m_achat; }
    QPushButton *ALire() const { return m_alire; }
    QLabel *label(const QString &name) const;
    // The 32 slot texts in slot order, as the reading request sends them.
    QStringList slotTexts() const;

    // What the oracle, which has the keyboard during a draw, tells a screen
    // reader as its description: how to draw, the card a press drew, or that
    // the draw is complete and its reading opens.
    void announceCompletedDraw();

    // Handlers, named after the control and the event.
    void Divina_Open();
    bool Divina_MouseDown(int x, int y);
    void Divina_MouseUp(int x, int y);
    void Divina_MouseExit();
    void Divina_Paint(QPainter &g);
    void CanvasN_Paint(int n, QPainter &g);
    void Melange() { draw().Melange(); }
    void PasseValeur(int32_t slot, int32_t card) { draw().PasseValeur(slot, card); }
    void Bkg_Divination(QPainter &g);
    void quitter_Action();
    void Inscription_Action();
    void Achat_Action();
    void ALire_Action();
    void menulangue_Change();
    void ORBEX_b_Open() {}
    void Event_Open() override {}
    void Event_MouseEnter();

    // Writes one column of the label table into the controls. Slot fields
    // that show a drawn card keep it.
    void applyLanguage(grid::Language language);

signals:
    // The buttons that open another window: the sign-up window, the read-me
    // window and, after hiding the board, the reading window.
    void signUpRequested();
    void readMeRequested();
    void readingRequested();

protected:
    void openControls() override;
    void enterEvent(QEnterEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void createControls0();
    void createControls1();
    void createControls2();
    void describeControls(grid::Language language);
    void refreshIndicator(int slot);
    void showCard(int slot);
    void showSlotTexts();
    void showClearedDraw();
    QLabel *makeLabel(const char *name, QRect geometry, int size, bool bold, const QColor &colour,
                      bool systemFont = false);
    QPushButton *makeButton(const char *name, QRect geometry);

    DrawModel *m_model = DrawModel::shared();
    grid::Language m_language = grid::Language::French;
    QImage m_frame;
    QHash<QString, QWidget *> m_controls;
    QLineEdit *m_fields[grid::Count] = {};
    platform::Canvas *m_indicators[grid::Count] = {};
    platform::Canvas *m_divina = nullptr;
    PB *m_pb[2] = {};
    QLineEdit *m_cOnde = nullptr;
    QComboBox *m_menulangue = nullptr;
    QPushButton *m_quitter = nullptr;
    QPushButton *m_inscription = nullptr;
    QPushButton *m_achat = nullptr;
    QPushButton *m_alire = nullptr;
};
