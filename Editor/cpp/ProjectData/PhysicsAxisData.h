#ifndef PHYSICSAXISDATA_H
#define PHYSICSAXISDATA_H

#include "PhysicsKindRecord.h"

// An axis joint: a pivot between an upper and a lower part that may drive the turn as a motor
// and brake it, switched by switches or, for trying it out, by operation keys.
class PhysicsAxisData : public FieldRecord<PhysicsAxisData>
{
public:
    PhysicsAxisData();

    static const FieldTable<PhysicsAxisData> &fields();
    static PhysicsAxisData *fromJson(const JsonWrapper &json);

    QVariant getValue(const QString &name) const { return valueOrWarn(name, "Unknown propertyName"); }
    void setValue(bool isScene, int id, int scenePartId, const QString &name, const QVariant &value);
    bool assignValue(const QString &name, const QVariant &value) { return setField(name, value); }

    bool operator==(const PhysicsAxisData &other) const { return sameFields(other); }
};

#endif // PHYSICSAXISDATA_H
