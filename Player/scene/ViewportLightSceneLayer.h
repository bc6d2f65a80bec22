// The viewports and lights of the objects of one scene layer, and the layer's light mask: every
// frame the lights are drawn into it, and the layer's darkness (shader kind 9) spares its pixels.
#pragma once

#include "base/CCArray.h"
#include "base/CCRef.h"
#include "2d/CCRenderTexture.h"
#include "data/RecordMacros.h"

namespace cocos2d {
class Layer;
} // namespace cocos2d

namespace vexa {

class Object;
class SceneLayer;
class ViewportLightObject;

class ViewportLightSceneLayer : public cocos2d::Ref {
public:
    static ViewportLightSceneLayer* create(SceneLayer* layer);

    virtual void update(float dt);
    // Gives the layer (and its companion) a darkness shader, at intensity 0 when it has none yet,
    // that reads the mask; the chain draws into the engine layer.
    void createShader(cocos2d::Layer* layer);
    void removeShader();
    // Adds the object's viewports and lights when its definition has any; the new entry or none.
    ViewportLightObject* addObject(Object* object);
    // The object stops being lit or looking.
    void removeObject(Object* object);
    // Every object stops: their light sprites leave the layer.
    void removeObjectAll();
    ViewportLightObject* getViewportLightObject(Object* object) const;

    VEXA_RETAIN(SceneLayer, SceneLayer)
    VEXA_RETAIN(cocos2d::__Array, ViewportLightObjectList)
    VEXA_RETAIN(cocos2d::RenderTexture, RenderTexture)

protected:
    ViewportLightSceneLayer() = default;
    bool init(SceneLayer* layer);

private:
    // Draws the shown lights into the mask, seen as the layers are.
    void drawMask();
};

} // namespace vexa
