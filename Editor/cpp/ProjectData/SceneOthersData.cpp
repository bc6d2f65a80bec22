/*
 * Loads, saves and edits the one record that othersType selects out of camera, course, slope and
 * loop; the three course types share the course record. Reading fills only the selected record and
 * writing emits only that one, under a key that depends on the type. Property names are routed the
 * same way by getValue, setValue and assignValue. An edit first reads the current value, is then
 * either pushed as a command or assigned directly, and ends by reapplying the scene's priorities.
 */
#include "SceneOthersData.h"

#include "ModifySceneOthersDataCommand.h"
#include "quick/Gui.h"
#include "tool/JsonWrapper.h"

#include <QDebug>

#include <memory>

namespace {

const char *const kSource = "cpp/ProjectData/SceneOthersData";

// The JSON member of each kind, by othersType.
const char *const kKindKeys[] = { "camera", "lineCourse", "curveCourse", "circleCourse", "slope", "loop" };


// Relies on the line, curve and circle types being consecutive, with line first and circle last.
bool isCourse(int othersType)
{
    return othersType >= Gui::OthersTypeLineCourse && othersType <= Gui::OthersTypeCircleCourse;
}

template<class T>
void readKind(const QJsonObject &item, const char *key, const char *failure, T *record)
{
    // T::fromJson hands over a raw pointer, so it is owned here and freed once its contents are
    // copied. A null result becomes an exception, so that a kind that cannot be read fails the
    // whole record.
    std::unique_ptr<T> read(T::fromJson(JsonWrapper(item.value(key))));
    if (!read)
        throw JsonWrapperException(failure);
    *record = *read;
}

} // namespace

QString SceneOthersData::getTypeName(int othersType)
{
    switch (othersType) {
    case Gui::OthersTypeCamera: return Gui::tr("Camera");
    case Gui::OthersTypeLineCourse: return Gui::tr("Course(Line)");
    case Gui::OthersTypeCurveCourse: return Gui::tr("Course(Curve)");
    case Gui::OthersTypeCircleCourse: return Gui::tr("Course(Circle)");
    case Gui::OthersTypeSlope: return Gui::tr("Slope");
    case Gui::OthersTypeLoop: return Gui::tr("Loop");
    default:
        qWarning() << kSource << "SceneOthersData::getTypeName" << __LINE__ << "Bad type" << othersType;
        return QString();
    }
}

SceneOthersData *SceneOthersData::fromJson(const JsonWrapper &json)
{
    return RecordJson::readRecord<SceneOthersData>(json, "SceneOthersData::fromJson", [&json](SceneOthersData &record) {
        const QJsonObject item = FieldValue::object(json);
        record.othersType = FieldValue::fromJson(item.value("othersType"), FieldType::Int).toInt();
        switch (record.othersType) {
        case Gui::OthersTypeCamera:
            readKind(item, "camera", "Failed to load SceneCameraData", &record.camera);
            break;
        case Gui::OthersTypeLineCourse:
            readKind(item, "lineCourse", "Failed to load SceneCourseData(Line)", &record.course);
            break;
        case Gui::OthersTypeCurveCourse:
            readKind(item, "curveCourse", "Failed to load SceneCourseData(Curve)", &record.course);
            break;
        case Gui::OthersTypeCircleCourse:
            readKind(item, "circleCourse", "Failed to load SceneCourseData(Circle)", &record.course);
            break;
        case Gui::OthersTypeSlope:
            readKind(item, "slope", "Failed to load SceneSlopeData", &record.slope);
            break;
        case Gui::OthersTypeLoop:
            readKind(item, "loop", "Failed to load SceneLoopData", &record.loop);
            break;
        // An unknown type, such as -1, is no error: the record loads with othersType set and no
        // kind filled in.
        default:
            break;
        }
        if (isCourse(record.othersType))
            record.course.courseType = record.othersType - 1;
    });
}

QString SceneOthersData::toJson(const QString &indent) const
{
    // The entries are joined with commas, so the opening brace travels with the first member
    // instead of being an entry of its own.
    QStringList lines { indent + "{\n" + indent + '\t' + ObjectJsonText::keyLine("othersType", ObjectJsonText::integer(othersType)) };
    QString kind;
    if (othersType == Gui::OthersTypeCamera)
        kind = camera.toJson();
    else if (isCourse(othersType))
        kind = course.toJson();
    else if (othersType == Gui::OthersTypeSlope)
        kind = slope.toJson();
    else if (othersType == Gui::OthersTypeLoop)
        kind = loop.toJson();
    // An unknown type leaves the text empty, which also keeps kKindKeys from being indexed with a
    // value such as -1.
    if (!kind.isEmpty())
        lines.append(indent + '\t' + ObjectJsonText::keyLine(kKindKeys[othersType], kind));
    return lines.join(",\n") + '\n' + indent + '}';
}

QVariant SceneOthersData::getValue(const QString &name) const
{
    if (name == "othersType")
        return othersType;
    if (othersType == Gui::OthersTypeCamera)
        return camera.getValue(name);
    if (isCourse(othersType))
        return course.getValue(name);
    if (othersType == Gui::OthersTypeSlope)
        return slope.getValue(name);
    if (othersType == Gui::OthersTypeLoop)
        return loop.getValue(name);
    qWarning() << kSource << "SceneOthersData::getValue" << __LINE__ << "Unknown propertyName" << name;
    return QVariant();
}

void SceneOthersData::setValue(int sceneId, int scenePartId, const QString &name, const QVariant &value)
{
    const QVariant current = getValue(name);
    // Drops names the selected record does not know and edits that change nothing, before a
    // command is pushed or the scene re-sorted.
    if (!current.isValid() || current == value)
        return;
    if (ModifySceneOthersDataCommand::push(sceneId, scenePartId, PropertyHash("target", name), value)) {
        // The points of a circle course depend on its radii, so they are updated once the radius
        // edit has been pushed.
        if (othersType == Gui::OthersTypeCircleCourse && (name == "radiusX" || name == "radiusY"))
            course.updateCirclePointCoods(sceneId, scenePartId);
    } else if (name == "othersType") {
        othersType = value.toInt();
    } else if (othersType == Gui::OthersTypeCamera) {
        camera.setValue(sceneId, scenePartId, name, value);
    } else if (isCourse(othersType)) {
        course.setValue(sceneId, scenePartId, name, value);
    } else if (othersType == Gui::OthersTypeSlope) {
        slope.setValue(sceneId, scenePartId, name, value);
    } else {
        // Only a loop gets here: for an unknown type getValue returned an invalid value and the
        // edit has already ended.
        loop.setValue(sceneId, scenePartId, name, value);
    }
    ModifySceneOthersDataCommand::applyPriority(sceneId);
}

// Answers false when the selected record has no such field, so the caller can tell that nothing
// was assigned.
bool SceneOthersData::assignValue(const QString &name, const QVariant &value)
{
    if (name == "othersType") {
        othersType = value.toInt();
        return true;
    }
    if (othersType == Gui::OthersTypeCamera)
        return camera.hasField(name) && camera.assignValue(name, value);
    // courseType is admitted by name, ahead of the field test that the other names must pass.
    if (isCourse(othersType))
        return (name == "courseType" || course.hasField(name)) && course.assignValue(name, value);
    if (othersType == Gui::OthersTypeSlope)
        return slope.hasField(name) && slope.assignValue(name, value);
    if (othersType == Gui::OthersTypeLoop)
        return loop.hasField(name) && loop.assignValue(name, value);
    return false;
}

QString SceneOthersData::getLinkJson(int sceneId, int scenePartId)
{
    return JsonWrapper::getJsonString(
            QVariantMap { { "region", 0 }, { "sceneId", sceneId }, { "scenePartId", scenePartId }, { "refresh", true } });
}

// Compares the unselected records too: two cameras with equal camera data still differ if their
// slope records do.
bool SceneOthersData::operator==(const SceneOthersData &other) const
{
    return othersType == other.othersType && slope == other.slope && loop == other.loop && course == other.course
            && camera == other.camera;
}
