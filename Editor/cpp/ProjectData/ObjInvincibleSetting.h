/*
 * Declares the invincibility record, whose plain values sit in the FieldRecord base while the
 * nested filter effect is a member of its own.
 */
#ifndef OBJINVINCIBLESETTING_H
#define OBJINVINCIBLESETTING_H

#include "FieldRecord.h"
#include "FilterEffect.h"

// How long and how the object stays invincible.
class ObjInvincibleSetting : public FieldRecord<ObjInvincibleSetting>
{
public:
    ObjInvincibleSetting();

    static const FieldTable<ObjInvincibleSetting> &fields();
    static ObjInvincibleSetting *fromJson(const JsonWrapper &json);
    QVariant getValue(const QString &name) const;

    FilterEffect filterEffect;
};

#endif // OBJINVINCIBLESETTING_H
