#ifndef SCENESLOPEDATA_H
#define SCENESLOPEDATA_H

#include "FieldRecord.h"

// A slope: a segment objects walk on, its passability, the effects on the objects that touch
// it and its friction and repulsion in the physics simulation.
class SceneSlopeData : public FieldRecord<SceneSlopeData>
{
public:
    SceneSlopeData();

    static const FieldTable<SceneSlopeData> &fields();
    static SceneSlopeData *fromJson(const JsonWrapper &json);

    QVariant getValue(const QString &name) const { return valueOrWarn(name, "Unknown propertyName"); }
    // Inside a transaction of the open project's scene an undoable edit, else assigned; the
    // scene's parts are re-sorted afterwards.
    void setValue(int sceneId, int scenePartId, const QString &name, const QVariant &value);
    bool assignValue(const QString &name, const QVariant &value);

    bool operator==(const SceneSlopeData &other) const { return sameFields(other); }
};

#endif // SCENESLOPEDATA_H
