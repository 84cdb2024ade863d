#include "platform/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace platform {
namespace {
QString s_override;
bool s_overridden = false;
} // namespace

QString resourceFolder()
{
    if (s_overridden)
        return QDir(s_override).exists() ? s_override : QString();
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString candidates[] = {
        appDir + QStringLiteral("/resources"),
        appDir + QStringLiteral("/../share/tessarine/resources"),
    };
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate).isDir())
            return QDir(candidate).canonicalPath();
    }
    return {};
}

void setResourceFolderOverride(const QString &folder)
{
    s_override = folder;
    s_overridden = !folder.isEmpty();
}

const QPixmap *PictureSlot::get()
{
    if (!m_picture.isNull())
        return &m_picture;
    const QString folder = resourceFolder();
    if (folder.isEmpty())
        return nullptr;
    QImage loaded;
    if (!loaded.load(QDir(folder).filePath(m_fileName)))
        return nullptr;
    // In the screen's own format, so that drawing it never converts pixels.
    m_picture = QPixmap::fromImage(loaded.convertToFormat(QImage::Format_RGB32));
    return &m_picture;
}

} // namespace platform
