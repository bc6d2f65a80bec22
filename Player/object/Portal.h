// One end of a transition portal on a layer of the running scene: it collects the players that
// touch it, decides by its move settings when they go, and hands the move to the game flow.
#pragma once

#include "2d/CCNode.h"
#include "base/CCArray.h"
#include "data/MoveSettingData.h"
#include "data/RecordMacros.h"
#include "math/Vec2.h"

namespace vexa {

namespace data {
class SceneData;
} // namespace data

class Object;
class PortalTouchedData;
class Scene;

class Portal : public cocos2d::Node {
public:
    // number: the portal's running number on its layer; end: 0 or 1; areas and movables: the
    // transition portal's two area settings and movable flags (__Bool).
    static Portal* create(int number, int end, cocos2d::__Array* areas, cocos2d::__Array* movables,
                          data::MoveSettingData* moveSetting, data::SceneData* sceneData);

    // A player touches the portal this tick.
    void addTouchObject(Object* object);
    void update(float seconds) override;

    VEXA_VALUE(int, PortalType, 0)
    VEXA_VALUE(bool, IsMovable, false)
    VEXA_VALUE(bool, KeepHorzPosition, false)
    VEXA_VALUE(bool, KeepVertPosition, false)
    VEXA_VALUE(int, SceneLayerId, 0)
    VEXA_VALUE(bool, IsSameScene, false)
    VEXA_VALUE(int, MoveToSceneId, 0)
    VEXA_VALUE(int, MoveToSceneLayerId, 0)
    // The other end's area origin as stored: scene coordinates, top-left corner.
    VEXA_VALUE(cocos2d::Vec2, MoveToPortalPosition, cocos2d::Vec2::ZERO)
    VEXA_VALUE(cocos2d::Size, MoveToPortalSize, cocos2d::Size::ZERO)
    VEXA_RETAIN(data::MoveSettingData, MoveSettingData)
    // PortalTouchedData of the players collected for the coming move, in the order they came.
    VEXA_RETAIN(cocos2d::__Array, TouchedObjectIdList)
    // The pad directions (bits 1 << direction) that send an arrived player back through.
    VEXA_VALUE(int, RePortalDirectionBit, 0)

protected:
    Portal() = default;
    virtual bool init(int number, int end, cocos2d::__Array* areas, cocos2d::__Array* movables,
                      data::MoveSettingData* moveSetting, data::SceneData* sceneData);

private:
    bool isCollected(Object* object) const;
    void createTouchedData(Object* object, const cocos2d::Vec2& position);
    static bool checkSwichAndVariablesCondision(cocos2d::__Array* conditions);
    // The scene of the portal's layer.
    Scene* scene();
    // The operable players among the scene's objects of that layer type.
    cocos2d::__Array* operablePlayers(int layerType);
    void handOver();
    void reset();

    float _elapsed = 0.0f;
    bool _waiting = false;
    bool _ready = false;
};

} // namespace vexa
