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

// A picture cache bound to one file name. A loaded picture is kept for the
// whole run; a missing or unreadable file yields nothing and is tried again at
// the next call, so a folder that appears later still works.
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
