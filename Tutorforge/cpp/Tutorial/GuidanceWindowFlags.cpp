#include "GuidanceWindowFlags.h"

#include <QGuiApplication>

namespace GuidanceWindowFlags {

void apply(QWidget *window, bool inputTransparent, bool translucent)
{
    Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    if (inputTransparent)
        flags |= Qt::WindowTransparentForInput | Qt::NoDropShadowWindowHint;
    // Under X11 the window manager would otherwise place, decorate or focus the windows.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        flags |= Qt::X11BypassWindowManagerHint;
    window->setWindowFlags(flags);
    window->setAttribute(Qt::WA_TranslucentBackground, translucent);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
}

} // namespace GuidanceWindowFlags
