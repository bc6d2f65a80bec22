#ifndef PHYSICSSPRINGDATA_H
#define PHYSICSSPRINGDATA_H

#include "PhysicsKindRecord.h"

// A spring joint: an elastic link between two connection points.
class PhysicsSpringData : public FieldRecord<PhysicsSpringData>
{
public:
    PhysicsSpringData();

    static const FieldTable<PhysicsSpringData> &fields();
    static PhysicsSpringData *fromJson(const JsonWrapper &json);

    // "lengthOnLayout" is answered one level up, from the resolved ends; the record answers 0.
    QVariant getValue(const QString &name) const
    {
        return name == "lengthOnLayout" ? QVariant(0) : valueOrWarn(name, "Unknown propertyName");
    }
    void setValue(bool isScene, int id, int scenePartId, const QString &name, const QVariant &value);
    bool assignValue(const QString &name, const QVariant &value) { return setField(name, value); }

    bool operator==(const PhysicsSpringData &other) const { return sameFields(other); }
};

#endif // PHYSICSSPRINGDATA_H
