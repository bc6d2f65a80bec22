// Bullets that keep flying as their own movement goes once they have started.
#pragma once

#include "bullet/NextBulletLocus.h"

namespace vexa {

class NextBulletLocusFree : public NextBulletLocus {
public:
    static NextBulletLocusFree* create(data::ObjectFireBulletSettingData* setting);
    void start(int index, int count) override;
    void end() override;
    void update(float seconds) override;

protected:
    NextBulletLocusFree() = default;
};

} // namespace vexa
