// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the board's pictures: the 26 oracle masks and the board background,
// each at its size and at twice its size for high-density screens
// (NAME@2x.jpg).
//
//   makepictures OUTDIR                         writes the pictures into OUTDIR
//   makepictures --sheet OUT.png [LETTERS]      the masks side by side, all or
//                                               those named
//
// Every random choice comes from a generator with a fixed seed, so that running
// the program again gives the same files and a redraw only changes what the
// code changed.

#include "board.h"
#include "drawing.h"
#include "masks.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

bool save(const QImage &image, const QString &path)
{
    if (!image.save(path, "JPG", drawing::JpegQuality)) {
        std::fprintf(stderr, "makepictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// NAME.jpg and NAME@2x.jpg from one drawing.
template <typename Draw> bool saveBothSizes(const QDir &out, const QString &name, Draw draw)
{
    const bool one = save(draw(1), out.filePath(name + QStringLiteral(".jpg")));
    const bool two = save(draw(2), out.filePath(name + QStringLiteral("@2x.jpg")));
    return one && two;
}

} // namespace

int main(int argc, char **argv)
{
    // The painter needs a GUI application; there is no display where the
    // pictures are made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();

    if ((args.size() == 3 || args.size() == 4) && args[1] == QLatin1String("--sheet")) {
        if (!drawing::drawSheet(args.value(3)).save(args[2])) {
            std::fprintf(stderr, "makepictures: cannot write %s\n", qPrintable(args[2]));
            return 1;
        }
        return 0;
    }
    if (args.size() != 2 || args[1].startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: makepictures OUTDIR\n"
                             "       makepictures --sheet OUT.png [LETTERS]\n");
        return 2;
    }

    QDir out(args[1]);
    if (!out.exists() && !QDir().mkpath(args[1])) {
        std::fprintf(stderr, "makepictures: cannot create %s\n", qPrintable(args[1]));
        return 1;
    }
    bool ok = true;
    for (int i = 0; i < 26; ++i) {
        const QString name = QStringLiteral("Mask%1").arg(QChar('A' + i));
        ok = saveBothSizes(out, name, [i](int scale) { return drawing::drawMask(i, scale); }) && ok;
    }
    ok = saveBothSizes(out, QStringLiteral("bkg_orbex"), drawing::drawBoard) && ok;
    return ok ? 0 : 1;
}
