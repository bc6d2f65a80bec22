/*
 * Holds a course's points and settings, changes them and works out its geometry. Each changing
 * method first offers the change to ModifySceneOthersDataCommand, with a target naming the field
 * or operation, and touches the record directly only when the command does not take it. Points are
 * stored as whole-number offsets from the course origin; scenePoints turns them into scene
 * positions, on which drawing, bounds and hit testing are built. Curves go through CourseCurve,
 * sampled eight times a span, while circles are computed from the radii and use the points only as
 * marks on the ellipse.
 */
#include "SceneCourseData.h"

#include "ModifySceneOthersDataCommand.h"
#include "ProjectData.h"
#include "RecordLists.h"
#include "SceneData.h"
#include "ScenePartData.h"
#include "quick/Gui.h"
#include "tool/DataSupport.h"
#include "tool/SegmentDistance.h"
#include "tool/SplineInterp.h"

#include <algorithm>

#include <cmath>

namespace {

using Table = FieldTable<SceneCourseData>;
using PointTable = FieldTable<SceneCourseData::CoursePointData>;

const char *const kSource = "cpp/ProjectData/SceneCourseData";

// The points of one course share their field names, so the target carries the point's id besides
// the name.
PropertyHash pointTarget(const QString &name, int pointId)
{
    PropertyHash target("target", name);
    target.insert("coursePointId", pointId);
    return target;
}

} // namespace

SceneCourseData::CoursePointData::CoursePointData()
    : FieldRecord(fields())
{
}

const FieldTable<SceneCourseData::CoursePointData> &SceneCourseData::CoursePointData::fields()
{
    static const PointTable table("SceneCourseData::CoursePointData", {
        PointTable::integer("id", -1),
        PointTable::text("name"),
        PointTable::fixed("move", 1.0).opt(),
        PointTable::integer("offsetX", 16),
        PointTable::integer("offsetY", 16),
        PointTable::custom("switchVariableAssignList",
                           [](CoursePointData &point, const QJsonObject &item) {
                               // The assignments are a list of records, not a plain field, so they
                               // need their own reader and writer here; operator== likewise
                               // compares them apart from sameFields.
                               point.switchVariableAssignList = RecordLists::readListSkipping<SwitchVariableAssign>(
                                       FieldValue::array(item, "switchVariableAssignList"));
                           },
                           [](const CoursePointData &point, bool) {
                               return RecordLists::blockList(point.switchVariableAssignList, false);
                           }),
    });
    return table;
}

SceneCourseData::CoursePointData *SceneCourseData::CoursePointData::fromJson(const JsonWrapper &json)
{
    return readNew(json, "SceneCourseData::CoursePointData::fromJson");
}

void SceneCourseData::CoursePointData::setValue(int sceneId, int scenePartId, const QString &name,
                                                const QVariant &value)
{
    // Assign is the one answer that leaves the write to this record; on the others nothing more
    // may be done here.
    if (ModifySceneOthersDataCommand::edit(sceneId, scenePartId, *this, pointTarget(name, id()), value)
        == ModifySceneOthersDataCommand::Assign)
        assignValue(name, value);
}

bool SceneCourseData::CoursePointData::assignValue(const QString &name, const QVariant &value)
{
    if (setField(name, value))
        return true;
    qWarning() << kSource << "SceneCourseData::CoursePointData::setValue" << "Unknown propertyName" << name;
    return false;
}

void SceneCourseData::CoursePointData::insertPointAssign(int sceneId, int scenePartId, int index,
                                                         const SwitchVariableAssign &assign)
{
    PropertyHash target("target", "insertPointAssign");
    target.insert("index", index);
    target.insert("coursePointId", id());
    // push returns false when the change is not taken as a command, and the list is then changed
    // here. The direct insertion clamps the index: 9 in a list of two assignments becomes 2 and
    // appends, and -1 becomes 0.
    if (!ModifySceneOthersDataCommand::push(sceneId, scenePartId, target, assign.toJson()))
        switchVariableAssignList.insert(qBound(0, index, switchVariableAssignList.size()), assign);
}

void SceneCourseData::CoursePointData::deletePointAssign(int sceneId, int scenePartId, int index)
{
    // Checked before the command is built, so an index outside the list leaves no edit behind.
    if (index < 0 || index >= switchVariableAssignList.size())
        return;
    PropertyHash target("target", "deletePointAssign");
    target.insert("index", index);
    target.insert("coursePointId", id());
    if (!ModifySceneOthersDataCommand::push(sceneId, scenePartId, target, 0))
        switchVariableAssignList.removeAt(index);
}

void SceneCourseData::CoursePointData::setPointAssignValue(int sceneId, int scenePartId, int assignIndex,
                                                           const QString &name, const QVariant &value)
{
    if (assignIndex < 0 || assignIndex >= switchVariableAssignList.size())
        return;
    // Here the target is the name of the assignment's field; assignIndex and coursePointId say
    // which assignment of which point it belongs to.
    PropertyHash target("target", name);
    target.insert("assignIndex", assignIndex);
    target.insert("coursePointId", id());
    if (!ModifySceneOthersDataCommand::push(sceneId, scenePartId, target, value))
        switchVariableAssignList[assignIndex].setValue(name, value);
}

SceneCourseData::SceneCourseData()
    : FieldRecord(fields())
{
}

const FieldTable<SceneCourseData> &SceneCourseData::fields()
{
    static const Table table("SceneCourseData", {
        Table::integer("a", 255),
        Table::integer("r", 255),
        Table::integer("g", 255),
        Table::integer("b", 255),
        Table::fixed("x", 0.0),
        Table::fixed("y", 0.0),
        Table::fixed("radiusX", 100.0),
        Table::fixed("radiusY", 100.0),
        Table::integer("loopCount", 1),
        Table::boolean("loopUnlimited", false),
        Table::boolean("connectEndAndStart", false),
        Table::boolean("endReverseMove", false),
        Table::custom("pointList",
                      [](SceneCourseData &course, const QJsonObject &item) {
                          course.pointList = RecordLists::readListSkipping<CoursePointData>(
                                  FieldValue::array(item, "pointList"));
                      },
                      [](const SceneCourseData &course, bool) { return RecordLists::blockList(course.pointList, false); }),
    });
    return table;
}

SceneCourseData *SceneCourseData::fromJson(const JsonWrapper &json)
{
    return readNew(json, "SceneCourseData::fromJson");
}

QVariant SceneCourseData::getValue(const QString &name) const
{
    // courseType is a plain member, and the point count and id list are derived from pointList.
    // None of them is in the field table, so they are answered before valueOrWarn, which would
    // report them as unknown.
    if (name == "courseType")
        return courseType;
    if (name == "pointCount")
        return pointList.size();
    if (name == "pointIdListJson") {
        QList<int> ids;
        for (const CoursePointData &point : pointList)
            ids.append(point.id());
        return ObjectJsonText::intList(ids);
    }
    return valueOrWarn(name, "Unknown propertyName");
}

void SceneCourseData::setValue(int sceneId, int scenePartId, const QString &name, const QVariant &value)
{
    const PropertyHash target("target", name);
    // courseType is not a table field, so its current value is passed by itself; for the other
    // names the command gets the record.
    const auto edit = name == "courseType"
            ? ModifySceneOthersDataCommand::edit(sceneId, scenePartId, QVariant(courseType), target, value)
            : ModifySceneOthersDataCommand::edit(sceneId, scenePartId, *this, target, value);
    // Leaving here also skips the re-placing below, so setting a radius to the value it has does
    // not move a circle's points.
    if (edit == ModifySceneOthersDataCommand::Unchanged)
        return;
    // Only the direct write rounds the origin to whole pixels: 12.6 is stored as 13. The command
    // is given the value as it came.
    if (edit == ModifySceneOthersDataCommand::Assign)
        assignValue(name, name == "x" || name == "y" ? QVariant(qRound(value.toDouble())) : value);
    // Must follow the radius edit, because placeCirclePoints reads the radii from the fields.
    if (name == "radiusX" || name == "radiusY")
        updateCirclePointCoods(sceneId, scenePartId);
}

bool SceneCourseData::assignValue(const QString &name, const QVariant &value)
{
    if (name == "courseType") {
        courseType = value.toInt();
        return true;
    }
    if (setField(name, value))
        return true;
    qWarning() << kSource << "SceneCourseData::setValue" << "Unknown propertyName" << name;
    return false;
}

int SceneCourseData::insertCoursePoint(int sceneId, int scenePartId, int px, int py)
{
    // Ids and names in use are gathered so that the new point differs from the others of this
    // course. Other courses are not looked at: a point id means something only together with its
    // course's part id.
    QList<int> ids;
    QStringList names;
    for (const CoursePointData &point : pointList) {
        ids.append(point.id());
        names.append(point.textField("name"));
    }
    CoursePointData point;
    point.setField("id", DataSupport::allocateNewId(ids, 1));
    point.setField("name", DataSupport::getVacantName(names, Gui::tr("Point"), 1));
    // The origin may have a fraction while offsets are whole, and trunc drops the fraction towards
    // zero: a click at 10 with the origin at 12.5 gives -2.5, stored as -2.
    point.setField("offsetX", static_cast<int>(std::trunc(px - doubleField("x"))));
    point.setField("offsetY", static_cast<int>(std::trunc(py - doubleField("y"))));
    PropertyHash target("target", "insertCoursePoint");
    target.insert("index", pointList.size());
    // The command gets the finished point as JSON, id included, so the id returned below names the
    // new point on both paths.
    if (!ModifySceneOthersDataCommand::push(sceneId, scenePartId, target, point.toJson()))
        pointList.append(point);
    return point.id();
}

void SceneCourseData::deleteCoursePoint(int sceneId, int scenePartId, int index)
{
    if (index < 0 || index >= pointList.size())
        return;
    // Instances and cameras refer to a point by id and not by position, so the id is read while
    // the point is still in the list.
    const int pointId = pointList[index].id();
    ProjectData *project = ProjectData::instance();
    // With no project, a negative scene id or an unknown scene there are no references to release,
    // and the point alone is removed.
    SceneData *scene = project && sceneId >= 0 ? project->collection<SceneData>().getData(sceneId) : nullptr;
    if (scene) {
        // Instances first, then cameras: both let go of the point in the deletion's step.
        for (ScenePartData *part : scene->scenePartList.items) {
            // Both ids must match, since another course in the scene may have a point with the
            // same id.
            SceneObjectData &instance = part->sceneObject;
            if (part->partType == Gui::PartTypeObject && instance.intField("courseScenePartId") == scenePartId
                && instance.intField("courseStartPointId") == pointId)
                instance.setValue(sceneId, part->getId(), "courseStartPointId", -1);
        }
        for (ScenePartData *part : scene->scenePartList.items) {
            SceneCameraData &camera = part->others.camera;
            if (part->partType == Gui::PartTypeOthers && part->others.othersType == Gui::OthersTypeCamera
                && camera.intField("courseScenePartId") == scenePartId && camera.intField("startPointId") == pointId)
                camera.setValue(sceneId, part->getId(), "startPointId", -1);
        }
    }
    PropertyHash target("target", "deleteCoursePoint");
    target.insert("index", index);
    // Removed last, after the references were set to -1, so none of them names a point that is
    // already gone.
    if (!ModifySceneOthersDataCommand::push(sceneId, scenePartId, target, 0))
        pointList.removeAt(index);
}

void SceneCourseData::updateCirclePointCoods(int sceneId, int scenePartId)
{
    // Only circles take their points' places from the radii; on lines and curves the points keep
    // the offsets they were given.
    if (courseType != SceneCourseTypeCircle)
        return;
    if (!ModifySceneOthersDataCommand::push(sceneId, scenePartId, PropertyHash("target", "updateCirclePointCoods"), 0))
        placeCirclePoints();
}

SceneCourseData::CoursePointData *SceneCourseData::findCoursePointById(int id)
{
    // The pointer leads into pointList, so it should not be held across a change of the list. It
    // is null when no point has the id.
    for (CoursePointData &point : pointList) {
        if (point.id() == id)
            return &point;
    }
    return nullptr;
}

// The angles and the cosines go through single precision, as the runtime places them.
void SceneCourseData::placeCirclePoints()
{
    const int count = pointList.size();
    for (int i = 0; i < count; i++) {
        // With no points the loop does not run, so count is never a zero divisor. Four points with
        // both radii 100 get the angles 0, 90, 180 and 270 degrees and the offsets (100, 0), (0,
        // 100), (-100, 0) and (0, -100).
        const double angle = static_cast<float>(static_cast<float>(2 * i) * M_PI / count);
        const double cosine = static_cast<float>(std::cos(angle));
        const double sine = static_cast<float>(std::sin(angle));
        pointList[i].setField("offsetX", static_cast<int>(std::trunc(cosine * doubleField("radiusX"))));
        pointList[i].setField("offsetY", static_cast<int>(std::trunc(sine * doubleField("radiusY"))));
    }
}

namespace {

// The spline a curve course follows through its points' scene positions; a closed course
// gets two knots more at each end so that it runs smoothly through point 0 again, taken round
// its points however few they are.
struct CourseCurve {
    SplineInterp x;
    SplineInterp y;

    CourseCurve(const QList<QPointF> &points, bool closed)
    {
        // A closed curve needs at least one point, because the indices below are taken modulo n;
        // the callers check the count before they build a curve.
        const int n = points.size();
        // A point's position in the list is its spline parameter, so the curve passes point i at t
        // = i.
        const auto add = [this](int t, const QPointF &point) {
            x.AddPoint(t, float(point.x()));
            y.AddPoint(t, float(point.y()));
        };
        if (closed) {
            // With three points, t = -2 and -1 take points 1 and 2, and t = 3 and 4 take points 0
            // and 1. With a single point each of these indices comes to 0.
            add(-2, points[(2 * n - 2) % n]);
            add(-1, points[n - 1]);
        }
        for (int i = 0; i < n; i++)
            add(i, points[i]);
        if (closed) {
            add(n, points[0]);
            add(n + 1, points[1 % n]);
        }
    }

    // The sample at t = k / 8, in single precision.
    void sample(int k, float *sx, float *sy)
    {
        // An eighth is exact in binary, so k = 8, 16 and so on fall exactly on the points.
        const float t = float(k) * 0.125f;
        *sx = x.GetInterpolated(t);
        *sy = y.GetInterpolated(t);
    }
};

void widen(double cx, double cy, double &minX, double &minY, double &maxX, double &maxY)
{
    // The box only grows, so the caller has to start it with a real box or with values that any
    // position replaces.
    minX = std::min(minX, cx);
    minY = std::min(minY, cy);
    maxX = std::max(maxX, cx);
    maxY = std::max(maxY, cy);
}

} // namespace

QList<QPointF> SceneCourseData::scenePoints() const
{
    QList<QPointF> points;
    for (const CoursePointData &point : pointList)
        points.append(QPointF(doubleField("x") + point.intField("offsetX"), doubleField("y") + point.intField("offsetY")));
    return points;
}

QList<QPointF> SceneCourseData::linePoints() const
{
    QList<QPointF> points = scenePoints();
    const int n = points.size();
    const bool closed = boolField("connectEndAndStart");
    // The outline comes from the origin and radii alone, so a circle without points still has a
    // line.
    if (courseType == SceneCourseTypeCircle) {
        QList<QPointF> ellipse;
        // Runs to 64 inclusive, giving 65 positions, the last back at the start so that the
        // outline closes. Step 16 is the rightmost position, a quarter of the way round.
        for (int j = 0; j <= 64; j++) {
            const float t = float(2 * M_PI) * float(j) / 64.0f;
            ellipse.append(QPointF(std::sin(t) * doubleField("radiusX") + doubleField("x"),
                                   std::cos(t) * doubleField("radiusY") + doubleField("y")));
        }
        return ellipse;
    }
    if (courseType == SceneCourseTypeCurve && n > 0) {
        CourseCurve curve(points, closed);
        QList<QPointF> samples;
        // Three open points have two spans, so k runs from 0 to 16. Closed they have three spans
        // and k runs to 24, back at point 0. A single open point gives one sample.
        const int last = 8 * (closed ? n : n - 1);
        for (int k = 0; k <= last; k++) {
            float sx = 0;
            float sy = 0;
            curve.sample(k, &sx, &sy);
            samples.append(QPointF(sx, sy));
        }
        return samples;
    }
    if (closed && n > 0)
        points.append(points.first());
    return points;
}

void SceneCourseData::getBoundingRect(double &minX, double &minY, double &maxX, double &maxY) const
{
    const QList<QPointF> points = scenePoints();
    const int n = points.size();
    const bool closed = boolField("connectEndAndStart");
    // A spline can swing out beyond its points, so the samples are measured. With two points or
    // fewer the points themselves are used below.
    if (courseType == SceneCourseTypeCurve && n > 2) {
        CourseCurve curve(points, closed);
        const int last = 8 * (closed ? n : n - 1);
        for (int k = 0; k <= last; k++) {
            float sx = 0;
            float sy = 0;
            curve.sample(k, &sx, &sy);
            widen(sx, sy, minX, minY, maxX, maxY);
        }
    } else if (courseType == SceneCourseTypeLine || courseType == SceneCourseTypeCurve) {
        for (const QPointF &point : points)
            widen(point.x(), point.y(), minX, minY, maxX, maxY);
    } else if (courseType == SceneCourseTypeCircle) {
        const double cx = doubleField("x");
        const double cy = doubleField("y");
        // Two opposite corners are enough, as widen takes the least and the greatest of both.
        widen(cx - doubleField("radiusX"), cy - doubleField("radiusY"), minX, minY, maxX, maxY);
        widen(cx + doubleField("radiusX"), cy + doubleField("radiusY"), minX, minY, maxX, maxY);
    }
}

bool SceneCourseData::hitTest(double x, double y, int tolerance) const
{
    const QList<QPointF> points = scenePoints();
    for (const QPointF &point : points) {
        // The box round a point takes in its left and top edges but not its right and bottom ones:
        // at 10 with tolerance 4, x hits from 6 up to but not including 14. It is tried first for
        // every course type, circles included.
        if (point.x() - tolerance <= x && x < point.x() + tolerance && point.y() - tolerance <= y
            && y < point.y() + tolerance)
            return true;
    }
    const int n = points.size();
    const bool closed = boolField("connectEndAndStart");
    const float px = float(x);
    const float py = float(y);
    if (courseType == SceneCourseTypeCircle) {
        const double radiusX = doubleField("radiusX");
        const double radiusY = doubleField("radiusY");
        // An ellipse without a radius has no line to lie on.
        if (radiusX == 0 || radiusY == 0)
            return false;
        // Dividing by the radii turns the ellipse into a unit circle, where atan2 gives the angle
        // of the position. The distance is then measured to the ellipse position at that angle,
        // which need not be the nearest one. With radius 100 in x, a position 104 to the right of
        // the centre is 4 away, so tolerance 5 hits and 3 does not.
        const double nx = (x - doubleField("x")) / radiusX;
        const double ny = (y - doubleField("y")) / radiusY;
        const double angle = std::atan2(ny, nx);
        const double dx = radiusX * nx - radiusX * std::cos(angle);
        const double dy = radiusY * ny - radiusY * std::sin(angle);
        return tolerance * tolerance >= dx * dx + dy * dy;
    }
    if (courseType == SceneCourseTypeCurve && n > 2) {
        CourseCurve curve(points, closed);
        float previousX = 0;
        float previousY = 0;
        // Starting from sample 0 makes the first segment a single position; after that each
        // segment joins two neighbouring samples.
        curve.sample(0, &previousX, &previousY);
        // The samples run on seven eighths of a step past the end of the course.
        const int samples = 8 * (n + (closed ? 1 : 0));
        for (int k = 0; k < samples; k++) {
            float sx = 0;
            float sy = 0;
            curve.sample(k, &sx, &sy);
            if (pointToSegmentDistance(previousX, previousY, sx, sy, px, py) <= tolerance)
                return true;
            previousX = sx;
            previousY = sy;
        }
        return false;
    }
    if (courseType != SceneCourseTypeLine && courseType != SceneCourseTypeCurve)
        return false;
    // Without points this is 0 or -1 and the loop does not run; one open point has no segment
    // either.
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; i++) {
        const QPointF &from = points[i];
        // The modulo takes the last segment of a closed course back to the start: with three
        // points, segment 2 joins point 2 to point 0.
        const QPointF &to = points[(i + 1) % n];
        if (pointToSegmentDistance(float(from.x()), float(from.y()), float(to.x()), float(to.y()), px, py) <= tolerance)
            return true;
    }
    return false;
}
