/*
 * Both sizes come from the primary QScreen, unless a valid size was pretended; then both return
 * it.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {
QSize s_override;
}

QSize mainScreenSize()
{
    if (s_override.isValid())
        return s_override;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->size();
    // No primary screen gives an invalid, empty size.
    return {};
}

QSize availableScreenSize()
{
    if (s_override.isValid())
        return s_override;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry().size();
    return {};
}

void setMainScreenSize(const QSize &size)
{
    s_override = size;
}

} // namespace platform
