// One viewport or light setting of an object: the fan it covers, placed at the object every
// frame and switched by the setting's switch. A light shows as a picture of its fan (computed
// once, with a soft rim when asked) and lifts its layer's darkness there; a viewport has none.
#pragma once

#include "2d/CCSprite.h"
#include "data/ObjectViewportLightSettingData.h"
#include "data/RecordMacros.h"
#include "collision/PolygonShape.h"
#include "data/Retained.h"
#include "TimerColor.h"

#include <cstdint>
#include <vector>

namespace vexa {

class Object;

class ViewportLightSprite : public cocos2d::Sprite {
public:
    static ViewportLightSprite* create(Object* object, data::ObjectViewportLightSettingData* setting);
    ~ViewportLightSprite() override;

    // Follows the object and shows only while the switch is on; a light's colour moves on.
    void update(float dt) override;
    // The darkness of the layer, for a light that has an intensity of its own: the settings as
    // read have none, so the darkness changes nothing here.
    void updateDarkShader(float intensity);
    // Whether the fan meets one of the other object's wall areas while the switch is on.
    bool intersects(Object* other) const;
    // Whether the setting's switch is on; a switch that does not exist reads as off.
    bool checkSwitch() const;
    Object* getObject() const { return _object; }
    // The fan in layer coordinates.
    PolygonShape* getLightShape() const { return _lightShape.get(); }

    // The light's picture, RGBA rows from the top edge down, and its size; empty without colouring
    // and for sizes no texture can take.
    static std::vector<uint8_t> createPixels(const data::ObjectViewportLightSettingData* setting, int& width,
                                             int& height);
    // The points of a light's fan: the rim's point count.
    static constexpr unsigned int kRimPoints = 128;

    VEXA_RETAIN(data::ObjectViewportLightSettingData, ObjectViewportLightSettingData)
    // The light's colour, white as read.
    VEXA_RETAIN(TimerColor, IntensityColor)

protected:
    ViewportLightSprite() = default;
    bool init(Object* object, data::ObjectViewportLightSettingData* setting);

private:
    // The fan of the setting centred on the point, of the radius.
    static PolygonShape* fanAt(const data::ObjectViewportLightSettingData* setting, const cocos2d::Vec2& centre,
                               float radius);
    cocos2d::Vec2 placement() const;
    // A light's sprite takes its picture; a viewport's stays empty.
    bool initPicture(data::ObjectViewportLightSettingData* setting);
    // The rim between the plain and the blurred radius: each alpha the average of a box that
    // grows toward the outside.
    static void softenRim(const data::ObjectViewportLightSettingData* setting, const cocos2d::Vec2& centre, float radius,
                          const std::vector<bool>& lit, int width, int height, std::vector<uint8_t>& pixels);

    Object* _object = nullptr;
    data::Retained<PolygonShape> _lightShape;
};

} // namespace vexa
