#include "data/AreaSettingData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void AreaSettingData::readFields(Fields& in)
{
    in.required("x", mX);
    in.required("y", mY);
    in.required("width", mWidth);
    in.required("height", mHeight);
    in.required("sceneId", mSceneId);
    in.required("layerIndex", mLayerIndex);
    in.required("keepHorzPosition", mKeepHorzPosition);
    in.required("keepVertPosition", mKeepVertPosition);
    in.required("rePortalDirectionBit", mRePortalDirectionBit);
}

AreaSettingData* AreaSettingData::create(const rapidjson::Value& json)
{
    return createRecord<AreaSettingData>(json);
}

bool AreaSettingData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
