#ifndef FOCUSHANDLEITEM_H
#define FOCUSHANDLEITEM_H

#include <QSize>

// The selection and transform handles of the scene canvas. For now only the
// class-wide camera settings that the Gui singleton forwards to;
// the drawing item itself (a QuickItem) is built with the scene canvas.
// The camera settings are read and written on the user-interface thread only.
class FocusHandleItem
{
public:
    // Whether resizing a camera part keeps the ratio of the camera size; false at start.
    static bool getKeepCameraSizeRatio();
    static void setKeepCameraSizeRatio(bool keep);

    // The screen size used for that ratio; 0 x 0 at start.
    static QSize getCameraSize();
    static void setCameraSize(const QSize &size);

private:
    static bool sKeepCameraSizeRatio;
    static QSize sCameraSize;
};

#endif // FOCUSHANDLEITEM_H
