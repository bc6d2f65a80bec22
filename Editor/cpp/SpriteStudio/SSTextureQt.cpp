/*
 * Reads an image through Qt to learn its size, and keeps no pixels.
 */
#include "SSTextureQt.h"

#include <QDebug>
#include <QImage>

namespace {
const char *const kSource = "cpp/SpriteStudio/SSTextureQt";
}

bool SSTextureQt::Load(const char *filename)
{
    const QString path = QString::fromLocal8Bit(filename);
    // Emptied first, so a failed load does not leave the previous file's name behind.
    mFilename.clear();
    const QImage image(path);
    if (image.isNull()) {
        qDebug() << kSource << "SSTextureQt::Load" << __LINE__ << "failed to load" << path;
        return false;
    }
    mWidth = image.width();
    mHeight = image.height();
    mFilename = filename;
    return true;
}
