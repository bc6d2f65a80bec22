/*
 * Builds a scene record from its JSON and answers lookups on the result. init reads the plain
 * fields first, then the lists, the layers and the placed parts; a record that readFolderHead
 * recognises as a folder stops before all of these. Layers are kept under their number and parts
 * under their own id, so the lookups go straight to a key, while the per-layer lists are collected
 * by a full pass on each call. A layer that cannot be created fails the whole scene.
 */
#include "data/SceneData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"
#include "data/PhysicsPartData.h"
#include "data/SceneFilterEffectData.h"
#include "data/ScenePartOthersData.h"
#include "data/ScenePartWalk.h"

#include <algorithm>
#include <rapidjson/document.h>
#include <string>

namespace vexa {
namespace data {

template <class Fields>
void SceneData::readFields(Fields& in)
{
    in.field("horzScreenCount", mHorzScreenCount);
    in.field("vertScreenCount", mVertScreenCount);
    in.field("memo", mMemo);
    in.field("playBgmType", mPlayBgmType);
    in.optional("bgmId", mBgmId);
    in.field("loopBgmFlag", mLoopBgmFlag);
    in.field("setBgImageFlag", mSetBgImageFlag);
    in.field("bgImageId", mBgImageId);
    in.field("bgImagePlacement", mBgImagePlacement);
    in.field("bgImageMoveSpeed", mBgImageMoveSpeed);
    in.field("bgImageMoveDirection", mBgImageMoveDirection);
    in.field("gravityAccel", mGravityAccel);
    in.field("airResistance", mAirResistance);
    in.field("gravityDirection", mGravityDirection);
    in.field("screenAutoScroll", mScreenAutoScroll);
    in.field("screenAutoScrollSpeed", mScreenAutoScrollSpeed);
    in.field("screenAutoScrollDirection", mScreenAutoScrollDirection);
    in.field("limitAreaX", mLimitAreaX);
    in.field("limitAreaY", mLimitAreaY);
    in.field("limitAreaWidth", mLimitAreaWidth);
    in.field("limitAreaHeight", mLimitAreaHeight);
    in.optional("initialMenuLayerId", mInitialMenuLayerId);
}

SceneData* SceneData::create(const rapidjson::Value& json, cocos2d::Size size)
{
    return createRecord<SceneData>(json, size);
}

bool SceneData::init(const rapidjson::Value& json, cocos2d::Size size)
{
    if (!json.IsObject())
        return false;
    // This must run before readLayers, which tests the id: init reads no id anywhere else. A true
    // answer ends init successfully, so a folder needs none of the members read below.
    if (readFolderHead(*this, json, size))
        return true;
    JsonFields in(json);
    readFields(in);
    setTileset(readIntegers(checked::findArray(json, "tileset")));
    setBgColor(cocos2d::Color3B(checked::get<unsigned char>(json, "bgColorR"), checked::get<unsigned char>(json, "bgColorG"),
        checked::get<unsigned char>(json, "bgColorB")));
    setLayerMoveSpeed(readDoubles(checked::findArray(json, "layerMoveSpeed")));
    setLimitCameraRect(cocos2d::Rect(checked::get<float>(json, "limitCameraX"), checked::get<float>(json, "limitCameraY"),
        checked::get<float>(json, "limitCameraWidth"), checked::get<float>(json, "limitCameraHeight")));
    if (checked::has(json, "preloadMenuLayerIdList"))
        setPreloadMenuLayerIdList(readIntegers(checked::findArray(json, "preloadMenuLayerIdList")));
    if (!readLayers(json))
        return false;
    readParts(json);
    auto* singleIds = cocos2d::__Dictionary::create();
    if (const rapidjson::Value* hash = checked::findObject(json, "objectSingleIdHash")) {
        for (const auto& member : hash->GetObject()) {
            // The member name is the object id and the value the scene part id: a member "12" with
            // value 345 makes getObjectSingleId(12) answer 345.
            int partId = 0;
            checked::convert(&member.value, partId);
            putEntry(singleIds, cocos2d::__Integer::create(partId), keyNumber(member.name.GetString()));
        }
    }
    // Set even when the JSON has no hash, so the dictionary is then empty rather than null.
    setObjectSingleIdHash(singleIds);
    setSceneFilterEffectList(readDictionary<SceneFilterEffectData>(checked::findArray(json, "sceneFilterEffectList")));
    return in.complete();
}

// Layers "layer1", "layer2" ... up to the first missing number; the menu scene adds its HUD layer.
bool SceneData::readLayers(const rapidjson::Value& json)
{
    auto* layers = cocos2d::__Dictionary::create();
    // The JSON numbers layers from 1, and that number becomes the key. With layer1, layer2 and
    // layer4 present, the loop ends at 3 and the list holds keys 1 and 2.
    for (int number = 1;; ++number) {
        const rapidjson::Value* layerJson = checked::find(json, ("layer" + std::to_string(number)).c_str());
        if (!layerJson)
            break;
        LayerData* layer = LayerData::create(*layerJson, number);
        if (!layer)
            return false;
        putEntry(layers, layer, number);
    }
    if (getId() == MENU_SCENE_ID) {
        // The HUD layer has no JSON in the scene, so a minimal text is parsed and sent through the
        // same LayerData::create as the other layers.
        rapidjson::Document hud;
        hud.Parse("{ \"name\": \"HUD\", \"tile\": { } }");
        LayerData* layer = LayerData::create(hud, HUD_LAYER_ID);
        if (!layer)
            return false;
        putEntry(layers, layer, HUD_LAYER_ID);
    }
    // Reached only when every layer was created; an earlier return leaves the member as it was.
    setLayerList(layers);
    return true;
}

// The walk flattens folders, so a part in a nested folder is found by id like one at the top. It
// fills three kinds; the portal list is set to an empty dictionary so that readers get a list and
// not null.
void SceneData::readParts(const rapidjson::Value& json)
{
    auto* objects = cocos2d::__Dictionary::create();
    auto* physics = cocos2d::__Dictionary::create();
    auto* others = cocos2d::__Dictionary::create();
    scenePartWalk::read(checked::findArray(json, "scenePartList"), objects, physics, others);
    setScenePartObjectList(objects);
    setScenePartPhysicsList(physics);
    setScenePartOthersList(others);
    setScenePartPortalList(cocos2d::__Dictionary::create());
}

LayerData* SceneData::getLayer(int id) const
{
    return entryAs<LayerData>(getLayerList(), id);
}

double SceneData::getLayerMoveSpeed(int layerNumber) const
{
    // Layer numbers start at 1 and array indexes at 0, so layer 3 reads element 2.
    auto* speed = elementAs<cocos2d::__Double>(getLayerMoveSpeed(), layerNumber - 1);
    return speed ? speed->getValue() : 0.0;
}

int SceneData::getObjectSingleId(int objectId) const
{
    auto* partId = entryAs<cocos2d::__Integer>(getObjectSingleIdHash(), objectId);
    return partId ? partId->getValue() : -1;
}

ScenePartObjectData* SceneData::getScenePartObjectData(int id) const
{
    return entryAs<ScenePartObjectData>(getScenePartObjectList(), id);
}

namespace {

// The result is autoreleased: a caller that keeps it must retain it. It is a snapshot, so adding
// to it leaves the scene's own dictionary alone.
template <class T>
cocos2d::__Array* partsOnLayer(const cocos2d::__Dictionary* parts, int layerIndex)
{
    auto* result = cocos2d::__Array::create();
    forEachEntry(parts, [result, layerIndex](cocos2d::Ref* entry, int) {
        auto* part = dynamic_cast<T*>(entry);
        if (part && part->getLayerIndex() == layerIndex)
            result->addObject(part);
        // True keeps the iteration going, so parts of other layers are passed over and not taken
        // as the end.
        return true;
    });
    return result;
}

} // namespace

cocos2d::__Array* SceneData::getScenePartObjectList(int layerIndex) const
{
    return partsOnLayer<ScenePartObjectData>(getScenePartObjectList(), layerIndex);
}

cocos2d::__Array* SceneData::getScenePartOthersList(int layerIndex) const
{
    return partsOnLayer<ScenePartOthersData>(getScenePartOthersList(), layerIndex);
}

int SceneData::getScenePartObjectDataMaxId() const
{
    // Stays -1 when no object is placed; ids 3, 7 and 5 give 7.
    int maxId = -1;
    forEachEntry(getScenePartObjectList(), [&maxId](cocos2d::Ref* entry, int) {
        if (auto* part = dynamic_cast<ScenePartObjectData*>(entry))
            maxId = std::max(maxId, static_cast<int>(part->getId()));
        return true;
    });
    return maxId;
}

bool SceneData::isScenePartObject(const ScenePartObjectData* part) const
{
    // Compares pointers, not contents: a different record that happens to have the same id answers
    // false, as does null.
    return part && getScenePartObjectData(static_cast<int>(part->getId())) == part;
}

} // namespace data
} // namespace vexa
