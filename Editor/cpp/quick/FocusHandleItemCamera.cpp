#include "FocusHandleItem.h"

#include <QDebug>

// The canvas's class-wide camera settings, kept apart from the canvas itself so that the window
// settings (Gui) reach them without the open project.

namespace {

const char *const kSource = "cpp/quick/FocusHandleItem";

} // namespace

bool FocusHandleItem::sKeepCameraSizeRatio = false;
QSize FocusHandleItem::sCameraSize(0, 0);

bool FocusHandleItem::getKeepCameraSizeRatio()
{
    return sKeepCameraSizeRatio;
}

void FocusHandleItem::setKeepCameraSizeRatio(bool keep)
{
    sKeepCameraSizeRatio = keep;
}

QSize FocusHandleItem::getCameraSize()
{
    return sCameraSize;
}

void FocusHandleItem::setCameraSize(const QSize &size)
{
    qDebug() << kSource << "FocusHandleItem::setCameraSize" << __LINE__ << sCameraSize << size;
    sCameraSize = size;
}
