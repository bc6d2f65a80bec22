#ifndef PLAYERIMAGEPROVIDER_H
#define PLAYERIMAGEPROVIDER_H

#include <QByteArray>
#include <QMutex>
#include <QPixmap>
#include <QQuickImageProvider>

// "image://player/...": the last frame a frame producer handed over as RGBA bytes, whatever
// the id; before any frame, the project's screen size in black. Frames may come from any
// thread; the mutex keeps a frame whole while it is read.
class PlayerImageProvider : public QQuickImageProvider
{
public:
    PlayerImageProvider();
    ~PlayerImageProvider() override;

    // The registered provider, null before start-up has made it.
    static PlayerImageProvider *instance();

    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;
    // Copies one frame of width x height RGBA pixels: at most byteCount bytes, never more than
    // the frame holds.
    void setImage(const uchar *data, int width, int height, int byteCount);

private:
    QMutex mMutex;
    QByteArray mFrame;
    int mWidth = 0;
    int mHeight = 0;
};

#endif // PLAYERIMAGEPROVIDER_H
