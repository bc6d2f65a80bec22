/*
 * Keeps a rope's settings and interior points, and derives from them the shapes for re-dividing,
 * outlining and hit testing. setValue and the five point operations first ask recording(): inside
 * a transaction they register a command and return, otherwise they change the record at once. The
 * ends are not stored as positions; resolveEnds works them out from the connected parts.
 * dividedPoints lays new interior points along a spline through the ends and the old points, while
 * edgePoints and isPointOnRope build on the same nodes and normals.
 */
#include "PhysicsRopeData.h"

#include "ModifyPhysicsDataCommand.h"
#include "PhysicsData.h"
#include "PhysicsLayoutGeometry.h"
#include "ProjectData.h"
#include "SubPartGeometry.h"
#include "UndoRedo.h"
#include "quick/Gui.h"
#include "tool/SplineInterp.h"

#include <QLineF>

#include <cmath>

namespace {

using Table = FieldTable<PhysicsRopeData>;

void readPoints(PhysicsRopeData &record, const QJsonObject &item)
{
    // Emptied first, so a second read replaces the points instead of adding to them. An element
    // that is no array throws midway, with the points before it already in the list.
    record.pointList.clear();
    for (const QJsonValue &element : FieldValue::array(item, "pointList")) {
        if (!element.isArray())
            throw JsonWrapperException("[pointList] holds a point that is no array.");
        const QJsonArray xy = element.toArray();
        record.pointList.append(QPointF(FieldValue::fromJson(xy.at(0), FieldType::Double).toDouble(),
                                        FieldValue::fromJson(xy.at(1), FieldType::Double).toDouble()));
    }
}

QString writePoints(const PhysicsRopeData &record, bool)
{
    QStringList points;
    for (const QPointF &point : record.pointList)
        points.append('[' + ObjectJsonText::general(point.x()) + ", " + ObjectJsonText::general(point.y()) + ']');
    return ObjectJsonText::list(points);
}

bool recording(int id)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    // A negative id never records, whatever the undo state; such a call edits the record directly.
    return id >= 0 && undoRedo && undoRedo->inTransaction();
}

void push(bool isScene, int id, int scenePartId, const PropertyHash &target, const QVariant &value)
{
    // Operations whose arguments all fit in target pass 0 as value; setPoint keeps its index in
    // target and sends the new x and y as value.
    ModifyPhysicsDataCommand::Register(isScene, id, scenePartId, target, value,
                                       PhysicsData::getJumpLinkJson(isScene, id, scenePartId));
}

// The direction of each node towards the next, the last one continuing its segment, as a unit
// normal; a node that lies on the next one keeps the normal before it.
QList<QPointF> nodeNormals(const QList<QPointF> &nodes)
{
    QList<QPointF> normals;
    // Starts as (0, 0), so leading nodes that coincide with their successor get a zero normal
    // until a segment with some length comes.
    QPointF last;
    for (int i = 0; i < nodes.size(); i++) {
        const QPointF direction = i + 1 < nodes.size() ? nodes[i + 1] - nodes[i] : nodes[i] - nodes.value(i - 1);
        const double length = std::hypot(direction.x(), direction.y());
        // Turns the direction by a quarter: (10, 0) gives the normal (0, 1), which points down on
        // the plane. The test also prevents a division by zero.
        if (length > 0)
            last = QPointF(-direction.y(), direction.x()) / length;
        normals.append(last);
    }
    return normals;
}

// Points on an edge count as inside; the corners run the way the band's normals make them.
bool isPointInQuad(const QPointF corners[4], const QPointF &point)
{
    for (int i = 0; i < 4; i++) {
        const QPointF &from = corners[i];
        const QPointF &to = corners[(i + 1) % 4];
        const float edgeX = float(to.x() - from.x());
        const float edgeY = float(to.y() - from.y());
        const float toPointX = float(point.x() - from.x());
        const float toPointY = float(point.y() - from.y());
        // The cross product tells the side of the edge. For a rope from (0, 0) to (10, 0) with
        // half 1.5, the first edge runs along y = 1.5: point (5, 0) gives 10 * -1.5 = -15 and
        // passes, (5, 2) gives 5 and is outside. Corners in the reverse order would flip the signs
        // and refuse inner points.
        if (edgeX * toPointY - edgeY * toPointX > 0)
            return false;
    }
    return true;
}

} // namespace

PhysicsRopeData::PhysicsRopeData()
    : FieldRecord(fields())
{
}

const FieldTable<PhysicsRopeData> &PhysicsRopeData::fields()
{
    using namespace PhysicsKindRecord;
    // Built once, at the first call, and shared by all ropes. The interior points need the custom
    // entry because they are read and written as a list of pairs.
    static const Table table("PhysicsRopeData", concat<PhysicsRopeData>({
        { Table::real("length", 0.0), Table::real("width", 3.0) },
        connectionFields<PhysicsRopeData>("connectId1", "connectSubId1", "connectX1", "connectY1"),
        connectionFields<PhysicsRopeData>("connectId2", "connectSubId2", "connectX2", "connectY2"),
        { groupField<PhysicsRopeData>() },
        displayFields<PhysicsRopeData>(false),
        { Table::custom("pointList", readPoints, writePoints) },
    }));
    return table;
}

PhysicsRopeData *PhysicsRopeData::fromJson(const JsonWrapper &json)
{
    return readNew(json, "PhysicsRopeData::fromJson");
}

QVariant PhysicsRopeData::getValue(const QString &name) const
{
    // Computed from the points on each call, so it cannot drift from the list.
    if (name == "divisionCount")
        return divisionCount();
    if (name == "nonCollisionGroup")
        return PhysicsKindRecord::variantList(nonCollisionGroup);
    return valueOrWarn(name, "Unknown propertyName");
}

void PhysicsRopeData::setValue(bool isScene, int id, int scenePartId, const QString &name, const QVariant &value)
{
    // "length-" is compared with the length field, as the table has no field of that name; the
    // other two special names need the computed or converted form from getValue.
    const QVariant current = name == "length-" ? field("length")
            : name == "divisionCount" || name == "nonCollisionGroup" ? getValue(name)
                                                                      : field(name);
    if (current == value)
        return;
    if (recording(id)) {
        // Both length names are recorded as "length"; for "length-" no second step follows, so the
        // points stay where they are.
        push(isScene, id, scenePartId, PropertyHash("target", name == "length-" ? QString("length") : name), value);
        // The command sets the length alone: the points follow it in a step of their own.
        if (name == "length")
            push(isScene, id, scenePartId, PropertyHash("target", "divisionCount"), divisionCount());
        PhysicsKindRecord::applyPriority(isScene, id);
        return;
    }
    if (name == "length-") {
        setField("length", value);
    } else if (name == "length") {
        setField("length", value);
        // The new length must be stored before this call, because dividePointList reads the field
        // to scale the points. The count stays the same.
        dividePointList(isScene, id, scenePartId, divisionCount());
    } else if (name == "divisionCount") {
        dividePointList(isScene, id, scenePartId, value.toInt());
    } else {
        assignValue(name, value);
    }
    if (id >= 0)
        PhysicsKindRecord::applyPriority(isScene, id);
}

bool PhysicsRopeData::assignValue(const QString &name, const QVariant &value)
{
    // The group is held as a list of ints in a member of its own, which operator== compares
    // separately from the table's fields.
    if (name == "nonCollisionGroup") {
        nonCollisionGroup = PhysicsKindRecord::intList(value);
        return true;
    }
    return setField(name, value);
}

void PhysicsRopeData::insertPoint(bool isScene, int id, int scenePartId, int index, const QPointF &point)
{
    if (recording(id)) {
        PropertyHash target("target", "insertPoint");
        target.insert("index", index);
        target.insert("x", point.x());
        target.insert("y", point.y());
        push(isScene, id, scenePartId, target, 0);
        return;
    }
    // The index is clamped: with 3 points, 9 appends and -1 inserts at the front.
    pointList.insert(qBound(0, index, pointList.size()), point);
}

void PhysicsRopeData::deletePoint(bool isScene, int id, int scenePartId, int index)
{
    if (recording(id)) {
        PropertyHash target("target", "deletePoint");
        target.insert("index", index);
        push(isScene, id, scenePartId, target, 0);
        return;
    }
    // Unlike insertPoint, an index outside the list is ignored here, not clamped.
    if (index >= 0 && index < pointList.size())
        pointList.removeAt(index);
}

void PhysicsRopeData::setPoint(bool isScene, int id, int scenePartId, int index, double x, double y)
{
    if (recording(id)) {
        PropertyHash target("target", "setPoint");
        target.insert("index", index);
        push(isScene, id, scenePartId, target, QVariantList { x, y });
        return;
    }
    // Callers name an existing point; another index changes nothing.
    if (index >= 0 && index < pointList.size())
        pointList[index] = QPointF(x, y);
}

void PhysicsRopeData::movePointList(bool isScene, int id, int scenePartId, double dx, double dy)
{
    if (recording(id)) {
        PropertyHash target("target", "movePointList");
        target.insert("dx", dx);
        target.insert("dy", dy);
        push(isScene, id, scenePartId, target, 0);
        return;
    }
    // Moves the interior points only; the ends follow the connected parts.
    for (QPointF &point : pointList)
        point += QPointF(dx, dy);
}

void PhysicsRopeData::updatePointList(bool isScene, int id, int scenePartId)
{
    if (recording(id)) {
        QPointF start;
        QPointF end;
        // The positions are not used here: resolving them only shows whether the owner exists.
        // Without it straightenPointList would change nothing, so no undo step is registered.
        if (resolveEnds(isScene, id, &start, &end))
            push(isScene, id, scenePartId, PropertyHash("target", "updatePointList"), 0);
        return;
    }
    straightenPointList(isScene, id);
}

void PhysicsRopeData::straightenPointList(bool isScene, int id)
{
    QPointF start;
    QPointF end;
    if (!resolveEnds(isScene, id, &start, &end))
        return;
    const int count = pointList.size();
    // With 3 points the divisor is 4, and they land at 1/4, 1/2 and 3/4 of the way. The point is
    // multiplied before it is divided, so no integer division takes place.
    for (int k = 0; k < count; k++)
        pointList[k] = start + (end - start) * (k + 1) / (count + 1);
}

void PhysicsRopeData::dividePointList(bool isScene, int id, int scenePartId, int count)
{
    Q_UNUSED(scenePartId)
    QPointF start;
    QPointF end;
    // The old points give the shape to follow and are then replaced as a whole. A count of 1 or
    // less leaves the rope without interior points; a missing owner leaves it unchanged.
    if (resolveEnds(isScene, id, &start, &end))
        pointList = dividedPoints(start, end, pointList, doubleField("length"), count);
}

bool PhysicsRopeData::resolveEnds(bool isScene, int id, QPointF *start, QPointF *end) const
{
    ProjectData *project = ProjectData::instance();
    // The null pointer serves only to pick, by its type, the tree of scene parts.
    TreeDataTemplate<ScenePartData> *parts =
            project ? project->treeData(static_cast<ScenePartData *>(nullptr), QVariantList { isScene, id }) : nullptr;
    // The outputs stay unwritten here, so callers must test the result before they use them.
    if (!parts)
        return false;
    *start = SubPartGeometry::getScenePos(*parts, intField("connectId1"), intField("connectSubId1"),
                                          intField("connectX1"), intField("connectY1"));
    *end = SubPartGeometry::getScenePos(*parts, intField("connectId2"), intField("connectSubId2"),
                                        intField("connectX2"), intField("connectY2"));
    return true;
}

QList<QPointF> PhysicsRopeData::dividedPoints(const QPointF &start, const QPointF &end, const QList<QPointF> &points,
                                              double lengthMeters, int count)
{
    const int n = points.size();
    const float nearly = 0.01f;
    const auto square = [](double v) { return v * v; };
    bool vertical = square(start.x() - end.x()) <= nearly;
    for (const QPointF &point : points)
        vertical = vertical && square(point.x() - end.x()) <= nearly;
    SplineInterp curveX;
    SplineInterp curveY;
    curveX.AddPoint(0, float(start.x()));
    curveY.AddPoint(0, float(start.y()));
    // Runs one step past the points so that the end closes the curve: the start has parameter 0,
    // point k has k + 1 and the end n + 1.
    for (int k = 0; k <= n; k++) {
        const bool last = k == n;
        if (vertical) {
            curveX.AddPoint(k + 1, float(start.x() + 0.1 * k));
            curveY.AddPoint(k + 1, float(start.y()));
        } else {
            curveX.AddPoint(k + 1, float(last ? end.x() : points[k].x()));
            curveY.AddPoint(k + 1, float(last ? end.y() : points[k].y()));
        }
    }
    // Each of the n + 1 segments gets 128 samples. With 2 points that makes 384, and dividing a
    // sample number by 128 gives the curve parameter, here from 0 to 3.
    const int samples = 128 * (n + 1);
    const auto sample = [&](int s) {
        const float t = float(s) / 128;
        return QPointF(curveX.GetInterpolated(t), curveY.GetInterpolated(t));
    };
    double curveLength = 0;
    QPointF previous = start;
    for (int s = 0; s < samples; s++) {
        const QPointF at = sample(s);
        curveLength += QLineF(previous, at).length();
        previous = at;
    }
    // The loop stops one sample short of the end, so the last stretch is added here.
    curveLength += QLineF(previous, sample(samples)).length();

    QList<QPointF> divided;
    // Returning here also keeps a count of zero from the divisions by count below.
    if (count <= 1)
        return divided;
    // A curve of no length has no shape to follow: the points then lie evenly between the ends.
    if (!(curveLength > 0) || !std::isfinite(curveLength)) {
        for (int i = 1; i < count; i++)
            divided.append(start + (end - start) * i / count);
        return divided;
    }
    // The ratio of wanted to present length, both in dots: 400 over 200 gives 2, and a point 30
    // from the middle moves to 60 from it. The ends themselves are not scaled.
    const double scale = lengthMeters * Gui::DotsPerMeter / curveLength;
    const QPointF middle = (start + end) / 2;
    double travelled = 0;
    int division = 0;
    previous = start;
    for (int s = 0; s < samples; s++) {
        const QPointF at = sample(s);
        // On a curve 300 long with count 3, points are taken at the first samples found past 100
        // and 200, which gives 2 points and 3 pieces.
        if (travelled >= division * curveLength / count) {
            if (division > 0 && division < count)
                divided.append(middle + (at - middle) * scale);
            // Division 0 is met at the very first sample and only counted, since the start is no
            // interior point.
            division++;
        }
        travelled += QLineF(previous, at).length();
        previous = at;
    }
    return divided;
}

QList<QPointF> PhysicsRopeData::edgePoints(const QPointF &start, const QPointF &end) const
{
    const QList<QPointF> nodes = QList<QPointF> { start } + pointList + QList<QPointF> { end };
    const QList<QPointF> normals = nodeNormals(nodes);
    const double half = doubleField("width") / 2;
    QList<QPointF> points;
    // Node i fills places 2i and 2i + 1, the normal's side first. A rope of width 3 from (0, 0) to
    // (10, 0) without interior points gives (0, 1.5), (0, -1.5), (10, 1.5), (10, -1.5).
    for (int i = 0; i < nodes.size(); i++)
        points << nodes[i] + normals[i] * half << nodes[i] - normals[i] * half;
    return points;
}

bool PhysicsRopeData::isPointOnRope(const QPointF &point, const QPointF &start, const QPointF &end) const
{
    const QList<QPointF> nodes = QList<QPointF> { start } + pointList + QList<QPointF> { end };
    const QList<QPointF> normals = nodeNormals(nodes);
    const double half = doubleField("width") / 2;
    for (int j = 1; j < nodes.size(); j++) {
        // Two nodes at one place make no band.
        if (nodes[j] == nodes[j - 1])
            continue;
        // Each band uses the normals of both its nodes, so neighbouring bands share the two
        // corners at their common node and leave no gap at a bend.
        const QPointF corners[4] = { nodes[j - 1] + normals[j - 1] * half, nodes[j] + normals[j] * half,
                                     nodes[j] - normals[j] * half, nodes[j - 1] - normals[j - 1] * half };
        if (isPointInQuad(corners, point))
            return true;
    }
    return false;
}
