/*
 * Answers from the project's data, not from the running scene, which layers a scene has. The three
 * natives share one path: sceneOfThis turns the record's sceneId into the scene data, and
 * forEachLayer walks its list until the visitor has what it needs. They differ in how they answer
 * for a scene that does not exist.
 */
#include "plugin/VexaSceneRecordNatives.h"

#include "GameManager.h"
#include "data/LayerData.h"
#include "data/ProjectData.h"
#include "data/RecordLists.h"
#include "data/SceneData.h"
#include "plugin/VexaRecords.h"

#include "scripting/js_manual_conversions.h"
#include "scripting/js_object_helpers.h"

#include <js/PropertyAndElement.h>

#include <functional>
#include <string>
#include <vector>

namespace vexa {

namespace {

// The scene named by this.sceneId (null when it does not exist); false when the id is no integer.
bool sceneOfThis(JSContext* cx, const JS::CallArgs& args, data::SceneData*& scene)
{
    int sceneId = 0;
    if (!VexaRecords::thisInt(cx, args, "sceneId", sceneId))
        return false;
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    // An absent project gives the same null as an unknown id, so callers have one case to test.
    scene = project ? project->getSceneData(sceneId) : nullptr;
    return true;
}

// Visits the scene's layers with their keys in the list's order until visit answers false.
void forEachLayer(data::SceneData* scene, const std::function<bool(data::LayerData*, int)>& visit)
{
    data::forEachEntry(scene->getLayerList(), [&visit](cocos2d::Ref* entry, int key) {
        auto* layer = data::refAs<data::LayerData>(entry);
        // An entry that is no LayerData is passed over and the walk goes on; true means continue.
        return !layer || visit(layer, key);
    });
}

bool getLayerIdList(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    data::SceneData* scene = nullptr;
    // With no scene there is no list to give, so this native fails where getLayerIdByName answers
    // -1.
    if (!sceneOfThis(cx, args, scene) || !scene)
        return VexaRecords::failNull(args);
    std::vector<int> ids;
    forEachLayer(scene, [&ids](data::LayerData* layer, int) {
        ids.push_back(layer->getLayerId());
        return true;
    });
    JSObject* array = VexaRecords::intArray(cx, ids);
    if (!array)
        return VexaRecords::failNull(args);
    args.rval().setObject(*array);
    return true;
}

bool getLayerIdByName(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    data::SceneData* scene = nullptr;
    if (args.length() < 1 || !args[0].isString() || !sceneOfThis(cx, args, scene))
        return VexaRecords::failInt(args, -1);
    std::string name;
    cocos2d::jsval_to_std_string(cx, args[0], &name);
    int found = -1;
    if (scene) {
        forEachLayer(scene, [&](data::LayerData* layer, int) {
            if (name != layer->getName())
                return true;
            found = layer->getLayerId();
            // Stopping here makes the first of several layers with the same name win.
            return false;
        });
    }
    args.rval().setInt32(found);
    return true;
}

bool getLayerIndexById(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    data::SceneData* scene = nullptr;
    if (args.length() < 1 || !args[0].isInt32() || !sceneOfThis(cx, args, scene))
        return VexaRecords::failNull(args);
    const int layerId = args[0].toInt32();
    // Three results are kept apart: a bad argument fails, a negative id or missing scene gives
    // null, and an id the scene lacks gives -1.
    if (layerId < 0 || !scene) {
        args.rval().setNull();
        return true;
    }
    int index = -1;
    forEachLayer(scene, [&](data::LayerData* layer, int key) {
        if (layer->getLayerId() != layerId)
            return true;
        // Keys start at 1 and indexes at 0: the layer under key 3 gets index 2, which
        // getLayerByIndex turns back into 3.
        index = key - 1;
        return false;
    });
    args.rval().setInt32(index);
    return true;
}

} // namespace

bool VexaSceneRecordNatives::defineOn(JSContext* cx, JS::HandleObject record)
{
    return cocos2d::defineNatives(cx, record,
                                  {{"getLayerIdList", &getLayerIdList},
                                   {"getLayerIdByName", &getLayerIdByName},
                                   {"getLayerIndexById", &getLayerIndexById}});
}

} // namespace vexa
