/*
 * Declares the bullet record as a thin layer over FieldRecord: the values live in the base, and
 * the class adds the field table and a reader.
 */
#ifndef OBJFIREBULLETSETTING_H
#define OBJFIREBULLETSETTING_H

#include "FieldRecord.h"

// A bullet the object fires.
class ObjFireBulletSetting : public FieldRecord<ObjFireBulletSetting>
{
public:
    ObjFireBulletSetting();

    static const FieldTable<ObjFireBulletSetting> &fields();
    static ObjFireBulletSetting *fromJson(const JsonWrapper &json);
    QVariant getValue(const QString &name) const { return valueOrWarn(name, "unknown attributeName", false); }
};

#endif // OBJFIREBULLETSETTING_H
