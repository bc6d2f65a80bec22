/*
 * Reads the members common to all placed parts, and for a folder sorts its descendants into one
 * dictionary per kind. Derived classes call this init before reading their own members.
 */
#include "data/ScenePartData.h"

#include "data/ListReading.h"
#include "data/ScenePartWalk.h"

namespace vexa {
namespace data {

bool ScenePartData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    setId(checked::get<unsigned int>(json, "id"));
    setName(checked::text(json, "name"));
    setFolder(checked::get<bool>(json, "folder"));
    // A folder skips these members and keeps PartType 0, which equals ObjectPart, so check
    // getFolder before the type.
    if (!getFolder()) {
        setPartType(checked::get<int>(json, "partType"));
        setLayerIndex(checked::get<int>(json, "layerIndex"));
        setVisible(checked::get<bool>(json, "visible"));
        setLocked(checked::get<bool>(json, "locked"));
        setPriority(checked::get<int>(json, "priority"));
        return true;
    }
    auto* objects = cocos2d::__Dictionary::create();
    auto* physics = cocos2d::__Dictionary::create();
    auto* others = cocos2d::__Dictionary::create();
    scenePartWalk::read(checked::findArray(json, "children"), objects, physics, others);
    setObjectChildren(objects);
    setPhysicsChildren(physics);
    setOthersChildren(others);
    setPortalChildren(cocos2d::__Dictionary::create());
    return true;
}

} // namespace data
} // namespace vexa
