/*
 * Lists the points of a scene's course as rows and turns row edits into edits of the course.
 * Setting either id reloads the rows through refresh, which asks findCourse for the course the two
 * ids lead to. The edit methods change the rows and the course side by side instead of reloading,
 * so both must stay in the same order. No course pointer is kept between calls; the two ids are
 * the lasting state.
 */
#include "SceneCoursePointListModel.h"

#include "ProjectData.h"
#include "ProjectData/SceneCourseData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/SceneCoursePointListModel";

} // namespace

SceneCoursePointListModel::SceneCoursePointListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
}

QHash<int, QByteArray> SceneCoursePointListModel::roleNames() const
{
    return { { Qt::DisplayRole, "name" }, { RoleIdValue, "id" } };
}

void SceneCoursePointListModel::setSceneId(int id)
{
    if (id == mSceneId)
        return;
    mSceneId = id;
    // The rows are rebuilt before the signal goes out, so a handler of the change already reads
    // the new scene's points.
    refresh();
    emit sceneIdChanged();
}

void SceneCoursePointListModel::setScenePartId(int id)
{
    if (id == mScenePartId)
        return;
    mScenePartId = id;
    refresh();
    emit scenePartIdChanged();
}

// Walks from project to scene to part and gives null as soon as one is missing. A missing part is
// silent, while a part of the wrong kind is logged. The result points into the part's own data, so
// the caller does not own it.
SceneCourseData *SceneCoursePointListModel::findCourse(int sceneId, int scenePartId, const char *source,
                                                      const char *function)
{
    ProjectData *project = ProjectData::instance();
    SceneData *scene = project ? project->collection<SceneData>().getData(sceneId) : nullptr;
    ScenePartData *part = scene ? scene->scenePartList.getData(scenePartId) : nullptr;
    if (!part)
        return nullptr;
    if (part->partType != Gui::PartTypeOthers) {
        qWarning() << source << function << "not kPartOthers" << part->partType;
        return nullptr;
    }
    const int type = part->others.othersType;
    // The range test relies on the line, curve and circle types being neighbours in the enum.
    if (type < Gui::OthersTypeLineCourse || type > Gui::OthersTypeCircleCourse) {
        qWarning() << source << function << "Bad othersType" << type;
        return nullptr;
    }
    return &part->others.course;
}

SceneCourseData *SceneCoursePointListModel::course() const
{
    return findCourse(mSceneId, mScenePartId, kSource, "getCourseData");
}

int SceneCoursePointListModel::rowOf(int id) const
{
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleIdValue).toInt() == id)
            return row;
    }
    return -1;
}

void SceneCoursePointListModel::refresh()
{
    removeRows(0, rowCount());
    if (const SceneCourseData *points = course()) {
        for (const SceneCourseData::CoursePointData &point : points->pointList) {
            auto *row = new QStandardItem(point.textField("name"));
            row->setData(point.id(), RoleIdValue);
            appendRow(row);
        }
    }
}

int SceneCoursePointListModel::appendNew()
{
    const int count = rowCount();
    SceneCourseData *points = course();
    if (!points)
        return -1;
    const bool hasLast = !points->pointList.isEmpty();
    // This is a copy, not a reference, because the insertion below changes the list it comes from.
    const SceneCourseData::CoursePointData last = hasLast ? points->pointList.last() : SceneCourseData::CoursePointData();
    const int id = points->insertCoursePoint(mSceneId, mScenePartId, 0, 0);
    SceneCourseData::CoursePointData *added = course()->findCoursePointById(id);
    if (!added)
        return -1;
    if (hasLast)
        added->setValue(mSceneId, mScenePartId, "move", last.getValue("move"));
    // The point is looked up again after each setValue, as the edit may have replaced the object
    // the old pointer named.
    added = course()->findCoursePointById(id);
    // With the last point at offsetX 32 the new one gets 48; the first point of a course starts at
    // 0.
    added->setValue(mSceneId, mScenePartId, "offsetX", hasLast ? last.intField("offsetX") + kNewPointOffset : 0);
    added = course()->findCoursePointById(id);
    added->setValue(mSceneId, mScenePartId, "offsetY", hasLast ? last.intField("offsetY") + kNewPointOffset : 0);
    auto *row = new QStandardItem(course()->findCoursePointById(id)->textField("name"));
    row->setData(id, RoleIdValue);
    insertRow(count, row);
    course()->updateCirclePointCoods(mSceneId, mScenePartId);
    return id;
}

void SceneCoursePointListModel::deleteById(int id)
{
    const int row = rowOf(id);
    if (row >= 0)
        removeRows(row, 1);
    SceneCourseData *points = course();
    if (!points)
        return;
    // deleteCoursePoint takes a position, so the id is searched for first. The loop ends right
    // after the deletion, since the list has changed under it.
    for (int index = 0; index < points->pointList.size(); index++) {
        if (points->pointList[index].id() == id) {
            points->deleteCoursePoint(mSceneId, mScenePartId, index);
            break;
        }
    }
    if ((points = course()))
        points->updateCirclePointCoods(mSceneId, mScenePartId);
}

void SceneCoursePointListModel::updateName(int id, const QString &name)
{
    const int row = rowOf(id);
    if (row >= 0)
        item(row)->setText(name);
    SceneCourseData *points = course();
    SceneCourseData::CoursePointData *point = points ? points->findCoursePointById(id) : nullptr;
    // An unchanged name is not written, which avoids an edit without effect.
    if (point && point->textField("name") != name)
        point->setValue(mSceneId, mScenePartId, "name", name);
}
