// One player that touched a portal and moves with it: where and on which layer it appears.
#pragma once

#include "base/CCRef.h"
#include "data/RecordMacros.h"
#include "math/Vec2.h"
#include "object/Object.h"

namespace vexa {

class PortalTouchedData : public cocos2d::Ref {
public:
    // appearPosition in scene coordinates of the destination; visibleDelay300 in 1/300 s.
    static PortalTouchedData* create(Object* object, const cocos2d::Vec2& appearPosition, int sceneLayerId,
                                     int visibleDelay300);

    VEXA_RETAIN(Object, Object)
    VEXA_VALUE(cocos2d::Vec2, AppearPosition, cocos2d::Vec2::ZERO)
    VEXA_VALUE(int, sceneLayerId, 0)
    VEXA_VALUE(int, VisibleDelay300, 0)
    VEXA_VALUE(cocos2d::Vec2, SrcPortalCenterPos, cocos2d::Vec2::ZERO)
    VEXA_VALUE(cocos2d::Vec2, DstPortalCenterPos, cocos2d::Vec2::ZERO)
    VEXA_VALUE(cocos2d::Vec2, srcObjectPos, cocos2d::Vec2::ZERO)
    VEXA_VALUE(bool, NeedObjectMoveEffect, true)

protected:
    PortalTouchedData() = default;
    virtual bool init(Object* object, const cocos2d::Vec2& appearPosition, int sceneLayerId, int visibleDelay300);
};

} // namespace vexa
