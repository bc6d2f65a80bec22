#ifndef GUIDANCEWINDOWFLAGS_H
#define GUIDANCEWINDOWFLAGS_H

#include <QWidget>

// The settings every guidance window shares: a frameless tool window above all others that
// appears without taking the focus; input-transparent ones let the mouse through.
namespace GuidanceWindowFlags {

void apply(QWidget *window, bool inputTransparent, bool translucent = true);

} // namespace GuidanceWindowFlags

#endif // GUIDANCEWINDOWFLAGS_H
