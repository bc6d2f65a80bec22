// The viewports and lights of one object, one sprite per setting by setting id.
#pragma once

#include "base/CCDictionary.h"
#include "base/CCRef.h"
#include "data/RecordMacros.h"

namespace vexa {

class Object;
class SceneLayer;
class ViewportLightSprite;

class ViewportLightObject : public cocos2d::Ref {
public:
    static ViewportLightObject* create(Object* object, cocos2d::__Dictionary* settings, SceneLayer* layer);
    ~ViewportLightObject() override;

    virtual void update(float dt);
    ViewportLightSprite* getViewportLightSprite(int settingId) const;
    // Takes every sprite off the layer.
    void removeSprite(SceneLayer* layer);
    Object* getObject() const { return _object; }

    VEXA_RETAIN(cocos2d::__Dictionary, ViewportLightSpriteList)

protected:
    ViewportLightObject() = default;
    bool init(Object* object, cocos2d::__Dictionary* settings, SceneLayer* layer);

private:
    Object* _object = nullptr;
};

} // namespace vexa
