// A fired bullet: an object instance of the setting's bullet object whose locus feeds its
// movement a direction and a speed factor every tick while it keeps its first action.
#pragma once

#include "bullet/BulletLocus.h"
#include "data/ObjectFireBulletSettingData.h"
#include "object/Object.h"

namespace vexa {

class Bullet : public Object {
public:
    using CreateFunc = Bullet* (*)(Object*, data::ObjectFireBulletSettingData*, int, int, int);

    // Creation goes through this replaceable hook.
    static CreateFunc create;
    static void setCreate(CreateFunc func) { create = func; }
    // parent (firing) object, setting, connection point id (-1 none), index in the volley, volley size.
    static Bullet* _create(Object* parentObject, data::ObjectFireBulletSettingData* setting, int connectId, int index,
                           int count);

    ~Bullet() override;
    void update(float seconds) override;
    Bullet* asBullet() override { return this; }
    const Bullet* asBullet() const override { return this; }

    virtual bool init(Object* parentObject, data::ObjectFireBulletSettingData* setting, int connectId, int index,
                      int count);
    VEXA_RETAIN(data::ObjectFireBulletSettingData, ObjectFireBulletSettingData)
    VEXA_RETAIN(BulletLocus, BulletLocus)
    VEXA_RETAIN(Object, ParentObject)
    VEXA_VALUE(bool, BulletIgnored, false)

public:
    void start(int index, int count);
    void end();

protected:
    Bullet() = default;
};

} // namespace vexa
