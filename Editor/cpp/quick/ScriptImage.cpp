#include "ScriptImage.h"

#include "ProjectData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/TreeItem.h"

namespace {

const ImageData *image(int id)
{
    return ProjectData::instance()->collection<ImageData>().getData(id);
}

} // namespace

ScriptImage::ScriptImage(int imageId, QObject *parent)
    : QObject(parent)
    , mImageId(imageId)
{
    setObjectName("Vexa.image");
}

int ScriptImage::id() const
{
    return image(mImageId) ? mImageId : -1;
}

QVariant ScriptImage::name() const
{
    const ImageData *record = image(mImageId);
    return record ? QVariant(record->getName()) : QVariant::fromValue(nullptr);
}

int ScriptImage::width() const
{
    const ImageData *record = image(mImageId);
    return record ? record->width() : -1;
}

int ScriptImage::height() const
{
    const ImageData *record = image(mImageId);
    return record ? record->height() : -1;
}
