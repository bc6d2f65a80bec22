/*
 * Reads an image's size by looking the image up through its stored id on each call, so no pointer
 * is kept that a deletion could leave dangling.
 */
#include "ScriptImage.h"

#include "ProjectData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/TreeItem.h"

ScriptImage::ScriptImage(int imageId, QObject *parent)
    : ScriptRecord(imageId, "Vexa.image", parent)
{
}

const ImageData *ScriptImage::image() const
{
    return ProjectData::instance()->collection<ImageData>().getData(mRecordId);
}

const NameData *ScriptImage::nameRecord() const
{
    return image();
}

int ScriptImage::width() const
{
    return image() ? image()->width() : -1;
}

int ScriptImage::height() const
{
    return image() ? image()->height() : -1;
}
