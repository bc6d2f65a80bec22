/*
 * Declares the physics record, with its plain values in the FieldRecord base and the group list as
 * a separate member.
 */
#ifndef OBJPHYSICSSETTING_H
#define OBJPHYSICSSETTING_H

#include "FieldRecord.h"

#include <QList>

// How the object takes part in physics.
class ObjPhysicsSetting : public FieldRecord<ObjPhysicsSetting>
{
public:
    ObjPhysicsSetting();

    static const FieldTable<ObjPhysicsSetting> &fields();
    static ObjPhysicsSetting *fromJson(const JsonWrapper &json);
    QVariant getValue(const QString &name) const;

    QList<int> nonCollisionGroup;
};

#endif // OBJPHYSICSSETTING_H
