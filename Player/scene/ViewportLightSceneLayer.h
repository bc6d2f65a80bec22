// The viewports and lights of the objects of one scene layer.
#pragma once

#include "base/CCArray.h"
#include "base/CCRef.h"
#include "data/RecordMacros.h"

namespace vexa {

class Object;
class SceneLayer;
class ViewportLightObject;

class ViewportLightSceneLayer : public cocos2d::Ref {
public:
    static ViewportLightSceneLayer* create(SceneLayer* layer);

    virtual void update(float dt);
    // Adds the object's viewports and lights when its definition has any; the new entry or none.
    ViewportLightObject* addObject(Object* object);
    // The object stops being lit or looking.
    void removeObject(Object* object);
    ViewportLightObject* getViewportLightObject(Object* object) const;

    VEXA_RETAIN(SceneLayer, SceneLayer)
    VEXA_RETAIN(cocos2d::__Array, ViewportLightObjectList)

protected:
    ViewportLightSceneLayer() = default;
    bool init(SceneLayer* layer);
};

} // namespace vexa
