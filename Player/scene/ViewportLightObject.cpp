/*
 * Turns the light settings of one object into sprites, which become both children of the layer and
 * values of a dictionary here. The layer draws them as its children, while visit draws the same
 * sprites once more under a transform the caller gives. removeSprite ends just the first of these
 * ties; the dictionary still holds the sprites until it goes with this entry.
 */
#include "scene/ViewportLightObject.h"

#include "scene/SceneLayer.h"

#include "data/ObjectViewportLightSettingData.h"
#include "object/Object.h"
#include "scene/ViewportLightSprite.h"

#include <new>

namespace vexa {

ViewportLightObject* ViewportLightObject::create(Object* object, cocos2d::__Dictionary* settings, SceneLayer* layer)
{
    auto* result = new (std::nothrow) ViewportLightObject();
    if (result && result->init(object, settings, layer)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

ViewportLightObject::~ViewportLightObject()
{
    // Null when init refused a null object, so there is no reference to give back.
    if (_object)
        _object->release();
}

bool ViewportLightObject::init(Object* object, cocos2d::__Dictionary* settings, SceneLayer* layer)
{
    if (!object)
        return false;
    object->retain();
    _object = object;
    setViewportLightSpriteList(cocos2d::__Dictionary::create());
    // The lights show on the object's layer, in their colour.
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(settings, element)
    {
        auto* setting = dynamic_cast<data::ObjectViewportLightSettingData*>(element->getObject());
        // A setting of another type, or one whose sprite cannot be made, is passed over: with
        // settings 3 and 7 and a failure on 3, the list holds 7 alone and init still succeeds.
        ViewportLightSprite* sprite = setting ? ViewportLightSprite::create(object, setting) : nullptr;
        if (!sprite)
            continue;
        getViewportLightSpriteList()->setObject(sprite, element->getIntKey());
        if (layer)
            layer->addChild(sprite);
    }
    return true;
}

void ViewportLightObject::update(float dt)
{
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(getViewportLightSpriteList(), element)
    {
        static_cast<ViewportLightSprite*>(element->getObject())->update(dt);
    }
}

void ViewportLightObject::updateDarkShader(float intensity)
{
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(getViewportLightSpriteList(), element)
    {
        static_cast<ViewportLightSprite*>(element->getObject())->updateDarkShader(intensity);
    }
}

ViewportLightSprite* ViewportLightObject::getViewportLightSprite(int settingId) const
{
    return getViewportLightSpriteList()
               ? dynamic_cast<ViewportLightSprite*>(getViewportLightSpriteList()->objectForKey(settingId))
               : nullptr;
}

void ViewportLightObject::visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& layerTransform)
{
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(getViewportLightSpriteList(), element)
    {
        auto* sprite = static_cast<ViewportLightSprite*>(element->getObject());
        // Sprites hidden by their switch stay out. The dirty flag makes a sprite recompute its
        // transform from layerTransform instead of reusing the one of its last visit.
        if (sprite->isVisible() && sprite->getTexture())
            sprite->visit(renderer, layerTransform, cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
    }
}

void ViewportLightObject::removeSprite(SceneLayer* /*layer*/)
{
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(getViewportLightSpriteList(), element)
    {
        // The sprite finds the layer through its parent; one without a parent is left as it is.
        static_cast<ViewportLightSprite*>(element->getObject())->removeFromParentAndCleanup(true);
    }
}

} // namespace vexa
