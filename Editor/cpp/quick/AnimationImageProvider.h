#ifndef ANIMATIONIMAGEPROVIDER_H
#define ANIMATIONIMAGEPROVIDER_H

#include <QImage>
#include <QQuickImageProvider>

class ProjectData;

// "image://animation/<animation id>/<motion id>": the first picture of a motion, cut from its
// image, as the icon of the objects that start with it. Reads the project only.
class AnimationImageProvider : public QQuickImageProvider
{
public:
    AnimationImageProvider();

    // The id may carry "?counter" so that views ask again after a change.
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The cell of the motion's first frame; null when the motion or its image is missing.
    static QImage motionIcon(ProjectData &project, int animationId, int motionId);
};

#endif // ANIMATIONIMAGEPROVIDER_H
