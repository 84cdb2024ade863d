// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen of device pixel ratio 2 the board's pictures come from their
// @2x files and keep every pixel of them, while the layout stays in the same
// coordinates as on any other screen.

#include "fixture.h"

#include "board/pictures.h"
#include "platform/pictures.h"
#include "platform/window.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

QImage doubleSizeFile(const QString &name)
{
    QImage image(QDir(platform::resourceFolder()).filePath(platform::doubleSizeName(name)));
    return image.convertToFormat(QImage::Format_RGB32);
}

// How many 2 x 2 blocks of the image are not one colour: none when the
// picture was only enlarged from one of half the size.
int finerBlocks(const QImage &image)
{
    int finer = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb c = image.pixel(x, y);
            if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
                image.pixel(x + 1, y + 1) != c)
                ++finer;
        }
    }
    return finer;
}

} // namespace

class TestHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void picturesAtDoubleSize_data();
    void picturesAtDoubleSize();
    void backgroundKeepsItsPixels_data();
    void backgroundKeepsItsPixels();
    void oracleShowsTheFineMask();

private:
    platform::ScriptedRandom m_random;
};

void TestHiDpi::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    QCOMPARE(platform::pictureRatio(), 2.0);
    platform::setMainScreenSize(QSize(1920, 1080));
    pictures::resetCaches();
}

void TestHiDpi::cleanupTestCase()
{
    fixture::closeAllWindows();
    platform::setRandomSource(nullptr);
    platform::setMainScreenSize(QSize());
}

void TestHiDpi::picturesAtDoubleSize_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("MaskA") << 0 << "MaskA.jpg" << QSize(180, 360);
    QTest::newRow("MaskZ") << 25 << "MaskZ.jpg" << QSize(180, 360);
    QTest::newRow("bkgorbex") << pictures::MaskCount << "bkg_orbex.jpg" << QSize(800, 480);
}

void TestHiDpi::picturesAtDoubleSize()
{
    QFETCH(int, index);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    const QPixmap *picture = index < pictures::MaskCount ? pictures::mask(index) : bkgorbex();
    QVERIFY(picture);
    QCOMPARE(picture->devicePixelRatio(), 2.0);
    QCOMPARE(picture->deviceIndependentSize().toSize(), size);
    QCOMPARE(picture->size(), size * 2);
    QCOMPARE(picture->toImage().convertToFormat(QImage::Format_RGB32), doubleSizeFile(file));
}

void TestHiDpi::backgroundKeepsItsPixels_data()
{
    QTest::addColumn<QRect>("area");
    QTest::newRow("whole") << QRect(0, 0, 800, 480);
    // A control repainting over the background asks for its part alone.
    QTest::newRow("part") << QRect(307, 63, 180, 180);
    QTest::newRow("edge") << QRect(700, 400, 100, 80);
}

void TestHiDpi::backgroundKeepsItsPixels()
{
    QFETCH(QRect, area);
    platform::ContentArea content;
    content.setFixedSize(800, 480);
    content.setBackgroundPicture(bkgorbex());
    QPixmap shot(area.size() * 2);
    shot.setDevicePixelRatio(2);
    {
        QPainter painter(&shot);
        content.paintBackground(painter, area, QPoint(0, 0));
    }
    const QImage expected = doubleSizeFile(QStringLiteral("bkg_orbex.jpg"))
                                .copy(QRect(area.topLeft() * 2, area.size() * 2));
    QCOMPARE(shot.toImage().convertToFormat(QImage::Format_RGB32), expected);
}

void TestHiDpi::oracleShowsTheFineMask()
{
    // 0.5 everywhere: mask 13 (N) drawn 90 layout pixels up, and every noise
    // pixel at (90, 90), so that the rest of the frame is the mask alone.
    m_random = platform::ScriptedRandom({}, 0.5);
    Valeur *board = fixture::start(&m_random);
    const QImage shot = board->Divina()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), QSize(360, 360));
    const QImage mask = doubleSizeFile(QStringLiteral("MaskN.jpg"));
    const QRect noise(180, 180, 4, 4);
    int differ = 0;
    for (int y = 0; y < 360; ++y) {
        for (int x = 0; x < 360; ++x) {
            if (!noise.contains(x, y) && shot.pixel(x, y) != mask.pixel(x, y + 180))
                ++differ;
        }
    }
    QCOMPARE(differ, 0);
    // The noise still covers whole layout pixels.
    QCOMPARE(shot.pixel(180, 180), shot.pixel(181, 181));
    // Detail finer than a layout pixel: far more than a picture enlarged
    // from 180 x 360 would have, which has none.
    QVERIFY2(finerBlocks(shot) > 180 * 180 / 4, qPrintable(QString::number(finerBlocks(shot))));
}

int main(int argc, char **argv)
{
    // The offscreen screen at a device pixel ratio of 2, as a 4K laptop
    // panel at 200 % has it.
    qputenv("QT_SCALE_FACTOR", "2");
    App app(argc, argv);
    TestHiDpi tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_hidpi.moc"
