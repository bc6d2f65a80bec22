/*
 * Starts a bullet along its firing object's heading or facing, depending on the object's move
 * type.
 */
#include "bullet/InitialBulletLocusFireObjectDirection.h"

#include "object/ObjectMovement.h"

namespace vexa {

InitialBulletLocusFireObjectDirection* InitialBulletLocusFireObjectDirection::create(
    data::ObjectFireBulletSettingData* setting)
{
    auto* result = new (std::nothrow) InitialBulletLocusFireObjectDirection();
    if (result && result->init(setting)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool InitialBulletLocusFireObjectDirection::initial(Object* parentObject, int connectId, Object* /*bullet*/,
                                                    int index, int count)
{
    if (!initialPosition(parentObject, connectId))
        return false;
    // An object without data counts as one that fires the way it faces.
    const data::ObjectData* definition = parentObject->getObjectData();
    // Tanks and cars fire along their heading; others the way they face.
    const bool heading = definition && definition->getMoveType() != ObjectMovement::kMoveNormal;
    // The two flags are opposites: a missing display direction is computed only when the angle
    // depends on it.
    takeParentFacing(parentObject, heading, !heading, index, count);
    return true;
}

} // namespace vexa
