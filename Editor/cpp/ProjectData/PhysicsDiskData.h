#ifndef PHYSICSDISKDATA_H
#define PHYSICSDISKDATA_H

#include "PhysicsKindRecord.h"

// A rigid body of a physics part: a disk (the ellipse filling its box) or a rectangle, both
// centred on x, y and turned about that centre, with density and mass kept in step by the
// part, its material values and its non-collision groups.
class PhysicsDiskData : public FieldRecord<PhysicsDiskData>
{
public:
    PhysicsDiskData();

    static const FieldTable<PhysicsDiskData> &fields();
    static PhysicsDiskData *fromJson(const JsonWrapper &json);

    QVariant getValue(const QString &name) const;
    void setValue(bool isScene, int id, int scenePartId, const QString &name, const QVariant &value);
    // Assigns at once; false for a name the record does not know.
    bool assignValue(const QString &name, const QVariant &value);

    // The area in square metres of a disk (ellipse) or rectangle of the record's size.
    double area(bool rectangle) const;

    bool operator==(const PhysicsDiskData &other) const
    {
        return sameFields(other) && nonCollisionGroup == other.nonCollisionGroup;
    }

    QList<int> nonCollisionGroup;
};

// A rectangle carries exactly the disk's members; only the part's kind tells them apart.
using PhysicsRectangleData = PhysicsDiskData;

#endif // PHYSICSDISKDATA_H
