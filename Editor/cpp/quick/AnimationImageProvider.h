#ifndef ANIMATIONIMAGEPROVIDER_H
#define ANIMATIONIMAGEPROVIDER_H

#include <QPixmap>
#include <QQuickImageProvider>

// "image://animation/<animation id>/<motion id>": a motion's cached icon, as the icon of the
// objects that start with it (also for a direction the motion lacks); ".../<direction id>[/<frame
// id>]" a direction's or frame's cached icon (".../<direction id>/-1/image" its full picture),
// and for an effect animation "<animation id>/<frame id>" a frame's. A missing cached picture is
// queued for the project's capture, which its timer runs after the drawing; the view asks again
// when the picture arrives. A pixmap provider: the engine asks it on the interface thread.
class AnimationImageProvider : public QQuickImageProvider
{
public:
    AnimationImageProvider();

    // The id may carry "?counter" so that views ask again after a change.
    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;
};

#endif // ANIMATIONIMAGEPROVIDER_H
