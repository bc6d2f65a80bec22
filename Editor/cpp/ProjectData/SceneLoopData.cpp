/*
 * Keeps the settings of one loop as table-driven fields and turns them into a smooth curve for
 * drawing, measuring and hit testing. Those geometry methods build a LoopPath from the current
 * field values on each call, so nothing is cached and an edit shows up in the next call. Edits
 * enter through setValue, which either leaves the change to the undo command or assigns it here,
 * and then has the scene's priorities applied again.
 */
#include "SceneLoopData.h"

#include "ModifySceneOthersDataCommand.h"
#include "tool/SegmentDistance.h"
#include "tool/SplineInterp.h"

#include <algorithm>
#include <cmath>

namespace {

using Table = FieldTable<SceneLoopData>;

} // namespace

SceneLoopData::SceneLoopData()
    : FieldRecord(fields())
{
}

const FieldTable<SceneLoopData> &SceneLoopData::fields()
{
    // Built on the first call and shared by all records. The constructor hands it to the base, so
    // a new loop starts with these defaults.
    static const Table table("SceneLoopData", {
        Table::fixed("x", 16.0),
        Table::fixed("y", 16.0),
        Table::fixed("rotation", 0.0),
        Table::fixed("radius", 16.0),
        Table::integer("startX", 0),
        Table::integer("startY", 32),
        Table::integer("endX", 32),
        Table::integer("endY", 32),
        Table::boolean("needMoveFlag", false),
        Table::integer("needMove", 0),
        Table::boolean("moveToEnd", false),
        Table::boolean("disabledFromRight", false),
        Table::boolean("disabledFromLeft", false),
    });
    return table;
}

SceneLoopData *SceneLoopData::fromJson(const JsonWrapper &json)
{
    return readNew(json, "SceneLoopData::fromJson");
}

void SceneLoopData::setValue(int sceneId, int scenePartId, const QString &name, const QVariant &value)
{
    const auto edit = ModifySceneOthersDataCommand::edit(sceneId, scenePartId, *this, PropertyHash("target", name), value);
    // An unchanged value leaves early, so it does not cause the priorities to be applied again.
    if (edit == ModifySceneOthersDataCommand::Unchanged)
        return;
    // Only the Assign result writes the field here. With any other result that gets this far the
    // record is left alone and just the priorities are refreshed.
    if (edit == ModifySceneOthersDataCommand::Assign)
        assignValue(name, name == "x" || name == "y" ? QVariant(value.toInt()) : value);
    ModifySceneOthersDataCommand::applyPriority(sceneId);
}

bool SceneLoopData::assignValue(const QString &name, const QVariant &value)
{
    if (setField(name, value))
        return true;
    qWarning() << "cpp/ProjectData" << "SceneLoopData::setValue" << "Unknown propertyName" << name;
    return false;
}

namespace {

// The path from the start to the circle point a quarter turn past the rotation, round the
// circle back to it and on to the end, one knot per step; sampled in eighths.
struct LoopPath {
    SplineInterp x;
    SplineInterp y;

    explicit LoopPath(const SceneLoopData &loop)
    {
        // The fields hold degrees and the trigonometric functions need radians. With y pointing
        // down, rotation 0 gives s = 0 and c = 1, so the defaults (centre 16, 16 and radius 16)
        // yield the knots (0, 32), (16, 32), (32, 16), (16, 0), (0, 16), (16, 32), (32, 32).
        const float angle = float(loop.doubleField("rotation") * M_PI / 180);
        const float s = std::sin(angle);
        const float c = std::cos(angle);
        const double r = loop.doubleField("radius");
        const double cx = loop.doubleField("x");
        const double cy = loop.doubleField("y");
        const double knots[7][2] = { { double(loop.intField("startX")), double(loop.intField("startY")) },
                                     { cx - s * r, cy + c * r },
                                     { cx + c * r, cy + s * r },
                                     { cx + s * r, cy - c * r },
                                     { cx - c * r, cy - s * r },
                                     { cx - s * r, cy + c * r },
                                     { double(loop.intField("endX")), double(loop.intField("endY")) } };
        for (int t = 0; t < 7; t++) {
            x.AddPoint(t, float(knots[t][0]));
            y.AddPoint(t, float(knots[t][1]));
        }
    }

    static constexpr int kSamples = 56;
    void sample(int k, float *sx, float *sy)
    {
        // Knots sit at whole values of t, so k = 8 is the first circle point and k = 12 lies
        // halfway to the second.
        const float t = float(k) / 8;
        *sx = x.GetInterpolated(t);
        *sy = y.GetInterpolated(t);
    }
};

// The square is half open: with centre 32 and tolerance 4, 28 is inside and 36 is not. A tolerance
// of 0 therefore matches nothing.
bool inSquare(double x, double y, int cx, int cy, int tolerance)
{
    return x >= cx - tolerance && x < cx + tolerance && y >= cy - tolerance && y < cy + tolerance;
}

} // namespace

void SceneLoopData::getBoundingRect(float &minX, float &minY, float &maxX, float &maxY) const
{
    // Seeding the box with the two end points gives the minimum and maximum real starting values;
    // zeros would pull the box towards the scene origin.
    const float startX = float(intField("startX"));
    const float startY = float(intField("startY"));
    const float endX = float(intField("endX"));
    const float endY = float(intField("endY"));
    minX = std::min(startX, endX);
    maxX = std::max(startX, endX);
    minY = std::min(startY, endY);
    maxY = std::max(startY, endY);
    LoopPath path(*this);
    for (int k = 0; k <= LoopPath::kSamples; k++) {
        float sx = 0;
        float sy = 0;
        path.sample(k, &sx, &sy);
        minX = std::min(minX, sx);
        maxX = std::max(maxX, sx);
        minY = std::min(minY, sy);
        maxY = std::max(maxY, sy);
    }
}

QVector<QPointF> SceneLoopData::linePoints() const
{
    // Six spans of eight steps plus the starting point: k = 48 gives t = 6, the knot of the end
    // point.
    constexpr int kLinePoints = 49;
    LoopPath path(*this);
    QVector<QPointF> points;
    for (int k = 0; k < kLinePoints; k++) {
        float sx = 0;
        float sy = 0;
        path.sample(k, &sx, &sy);
        points.append(QPointF(sx, sy));
    }
    return points;
}

bool SceneLoopData::isInsideRect(int left, int top, int right, int bottom) const
{
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;
    getBoundingRect(minX, minY, maxX, maxY);
    // Touching the edges counts as inside, but the whole path must fit; a mere overlap gives
    // false.
    return minX >= left && minY >= top && maxX <= right && maxY <= bottom;
}

bool SceneLoopData::hitTest(double x, double y, int tolerance) const
{
    // The end points are tested first, which spares building the curve when one of them is hit.
    if (inSquare(x, y, intField("startX"), intField("startY"), tolerance)
        || inSquare(x, y, intField("endX"), intField("endY"), tolerance))
        return true;
    LoopPath path(*this);
    float previousX = 0;
    float previousY = 0;
    path.sample(0, &previousX, &previousY);
    for (int k = 1; k <= LoopPath::kSamples; k++) {
        float sx = 0;
        float sy = 0;
        path.sample(k, &sx, &sy);
        // Measuring to the segment between neighbouring samples, not to the samples alone, keeps
        // the gaps between them clickable.
        if (pointToSegmentDistance(previousX, previousY, sx, sy, float(x), float(y)) <= tolerance)
            return true;
        previousX = sx;
        previousY = sy;
    }
    return false;
}
