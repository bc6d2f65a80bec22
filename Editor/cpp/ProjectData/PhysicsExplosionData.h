#ifndef PHYSICSEXPLOSIONDATA_H
#define PHYSICSEXPLOSIONDATA_H

#include "PhysicsKindRecord.h"

// A physics explosion: its strength, reach, range and the switch and key that set it off,
// attached to a part of the scene or layout.
class PhysicsExplosionData : public FieldRecord<PhysicsExplosionData>
{
public:
    PhysicsExplosionData();

    static const FieldTable<PhysicsExplosionData> &fields();
    static PhysicsExplosionData *fromJson(const JsonWrapper &json);

    QVariant getValue(const QString &name) const;
    void setValue(bool isScene, int id, int scenePartId, const QString &name, const QVariant &value);
    bool assignValue(const QString &name, const QVariant &value) { return setField(name, value); }

    bool operator==(const PhysicsExplosionData &other) const { return sameFields(other); }
};

#endif // PHYSICSEXPLOSIONDATA_H
