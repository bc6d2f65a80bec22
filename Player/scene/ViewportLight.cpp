/*
 * Passes a scene's light and viewport work on to one entry per scene layer. createViewportLight
 * fills the dictionary that the other methods walk, so it comes before createShader, which reaches
 * existing entries only. Likewise removeShader has to run before removeViewportLight, since that
 * empties the dictionary.
 */
#include "scene/ViewportLight.h"

#include "scene/Scene.h"
#include "scene/SceneLayer.h"
#include "scene/ViewportLightSceneLayer.h"

#include <new>

namespace vexa {

ViewportLight* ViewportLight::create(Scene* scene)
{
    auto* result = new (std::nothrow) ViewportLight();
    if (result && result->init(scene)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool ViewportLight::init(Scene* scene)
{
    // A null scene is accepted; createViewportLight then finds no layers.
    _scene = scene;
    setViewportLightSceneLayerList(cocos2d::__Dictionary::create());
    return true;
}

void ViewportLight::createViewportLight()
{
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(_scene ? _scene->getSceneLayerList() : nullptr, element)
    {
        auto* layer = static_cast<SceneLayer*>(element->getObject());
        // A layer lit when the scene was built keeps its lights when the scene is shown: a second
        // set would stay drawn where its objects started, and hold them.
        if (layer->getLayerId() <= 0 || getViewportLightSceneLayer(layer->getLayerId()))
            continue;
        // A layer whose entry cannot be made is left out, and a later call tries it again.
        if (ViewportLightSceneLayer* entry = ViewportLightSceneLayer::create(layer))
            getViewportLightSceneLayerList()->setObject(entry, layer->getLayerId());
    }
}

void ViewportLight::removeViewportLight()
{
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(getViewportLightSceneLayerList(), element)
    {
        // The layer holds its light sprites as children, so dropping the entries alone would leave
        // them drawn.
        static_cast<ViewportLightSceneLayer*>(element->getObject())->removeObjectAll();
    }
    getViewportLightSceneLayerList()->removeAllObjects();
}

void ViewportLight::createShader(cocos2d::Layer* layer)
{
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(getViewportLightSceneLayerList(), element)
    {
        static_cast<ViewportLightSceneLayer*>(element->getObject())->createShader(layer);
    }
}

void ViewportLight::removeShader()
{
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(getViewportLightSceneLayerList(), element)
    {
        static_cast<ViewportLightSceneLayer*>(element->getObject())->removeShader();
    }
}

void ViewportLight::update(float dt)
{
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(getViewportLightSceneLayerList(), element)
    {
        static_cast<ViewportLightSceneLayer*>(element->getObject())->update(dt);
    }
}

ViewportLightSceneLayer* ViewportLight::getViewportLightSceneLayer(int layerId) const
{
    // Null for an id without an entry, which is how createViewportLight tells that a layer still
    // needs one.
    return dynamic_cast<ViewportLightSceneLayer*>(getViewportLightSceneLayerList()->objectForKey(layerId));
}

} // namespace vexa
