/*
 * Starts a bullet at the setting's fixed angle, spread over the volley.
 */
#include "bullet/InitialBulletLocusOneDirection.h"

#include "GeometryUtils.h"

namespace vexa {

InitialBulletLocusOneDirection* InitialBulletLocusOneDirection::create(data::ObjectFireBulletSettingData* setting)
{
    auto* result = new (std::nothrow) InitialBulletLocusOneDirection();
    if (result && result->init(setting)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool InitialBulletLocusOneDirection::initial(Object* parentObject, int connectId, Object* /*bullet*/, int index,
                                             int count)
{
    if (!initialPosition(parentObject, connectId))
        return false;
    setSpreadDirection(static_cast<float>(getObjectFireBulletSettingData()->getOneDirectionAngle()), index, count);
    // Taken from the spread direction just stored, not from the setting's angle, so bullets at the
    // edge of a wide fan can face differently from the middle one. It must follow
    // setSpreadDirection.
    setDispDirection(getDirectionNoFromDegree(getDegreeFromVector(getDirection())));
    return true;
}

} // namespace vexa
