#ifndef SCRIPTIMAGE_H
#define SCRIPTIMAGE_H

#include "ScriptRecord.h"

class ImageData;

// One image of the project as plug-in scripts see it; its size is -1 once the image is gone.
class ScriptImage : public ScriptRecord
{
    Q_OBJECT
    Q_PROPERTY(int width READ width)
    Q_PROPERTY(int height READ height)
public:
    explicit ScriptImage(int imageId, QObject *parent = nullptr);

    int width() const;
    int height() const;

protected:
    const NameData *nameRecord() const override;

private:
    const ImageData *image() const;
};

#endif // SCRIPTIMAGE_H
