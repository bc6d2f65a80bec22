/*
 * Builds one image record from its JSON through createRecord and init. A folder entry stops after
 * the shared head, while an image goes on to its fields, its path inside the project and its pixel
 * size.
 */
#include "data/ImageData.h"

#include "data/FieldReaders.h"
#include "data/ImageFileSize.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void ImageData::readFields(Fields& in)
{
    in.field("srcFilename", mSrcFilename);
    in.field("horzDivCount", mHorzDivCount);
    in.field("vertDivCount", mVertDivCount);
}

ImageData* ImageData::create(const rapidjson::Value& json, const std::string& projectFolder)
{
    return createRecord<ImageData>(json, projectFolder);
}

bool ImageData::init(const rapidjson::Value& json, const std::string& projectFolder)
{
    if (!json.IsObject())
        return false;
    if (readFolderHead(*this, json, projectFolder))
        return true;
    JsonFields in(json);
    readFields(in);
    setFilename(projectFile(projectFolder, json, "filename"));
    // Has to follow setFilename, because the size is read from the path that getFilename() gives
    // at this point.
    readTextureSize();
    return in.complete();
}

// Only the pixel size is taken from the file; an unreadable file leaves it at 0 x 0.
void ImageData::readTextureSize()
{
    cocos2d::Size size = imageFiles::pixelSize(getFilename());
    setTexWidth(static_cast<int>(size.width));
    setTexHeight(static_cast<int>(size.height));
}

} // namespace data
} // namespace vexa
