/*
 * Checks the board window as a user meets it: its frame and icon, a hand-placed layout checked
 * pixel for pixel, fonts and colours, and the colours the indicators paint. It also checks which
 * widgets a click repaints, the pictures and their cache, the labels in both languages, and the
 * buttons that open other windows or quit. init runs before every case: it replaces the scripted
 * random source, clears the resource folder override, injects a 1280x800 screen and takes the
 * board from fixture::start again. Cases that change the random source, the resource folder or the
 * picture caches put them back before they return.
 */
#include "board/pb.h"
#include "board/pictures.h"
#include "fixture.h"
#include "platform/busywheel.h"
#include "platform/pictures.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>

class TestBoard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void window();
    void geometry_data();
    void geometry();
    void fontsAndColours();
    void initialState();
    void indicatorColours_data();
    void indicatorColours();
    void firstIndicatorIsOnePixelShorter();
    void clickRepaintsOnlyWhatItChanges();
    void oraclePaintsDiffer();
    void oracleNoiseNeverFullComponent();
    void picturesUnavailable_data();
    void picturesUnavailable();
    void picturesCachedOnceLoaded();
    void labelTable_data();
    void labelTable();
    void switchKeepsDrawnCards();
    void unknownComboTextChangesNothing();
    void achatHidesBoardAndDrawContinues();
    void inscriptionAndALireShowTheirWindows();
    void quitterQuits();
    void cursorBackToArrow();

private:
    // Held as a member so its address stays the same across cases while init reassigns its value.
    platform::ScriptedRandom m_random;
    Valeur *m_board = nullptr;
};

void TestBoard::init()
{
    // A fresh scripted source for each case, so values an earlier case consumed do not shift the
    // next one.
    m_random = platform::ScriptedRandom({}, 0.5);
    platform::setResourceFolderOverride(QString());
    platform::setMainScreenSize(QSize(1280, 800));
    m_board = fixture::start(&m_random);
}

void TestBoard::cleanupTestCase()
{
    fixture::closeAllWindows();
    platform::setRandomSource(nullptr);
    // An empty size clears the injected screen.
    platform::setMainScreenSize(QSize());
}

void TestBoard::window()
{
    QCOMPARE(m_board->windowTitle(), QStringLiteral("Réceptacle"));
    QCOMPARE(m_board->content()->size(), QSize(800, 480));
    const Qt::WindowFlags flags = m_board->windowFlags();
    // The frame offers no close, minimise or maximise button but keeps its title bar.
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowTitleHint);
    // Not resizable: the window's minimum and maximum agree.
    QCOMPARE(m_board->minimumSize(), m_board->maximumSize());
    QVERIFY(m_board->content()->backgroundPicture());
    QCOMPARE(m_board->content()->backgroundPicture(), bkgorbex());
    // Its own icon, drawn at build time at the sizes taskbars ask for.
    const QList<QSize> sizes = m_board->windowIcon().availableSizes();
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    // Each drawn when asked for, from the nearest larger drawing, never
    // blown up past the largest.
    for (const auto &[asked, given] : {std::pair{16, 16}, {20, 20}, {256, 256}, {300, 256}})
        QCOMPARE(m_board->windowIcon().pixmap(QSize(asked, asked)).size(), QSize(given, given));
    // Centred on the (injected) main screen.
    const QPoint centre = m_board->geometry().center();
    // 640 by 400 is the middle of the 1280x800 screen; two pixels are allowed across, and the menu
    // bar's height up or down.
    QVERIFY(qAbs(centre.x() - 640) <= 2);
    QVERIFY(qAbs(centre.y() - 400) <= m_board->menuBar()->height());
}

// The board's reference layout, control by control, written out apart from
// the board's own table. It is a table and not a set of rules because the
// layout is hand-placed: the columns and rows of the 8 x 4 grid are a pixel
// apart here and there (ObRa at 674 under OuRa at 673, the indicators of the
// lower left groups at 109 and 195), the first indicator is a pixel shorter
// and the banner starts above the window's top edge. Spacing or alignment
// rules would either reject the real layout or let those pixels drift.
void TestBoard::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("expected");
    const QList<QPair<QString, QRect>> rows = {
        {"OuAc", {50, 97, 55, 20}},           {"Canvas1", {111, 98, 16, 15}},
        {"ObAc", {50, 125, 55, 20}},          {"Canvas2", {111, 129, 16, 16}},
        {"RaAc", {50, 154, 55, 20}},          {"Canvas3", {111, 156, 16, 16}},
        {"ReAc", {50, 181, 55, 20}},          {"Canvas4", {111, 183, 16, 16}},
        {"OuAf", {136, 96, 55, 20}},          {"Canvas5", {197, 98, 16, 16}},
        {"ObAf", {136, 125, 55, 20}},         {"Canvas6", {197, 128, 16, 16}},
        {"RaAf", {136, 154, 55, 20}},         {"Canvas7", {197, 156, 16, 16}},
        {"ReAf", {136, 181, 55, 20}},         {"Canvas8", {197, 184, 16, 16}},
        {"OuEm", {585, 97, 55, 20}},          {"Canvas9", {645, 99, 16, 16}},
        {"ObEm", {585, 126, 55, 20}},         {"Canvas10", {645, 128, 16, 16}},
        {"RaEm", {585, 155, 55, 20}},         {"Canvas11", {645, 157, 16, 16}},
        {"ReEm", {585, 182, 55, 20}},         {"Canvas12", {645, 184, 16, 16}},
        {"OuRa", {673, 97, 55, 20}},          {"Canvas13", {734, 99, 16, 16}},
        {"ObRa", {674, 126, 55, 20}},         {"Canvas14", {734, 128, 16, 16}},
        {"RaRa", {674, 155, 55, 20}},         {"Canvas15", {734, 157, 16, 16}},
        {"ReRa", {674, 182, 55, 20}},         {"Canvas16", {734, 184, 16, 16}},
        {"OuSo", {50, 326, 55, 20}},          {"Canvas17", {109, 328, 16, 16}},
        {"ObSo", {50, 353, 55, 20}},          {"Canvas18", {109, 355, 16, 16}},
        {"RaSo", {50, 382, 55, 20}},          {"Canvas19", {109, 385, 16, 16}},
        {"ReSo", {50, 409, 55, 20}},          {"Canvas20", {109, 412, 16, 16}},
        {"OuSa", {135, 326, 55, 20}},         {"Canvas21", {195, 328, 16, 16}},
        {"ObSa", {135, 353, 55, 20}},         {"Canvas22", {195, 355, 16, 16}},
        {"RaSa", {135, 382, 55, 20}},         {"Canvas23", {195, 384, 16, 16}},
        {"ReSa", {135, 409, 55, 20}},         {"Canvas24", {195, 411, 16, 16}},
        {"OuLo", {584, 327, 55, 20}},         {"Canvas25", {644, 329, 16, 16}},
        {"ObLo", {584, 354, 55, 20}},         {"Canvas26", {644, 356, 16, 16}},
        {"RaLo", {584, 383, 55, 20}},         {"Canvas27", {644, 385, 16, 16}},
        {"ReLo", {584, 410, 55, 20}},         {"Canvas28", {644, 412, 16, 16}},
        {"OuGl", {673, 326, 55, 20}},         {"Canvas29", {734, 328, 16, 16}},
        {"ObGl", {673, 353, 55, 20}},         {"Canvas30", {734, 355, 16, 16}},
        {"RaGl", {673, 382, 55, 20}},         {"Canvas31", {734, 384, 16, 16}},
        {"ReGl", {673, 409, 55, 20}},         {"Canvas32", {734, 411, 16, 16}},
        {"concepteur", {34, 43, 187, 20}},    {"stabilisateur", {575, 43, 185, 19}},
        {"relationnel", {30, 274, 187, 20}},  {"temporel", {570, 274, 190, 20}},
        {"actifpassif", {41, 73, 84, 20}},    {"affectif", {135, 73, 82, 20}},
        {"emotionnel", {581, 77, 84, 19}},    {"rationnel", {671, 77, 80, 19}},
        {"social", {46, 305, 78, 20}},        {"sage", {136, 305, 81, 20}},
        {"local", {580, 306, 85, 20}},        {"globa", {671, 306, 80, 20}},
        {"choix", {300, 263, 200, 19}},       {"intensite", {300, 312, 200, 20}},
        {"ORBEX_b", {2, -4, 788, 35}},        {"Divina", {307, 63, 180, 180}},
        {"cOnde", {255, 307, 80, 22}},        {"menulangue", {336, 368, 120, 20}},
        {"Inscription", {257, 400, 140, 30}}, {"ALire", {397, 400, 140, 30}},
        {"Achat", {257, 430, 140, 30}},       {"quitter", {397, 430, 140, 30}},
    };
    for (const auto &row : rows)
        QTest::newRow(qPrintable(row.first)) << row.first << row.second;
    // The two PB rows are added apart because those controls are reached through pb(int) rather
    // than by name.
    QTest::newRow("PB 0") << QStringLiteral("PB0") << QRect(300, 287, 200, 20);
    QTest::newRow("PB 1") << QStringLiteral("PB1") << QRect(300, 339, 200, 20);
}

void TestBoard::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, expected);
    // 'PB0' drops its first two characters and becomes pb(0); every other name goes through
    // control().
    QWidget *control = name.startsWith(QLatin1String("PB")) ? m_board->pb(name.mid(2).toInt())
                                                            : m_board->control(name);
    QVERIFY2(control, qPrintable(name));
    // Each control must sit directly on the content widget, so its geometry is in the content's
    // coordinates, the ones the table uses.
    QCOMPARE(control->parentWidget(), m_board->content());
    QCOMPARE(control->geometry(), expected);
}

void TestBoard::fontsAndColours()
{
    // Slot field 9 is checked as a sample of the slot fields.
    QLineEdit *field = m_board->slotField(9);
    QCOMPARE(field->font().family(), QStringLiteral("Arial"));
    QCOMPARE(field->font().pixelSize(), 10);
    QVERIFY(!field->font().bold());
    QVERIFY(field->isReadOnly());
    QVERIFY(field->hasFrame());
    QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The colours as drawn: background #E0C782 inside the frame.
    const QImage shot = field->grab().toImage();
    QCOMPARE(QColor(shot.pixel(3, 3)), QColor(224, 199, 130));

    const struct
    {
        const char *name;
        int size;
        bool bold;
        QColor colour;
    } labels[] = {{"concepteur", 12, true, QColor(0, 0, 0)},
                  {"globa", 10, true, QColor(255, 255, 255)},
                  {"choix", 12, false, QColor(0, 0, 0)},
                  {"ORBEX_b", 24, true, QColor(148, 100, 86)}};
    // Each label must match its row's pixel size, weight and text colour, and must also be centred
    // and not selectable.
    for (const auto &expected : labels) {
        QLabel *label = m_board->label(QLatin1String(expected.name));
        QVERIFY2(label, expected.name);
        QCOMPARE(label->font().pixelSize(), expected.size);
        QCOMPARE(label->font().bold(), expected.bold);
        QCOMPARE(label->palette().color(QPalette::WindowText), expected.colour);
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
    }
    QCOMPARE(m_board->label("concepteur")->font().family(), QStringLiteral("Arial"));
    QCOMPARE(m_board->quitter()->font().pixelSize(), 12);
    QVERIFY(!m_board->quitter()->font().bold());
}

void TestBoard::initialState()
{
    QVERIFY(!m_board->cOnde()->isVisible());
    QVERIFY(m_board->cOnde()->text().isEmpty());
    QVERIFY(!m_board->cOnde()->isReadOnly());
    // pb(0) counts to 33 and pb(1) to 360, both starting at 0, and pb(1)'s index() is 1.
    QCOMPARE(m_board->pb(0)->maximum(), 33);
    QCOMPARE(m_board->pb(1)->maximum(), 360);
    QCOMPARE(m_board->pb(0)->value(), 0);
    QCOMPARE(m_board->pb(1)->value(), 0);
    QCOMPARE(m_board->pb(1)->index(), 1);
    QComboBox *combo = m_board->menulangue();
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("Français"));
    QCOMPARE(combo->itemText(1), QStringLiteral("English"));
    QCOMPARE(combo->currentIndex(), 1);
    // The language box is editable with no completer, so typed text is not completed to an item.
    QVERIFY(combo->isEditable());
    QVERIFY(!combo->completer());
    // A sample of controls from each part of the board must be shown at start.
    for (const char *name : {"Divina", "menulangue", "quitter", "OuAc", "Canvas32", "ORBEX_b"})
        QVERIFY2(m_board->control(QLatin1String(name))->isVisible(), name);
}

void TestBoard::indicatorColours_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("side");
    // Value 0 paints a 10-pixel blue square; any value from 1 to 360 fills all 16 pixels, red up
    // to 120, orange up to 240 and green above.
    QTest::newRow("0 empty") << 0 << QColor(0, 0, 255) << 10;
    QTest::newRow("1") << 1 << QColor(255, 0, 0) << 16;
    QTest::newRow("120") << 120 << QColor(255, 0, 0) << 16;
    QTest::newRow("121") << 121 << QColor(255, 125, 0) << 16;
    QTest::newRow("240") << 240 << QColor(255, 125, 0) << 16;
    QTest::newRow("241") << 241 << QColor(0, 255, 0) << 16;
    QTest::newRow("360") << 360 << QColor(0, 255, 0) << 16;
}

void TestBoard::indicatorColours()
{
    QFETCH(int, value);
    QFETCH(QColor, colour);
    QFETCH(int, side);
    // Writes the value straight into GV[5] and grabs indicator 5, so only the painting is checked,
    // not how a click fills the value in.
    m_board->draw().GV[5] = value;
    const QImage shot = m_board->indicator(5)->grab().toImage();
    QCOMPARE(shot.size(), QSize(16, 16));
    QCOMPARE(QColor(shot.pixel(0, 0)), colour);
    QCOMPARE(QColor(shot.pixel(side - 1, side - 1)), colour);
    // For the small square, (side, side) and the far corners lie outside it and must not show its
    // colour: with side 10, (9, 9) is blue and (10, 10) is not.
    if (side < 16) {
        QVERIFY(QColor(shot.pixel(side, side)) != colour);
        QVERIFY(QColor(shot.pixel(15, 0)) != colour);
        // Around the small square the board's own background shows.
        const QImage background = m_board->content()->backgroundPicture()->toImage();
        const QPoint at = m_board->indicator(5)->pos();
        for (const QPoint p : {QPoint(15, 0), QPoint(side, side), QPoint(0, 15)})
            QCOMPARE(QColor(shot.pixel(p)), QColor(background.pixel(at + p)));
    }
}

namespace {

// Counts the paint events of every widget it watches.
class PaintCounter : public QObject
{
public:
    // Paint events per watched object; an object that is never painted has no entry.
    QHash<QObject *, int> counts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++counts[watched];
        // Returning false lets every event reach its widget, so counting does not change what is
        // drawn.
        return false;
    }
};

} // namespace

void TestBoard::clickRepaintsOnlyWhatItChanges()
{
    // The window must be exposed and its pending events handled first, so the paints from showing
    // the board are not counted as the click's.
    QVERIFY(QTest::qWaitForWindowExposed(m_board));
    QCoreApplication::processEvents();
    PaintCounter counter;
    m_board->installEventFilter(&counter);
    // The filter goes on the board and on every child widget, so a repaint anywhere is seen.
    for (QWidget *child : m_board->findChildren<QWidget *>())
        child->installEventFilter(&counter);

    fixture::click(m_board->Divina(), {40, 50});
    QCoreApplication::processEvents();

    // Each control that changed paints itself once, over nothing else: the
    // board behind them is not drawn again.
    QHash<QObject *, int> expected;
    // These five widgets must paint exactly once each.
    for (QWidget *changed :
         {static_cast<QWidget *>(m_board->Divina()), static_cast<QWidget *>(m_board->slotField(1)),
          static_cast<QWidget *>(m_board->indicator(1)), static_cast<QWidget *>(m_board->pb(0)),
          static_cast<QWidget *>(m_board->pb(1))})
        expected.insert(changed, 1);
    QStringList unexpected;
    for (auto it = counter.counts.cbegin(); it != counter.counts.cend(); ++it) {
        // expected.value gives 0 for an unlisted widget, so any paint of one, or a second paint of
        // a listed one, is reported by class and object name.
        if (expected.value(it.key()) != it.value())
            unexpected << QStringLiteral("%1 %2 x%3")
                              .arg(QString::fromLatin1(it.key()->metaObject()->className()),
                                   it.key()->objectName())
                              .arg(it.value());
    }
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral(", "))));
    // Equal sizes mean every listed widget painted, since a widget that never painted has no entry
    // in the counts.
    QCOMPARE(counter.counts.size(), expected.size());
}

void TestBoard::firstIndicatorIsOnePixelShorter()
{
    m_board->draw().GV[1] = 300;
    const QImage shot = m_board->indicator(1)->grab().toImage();
    // Indicator 1 is 16 by 15, matching its 15-pixel height in the layout table, and value 300
    // reaches its bottom-right pixel (15, 14) in green.
    QCOMPARE(shot.size(), QSize(16, 15));
    QCOMPARE(QColor(shot.pixel(15, 14)), QColor(0, 255, 0));

    // A negative value fills the whole square in the painter's colour.
    m_board->draw().GV[2] = -4;
    const QImage negative = m_board->indicator(2)->grab().toImage();
    // Matching opposite corners show that one colour fills the square.
    QCOMPARE(negative.pixel(0, 0), negative.pixel(15, 15));
}

void TestBoard::oraclePaintsDiffer()
{
    // With the random source cleared, two grabs of Divina must differ; the scripted source is set
    // back afterwards for later cases.
    platform::setRandomSource(nullptr);
    const QImage first = m_board->Divina()->grab().toImage();
    const QImage second = m_board->Divina()->grab().toImage();
    QCOMPARE(first.size(), QSize(180, 180));
    QVERIFY(first != second);
    platform::setRandomSource(&m_random);
}

void TestBoard::oracleNoiseNeverFullComponent()
{
    // No pictures, numbers just below 1: every random colour is (254, 254, 254)
    // and every position the last row and column.
    QTemporaryDir empty;
    // An empty folder leaves every picture unloadable, and clearing the caches keeps pictures
    // loaded by earlier cases from being used.
    platform::setResourceFolderOverride(empty.path());
    pictures::resetCaches();
    platform::ScriptedRandom high({}, 0.9999999);
    platform::setRandomSource(&high);
    const QImage shot = m_board->Divina()->grab().toImage();
    // The source and the folder are restored before any check, because a failed check returns at
    // once and would leave the platform pointing at the local source after it is destroyed.
    platform::setRandomSource(&m_random);
    pictures::resetCaches();
    platform::setResourceFolderOverride(QString());
    bool sawNoise = false;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c(shot.pixel(x, y));
            // No pixel may have a component of 255, whether it is noise or not.
            QVERIFY(c.red() < 255 && c.green() < 255 && c.blue() < 255);
            sawNoise = sawNoise || c != QColor(Qt::black);
        }
    }
    // At least one pixel must differ from black, so some noise was drawn; (0, 0) stays black
    // because it is far from the last row and column.
    QVERIFY(sawNoise);
    QCOMPARE(QColor(shot.pixel(0, 0)), QColor(Qt::black));
}

void TestBoard::picturesUnavailable_data()
{
    QTest::addColumn<QString>("content");
    // Three ways to fail: the folder does not exist, it exists without MaskC.jpg, or MaskC.jpg
    // holds bytes that are not a readable picture.
    QTest::newRow("no folder") << QString();
    QTest::newRow("missing file") << QStringLiteral("none");
    QTest::newRow("corrupt file") << QStringLiteral("corrupt");
}

void TestBoard::picturesUnavailable()
{
    QFETCH(QString, content);
    QTemporaryDir dir;
    QString folder = dir.path() + QStringLiteral("/resources");
    if (!content.isEmpty()) {
        QVERIFY(QDir().mkpath(folder));
        if (content == QLatin1String("corrupt")) {
            QFile corrupt(folder + QStringLiteral("/MaskC.jpg"));
            QVERIFY(corrupt.open(QIODevice::WriteOnly));
            corrupt.write("\xff\xd8 not really a picture");
        }
    }
    platform::setResourceFolderOverride(folder);
    // The caches are cleared so MaskC is looked up again in the new folder.
    pictures::resetCaches();
    QVERIFY(!MaskC());
    QVERIFY(!MaskC()); // asked again, still nothing, no crash

    // The board still paints without its pictures.
    m_board->Divina()->grab();

    // An empty slot is retried: once a readable picture appears it loads.
    QVERIFY(QDir().mkpath(folder));
    // The corrupt file is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(folder + QStringLiteral("/MaskC.jpg"));
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/resources/MaskC.jpg",
                        folder + QStringLiteral("/MaskC.jpg")));
    QVERIFY(MaskC());
    // The copy comes from the resources beside the test binary and must be at least 180 by 360.
    QVERIFY(MaskC()->width() >= 180 && MaskC()->height() >= 360);
    // Back to the default folder, with the caches cleared, for later cases.
    platform::setResourceFolderOverride(QString());
    pictures::resetCaches();
}

void TestBoard::picturesCachedOnceLoaded()
{
    const QPixmap *first = MaskZ();
    QVERIFY(first);
    // The same pointer on a second call shows the picture is loaded once and kept.
    QCOMPARE(MaskZ(), first);
    // mask(25) is the same picture as MaskZ, while 26 and -1 are out of range and give null; the
    // loop below then requires every index from 0 to MaskCount - 1 to load.
    QCOMPARE(pictures::mask(25), first);
    QVERIFY(!pictures::mask(26));
    QVERIFY(!pictures::mask(-1));
    QVERIFY(bkgorbex());
    QCOMPARE(bkgorbex()->size(), QSize(800, 480));
    for (int k = 0; k < pictures::MaskCount; ++k) {
        const QPixmap *mask = pictures::mask(k);
        QVERIFY(mask);
        QVERIFY(mask->width() >= 180 && mask->height() >= 360);
    }
}

void TestBoard::labelTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("english");
    QTest::newRow("Inscription") << "Inscription"
                                 << "INSCRIPTION"
                                 << "REGISTER";
    QTest::newRow("ORBEX_b") << "ORBEX_b"
                             << "VORELANE TESSARINE PRO"
                             << "TESSARINE VORELANE PRO";
    QTest::newRow("concepteur") << "concepteur"
                                << "CONCEPTEUR"
                                << "CONCEPTOR";
    QTest::newRow("stabilisateur") << "stabilisateur"
                                   << "STABILISATEUR"
                                   << "STABILIZER";
    QTest::newRow("relationnel") << "relationnel"
                                 << "RELATIONNEL"
                                 << "CONNECTOR";
    QTest::newRow("temporel") << "temporel"
                              << "TEMPOREL"
                              << "TEMPORAL";
    QTest::newRow("actifpassif") << "actifpassif"
                                 << "Actif/Passif"
                                 << "Active/Passive";
    QTest::newRow("affectif") << "affectif"
                              << "Affectif"
                              << "Affective";
    QTest::newRow("emotionnel") << "emotionnel"
                                << "Emotionnel"
                                << "Emotional";
    QTest::newRow("rationnel") << "rationnel"
                               << "Rationnel"
                               << "Rational";
    QTest::newRow("OuGl") << "OuGl"
                          << "Ouverture"
                          << "Opening";
    QTest::newRow("RaSo") << "RaSo"
                          << "Raison"
                          << "Reason";
    QTest::newRow("ReAc") << "ReAc"
                          << "Réponse"
                          << "Answer";
    QTest::newRow("ObEm") << "ObEm"
                          << "Obstacle"
                          << "Obstacle";
    QTest::newRow("social") << "social"
                            << "Social"
                            << "Social";
    QTest::newRow("choix") << "choix"
                           << "Choix Divinatoire sur 33"
                           << "Divination Choice on 33";
    QTest::newRow("intensite") << "intensite"
                               << "Intensité de la carte"
                               << "Tension";
    QTest::newRow("Achat") << "Achat"
                           << "MODULES"
                           << "MODULES";
    QTest::newRow("quitter") << "quitter"
                             << "QUITTER"
                             << "QUIT";
    QTest::newRow("ALire") << "ALire"
                           << "À LIRE"
                           << "READ IT";
}

// Reads the text of a label, line edit or button; any other type gives an empty string, which
// fails the comparison.
static QString textOf(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *field = qobject_cast<QLineEdit *>(control))
        return field->text();
    if (auto *button = qobject_cast<QPushButton *>(control))
        return button->text();
    return {};
}

void TestBoard::labelTable()
{
    QFETCH(QString, name);
    QFETCH(QString, french);
    QFETCH(QString, english);
    App *app = App::instance();
    // The board starts in English; index 0 switches the labels and clangue to French and index 1
    // switches them back, while the title stays the same in both.
    QCOMPARE(textOf(m_board->control(name)), english);
    m_board->menulangue()->setCurrentIndex(0);
    QCOMPARE(textOf(m_board->control(name)), french);
    QCOMPARE(app->clangue, QStringLiteral("FR"));
    m_board->menulangue()->setCurrentIndex(1);
    QCOMPARE(textOf(m_board->control(name)), english);
    QCOMPARE(app->clangue, QStringLiteral("EN"));
    QCOMPARE(m_board->windowTitle(), QStringLiteral("Réceptacle"));
}

void TestBoard::switchKeepsDrawnCards()
{
    // Each click fills the next slot, starting with slot 1; index 189 holds the empty code, so
    // slot 3 shows nothing.
    fixture::clickCard(m_board, m_random, 143); // slot 1, OuAc: "NOEUD+"
    fixture::clickCard(m_board, m_random, 22);  // slot 2, ObAc
    fixture::clickCard(m_board, m_random, 189); // slot 3, RaAc: the empty code
    fixture::clickCard(m_board, m_random, 1);   // slot 4, ReAc: "-EXIST-"
    // Switching to French must keep the codes already drawn, while slots 5 and 8, not yet reached,
    // show the French aspect names.
    m_board->menulangue()->setCurrentIndex(0);
    QCOMPARE(m_board->slotField(1)->text(), QStringLiteral("NOEUD+"));
    QCOMPARE(m_board->slotField(2)->text(), QStringLiteral("DOMINA"));
    QCOMPARE(m_board->slotField(3)->text(), QString());
    QCOMPARE(m_board->slotField(4)->text(), QStringLiteral("-EXIST-"));
    QCOMPARE(m_board->slotField(5)->text(), QStringLiteral("Ouverture"));
    QCOMPARE(m_board->slotField(8)->text(), QStringLiteral("Réponse"));
    QCOMPARE(m_board->draw().GV[1], 143);
    QCOMPARE(m_board->draw().clickCount(), 4);
    // The draw goes on where it was.
    fixture::clickCard(m_board, m_random, 300);
    // The fifth click goes to slot 5.
    QCOMPARE(m_board->slotField(5)->text(), fixture::cardCode(300));
}

void TestBoard::unknownComboTextChangesNothing()
{
    m_board->menulangue()->setCurrentIndex(0);
    // Index -1 selects nothing, so the language and the labels must stay French.
    m_board->menulangue()->setCurrentIndex(-1);
    QCOMPARE(App::instance()->clangue, QStringLiteral("FR"));
    QCOMPARE(m_board->label("concepteur")->text(), QStringLiteral("CONCEPTEUR"));
}

void TestBoard::achatHidesBoardAndDrawContinues()
{
    fixture::clickCard(m_board, m_random, 40);
    fixture::clickCard(m_board, m_random, 50);
    m_board->Achat()->click();
    QVERIFY(!m_board->isVisible());
    QVERIFY(Lecture::existing());
    QVERIFY(Lecture::existing()->isVisible());
    QVERIFY(!Lecture::existing()->WheelLecture()->isVisible());
    QCOMPARE(m_board->draw().clickCount(), 2);
    // Achat hides the board but leaves the draw as it was: two clicks, with pb(1) at 50, the last
    // index clicked.
    QCOMPARE(m_board->pb(0)->value(), 2);
    QCOMPARE(m_board->pb(1)->value(), 50);

    // Pressing again while it exists reaches the same window.
    Lecture *reading = Lecture::existing();
    // Achat hid the board, so it is shown again before each further press and click.
    m_board->show();
    m_board->Achat()->click();
    // A second press reuses the existing Lecture window.
    QCOMPARE(Lecture::existing(), reading);

    m_board->show();
    fixture::clickCard(m_board, m_random, 60);
    // The third click, made after Achat, fills slot 3.
    QCOMPARE(m_board->slotField(3)->text(), fixture::cardCode(60));
    QCOMPARE(m_board->draw().GV[3], 60);
}

void TestBoard::inscriptionAndALireShowTheirWindows()
{
    m_board->Inscription()->click();
    repinsfr *signup = repinsfr::existing();
    QVERIFY(signup && signup->isVisible());
    QVERIFY(!signup->WheelInsc()->isVisible());
    // A second press finds the same signup window.
    m_board->Inscription()->click();
    QCOMPARE(repinsfr::existing(), signup);

    m_board->ALire()->click();
    Lire *readme = Lire::existing();
    QVERIFY(readme && readme->isVisible());
    QVERIFY(!readme->WhellLire()->isVisible());
    // Unlike Achat, ALire leaves the board visible.
    QVERIFY(m_board->isVisible());
}

void TestBoard::quitterQuits()
{
    // The click is queued so it runs inside the event loop started below.
    QTimer::singleShot(0, m_board->quitter(), &QPushButton::click);
    // A second timer makes a hanging quit fail the test instead of blocking it.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    // exec returns 0 when the quit button ends the loop and 99 when the guard timer does.
    QCOMPARE(QCoreApplication::exec(), 0);
}

void TestBoard::cursorBackToArrow()
{
    m_board->setCursor(Qt::WaitCursor);
    // A Leave event on Divina and a direct Event_MouseEnter call must each bring back the arrow
    // cursor after a wait cursor.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(m_board->Divina(), &leave);
    QCOMPARE(m_board->cursor().shape(), Qt::ArrowCursor);
    m_board->setCursor(Qt::WaitCursor);
    m_board->Event_MouseEnter();
    QCOMPARE(m_board->cursor().shape(), Qt::ArrowCursor);
}

TESSARINE_TEST_MAIN(TestBoard)
#include "tst_board.moc"
