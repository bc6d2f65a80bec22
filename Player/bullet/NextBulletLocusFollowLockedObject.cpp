/*
 * Supplies the locked-on kind of homing with its own setting values and target test. The base
 * class calls isCandidate for the objects of the bullet's layer when the start delay is over.
 */
#include "bullet/NextBulletLocusFollowLockedObject.h"

namespace vexa {

NextBulletLocusFollowLockedObject* NextBulletLocusFollowLockedObject::create(data::ObjectFireBulletSettingData* setting)
{
    auto* result = new (std::nothrow) NextBulletLocusFollowLockedObject();
    if (result && result->init(setting)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool NextBulletLocusFollowLockedObject::init(data::ObjectFireBulletSettingData* setting)
{
    // The null test must come first, because the arguments of initFollow already read the setting.
    if (!setting || !initFollow(setting, setting->getFollowLockedObjectStartDelayStart300(),
                                setting->getFollowLockedObjectStartDelayEnd300(),
                                setting->getFollowLockedObjectPerformance()))
        return false;
    setState(kStateNone);
    return true;
}

bool NextBulletLocusFollowLockedObject::isCandidate(Object* object) const
{
    Object* fireObject = getFireObject();
    // The lock is looked up in the candidate's play data under the firing object's instance id, so
    // an object without play data is never chosen.
    return fireObject && object->getPlayObjectData() &&
           object->getPlayObjectData()->isLocked(fireObject->getInstanceId());
}

} // namespace vexa
