/*
 * Reads a portal, or a folder of portals, and tells whether a portal touches a given scene layer.
 * init works in two stages: the head shared by both kinds, then either the children or the
 * portal's own settings.
 */
#include "data/TransitionPortalData.h"

#include "data/AreaSettingData.h"
#include "data/FieldReaders.h"
#include "data/ListReading.h"
#include "data/MoveSettingData.h"

namespace vexa {
namespace data {

template <class Fields>
void TransitionPortalData::readFields(Fields& in)
{
    in.required("id", mId);
    in.required("name", mName);
    in.required("folder", mFolder);
}

TransitionPortalData* TransitionPortalData::create(const rapidjson::Value& json)
{
    return createRecord<TransitionPortalData>(json);
}

bool TransitionPortalData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    // The head is checked before the folder flag is used, as the flag chooses the branch.
    if (!in.complete())
        return false;
    if (getFolder()) {
        // Children are of this same type, so folders can hold folders.
        setChildren(readArray<TransitionPortalData>(checked::findArray(json, "children")));
        return true;
    }
    in.required("reverseMoveSettingSame", mReverseMoveSettingSame);
    const rapidjson::Value* areas = checked::findArray(json, "areaSettingList");
    const rapidjson::Value* movable = checked::findArray(json, "movableList");
    const rapidjson::Value* moves = checked::findArray(json, "moveSettingList");
    // All three lists must be there, though they may be empty. The test precedes the setters, so
    // none is set if one is missing.
    if (!areas || !movable || !moves)
        return false;
    setAreaSettingList(readArray<AreaSettingData>(areas));
    setMovableList(readFlags(movable));
    setMoveSettingList(readArray<MoveSettingData>(moves));
    return in.complete();
}

// Scene and layer must match in the same area: areas on (1,0) and (2,3) do not give a match for
// (1,3). A folder has no areas of its own and gives false.
bool TransitionPortalData::hasAreaOn(int sceneId, int layerIndex) const
{
    for (int i = 0; i < elementCount(getAreaSettingList()); ++i) {
        auto* area = elementAs<AreaSettingData>(getAreaSettingList(), i);
        if (area && area->getSceneId() == sceneId && area->getLayerIndex() == layerIndex)
            return true;
    }
    return false;
}

} // namespace data
} // namespace vexa
