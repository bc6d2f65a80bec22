/*
 * Reads the link between a scene layer and its filter effect, with the effect's settings in a
 * nested record.
 */
#include "data/SceneFilterEffectData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void SceneFilterEffectData::readFields(Fields& in)
{
    in.field("id", mId);
    in.field("layerIndex", mLayerIndex);
    in.field("disabled", mDisabled);
}

SceneFilterEffectData* SceneFilterEffectData::create(const rapidjson::Value& json)
{
    return createRecord<SceneFilterEffectData>(json);
}

bool SceneFilterEffectData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    setFilterEffect(FilterEffect::create(checked::settings(json, "filterEffect")));
    // A record without a usable effect is refused, so after a successful init getFilterEffect is
    // not null.
    if (!getFilterEffect())
        return false;
    return in.complete();
}

} // namespace data
} // namespace vexa
