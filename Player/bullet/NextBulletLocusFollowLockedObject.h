// Homing on an object that the firing object has locked on.
#pragma once

#include "bullet/NextBulletLocusFollow.h"

namespace vexa {

class NextBulletLocusFollowLockedObject : public NextBulletLocusFollow {
public:
    static NextBulletLocusFollowLockedObject* create(data::ObjectFireBulletSettingData* setting);
    bool init(data::ObjectFireBulletSettingData* setting) override;

protected:
    NextBulletLocusFollowLockedObject() = default;
    bool isCandidate(Object* object) const override;
};

} // namespace vexa
