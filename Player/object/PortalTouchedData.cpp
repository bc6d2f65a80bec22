/*
 * Fills the record that a portal keeps for one collected player; the portal centres, the source
 * position and the move effect flag keep their defaults until the portal sets them.
 */
#include "object/PortalTouchedData.h"

#include <new>

namespace vexa {

PortalTouchedData* PortalTouchedData::create(Object* object, const cocos2d::Vec2& appearPosition, int sceneLayerId,
                                             int visibleDelay300)
{
    auto* result = new (std::nothrow) PortalTouchedData();
    if (result && result->init(object, appearPosition, sceneLayerId, visibleDelay300)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

// Accepts any values, so create() gives null only when the allocation fails.
bool PortalTouchedData::init(Object* object, const cocos2d::Vec2& appearPosition, int sceneLayerId,
                             int visibleDelay300)
{
    setObject(object);
    setAppearPosition(appearPosition);
    setsceneLayerId(sceneLayerId);
    setVisibleDelay300(visibleDelay300);
    return true;
}

} // namespace vexa
