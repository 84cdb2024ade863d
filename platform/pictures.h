#pragma once

#include <QPixmap>
#include <QString>

namespace platform {

// The folder the pictures ship in: "resources" next to the executable in a
// build tree, share/tessarine/resources beside an installed one. Empty when
// neither exists.
QString resourceFolder();

// Tests point this at a folder of their own (empty restores the search).
void setResourceFolderOverride(const QString &folder);

// NAME@2x.EXT for NAME.EXT: the same picture drawn at twice the size.
QString doubleSizeName(const QString &fileName);

// 2 when some screen has more than one device pixel to a layout pixel, else 1:
// the device pixel ratio of the pictures that PictureSlot loads.
qreal pictureRatio();

// A picture cache bound to one file name. A loaded picture is kept for the
// whole run; a missing or unreadable file yields nothing and is tried again at
// the next call, so a folder that appears later still works. On high-density
// screens it holds the picture's @2x file, whose device pixel ratio keeps its
// size in layout pixels that of the ordinary one.
class PictureSlot
{
public:
    explicit PictureSlot(QString fileName) : m_fileName(std::move(fileName)) {}
    const QPixmap *get();
    const QString &fileName() const { return m_fileName; }

private:
    QString m_fileName;
    QPixmap m_picture;
};

} // namespace platform
