#include "scene/ViewportLightSprite.h"

#include "GameManager.h"
#include "animation/Player.h"
#include "data/PlayData.h"
#include "data/PlayObjectData.h"
#include "data/PlaySwitchData.h"
#include "object/Object.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <new>
#include <vector>

namespace vexa {

ViewportLightSprite* ViewportLightSprite::create(Object* object, data::ObjectViewportLightSettingData* setting)
{
    auto* result = new (std::nothrow) ViewportLightSprite();
    if (result && result->init(object, setting)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

ViewportLightSprite::~ViewportLightSprite()
{
    if (_object)
        _object->release();
}

bool ViewportLightSprite::init(Object* object, data::ObjectViewportLightSettingData* setting)
{
    if (!object || !setting || !cocos2d::Sprite::init())
        return false;
    object->retain();
    _object = object;
    setObjectViewportLightSettingData(setting);
    const float width = static_cast<float>(static_cast<int>(setting->getRadius() * 2 * setting->getScaleX() * 0.01f));
    const float height = static_cast<float>(static_cast<int>(setting->getRadius() * 2 * setting->getScaleY() * 0.01f));
    _lightShape = fanAt(cocos2d::Vec2(width * 0.5f, height * 0.5f));
    // Placed at once, so that a view made during a tick already looks from its object.
    if (object->getSceneLayer())
        update(0.0f);
    return true;
}

RangeShape ViewportLightSprite::fanAt(const cocos2d::Vec2& centre) const
{
    data::ObjectViewportLightSettingData* setting = getObjectViewportLightSettingData();
    return RangeShape::createFan(centre, static_cast<float>(setting->getRadius()),
                                 90.0f - static_cast<float>(setting->getRotation()),
                                 static_cast<float>(setting->getAngleRange()),
                                 cocos2d::Vec2(setting->getScaleX() * 0.01f, setting->getScaleY() * 0.01f));
}

cocos2d::Vec2 ViewportLightSprite::placement() const
{
    data::ObjectViewportLightSettingData* setting = getObjectViewportLightSettingData();
    const Scene* scene = _object->getSceneLayer() ? _object->getSceneLayer()->getScene() : nullptr;
    cocos2d::Vec2 point = Scene::getPositionCocos2dFromScene(_object->getPosition(), scene);
    switch (setting->getPositionType()) {
    case 0:
        point = Scene::getPositionCocos2dFromScene(_object->getCenterPosition(), scene);
        break;
    case 1:
        point = Scene::getPositionCocos2dFromScene(_object->getFootPosition(), scene);
        break;
    case 2: {
        Vertex4 quad;
        if (setting->getConnectionId() >= 1 && _object->getPlayer() &&
            _object->getPlayer()->convertToLayerSpaceTimelineVertex4(setting->getConnectionId(), quad,
                                                                      Player::kCollidedNone, 0))
            point = quad[1];
        break;
    }
    default:
        break;
    }
    return point + cocos2d::Vec2(static_cast<float>(setting->getAdjustX()), -static_cast<float>(setting->getAdjustY()));
}

void ViewportLightSprite::update(float /*dt*/)
{
    const cocos2d::Vec2 point = placement();
    setPosition(point);
    _lightShape = fanAt(point);
    setVisible(checkSwitch());
}

bool ViewportLightSprite::checkSwitch() const
{
    data::ObjectViewportLightSettingData* setting = getObjectViewportLightSettingData();
    data::PlaySwitchData* entry = nullptr;
    if (setting->getObjectSwitch()) {
        if (setting->getObjectSwitchId() == -1)
            return true;
        entry = _object->getPlayObjectData() ? _object->getPlayObjectData()->getSwitchData(setting->getObjectSwitchId())
                                             : nullptr;
    } else {
        if (setting->getSystemSwitchId() == -1)
            return true;
        data::PlayData* play = GameManager::getInstance()->getPlayData();
        entry = play ? play->getCommonSwitchData(setting->getSystemSwitchId()) : nullptr;
    }
    return entry && entry->getValue();
}

bool ViewportLightSprite::intersects(Object* other) const
{
    if (!other || !checkSwitch())
        return false;
    std::vector<Vertex4> areas;
    other->getTimelineList(Player::kTimelineWall, areas);
    for (const Vertex4& area : areas) {
        if (_lightShape.touches(std::vector<cocos2d::Vec2>{area[0], area[1], area[2], area[3]}))
            return true;
    }
    return false;
}

} // namespace vexa
