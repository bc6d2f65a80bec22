#include "FocusHandleItem.h"

#include <QDebug>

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
    qDebug() << "cpp/quick/FocusHandleItem" << "FocusHandleItem::setCameraSize" << __LINE__ << sCameraSize << size;
    sCameraSize = size;
}
