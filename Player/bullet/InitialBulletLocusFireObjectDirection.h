// Bullets that fly the way the firing object faces or moves.
#pragma once

#include "bullet/InitialBulletLocus.h"

namespace vexa {

class InitialBulletLocusFireObjectDirection : public InitialBulletLocus {
public:
    static InitialBulletLocusFireObjectDirection* create(data::ObjectFireBulletSettingData* setting);
    bool initial(Object* parentObject, int connectId, Object* bullet, int index, int count) override;

protected:
    InitialBulletLocusFireObjectDirection() = default;
};

} // namespace vexa
