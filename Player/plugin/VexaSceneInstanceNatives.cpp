/*
 * Gives a script a record of the current scene and, through that record's two natives, the layers
 * as proxies of their nodes. getCurrent builds the record; the layer natives fetch the scene from
 * GameManager and never read the record, so its sceneId member is information for the script and
 * not a key.
 */
#include "plugin/VexaSceneInstanceNatives.h"

#include "GameManager.h"
#include "plugin/VexaRecords.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include "2d/CCLayer.h"
#include "scripting/js_node_proxies.h"
#include "scripting/js_object_helpers.h"

#include <js/PropertyAndElement.h>

namespace vexa {

namespace {

Scene* currentScene()
{
    return GameManager::getInstance()->getCurrentScene();
}

// The layer's script object (a scene layer shows as the engine's layer class), or null.
bool answerLayer(JSContext* cx, JS::CallArgs& args, SceneLayer* layer)
{
    JSObject* proxy = cocos2d::NodeProxies::getOrCreate(cx, layer, typeid(cocos2d::Layer));
    args.rval().setObjectOrNull(proxy);
    return true;
}

bool getLayerByIndex(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    if (args.length() < 1 || !args[0].isInt32())
        return VexaRecords::failNull(args);
    Scene* scene = currentScene();
    // Scene layers are keyed from 1 and scripts count from 0, so index 0 asks for key 1. Without a
    // scene the answer is null and the script goes on.
    return answerLayer(cx, args, scene ? scene->getSceneLayer(args[0].toInt32() + 1) : nullptr);
}

bool getMenuLayerById(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    if (args.length() < 1 || !args[0].isInt32())
        return VexaRecords::failNull(args);
    Scene* scene = currentScene();
    // A menu layer's id is passed unshifted, unlike the index of a scene layer.
    return answerLayer(cx, args, scene && scene->getMenuLayerList() ? scene->getMenuLayer(args[0].toInt32()) : nullptr);
}

bool getCurrent(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    Scene* scene = currentScene();
    // Having no current scene is an ordinary answer, null with true returned, whereas a record
    // that can't be made goes through failNull.
    if (!scene || !scene->getSceneData()) {
        args.rval().setNull();
        return true;
    }
    JS::RootedObject record(cx, VexaRecords::create(cx, args, "sceneInstance"));
    if (!record ||
        !cocos2d::defineNatives(cx, record, {{"getLayerByIndex", &getLayerByIndex}, {"getMenuLayerById", &getMenuLayerById}}))
        return VexaRecords::failNull(args);
    VexaRecords::setMember(cx, record, "sceneId", static_cast<int>(scene->getSceneData()->getId()));
    args.rval().setObject(*record);
    return true;
}

} // namespace

bool VexaSceneInstanceNatives::registerAll(JSContext* cx, JS::HandleObject vexa)
{
    JS::RootedObject instances(cx, cocos2d::defineNamedObject(cx, vexa, "sceneInstances"));
    return instances && cocos2d::defineNatives(cx, instances, {{"getCurrent", &getCurrent}});
}

} // namespace vexa
