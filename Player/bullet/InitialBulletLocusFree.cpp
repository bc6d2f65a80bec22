#include "bullet/InitialBulletLocusFree.h"


namespace vexa {

InitialBulletLocusFree* InitialBulletLocusFree::create(data::ObjectFireBulletSettingData* setting)
{
    auto* result = new (std::nothrow) InitialBulletLocusFree();
    if (result && result->init(setting)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool InitialBulletLocusFree::initial(Object* parentObject, int connectId, Object* /*bullet*/, int index, int count)
{
    if (!initialPosition(parentObject, connectId))
        return false;
    if (getObjectFireBulletSettingData()->getSetActionDirectionToFireObjectDirection()) {
        takeParentFacing(parentObject, parentObject->isAutoGeneration(), true, index, count);
        return true;
    }
    // A bullet that is not yet set up faces nowhere: without taking over it starts at angle 0.
    setDispDirection(0);
    setSpreadDirection(0.0f, index, count);
    return true;
}

} // namespace vexa
