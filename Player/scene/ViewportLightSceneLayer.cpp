#include "scene/ViewportLightSceneLayer.h"

#include "data/ObjectData.h"
#include "object/Object.h"
#include "scene/SceneLayer.h"
#include "scene/ViewportLightObject.h"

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
    setSceneLayer(layer);
    setViewportLightObjectList(cocos2d::__Array::create());
    cocos2d::__Array* objects = layer->getObjectList();
    for (ssize_t i = 0; objects && i < objects->count(); ++i)
        addObject(static_cast<Object*>(objects->getObjectAtIndex(i)));
    return true;
}

ViewportLightObject* ViewportLightSceneLayer::addObject(Object* object)
{
    data::ObjectData* definition = object ? object->getObjectData() : nullptr;
    cocos2d::__Dictionary* settings = definition ? definition->getViewportLightSettingList() : nullptr;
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
    for (ssize_t i = 0; i < entries->count(); ++i)
        static_cast<ViewportLightObject*>(entries->getObjectAtIndex(i))->update(dt);
}

void ViewportLightSceneLayer::removeObject(Object* object)
{
    if (ViewportLightObject* entry = getViewportLightObject(object)) {
        entry->removeSprite(getSceneLayer());
        getViewportLightObjectList()->removeObject(entry);
    }
}

ViewportLightObject* ViewportLightSceneLayer::getViewportLightObject(Object* object) const
{
    cocos2d::__Array* entries = getViewportLightObjectList();
    for (ssize_t i = 0; object && entries && i < entries->count(); ++i) {
        auto* entry = static_cast<ViewportLightObject*>(entries->getObjectAtIndex(i));
        if (entry->getObject() == object)
            return entry;
    }
    return nullptr;
}

} // namespace vexa
