/*
 * Stores the last RGBA frame in one byte buffer and hands it out as a pixmap. setImage and
 * requestPixmap both hold the mutex while they touch the buffer and its size, so they may run on
 * different threads. An empty buffer stands for having no frame, and black is given instead.
 */
#include "PlayerImageProvider.h"

#include "ProjectData.h"

#include <QDebug>
#include <QImage>

#include <algorithm>
#include <limits>
#include <new>

namespace {

PlayerImageProvider *sInstance = nullptr;

} // namespace

PlayerImageProvider::PlayerImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Pixmap)
{
    sInstance = this;
}

PlayerImageProvider::~PlayerImageProvider()
{
    if (sInstance == this)
        sInstance = nullptr;
}

PlayerImageProvider *PlayerImageProvider::instance()
{
    return sInstance;
}

QPixmap PlayerImageProvider::requestPixmap(const QString &, QSize *size, const QSize &)
{
    {
        QMutexLocker locker(&mMutex);
        if (!mFrame.isEmpty()) {
            // Converted while the frame cannot change under it.
            const QImage frame(reinterpret_cast<const uchar *>(mFrame.constData()), mWidth, mHeight,
                               QImage::Format_RGBA8888);
            // copy detaches the image from mFrame, which the next setImage overwrites. A null
            // pixmap falls through to the black one.
            const QPixmap pixmap = QPixmap::fromImage(frame.copy());
            if (!pixmap.isNull()) {
                if (size)
                    *size = pixmap.size();
                return pixmap;
            }
        }
    }
    const ProjectData *project = ProjectData::instance();
    const QSize screen = project ? QSize(project->getScreenWidth(), project->getScreenHeight()) : QSize(1280, 720);
    QPixmap black(screen);
    black.fill(QColor(0, 0, 0, 255));
    if (size)
        *size = screen;
    return black;
}

void PlayerImageProvider::setImage(const uchar *data, int width, int height, int byteCount)
{
    QMutexLocker locker(&mMutex);
    const qint64 frameBytes = qint64(std::max(0, width)) * std::max(0, height) * 4;
    // A buffer of the right size is reused: 1280 x 720 needs 3686400 bytes each time. Any other
    // size empties it first, so a refused frame leaves black and not the old picture.
    if (mFrame.size() != frameBytes)
        mFrame.clear();
    // 30000 x 20000 pixels would need 2400000000 bytes, more than an int holds, and is refused.
    if (frameBytes <= 0 || frameBytes > std::numeric_limits<int>::max()) {
        qWarning() << "cpp/quick/PlayerImageProvider" << "allocation failed" << width << height;
        return;
    }
    if (mFrame.isEmpty()) {
        try {
            mFrame.resize(int(frameBytes));
        } catch (const std::bad_alloc &) {
            mFrame.clear();
            qWarning() << "cpp/quick/PlayerImageProvider" << "allocation failed" << width << height;
            return;
        }
    }
    // Whatever the byte count does not cover keeps what the last frame had there.
    std::copy_n(data, std::min<qint64>(std::max(0, byteCount), frameBytes), reinterpret_cast<uchar *>(mFrame.data()));
    mWidth = width;
    mHeight = height;
}
