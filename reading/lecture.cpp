#include "reading/lecture.h"

#include "board/drawmodel.h"
#include "platform/busywheel.h"
#include "platform/clock.h"
#include "platform/namedcombobox.h"
#include "platform/random.h"
#include "platform/webview.h"
#include "platform/windowsteps.h"
#include "reading/readingquery.h"
#include "reading/serviceaddress.h"
#include "session/app.h"
#include "session/globe.h"
#include "session/language.h"
#include "session/mainmenubar.h"
#include "session/sessionid.h"

#include <QComboBox>
#include <QPushButton>
#include <QShortcut>

namespace {

enum Command
{
    Title,
    Help,
    Expert,
    Purchase,
    Discuss,
    NewDraw,
    Answer,
    Reference,
    Reload,
    Quit
};

QComboBox *makeMenu(QWidget *parent, const char *name, int left, const QStringList &items)
{
    auto *menu = new QComboBox(parent);
    menu->setObjectName(QLatin1String(name));
    menu->setEditable(false);
    menu->addItems(items);
    menu->setCurrentIndex(0);
    menu->setGeometry(left, 8, 113, 20);
    return menu;
}

QPushButton *makeBevelButton(QWidget *parent, const char *name, const QString &caption, int left)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(left, 8, 28, 22);
    // Reached with Tab, but a click leaves the keyboard where it was, so that
    // a mouse user's page keeps its scrolling keys.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// The platform's keys for going back or forward, and the keyboard's own key.
// Backspace is left out where a platform's scheme binds it, as Linux desktops
// and today's browsers do: a user deleting in a field that has just lost the
// focus would leave the page.
QList<QKeySequence> navigationKeys(QKeySequence::StandardKey standard, Qt::Key browserKey)
{
    QList<QKeySequence> keys;
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(standard);
    for (const QKeySequence &binding : bindings) {
        if (binding[0].key() != Qt::Key_Backspace)
            keys.append(binding);
    }
    keys.append(QKeySequence(browserKey));
    return keys;
}

} // namespace

Lecture::Lecture()
{
    setObjectName(QStringLiteral("Lecture"));
    Layout();
    CreateControls();
}

void Lecture::Layout()
{
    setWindowTitle(QStringLiteral("Lecture"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setContentSize(823, 833);
    content()->setBackgroundColour(QColor(0xff, 0xff, 0xff));
    MainMenuBar::instance()->installOn(this);
}

void Lecture::CreateControls()
{
    createControls0();
}

void Lecture::createControls0()
{
    m_viewer = new platform::WebView(content());
    m_viewer->setObjectName(QStringLiteral("HTMLViewer2"));
    m_viewer->setGeometry(3, 40, 817, 793);
    setScreenFiller(m_viewer);

    // Drawn over the page, so it is a child of the web view: (394, 423) in
    // the window is (391, 383) in the view.
    m_wheel = new platform::BusyWheel(m_viewer);
    m_wheel->setObjectName(QStringLiteral("WheelLecture"));
    m_wheel->setGeometry(394 - 3, 423 - 40, 32, 35);
    // On for as long as a page is on its way, whoever started it: a menu, a
    // link in the page, or the failure page's "try again".
    connect(m_viewer, &platform::WebView::loadStarted, this, &Lecture::showWheel);
    connect(m_viewer, &platform::WebView::loadFinished, m_wheel, &QWidget::hide);

    m_back = makeBevelButton(content(), "BevelButton1", QStringLiteral("<-"), 3);
    m_forward = makeBevelButton(content(), "BevelButton2", QStringLiteral("->"), 792);

    m_popFrancais =
        makeMenu(content(), "PopFrancais", 295,
                 {QStringLiteral("Français"), QStringLiteral("Aide"), QStringLiteral("Expert"),
                  QStringLiteral("Achat"), QStringLiteral("Discuter"), QStringLiteral("Nouveau"),
                  QStringLiteral("Ouvrir"), QStringLiteral("Rendu/ADN"), QStringLiteral("Sauver"),
                  QStringLiteral("Quitter")});
    m_popEnglish =
        makeMenu(content(), "PopEnglish", 412,
                 {QStringLiteral("English"), QStringLiteral("Help"), QStringLiteral("Expert"),
                  QStringLiteral("Buy"), QStringLiteral("Discuss"), QStringLiteral("New"),
                  QStringLiteral("Open"), QStringLiteral("Render/ADN"), QStringLiteral("Save"),
                  QStringLiteral("Quit")});

    describeControls(App::instance()->clangue == QLatin1String("FR") ? grid::Language::French
                                                                     : grid::Language::English);

    connect(m_back, &QPushButton::clicked, this, &Lecture::BevelButton1_Action);
    connect(m_forward, &QPushButton::clicked, this, &Lecture::BevelButton2_Action);
    // activated, not currentIndexChanged: choosing the item already shown
    // runs its command again, as a menu would.
    connect(m_popFrancais, &QComboBox::activated, this, &Lecture::PopFrancais_Change);
    connect(m_popEnglish, &QComboBox::activated, this, &Lecture::PopEnglish_Change);

    createKeyboardPath();
}

void Lecture::createKeyboardPath()
{
    // Tab goes along the top row from left to right. The page's surface is
    // made by the engine, and made again when the page moves to another
    // renderer, so it is not placed here: each new surface joins the chain
    // outside this row, which puts the page between the forward button and
    // the back button in the cycle.
    setTabOrder(m_back, m_popFrancais);
    setTabOrder(m_popFrancais, m_popEnglish);
    setTabOrder(m_popEnglish, m_forward);

    // What a browser's users expect; they work wherever the focus is in the
    // window, the page included.
    const auto shortcut = [this](const QList<QKeySequence> &keys, auto handler) {
        auto *made = new QShortcut(this);
        made->setKeys(keys);
        connect(made, &QShortcut::activated, this, handler);
    };
    shortcut(navigationKeys(QKeySequence::Back, Qt::Key_Back), &Lecture::BevelButton1_Action);
    shortcut(navigationKeys(QKeySequence::Forward, Qt::Key_Forward), &Lecture::BevelButton2_Action);
    // Closing brings the board back, as the title bar's button does; where a
    // window manager offers nothing, this is the only way without a mouse.
    shortcut(QKeySequence::keyBindings(QKeySequence::Close), &QWidget::close);

    // The page's scrolling keys work as soon as the window shows.
    m_viewer->setFocus();
}

void Lecture::describeControls(grid::Language language)
{
    // What a screen reader announces for each control, in the board's
    // language. The command menus are named for what they are, their shown
    // item being their value.
    const bool french = language == grid::Language::French;
    m_viewer->setAccessibleName(QStringLiteral("Lecture"));
    m_viewer->setAccessibleDescription(french ? QStringLiteral("L'interprétation du tirage")
                                              : QStringLiteral("The interpretation of the draw"));
    m_back->setAccessibleName(french ? QStringLiteral("Précédent") : QStringLiteral("Back"));
    m_back->setAccessibleDescription(french ? QStringLiteral("Page précédente")
                                            : QStringLiteral("Previous page"));
    m_forward->setAccessibleName(french ? QStringLiteral("Suivant") : QStringLiteral("Forward"));
    m_forward->setAccessibleDescription(french ? QStringLiteral("Page suivante")
                                               : QStringLiteral("Next page"));
    const QString commands = french ? QStringLiteral("Commandes") : QStringLiteral("Commands");
    platform::nameComboBox(m_popFrancais, commands,
                           french ? QStringLiteral("Pages et commandes en français")
                                  : QStringLiteral("Pages and commands in French"));
    platform::nameComboBox(m_popEnglish, commands,
                           french ? QStringLiteral("Pages et commandes en anglais")
                                  : QStringLiteral("Pages and commands in English"));
}

void Lecture::openControls()
{
    HTMLViewer2_Open();
}

void Lecture::placeFirst()
{
    centreOver(anchor());
}

void Lecture::contentShrunk()
{
    // The page keeps reaching the lower edge, the forward button the right
    // edge.
    m_viewer->setFixedSize(contentSize() - QSize(6, 40));
    m_forward->move(contentSize().width() - 31, m_forward->y());
}

void Lecture::HTMLViewer2_Open()
{
    if (m_viewer->isAvailable())
        m_viewer->setUserAgent(platform::serviceUserAgent());
}

void Lecture::BevelButton1_Action()
{
    m_viewer->goBack();
}

void Lecture::BevelButton2_Action()
{
    m_viewer->goForward();
}

void Lecture::Event_Open()
{
    platform::fitToScreen(this, m_viewer, {500, 550}, {700, 750});
    requestReadingForLanguage();
}

void Lecture::requestReading(const QString &folder)
{
    const DrawModel *draw = DrawModel::shared();
    loadWithWheel(reading::readingQuery(reading::serviceBaseAddress(), folder, globe::ID,
                                        draw->slotTexts(), draw->ondeText()));
}

void Lecture::requestReadingForLanguage()
{
    const QString folder = session::languageFolder(App::instance()->clangue);
    if (!folder.isEmpty())
        requestReading(folder);
}

void Lecture::showForCompletedDraw()
{
    const bool existed = existing() != nullptr;
    Lecture *window = instance();
    // A fresh reading: the keys scroll it, whatever had the focus before.
    window->m_viewer->setFocus();
    platform::bringToFront(window);
    // A window that only came back would show the previous draw's reading.
    // Shown first: the engine holds back the pages of hidden views.
    if (existed)
        window->requestReadingForLanguage();
}

void Lecture::PopFrancais_Change()
{
    runCommand(m_popFrancais->currentIndex(), QStringLiteral("fr"), grid::Language::French);
}

void Lecture::PopEnglish_Change()
{
    runCommand(m_popEnglish->currentIndex(), QStringLiteral("en"), grid::Language::English);
}

void Lecture::runCommand(int index, const QString &folder, grid::Language language)
{
    switch (index) {
    case Help:
        loadPage(wire::Page::Help, folder);
        break;
    case Expert:
        loadPage(wire::Page::Expert, folder);
        break;
    case Purchase:
        emit purchaseRequested();
        break;
    case Discuss:
        emit discussionRequested();
        break;
    case NewDraw:
        newDraw(language);
        break;
    case Answer:
        loadPage(wire::Page::Answers, folder);
        break;
    case Reference:
        loadPage(wire::Page::Reference, folder);
        break;
    case Reload:
        requestReading(folder);
        break;
    case Quit:
        QCoreApplication::quit();
        break;
    default:
        break;
    }
}

void Lecture::loadPage(wire::Page page, const QString &folder)
{
    loadWithWheel(reading::serviceAddress(
        QString::fromStdString(wire::pagePath(page, folder.toStdString()))));
}

void Lecture::loadWithWheel(const QString &address)
{
    // On before the load is handed over; the view's end of the load, or its
    // deadline, turns it off. Without an engine nothing would.
    if (m_viewer->isAvailable())
        showWheel();
    m_viewer->loadAddress(address);
}

void Lecture::showWheel()
{
    // The web view adds its page surface as a child after the wheel.
    m_wheel->raise();
    m_wheel->setVisible(true);
}

void Lecture::newDraw(grid::Language language)
{
    m_today = platform::clock().now();
    m_date = m_today;
    const QTime time = m_today.time();
    m_hour = session::twoDigits(time.hour());
    m_minu = session::twoDigits(time.minute());
    m_Sec = session::twoDigits(time.second());
    const double u = platform::random().next();
    m_a = static_cast<int32_t>(u * 10.0);
    m_Result = session::sessionIdentifier(m_today, u);
    m_rev = m_Result;
    globe::ID = m_Result;

    // Also restarts the click counter and the running sum: the next click
    // fills slot 1. The board comes back for it and this window goes.
    DrawModel::shared()->clear(language);
}
