#ifndef SCENECOURSEDATA_H
#define SCENECOURSEDATA_H

#include "FieldRecord.h"
#include "SwitchVariableAssign.h"

#include <QList>
#include <QPointF>

// A course placed in a scene: points joined by lines, a spline through them, or points
// spread on an ellipse. Each point lies at the course origin plus its offset and carries the
// switch and variable changes made when an object reaches it.
class SceneCourseData : public FieldRecord<SceneCourseData>
{
public:
    enum CourseType { SceneCourseTypeLine = 0, SceneCourseTypeCurve = 1, SceneCourseTypeCircle = 2 };

    class CoursePointData : public FieldRecord<CoursePointData>
    {
    public:
        CoursePointData();

        static const FieldTable<CoursePointData> &fields();
        static CoursePointData *fromJson(const JsonWrapper &json);

        int id() const { return intField("id"); }
        QVariant getValue(const QString &name) const { return valueOrWarn(name, "Unknown propertyName"); }
        void setValue(int sceneId, int scenePartId, const QString &name, const QVariant &value);
        bool assignValue(const QString &name, const QVariant &value);

        void insertPointAssign(int sceneId, int scenePartId, int index, const SwitchVariableAssign &assign);
        void deletePointAssign(int sceneId, int scenePartId, int index);
        void setPointAssignValue(int sceneId, int scenePartId, int assignIndex, const QString &name,
                                 const QVariant &value);

        bool operator==(const CoursePointData &other) const
        {
            return sameFields(other) && switchVariableAssignList == other.switchVariableAssignList;
        }

        QList<SwitchVariableAssign> switchVariableAssignList;
    };

    SceneCourseData();

    static const FieldTable<SceneCourseData> &fields();
    static SceneCourseData *fromJson(const JsonWrapper &json);

    QVariant getValue(const QString &name) const;
    // Inside a transaction of the open project's scene an undoable edit, else assigned (the
    // origin then in whole pixels); a radius change re-places a circle's points.
    void setValue(int sceneId, int scenePartId, const QString &name, const QVariant &value);
    bool assignValue(const QString &name, const QVariant &value);

    // Appends a point at the scene position and returns its id.
    int insertCoursePoint(int sceneId, int scenePartId, int px, int py);
    // Cameras of the scene that follow the course from the point let go of it first.
    void deleteCoursePoint(int sceneId, int scenePartId, int index);
    void updateCirclePointCoods(int sceneId, int scenePartId);
    CoursePointData *findCoursePointById(int id);
    // Spreads the points evenly on the ellipse, the first at (radiusX, 0).
    void placeCirclePoints();

    // Widens the caller's box by the course: its points, its curve or its ellipse.
    void getBoundingRect(double &minX, double &minY, double &maxX, double &maxY) const;
    // Whether the scene position lies within tolerance of a point or of the course itself.
    bool hitTest(double x, double y, int tolerance) const;
    // Each point's scene position: the course origin plus the point's offset.
    QList<QPointF> scenePoints() const;
    // The line the course is drawn as, in scene dots: through its points (back to the first
    // when it is closed), the spline through them in eight steps a span, or 64 steps round
    // the ellipse starting below its centre.
    QList<QPointF> linePoints() const;

    bool operator==(const SceneCourseData &other) const
    {
        return courseType == other.courseType && sameFields(other) && pointList == other.pointList;
    }

    // Set by whoever makes the course: the envelope's reader or the creator of a new part.
    int courseType = SceneCourseTypeLine;
    QList<CoursePointData> pointList;
};

#endif // SCENECOURSEDATA_H
