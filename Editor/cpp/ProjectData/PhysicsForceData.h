#ifndef PHYSICSFORCEDATA_H
#define PHYSICSFORCEDATA_H

#include "PhysicsKindRecord.h"

// A physics force field that attracts or repels: its strength, reach, range and the switches
// and keys that turn attraction and repulsion on, attached to a part of the scene or layout.
class PhysicsForceData : public FieldRecord<PhysicsForceData>
{
public:
    PhysicsForceData();

    static const FieldTable<PhysicsForceData> &fields();
    static PhysicsForceData *fromJson(const JsonWrapper &json);

    QVariant getValue(const QString &name) const;
    void setValue(bool isScene, int id, int scenePartId, const QString &name, const QVariant &value);
    bool assignValue(const QString &name, const QVariant &value) { return setField(name, value); }

    bool operator==(const PhysicsForceData &other) const { return sameFields(other); }
};

#endif // PHYSICSFORCEDATA_H
