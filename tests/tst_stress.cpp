// A seeded storm of user events with the program's invariants checked after
// every one: clicks anywhere on the oracle canvas, stray releases, language
// switches, "MODULES", new draws and reloads from both menus, and closing and
// reopening the reading and page windows.

#include "board/pb.h"
#include "cards/cardtable.h"
#include "fixture.h"
#include "reading/serviceaddress.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>

// Sends one long seeded sequence of user events to the board and fails at the first event after
// which checkInvariants finds a broken rule.
class TestStress : public QObject
{
    Q_OBJECT

private slots:
    void storm();

private:
    // Returns true when every rule holds; otherwise logs one warning that begins with `after` and
    // returns false at the first broken rule.
    bool checkInvariants(const QString &after);
};

bool TestStress::checkInvariants(const QString &after)
{
    // Built on the first call and kept: each of the CardCount card texts, plus the words of
    // aspects 0 to 3 in French and English. A slot may show only one of these.
    static const QSet<QString> allowed = [] {
        QSet<QString> texts;
        for (int i = 0; i < cards::CardCount; ++i)
            texts.insert(session::text(cards::code(i)));
        for (int a = 0; a < 4; ++a) {
            for (grid::Language l : {grid::Language::French, grid::Language::English})
                texts.insert(grid::aspectWord(static_cast<grid::Aspect>(a), l));
        }
        return texts;
    }();
    // Every later check goes through board, so a destroyed board window is caught first.
    Valeur *board = Valeur::existing();
    if (!board) {
        qWarning("after %s: the board is gone", qPrintable(after));
        return false;
    }
    if (globe::Suite < 0 || globe::Suite > 32) {
        qWarning("after %s: Suite is %d", qPrintable(after), globe::Suite);
        return false;
    }
    // Slots 1 through 32 are checked, so GV at index 0 is never read here.
    for (int n = 1; n <= 32; ++n) {
        const int card = board->draw().GV[n];
        if (card < 0 || card > 360) {
            qWarning("after %s: GV(%d) is %d", qPrintable(after), n, card);
            return false;
        }
        const QString text = board->slotField(n)->text();
        if (!allowed.contains(text)) {
            qWarning("after %s: slot %d shows \"%s\"", qPrintable(after), n, qPrintable(text));
            return false;
        }
    }
    // Indices 0 and 1 of pb() are checked; each value must lie between 0 and its own maximum.
    for (int i = 0; i < 2; ++i) {
        PB *bar = board->pb(i);
        if (bar->value() < 0 || bar->value() > bar->maximum()) {
            qWarning("after %s: PB(%d) is %d", qPrintable(after), i, bar->value());
            return false;
        }
    }
    // Open windows are counted by concrete class name; a platform::Window that reports hasClosed
    // is skipped, so one closed but not yet deleted is not taken for a duplicate.
    QHash<QString, int> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<platform::Window *>(widget);
        if (window && !window->hasClosed())
            ++windows[QString::fromLatin1(window->metaObject()->className())];
    }
    // Two or more open windows of any one class break the rule, for example two reading windows at
    // once.
    for (auto it = windows.cbegin(); it != windows.cend(); ++it) {
        if (it.value() > 1) {
            qWarning("after %s: %d windows of class %s", qPrintable(after), it.value(),
                     qPrintable(it.key()));
            return false;
        }
    }
    return true;
}

void TestStress::storm()
{
    // Nothing listens there: every page load fails fast, as with the service down.
    reading::setServiceBaseAddress(QStringLiteral("http://127.0.0.1:9"));
    // A fixed screen size, app seed 7 and storm seed 20261212 make every run identical, so the
    // event index in a failure reproduces it.
    platform::setMainScreenSize(QSize(1920, 1080));
    platform::SeededRandom appRandom(7);
    Valeur *board = fixture::start(&appRandom);
    QRandomGenerator storm(20261212);
    // A positive STRESS_EVENTS sets the count; zero, negative or unset gives 20000.
    const int events = qEnvironmentVariableIntValue("STRESS_EVENTS") > 0
                           ? qEnvironmentVariableIntValue("STRESS_EVENTS")
                           : 20000;

    // Null when no reading window exists, so menu events then do nothing.
    auto menu = [](bool french) -> QComboBox * {
        Lecture *reading = Lecture::existing();
        if (!reading)
            return nullptr;
        return french ? reading->PopFrancais() : reading->PopEnglish();
    };
    auto choose = [&](bool french, int index) {
        if (QComboBox *box = menu(french)) {
            box->setCurrentIndex(index);
            // setCurrentIndex alone does not emit activated, which QComboBox emits only for a
            // user's choice, so it is emitted by hand to reach the same handler.
            emit box->activated(index);
        }
    };

    for (int i = 0; i < events; ++i) {
        // roll falls in 0..999, and each event gets a band of that width: 800 clicks, 30 stray
        // releases, 50 language changes, 25 MODULES, 30 new draws, 20 reloads, 10 reading closes,
        // 10 sign-ups, 8 read-mes, 7 window commands and 10 page closes.
        const int roll = storm.bounded(1000);
        QString what;
        if (roll < 800) {
            // Corners and edges are as likely as any other place.
            static const int edges[] = {0, 179};
            // A quarter of the time a coordinate is 0 or 179, so each edge comes up about 1 time
            // in 8 instead of 1 in 180.
            const int x = storm.bounded(4) == 0 ? edges[storm.bounded(2)] : storm.bounded(180);
            const int y = storm.bounded(4) == 0 ? edges[storm.bounded(2)] : storm.bounded(180);
            what = QStringLiteral("click at %1,%2").arg(x).arg(y);
            fixture::press(board->Divina(), QPoint(x, y));
            // One press in ten gets no release, so a later press or stray release finds the button
            // already down.
            if (storm.bounded(10) != 0)
                fixture::release(board->Divina(), QPoint(x, y));
        } else if (roll < 830) {
            what = QStringLiteral("stray release");
            fixture::release(board->Divina(), QPoint(storm.bounded(180), storm.bounded(180)));
        } else if (roll < 880) {
            const int index = storm.bounded(3) - 1; // -1: text matching no item
            what = QStringLiteral("language %1").arg(index);
            board->menulangue()->setCurrentIndex(index);
        } else if (roll < 905) {
            what = QStringLiteral("MODULES");
            board->Achat()->click();
        } else if (roll < 935) {
            const bool french = storm.bounded(2);
            what = QStringLiteral("new draw, %1 menu").arg(french ? "French" : "English");
            choose(french, 5);
        } else if (roll < 955) {
            const bool french = storm.bounded(2);
            what = QStringLiteral("reload, %1 menu").arg(french ? "French" : "English");
            choose(french, 8);
        } else if (roll < 965) {
            what = QStringLiteral("close the reading window");
            if (Lecture *reading = Lecture::existing())
                reading->close();
        } else if (roll < 975) {
            what = QStringLiteral("sign-up window");
            board->Inscription()->click();
        } else if (roll < 983) {
            what = QStringLiteral("read-me window");
            board->ALire()->click();
        } else if (roll < 990) {
            const bool french = storm.bounded(2);
            const int index = storm.bounded(2) ? 3 : 4;
            what = QStringLiteral("window command %1").arg(index);
            choose(french, index);
        } else {
            what = QStringLiteral("close a page window");
            // Each entry is null when that window is not open; a null pick skips the close.
            platform::Window *windows[] = {repinsfr::existing(), Lire::existing(),
                                           Achat::existing(), Ecriture::existing()};
            if (platform::Window *window = windows[storm.bounded(4)])
                window->close();
        }
        // Every 50 events the queue is drained and deferred deletions run, so windows closed with
        // deleteLater are really destroyed before the checks.
        if (i % 50 == 0) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The label names the event, for example "event 4127 (click at 0,179)", so the failure can
        // be found again.
        if (!checkInvariants(QStringLiteral("event %1 (%2)").arg(i).arg(what)))
            QFAIL("an invariant broke; see the warning above");
    }
    fixture::closeAllWindows();
    // Clears the random source, so appRandom, which lives only in this function, is not used after
    // it returns.
    platform::setRandomSource(nullptr);
}

TESSARINE_TEST_MAIN(TestStress)
#include "tst_stress.moc"
