// Bullets aimed at the nearest player or enemy on screen.
#pragma once

#include "bullet/InitialBulletLocus.h"

namespace vexa {

class InitialBulletLocusTowardObject : public InitialBulletLocus {
public:
    static InitialBulletLocusTowardObject* create(data::ObjectFireBulletSettingData* setting);
    bool initial(Object* parentObject, int connectId, Object* bullet, int index, int count) override;

protected:
    InitialBulletLocusTowardObject() = default;

private:
    // The nearest player or enemy (as the setting asks) of the parent's layer that is on screen.
    Object* findTarget(Object* parentObject) const;
};

} // namespace vexa
