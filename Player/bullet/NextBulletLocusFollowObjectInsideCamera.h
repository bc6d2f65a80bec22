// Homing on a player or enemy inside the camera's screen.
#pragma once

#include "bullet/NextBulletLocusFollow.h"

namespace vexa {

class NextBulletLocusFollowObjectInsideCamera : public NextBulletLocusFollow {
public:
    static NextBulletLocusFollowObjectInsideCamera* create(data::ObjectFireBulletSettingData* setting);
    bool init(data::ObjectFireBulletSettingData* setting) override;

protected:
    NextBulletLocusFollowObjectInsideCamera() = default;
    bool isCandidate(Object* object) const override;
};

} // namespace vexa
