#ifndef SCENECAMERADATA_H
#define SCENECAMERADATA_H

#include "FieldRecord.h"

// A camera of a scene: the rectangle the view starts with, what it follows, whether it keeps
// every player in view, and the switch that enables it.
class SceneCameraData : public FieldRecord<SceneCameraData>
{
public:
    SceneCameraData();

    static const FieldTable<SceneCameraData> &fields();
    static SceneCameraData *fromJson(const JsonWrapper &json);

    QVariant getValue(const QString &name) const { return valueOrWarn(name, "Unknown propertyName"); }
    // Inside a transaction of the open project's scene an undoable edit, else assigned.
    void setValue(int sceneId, int scenePartId, const QString &name, const QVariant &value);
    bool assignValue(const QString &name, const QVariant &value);

    bool operator==(const SceneCameraData &other) const { return sameFields(other); }
};

#endif // SCENECAMERADATA_H
