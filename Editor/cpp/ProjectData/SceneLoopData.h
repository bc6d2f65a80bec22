#ifndef SCENELOOPDATA_H
#define SCENELOOPDATA_H

#include "FieldRecord.h"

#include <QPointF>
#include <QVector>

// A 360 degree loop: a circle by centre, radius and rotation, entered at the start point and
// left at the end point, with the conditions for running it.
class SceneLoopData : public FieldRecord<SceneLoopData>
{
public:
    SceneLoopData();

    static const FieldTable<SceneLoopData> &fields();
    static SceneLoopData *fromJson(const JsonWrapper &json);

    QVariant getValue(const QString &name) const { return valueOrWarn(name, "Unknown propertyName"); }
    // Inside a transaction of the open project's scene an undoable edit, else assigned (the
    // centre then in whole pixels); the scene's parts are re-sorted afterwards.
    void setValue(int sceneId, int scenePartId, const QString &name, const QVariant &value);
    bool assignValue(const QString &name, const QVariant &value);

    // The box of the loop's path from the start round the circle to the end.
    void getBoundingRect(float &minX, float &minY, float &maxX, float &maxY) const;
    bool isInsideRect(int left, int top, int right, int bottom) const;
    // The drawn path: 49 points from the start through the bottom, round the circle and back
    // through the bottom to the end.
    QVector<QPointF> linePoints() const;
    // Whether the scene position lies within tolerance of the start, the end or the path.
    bool hitTest(double x, double y, int tolerance) const;

    bool operator==(const SceneLoopData &other) const { return sameFields(other); }
};

#endif // SCENELOOPDATA_H
