#include "platform/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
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

QString doubleSizeName(const QString &fileName)
{
    const QFileInfo name(fileName);
    return name.completeBaseName() + QStringLiteral("@2x.") + name.suffix();
}

qreal pictureRatio()
{
    // The highest ratio of any screen: a window moved to the finer screen
    // then still shows every pixel the picture has.
    return qGuiApp && qGuiApp->devicePixelRatio() > 1.0 ? 2.0 : 1.0;
}

const QPixmap *PictureSlot::get()
{
    if (!m_picture.isNull())
        return &m_picture;
    const QString folder = resourceFolder();
    if (folder.isEmpty())
        return nullptr;
    // On a high-density screen the picture drawn at twice the size, with the
    // ratio set so that it covers the same place as the ordinary one; the
    // ordinary one when that is all there is.
    const qreal ratio = pictureRatio();
    QImage loaded;
    if (ratio > 1.0 && loaded.load(QDir(folder).filePath(doubleSizeName(m_fileName))))
        loaded.setDevicePixelRatio(ratio);
    else if (!loaded.load(QDir(folder).filePath(m_fileName)))
        return nullptr;
    // In the screen's own format, so that drawing it never converts pixels.
    m_picture = QPixmap::fromImage(loaded.convertToFormat(QImage::Format_RGB32));
    return &m_picture;
}

} // namespace platform
