/*
 * Runs one bullet through its states: waiting until the delay has passed, fired, ending on
 * request, then finished, when the manager drops the record. While it has its firing object, it
 * also mirrors that object's position and facing.
 */
#include "bullet/FireBullet.h"

#include "scene/SceneLayer.h"

namespace vexa {

FireBullet* FireBullet::create(Object* object, data::ObjectFireBulletSettingData* setting, int connectId, int delay300)
{
    auto* result = new (std::nothrow) FireBullet();
    if (result && result->init(object, setting, connectId, delay300)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool FireBullet::init(Object* object, data::ObjectFireBulletSettingData* setting, int connectId, int delay300)
{
    if (!object || !setting)
        return false;
    setState(kStateWait);
    setObject(object);
    setFireBulletSettingData(setting);
    setConnectId(connectId);
    setDuration300(delay300);
    setLayerId(object->getLayerId());
    return true;
}

void FireBullet::update(float seconds)
{
    setDuration(getDuration() + seconds);
    // The comparison is strict on whole units of 1/300 s: a delay of 30 fires once 31 units have
    // passed, and a delay of 0 still needs one full unit.
    if (getState() == kStateWait && static_cast<int>(getDuration() * 300.0f) > getDuration300()) {
        setState(start() ? kStateFired : kStateFinished);
    } else if (getState() == kStateEnding) {
        if (getBullet())
            getBullet()->removeSelf(true, false);
        setState(kStateFinished);
    }
    // A bullet still waiting fires from its object even after that object has gone.
    if (getRemoveParentObjectFlag() && getState() != kStateNone && getState() != kStateWait)
        setObject(nullptr);
    // Once the object is dropped, the last position and facing copied here stay in the record.
    if (Object* object = getObject()) {
        setPosition(object->getPosition());
        setDispDirection(object->getDispDirection());
    }
}

bool FireBullet::start()
{
    Object* object = getObject();
    Bullet* bullet = object ? Bullet::create(object, getFireBulletSettingData(), getConnectId(), getCount(), getMaxCount())
                            : nullptr;
    // Without a bullet or a layer start fails before anything is stored, and update marks the
    // record finished.
    SceneLayer* layer = bullet ? object->getSceneLayer() : nullptr;
    if (!layer)
        return false;
    setBullet(bullet);
    // Direction and position are set before the bullet is initialized and joins the layer.
    bullet->start(getCount(), getMaxCount());
    bullet->initialize(layer);
    layer->addViewportLightObject(bullet);
    layer->addObject(bullet);
    return true;
}

} // namespace vexa
