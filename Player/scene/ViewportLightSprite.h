// One viewport or light setting of an object: the fan it covers, placed at the object every
// frame and switched by the setting's switch. Its picture is not drawn yet: the sprite has no
// texture.
#pragma once

#include "2d/CCSprite.h"
#include "data/ObjectViewportLightSettingData.h"
#include "data/RecordMacros.h"
#include "object/RangeShape.h"

namespace vexa {

class Object;

class ViewportLightSprite : public cocos2d::Sprite {
public:
    static ViewportLightSprite* create(Object* object, data::ObjectViewportLightSettingData* setting);
    ~ViewportLightSprite() override;

    // Follows the object and shows only while the switch is on.
    void update(float dt) override;
    // Whether the fan meets one of the other object's wall areas while the switch is on.
    bool intersects(Object* other) const;
    // Whether the setting's switch is on; a switch that does not exist reads as off.
    bool checkSwitch() const;
    Object* getObject() const { return _object; }
    // The fan in layer coordinates.
    const RangeShape& getLightShape() const { return _lightShape; }

    VEXA_RETAIN(data::ObjectViewportLightSettingData, ObjectViewportLightSettingData)

protected:
    ViewportLightSprite() = default;
    bool init(Object* object, data::ObjectViewportLightSettingData* setting);

private:
    // The fan centred on the point.
    RangeShape fanAt(const cocos2d::Vec2& centre) const;
    cocos2d::Vec2 placement() const;

    Object* _object = nullptr;
    RangeShape _lightShape = RangeShape::createFan(cocos2d::Vec2::ZERO, 0.0f, 0.0f, 0.0f);
};

} // namespace vexa
