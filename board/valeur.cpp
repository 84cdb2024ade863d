#include "board/valeur.h"

#include "board/colours.h"
#include "board/labels.h"
#include "board/oracleframe.h"
#include "board/pb.h"
#include "board/pictures.h"
#include "board/slotfield.h"
#include "platform/canvas.h"
#include "platform/namedcombobox.h"
#include "platform/random.h"
#include "session/app.h"
#include "session/language.h"
#include "session/mainmenubar.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

struct SlotPlace
{
    QPoint field;
    QPoint indicator;
};

// Field and indicator positions of slots 1 .. 32, as designed.
constexpr SlotPlace SlotPlaces[grid::Count] = {
    {{50, 97}, {111, 98}},    {{50, 125}, {111, 129}},  {{50, 154}, {111, 156}},
    {{50, 181}, {111, 183}},  {{136, 96}, {197, 98}},   {{136, 125}, {197, 128}},
    {{136, 154}, {197, 156}}, {{136, 181}, {197, 184}}, {{585, 97}, {645, 99}},
    {{585, 126}, {645, 128}}, {{585, 155}, {645, 157}}, {{585, 182}, {645, 184}},
    {{673, 97}, {734, 99}},   {{674, 126}, {734, 128}}, {{674, 155}, {734, 157}},
    {{674, 182}, {734, 184}}, {{50, 326}, {109, 328}},  {{50, 353}, {109, 355}},
    {{50, 382}, {109, 385}},  {{50, 409}, {109, 412}},  {{135, 326}, {195, 328}},
    {{135, 353}, {195, 355}}, {{135, 382}, {195, 384}}, {{135, 409}, {195, 411}},
    {{584, 327}, {644, 329}}, {{584, 354}, {644, 356}}, {{584, 383}, {644, 385}},
    {{584, 410}, {644, 412}}, {{673, 326}, {734, 328}}, {{673, 353}, {734, 355}},
    {{673, 382}, {734, 384}}, {{673, 409}, {734, 411}},
};

// Sizes are laid out for fonts measured in pixels; a point-sized font would
// overflow the 55 x 20 slot fields on a 96 dpi screen.
QFont arial(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont systemFont(int pixelSize, bool bold = false)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

Valeur::Valeur()
{
    setObjectName(QStringLiteral("Valeur"));
    Layout();
    CreateControls();
    connect(m_model, &DrawModel::cardDrawn, this, &Valeur::showCard);
    // Heard at each press: the slots take no focus, so their new texts alone
    // would go unsaid.
    connect(m_model, &DrawModel::cardDrawn, this, [this](int slot, int card) {
        m_divina->setAccessibleDescription(
            labels::cardAnnouncement(slot, card, m_model->slotText(slot), m_language));
    });
    connect(m_model, &DrawModel::drawCompleted, this,
            [this] { m_cOnde->setText(m_model->ondeText()); });
    connect(m_model, &DrawModel::drawCleared, this, &Valeur::showClearedDraw);
    connect(m_model, &DrawModel::slotTextsChanged, this, &Valeur::showSlotTexts);
}

void Valeur::Layout()
{
    setWindowTitle(QStringLiteral("Réceptacle"));
    setContentSize(800, 480);
    // An ordinary document window without close, minimise or zoom buttons:
    // the board stays until the user quits.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    content()->setBackgroundPicture(bkgorbex());
    MainMenuBar::instance()->installOn(this);
}

void Valeur::CreateControls()
{
    createControls0();
    createControls1();
    createControls2();
}

// Slot fields and their indicators.
void Valeur::createControls0()
{
    for (int slot = 1; slot <= grid::Count; ++slot) {
        const SlotPlace &place = SlotPlaces[slot - 1];
        auto *field = new SlotField(content());
        field->setObjectName(grid::fieldName(slot));
        field->setGeometry(QRect(place.field, QSize(55, 20)));
        // Card codes are plain Latin text: skipping the shaper makes the
        // text layout of every click several times cheaper.
        QFont font = arial(10, false);
        font.setStyleStrategy(QFont::PreferNoShaping);
        field->setFont(font);
        field->setText(m_model->slotText(slot));
        m_fields[slot - 1] = field;
        m_controls.insert(field->objectName(), field);

        auto *indicator = new platform::Canvas(content());
        indicator->setObjectName(grid::indicatorName(slot));
        indicator->setGeometry(QRect(place.indicator, slot == 1 ? QSize(16, 15) : QSize(16, 16)));
        indicator->setBackdrop(content());
        indicator->paintHandler = [this, slot](QPainter &g) { CanvasN_Paint(slot, g); };
        m_indicators[slot - 1] = indicator;
        m_controls.insert(indicator->objectName(), indicator);
    }
}

// Headings, dimension labels and the centre column texts.
void Valeur::createControls1()
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    makeLabel("concepteur", {34, 43, 187, 20}, 12, true, black);
    makeLabel("stabilisateur", {575, 43, 185, 19}, 12, true, black);
    makeLabel("relationnel", {30, 274, 187, 20}, 12, true, black);
    makeLabel("temporel", {570, 274, 190, 20}, 12, true, black);
    makeLabel("actifpassif", {41, 73, 84, 20}, 10, true, white);
    makeLabel("affectif", {135, 73, 82, 20}, 10, true, white);
    makeLabel("emotionnel", {581, 77, 84, 19}, 10, true, white);
    makeLabel("rationnel", {671, 77, 80, 19}, 10, true, white);
    makeLabel("social", {46, 305, 78, 20}, 10, true, white);
    makeLabel("sage", {136, 305, 81, 20}, 10, true, white);
    makeLabel("local", {580, 306, 85, 20}, 10, true, white);
    makeLabel("globa", {671, 306, 80, 20}, 10, true, white);
    makeLabel("choix", {300, 263, 200, 19}, 12, false, black);
    makeLabel("intensite", {300, 312, 200, 20}, 12, false, black);
    makeLabel("ORBEX_b", {2, -4, 788, 35}, 24, true, colours::Ink, true);
    ORBEX_b_Open();
}

// The oracle canvas, progress bars, onde carrier, language box and buttons.
void Valeur::createControls2()
{
    m_divina = new platform::Canvas(content());
    m_divina->setObjectName(QStringLiteral("Divina"));
    m_divina->setGeometry(307, 63, 180, 180);
    // Every paint covers the whole canvas: nothing behind it needs drawing.
    m_divina->setAttribute(Qt::WA_OpaquePaintEvent);
    m_divina->paintHandler = [this](QPainter &g) { Divina_Paint(g); };
    m_divina->mouseDownHandler = [this](int x, int y) { return Divina_MouseDown(x, y); };
    m_divina->mouseUpHandler = [this](int x, int y) { Divina_MouseUp(x, y); };
    m_divina->mouseExitHandler = [this] { Divina_MouseExit(); };
    m_controls.insert(m_divina->objectName(), m_divina);

    const QRect bars[2] = {{300, 287, 200, 20}, {300, 339, 200, 20}};
    const int maxima[2] = {33, 360};
    for (int i = 0; i < 2; ++i) {
        m_pb[i] = new PB(i, content());
        m_pb[i]->setObjectName(QStringLiteral("PB"));
        m_pb[i]->setGeometry(bars[i]);
        m_pb[i]->setRange(0, maxima[i]);
        m_pb[i]->setValue(0);
        m_pb[i]->setTextVisible(false);
    }

    m_cOnde = new QLineEdit(content());
    m_cOnde->setObjectName(QStringLiteral("cOnde"));
    m_cOnde->setGeometry(255, 307, 80, 22);
    m_cOnde->setVisible(false);
    m_cOnde->setAccessibleName(QStringLiteral("Onde"));
    m_controls.insert(m_cOnde->objectName(), m_cOnde);

    m_menulangue = new QComboBox(content());
    m_menulangue->setObjectName(QStringLiteral("menulangue"));
    m_menulangue->setGeometry(336, 368, 120, 20);
    m_menulangue->setEditable(true);
    m_menulangue->setCompleter(nullptr);
    m_menulangue->setInsertPolicy(QComboBox::NoInsert);
    m_menulangue->addItems({QStringLiteral("Français"), QStringLiteral("English")});
    m_menulangue->setCurrentIndex(1);
    m_controls.insert(m_menulangue->objectName(), m_menulangue);

    m_inscription = makeButton("Inscription", {257, 400, 140, 30});
    m_alire = makeButton("ALire", {397, 400, 140, 30});
    m_achat = makeButton("Achat", {257, 430, 140, 30});
    m_quitter = makeButton("quitter", {397, 430, 140, 30});

    // The oracle comes first for the keyboard and has the focus when the
    // board opens, so that a draw needs no mouse.
    m_divina->setPressable(true);
    setTabOrder(m_divina, m_inscription);
    setTabOrder(m_inscription, m_alire);
    setTabOrder(m_alire, m_achat);
    setTabOrder(m_achat, m_quitter);
    setTabOrder(m_quitter, m_menulangue);
    m_divina->setFocus();

    connect(m_quitter, &QPushButton::clicked, this, &Valeur::quitter_Action);
    connect(m_inscription, &QPushButton::clicked, this, &Valeur::Inscription_Action);
    connect(m_achat, &QPushButton::clicked, this, &Valeur::Achat_Action);
    connect(m_alire, &QPushButton::clicked, this, &Valeur::ALire_Action);
    connect(m_menulangue, &QComboBox::currentIndexChanged, this, &Valeur::menulangue_Change);
    describeControls(grid::Language::French);
}

QLabel *Valeur::makeLabel(const char *name, QRect geometry, int size, bool bold,
                          const QColor &colour, bool systemFontFace)
{
    auto *label = new QLabel(labels::designText(QLatin1String(name)), content());
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(systemFontFace ? systemFont(size, bold) : arial(size, bold));
    label->setAlignment(Qt::AlignCenter);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setWordWrap(false);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    m_controls.insert(label->objectName(), label);
    return label;
}

QPushButton *Valeur::makeButton(const char *name, QRect geometry)
{
    auto *button = new QPushButton(labels::designText(QLatin1String(name)), content());
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFont(systemFont(12));
    m_controls.insert(button->objectName(), button);
    return button;
}

void Valeur::openControls()
{
    Divina_Open();
}

QWidget *Valeur::control(const QString &name) const
{
    return m_controls.value(name);
}

QLineEdit *Valeur::slotField(int slot) const
{
    return slot >= 1 && slot <= grid::Count ? m_fields[slot - 1] : nullptr;
}

platform::Canvas *Valeur::indicator(int slot) const
{
    return slot >= 1 && slot <= grid::Count ? m_indicators[slot - 1] : nullptr;
}

PB *Valeur::pb(int index) const
{
    return index == 0 || index == 1 ? m_pb[index] : nullptr;
}

QLabel *Valeur::label(const QString &name) const
{
    return qobject_cast<QLabel *>(control(name));
}

QStringList Valeur::slotTexts() const
{
    QStringList texts;
    texts.reserve(grid::Count);
    for (QLineEdit *field : m_fields)
        texts.append(field->text());
    return texts;
}

void Valeur::Divina_Open()
{
    draw().Divina_Open();
}

bool Valeur::Divina_MouseDown(int x, int y)
{
    // The slot and, for the 33rd click, the hand-over to the reading follow
    // from the draw's own signals.
    const DrawEngine::Click click = m_model->press(x, y);
    m_pb[0]->setValue(click.n);
    m_pb[1]->setValue(click.completed ? 0 : draw().GV[click.n]);
    return true;
}

void Valeur::showCard(int slot)
{
    m_fields[slot - 1]->setText(m_model->slotText(slot));
    refreshIndicator(slot);
}

void Valeur::showSlotTexts()
{
    for (int slot = 1; slot <= grid::Count; ++slot)
        m_fields[slot - 1]->setText(m_model->slotText(slot));
}

void Valeur::announceCompletedDraw()
{
    m_divina->setAccessibleDescription(labels::phrase(labels::Phrase::DrawComplete, m_language));
}

void Valeur::showClearedDraw()
{
    m_divina->setAccessibleDescription(labels::phrase(labels::Phrase::OracleHelp, m_language));
    for (int slot = 1; slot <= grid::Count; ++slot)
        showCard(slot);
    m_pb[0]->setValue(0);
    m_pb[1]->setValue(0);
}

void Valeur::Divina_MouseUp(int, int)
{
    DrawEngine &engine = draw();
    const int32_t animation = engine.MouseUp();
    if (animation != 0) {
        engine.ef = animation;
        m_divina->repaint();
        engine.ef = 0;
    }
    m_divina->update();
}

void Valeur::Divina_MouseExit()
{
    setCursor(Qt::ArrowCursor);
}

void Valeur::Event_MouseEnter()
{
    setCursor(Qt::ArrowCursor);
}

void Valeur::enterEvent(QEnterEvent *event)
{
    platform::Window::enterEvent(event);
    Event_MouseEnter();
}

void Valeur::closeEvent(QCloseEvent *event)
{
    // The board has no close box; a close that reaches it anyway (a window
    // manager shortcut) ends the program as the quit button does.
    event->ignore();
    quitter_Action();
}

void Valeur::quitter_Action()
{
    QCoreApplication::quit();
}

void Valeur::Inscription_Action()
{
    emit signUpRequested();
}

void Valeur::ALire_Action()
{
    emit readMeRequested();
}

void Valeur::Achat_Action()
{
    emit readingRequested();
}

void Valeur::menulangue_Change()
{
    const int index = m_menulangue->currentIndex();
    if (index != 0 && index != 1)
        return;
    const grid::Language language = index == 0 ? grid::Language::French : grid::Language::English;
    applyLanguage(language);
    App::instance()->clangue = session::languageCode(language);
}

void Valeur::applyLanguage(grid::Language language)
{
    for (const labels::Entry &entry : labels::table(language)) {
        // The slot fields show the draw, which relabels its own texts below.
        if (entry.slotField)
            continue;
        QWidget *target = control(entry.control);
        const QString &text = labels::text(entry, language);
        if (auto *label = qobject_cast<QLabel *>(target))
            label->setText(text);
        else if (auto *button = qobject_cast<QPushButton *>(target))
            button->setText(text);
    }
    // A drawn card (an empty code included) is what the reading sends: only
    // a slot still showing its aspect word is relabelled.
    m_model->relabel(language);
    describeControls(language);
}

void Valeur::describeControls(grid::Language language)
{
    // Screen readers follow a draw by these: each slot named by its dimension
    // and aspect, each indicator by the band of its card.
    m_language = language;
    for (int slot = 1; slot <= grid::Count; ++slot) {
        const QString where = grid::dimensionName(grid::dimensionOf(slot), language) +
                              QStringLiteral(", ") +
                              grid::aspectWord(grid::aspectOf(slot), language);
        m_fields[slot - 1]->setAccessibleName(where);
        m_fields[slot - 1]->setAccessibleDescription(
            labels::phrase(labels::Phrase::CardDrawnFor, language) + where);
        m_indicators[slot - 1]->setAccessibleName(
            labels::phrase(labels::Phrase::Indicator, language) + where);
        refreshIndicator(slot);
    }
    m_divina->setAccessibleName(QStringLiteral("Oracle"));
    m_divina->setAccessibleDescription(labels::phrase(labels::Phrase::OracleHelp, language));
    m_cOnde->setAccessibleDescription(labels::phrase(labels::Phrase::OndeHelp, language));
    m_pb[0]->setAccessibleName(label(QStringLiteral("choix"))->text());
    m_pb[1]->setAccessibleName(label(QStringLiteral("intensite"))->text());
    platform::nameComboBox(m_menulangue, labels::phrase(labels::Phrase::LanguageBox, language),
                           labels::phrase(labels::Phrase::LanguageBoxHelp, language));
}

void Valeur::refreshIndicator(int slot)
{
    platform::Canvas *indicator = m_indicators[slot - 1];
    indicator->setAccessibleDescription(labels::bandName(draw().GV[slot], m_language));
    indicator->update();
}

void Valeur::CanvasN_Paint(int n, QPainter &g)
{
    const int32_t v = (n >= 1 && n <= grid::Count) ? draw().GV[n] : 0;
    const cards::Rgb colour = cards::bandColour(cards::bandOf(v));
    // A drawn card fills the indicator; the blank card is a small square.
    const int side = v != 0 ? 16 : 10;
    g.fillRect(0, 0, side, side, QColor(colour.r, colour.g, colour.b));
}

void Valeur::Bkg_Divination(QPainter &g)
{
    oracle::drawMask(g, platform::random());
}

void Valeur::Divina_Paint(QPainter &g)
{
    // On a high-density screen the frame has as many pixels as the screen
    // gives the canvas, so that the mask keeps its fine detail; each noise
    // pixel then covers one layout pixel, as it does on any other screen.
    const int scale = g.device()->devicePixelRatio() > 1 ? 2 : 1;
    if (draw().ef == 0)
        oracle::composeIdleFrame(m_frame, scale, platform::random());
    else
        oracle::blankFrame(m_frame, scale);
    g.drawImage(0, 0, m_frame);
}
