// The viewports and lights of one object, one sprite per setting by setting id.
#pragma once

#include "base/CCDictionary.h"
#include "base/CCRef.h"
#include "math/Mat4.h"
#include "data/RecordMacros.h"

namespace cocos2d {
class Renderer;
} // namespace cocos2d

namespace vexa {

class Object;
class SceneLayer;
class ViewportLightSprite;

class ViewportLightObject : public cocos2d::Ref {
public:
    static ViewportLightObject* create(Object* object, cocos2d::__Dictionary* settings, SceneLayer* layer);
    ~ViewportLightObject() override;

    virtual void update(float dt);
    // Gives every light the darkness of its layer.
    void updateDarkShader(float intensity);
    ViewportLightSprite* getViewportLightSprite(int settingId) const;
    // Takes every sprite off the layer.
    void removeSprite(SceneLayer* layer);
    // Draws every shown sprite with the transform of their layer (into the layer's light mask).
    void visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& layerTransform);
    Object* getObject() const { return _object; }

    VEXA_RETAIN(cocos2d::__Dictionary, ViewportLightSpriteList)

protected:
    ViewportLightObject() = default;
    bool init(Object* object, cocos2d::__Dictionary* settings, SceneLayer* layer);

private:
    Object* _object = nullptr;
};

} // namespace vexa
