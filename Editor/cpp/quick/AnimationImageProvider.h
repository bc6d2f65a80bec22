#ifndef ANIMATIONIMAGEPROVIDER_H
#define ANIMATIONIMAGEPROVIDER_H

#include <QPixmap>
#include <QQuickImageProvider>

// "image://animation/<animation id>/<motion id>": the first picture of a motion, as the icon of
// the objects that start with it. A pixmap provider: the engine asks it on the interface
// thread, where the project may be read.
class AnimationImageProvider : public QQuickImageProvider
{
public:
    AnimationImageProvider();

    // The id may carry "?counter" so that views ask again after a change.
    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;
};

#endif // ANIMATIONIMAGEPROVIDER_H
