#ifndef PHYSICSPINDATA_H
#define PHYSICSPINDATA_H

#include "PhysicsKindRecord.h"

// A pin joint: bonds its lower part to its upper part, drawn as a small box.
class PhysicsPinData : public FieldRecord<PhysicsPinData>
{
public:
    PhysicsPinData();

    static const FieldTable<PhysicsPinData> &fields();
    static PhysicsPinData *fromJson(const JsonWrapper &json);

    QVariant getValue(const QString &name) const { return valueOrWarn(name, "Unknown propertyName"); }
    void setValue(bool isScene, int id, int scenePartId, const QString &name, const QVariant &value);
    bool assignValue(const QString &name, const QVariant &value) { return setField(name, value); }

    bool operator==(const PhysicsPinData &other) const { return sameFields(other); }
};

#endif // PHYSICSPINDATA_H
