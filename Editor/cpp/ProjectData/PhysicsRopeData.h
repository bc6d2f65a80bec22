#ifndef PHYSICSROPEDATA_H
#define PHYSICSROPEDATA_H

#include "PhysicsKindRecord.h"

#include <QList>
#include <QPointF>

// A rope joint: a chain hung between its two connection points through the interior points
// of pointList (absolute positions), with one segment more than it has points; "length" is
// its physical length in metres, whatever the distance of its ends.
class PhysicsRopeData : public FieldRecord<PhysicsRopeData>
{
public:
    PhysicsRopeData();

    static const FieldTable<PhysicsRopeData> &fields();
    static PhysicsRopeData *fromJson(const JsonWrapper &json);

    // "divisionCount" is the number of points plus one.
    QVariant getValue(const QString &name) const;
    // An equal value changes nothing. "length" re-divides the points for the new length,
    // "length-" sets the length alone, "divisionCount" re-divides the rope.
    void setValue(bool isScene, int id, int scenePartId, const QString &name, const QVariant &value);
    bool assignValue(const QString &name, const QVariant &value);
    int divisionCount() const { return pointList.size() + 1; }

    // The point operations: undoable edits inside a transaction, else done at once.
    void insertPoint(bool isScene, int id, int scenePartId, int index, const QPointF &point);
    void deletePoint(bool isScene, int id, int scenePartId, int index);
    void setPoint(bool isScene, int id, int scenePartId, int index, double x, double y);
    void movePointList(bool isScene, int id, int scenePartId, double dx, double dy);
    void updatePointList(bool isScene, int id, int scenePartId);
    // Rebuilds the points for the count from the rope's present shape; not undoable itself.
    void dividePointList(bool isScene, int id, int scenePartId, int count);
    // Spreads the present points evenly on the straight line between the ends.
    void straightenPointList(bool isScene, int id);

    // The positions of the two ends in the scene or layout; false when the owner is missing.
    bool resolveEnds(bool isScene, int id, QPointF *start, QPointF *end) const;
    // The points that divide the curve from start through points to end into count pieces of
    // equal arc length, scaled about the middle of the ends so that the rope is lengthMeters long.
    static QList<QPointF> dividedPoints(const QPointF &start, const QPointF &end, const QList<QPointF> &points,
                                        double lengthMeters, int count);
    // Whether the point lies on the band of the rope's width along its nodes.
    bool isPointOnRope(const QPointF &point, const QPointF &start, const QPointF &end) const;
    // The two points half the rope's width to each side of each of its nodes, across the way to
    // the next node (the last one across its stretch).
    QList<QPointF> edgePoints(const QPointF &start, const QPointF &end) const;

    bool operator==(const PhysicsRopeData &other) const
    {
        return sameFields(other) && nonCollisionGroup == other.nonCollisionGroup && pointList == other.pointList;
    }

    QList<int> nonCollisionGroup;
    QList<QPointF> pointList;
};

#endif // PHYSICSROPEDATA_H
