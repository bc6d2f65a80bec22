#include "bullet/NextBulletLocusFree.h"

namespace vexa {

NextBulletLocusFree* NextBulletLocusFree::create(data::ObjectFireBulletSettingData* setting)
{
    auto* result = new (std::nothrow) NextBulletLocusFree();
    if (result && result->init(setting)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

void NextBulletLocusFree::start(int /*index*/, int /*count*/)
{
    setState(kStateStart);
}

void NextBulletLocusFree::end()
{
    setState(kStateEnd);
}

void NextBulletLocusFree::update(float /*seconds*/)
{
    if (getState() == kStateStart)
        setState(kStateFollow);
    // A child bullet that follows its parent moves with it, not by its own direction.
    Object* bullet = getBullet();
    const data::ObjectData* definition = bullet ? bullet->getObjectData() : nullptr;
    if (getObjectFireBulletSettingData()->getBulletChild() && definition && definition->getFollowType() != 0)
        return;
    followMovement();
}

} // namespace vexa
