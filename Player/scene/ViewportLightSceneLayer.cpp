/*
 * Tracks which objects of a scene layer carry lights and draws those lights into a render texture
 * that the layer's dark shader reads as its mask. init collects the objects and makes the mask;
 * createShader then hands the mask to the shaders. On each update the sprites move first and the
 * mask is drawn last, so it shows the positions of the same tick.
 */
#include "scene/ViewportLightSceneLayer.h"

#include "data/ObjectData.h"
#include "object/Object.h"
#include "scene/SceneLayer.h"
#include "scene/Camera.h"
#include "scene/RenderTextureCtrl.h"
#include "scene/Scene.h"
#include "scene/Shader.h"
#include "scene/ViewportLightObject.h"

#include "2d/CCCamera.h"
#include "2d/CCSprite.h"
#include "base/CCDirector.h"

#include <algorithm>

#include <new>

namespace vexa {

ViewportLightSceneLayer* ViewportLightSceneLayer::create(SceneLayer* layer)
{
    auto* result = new (std::nothrow) ViewportLightSceneLayer();
    if (result && result->init(layer)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool ViewportLightSceneLayer::init(SceneLayer* layer)
{
    if (!layer)
        return false;
    // Layer and list are set before the loop because addObject reads both.
    setSceneLayer(layer);
    setViewportLightObjectList(cocos2d::__Array::create());
    cocos2d::__Array* objects = layer->getObjectList();
    for (ssize_t i = 0; objects && i < objects->count(); ++i)
        addObject(static_cast<Object*>(objects->getObjectAtIndex(i)));
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    // A visible size of 0.4 would truncate to 0; std::max raises it to 1, so no side of the mask
    // is empty.
    auto* mask = cocos2d::RenderTexture::create(std::max(1, static_cast<int>(visible.width)),
                                                std::max(1, static_cast<int>(visible.height)));
    if (!mask)
        return false;
    mask->setAnchorPoint(cocos2d::Vec2::ZERO);
    mask->setPosition(visible.width * 0.5f, visible.height * 0.5f);
    // Nearest-pixel sampling, so that the shader reads a mask pixel without blending in its
    // neighbours.
    mask->getSprite()->getTexture()->setAliasTexParameters();
    setRenderTexture(mask);
    return true;
}

void ViewportLightSceneLayer::createShader(cocos2d::Layer* layer)
{
    SceneLayer* sceneLayer = getSceneLayer();
    if (RenderTextureCtrl* chain = sceneLayer->getRenderTexture())
        chain->setLayer(layer);
    // A shader already there keeps its intensity. This comes before the loop below so that a newly
    // made shader gets the mask as well.
    if (!sceneLayer->getShader(Shader::kColorDarkMask))
        sceneLayer->setShader(Shader::kColorDarkMask, 0.0f, 0.0f);
    cocos2d::Texture2D* texture = getRenderTexture()->getSprite()->getTexture();
    for (SceneLayer* part : {sceneLayer, sceneLayer->getSubSceneLayer()}) {
        if (Shader* shader = part ? part->getShader(Shader::kColorDarkMask) : nullptr)
            shader->setMaskTexture(texture);
    }
}

void ViewportLightSceneLayer::removeShader()
{
    // The mask and the entries stay, so a later createShader can hook the same mask up again.
    getSceneLayer()->removeShader(Shader::kColorDarkMask, 0.0f);
}

void ViewportLightSceneLayer::drawMask()
{
    SceneLayer* sceneLayer = getSceneLayer();
    Scene* scene = sceneLayer->getScene();
    cocos2d::Mat4 view;
    if (scene && scene->getCamera() && scene->getCamera()->getCamera())
        view = scene->getCamera()->getCamera()->getViewMatrix();
    // Sprites visited on their own lack their parents' transforms, so view and layer are
    // multiplied in here. With an unscaled layer at x 100 and a view that shifts by -40, a sprite
    // at x 10 lands at 70. Without a camera the view stays the identity.
    const cocos2d::Mat4 layerTransform = view * sceneLayer->getNodeToParentTransform();
    cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer();
    // Clearing to transparent wipes the lights of the last tick, so a light that moved leaves no
    // trace.
    getRenderTexture()->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    cocos2d::__Array* entries = getViewportLightObjectList();
    for (ssize_t i = 0; i < entries->count(); ++i)
        static_cast<ViewportLightObject*>(entries->getObjectAtIndex(i))->visit(renderer, layerTransform);
    getRenderTexture()->end();
}

ViewportLightObject* ViewportLightSceneLayer::addObject(Object* object)
{
    data::ObjectData* definition = object ? object->getObjectData() : nullptr;
    cocos2d::__Dictionary* settings = definition ? definition->getViewportLightSettingList() : nullptr;
    // Null also comes back for an object that already has an entry: a second one would put a
    // second set of sprites on the layer.
    if (!definition || !definition->getViewportLightSettingFlag() || !settings || settings->count() == 0 ||
        getViewportLightObject(object))
        return nullptr;
    ViewportLightObject* entry = ViewportLightObject::create(object, settings, getSceneLayer());
    if (entry)
        getViewportLightObjectList()->addObject(entry);
    return entry;
}

void ViewportLightSceneLayer::update(float dt)
{
    // A light's update cannot remove objects; the walk still runs over a copy.
    cocos2d::__Array* entries = cocos2d::__Array::createWithArray(getViewportLightObjectList());
    if (Shader* dark = getSceneLayer() ? getSceneLayer()->getShader(Shader::kColorDarkMask) : nullptr) {
        // An ignored shader counts as no darkness, whatever intensity it holds.
        const float intensity = dark->getIgnored() ? 0.0f : dark->getIntensity();
        for (ssize_t i = 0; i < entries->count(); ++i)
            static_cast<ViewportLightObject*>(entries->getObjectAtIndex(i))->updateDarkShader(intensity);
    }
    for (ssize_t i = 0; i < entries->count(); ++i)
        static_cast<ViewportLightObject*>(entries->getObjectAtIndex(i))->update(dt);
    drawMask();
}

void ViewportLightSceneLayer::removeObject(Object* object)
{
    if (ViewportLightObject* entry = getViewportLightObject(object)) {
        // Done while the entry still lists the sprites; afterwards they could not be reached to
        // take them off the layer.
        entry->removeSprite(getSceneLayer());
        getViewportLightObjectList()->removeObject(entry);
    }
}

void ViewportLightSceneLayer::removeObjectAll()
{
    cocos2d::__Array* entries = getViewportLightObjectList();
    for (ssize_t i = 0; i < entries->count(); ++i)
        static_cast<ViewportLightObject*>(entries->getObjectAtIndex(i))->removeSprite(getSceneLayer());
    entries->removeAllObjects();
}

ViewportLightObject* ViewportLightSceneLayer::getViewportLightObject(Object* object) const
{
    // The object is matched by address. A null one gives null, which makes removeObject do nothing
    // for it.
    cocos2d::__Array* entries = getViewportLightObjectList();
    for (ssize_t i = 0; object && entries && i < entries->count(); ++i) {
        auto* entry = static_cast<ViewportLightObject*>(entries->getObjectAtIndex(i));
        if (entry->getObject() == object)
            return entry;
    }
    return nullptr;
}

} // namespace vexa
