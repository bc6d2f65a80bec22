// Bullets that keep their own action's direction, or take over the firing object's facing.
#pragma once

#include "bullet/InitialBulletLocus.h"

namespace vexa {

class InitialBulletLocusFree : public InitialBulletLocus {
public:
    static InitialBulletLocusFree* create(data::ObjectFireBulletSettingData* setting);
    bool initial(Object* parentObject, int connectId, Object* bullet, int index, int count) override;

protected:
    InitialBulletLocusFree() = default;
};

} // namespace vexa
