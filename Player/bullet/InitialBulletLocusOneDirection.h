// Bullets that fly at one fixed angle.
#pragma once

#include "bullet/InitialBulletLocus.h"

namespace vexa {

class InitialBulletLocusOneDirection : public InitialBulletLocus {
public:
    static InitialBulletLocusOneDirection* create(data::ObjectFireBulletSettingData* setting);
    bool initial(Object* parentObject, int connectId, Object* bullet, int index, int count) override;

protected:
    InitialBulletLocusOneDirection() = default;
};

} // namespace vexa
