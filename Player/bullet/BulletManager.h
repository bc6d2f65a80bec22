// The bullets of the game: the pending and fired bullets of every volley, in creation order.
// Outlives scenes; the game's global clean-up releases it.
#pragma once

#include "base/CCArray.h"
#include "base/CCRef.h"
#include "data/RecordMacros.h"

namespace vexa {

class Bullet;
class Object;

class BulletManager : public cocos2d::Ref {
public:
    static BulletManager* getInstance();
    static void purge();
    ~BulletManager() override;

    VEXA_RETAIN(cocos2d::__Array, FireBulletList)

public:
    virtual bool init();
    // Fires one volley of the object's fire-bullet setting from the connection point (-1 none).
    void createBullet(Object* object, int settingId, int connectId);
    // The records of that object and setting still in the list.
    int getBulletCount(Object* object, int settingId) const;
    void update(float seconds);
    // The object is gone: its fired bullets forget it; those still waiting fire from it yet.
    void removeParentObject(Object* object);
    // The bullet is gone: its record leaves the list.
    void removeBullet(Bullet* bullet);
    // The scene ends: its volleys end with it, so no record fires into a layer that is gone.
    void removeAllBullets();

protected:
    BulletManager() = default;
};

} // namespace vexa
