// The viewports and lights of a running scene, one entry per scene layer by layer id.
#pragma once

#include "base/CCDictionary.h"
#include "base/CCRef.h"
#include "data/RecordMacros.h"

namespace cocos2d {
class Layer;
} // namespace cocos2d

namespace vexa {

class Scene;
class ViewportLightSceneLayer;

class ViewportLight : public cocos2d::Ref {
public:
    static ViewportLight* create(Scene* scene);

    // An entry for every scene layer with an id above 0, holding the objects it has now.
    void createViewportLight();
    void removeViewportLight();
    // Every scene layer's darkness shader reads its light mask; the chains draw into the layer.
    void createShader(cocos2d::Layer* layer);
    void removeShader();
    virtual void update(float dt);
    ViewportLightSceneLayer* getViewportLightSceneLayer(int layerId) const;

    VEXA_RETAIN(cocos2d::__Dictionary, ViewportLightSceneLayerList)

protected:
    ViewportLight() = default;
    virtual bool init(Scene* scene);

private:
    // The scene owns this; it is not counted.
    Scene* _scene = nullptr;
};

} // namespace vexa
