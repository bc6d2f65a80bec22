#ifndef SSTEXTUREQT_H
#define SSTEXTUREQT_H

#include "ISSTexture.h"

#include <QSize>
#include <QString>

// The editor's texture of the SpriteStudio kit: loading checks that Qt reads the image and keeps
// its size and file name; the preview's renderer reads the pixels again by name.
class SSTextureQt : public ISSTexture
{
public:
    int getWidth() const override { return mWidth; }
    int getHeight() const override { return mHeight; }
    std::string getFilename() const override { return mFilename; }
    bool Load(const char *filename) override;
    ISSTexture *create() override { return new SSTextureQt; }

    QString filename() const { return QString::fromLocal8Bit(mFilename.c_str()); }
    QSize size() const { return QSize(mWidth, mHeight); }

private:
    int mWidth = 0;
    int mHeight = 0;
    std::string mFilename;
};

#endif // SSTEXTUREQT_H
