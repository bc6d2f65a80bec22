#include "SceneCoursePointAssignListModel.h"

#include "ProjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/SceneCoursePointAssignListModel";

} // namespace

SceneCoursePointAssignListModel::SceneCoursePointAssignListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
}

QHash<int, QByteArray> SceneCoursePointAssignListModel::roleNames() const
{
    return { { Qt::DisplayRole, "name" }, { RoleIdValue, "id" }, { RoleMappingValue, "mapping" } };
}

void SceneCoursePointAssignListModel::setAndRefresh(int *member, int value,
                                                    void (SceneCoursePointAssignListModel::*signal)())
{
    if (*member == value)
        return;
    *member = value;
    emit(this->*signal)();
    refresh();
}

void SceneCoursePointAssignListModel::setSceneId(int id)
{
    setAndRefresh(&mSceneId, id, &SceneCoursePointAssignListModel::sceneIdChanged);
}

void SceneCoursePointAssignListModel::setScenePartId(int id)
{
    setAndRefresh(&mScenePartId, id, &SceneCoursePointAssignListModel::scenePartIdChanged);
}

void SceneCoursePointAssignListModel::setPointId(int id)
{
    setAndRefresh(&mPointId, id, &SceneCoursePointAssignListModel::pointIdChanged);
}

// Found again on every use: an edit may run through the undo stack.
SceneCourseData::CoursePointData *SceneCoursePointAssignListModel::point(const char *function) const
{
    ProjectData *project = ProjectData::instance();
    if (!project || mSceneId < 0 || mScenePartId < 0 || mPointId < 0)
        return nullptr;
    SceneData *scene = project->collection<SceneData>().getData(mSceneId);
    ScenePartData *part = scene ? scene->scenePartList.getData(mScenePartId) : nullptr;
    const int type = part && part->partType == Gui::PartTypeOthers ? part->others.othersType : -1;
    SceneCourseData::CoursePointData *found = type >= Gui::OthersTypeLineCourse && type <= Gui::OthersTypeCircleCourse
            ? part->others.course.findCoursePointById(mPointId) : nullptr;
    if (!found)
        qWarning() << kSource << function << "pointData not found" << mSceneId << mScenePartId << mPointId;
    return found;
}

void SceneCoursePointAssignListModel::refresh()
{
    removeRows(0, rowCount());
    const SceneCourseData::CoursePointData *found = point("refresh");
    if (!found)
        return;
    for (int position = 0; position < found->switchVariableAssignList.size(); position++) {
        auto *row = new QStandardItem(SwitchVariableAssign::getLabel(mSceneId, found->switchVariableAssignList[position]));
        row->setData(position, RoleIdValue);
        row->setData(QVariantList { QVariant(QVariantList { 0, 0, position }) }, RoleMappingValue);
        appendRow(row);
    }
}

int SceneCoursePointAssignListModel::getIndexByName(const QString &name) const
{
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->text() == name)
            return row;
    }
    return -1;
}

int SceneCoursePointAssignListModel::appendNew()
{
    SceneCourseData::CoursePointData *found = point("appendNew");
    if (!found)
        return -1;
    const int position = found->switchVariableAssignList.size();
    found->insertPointAssign(mSceneId, mScenePartId, position, SwitchVariableAssign());
    refresh();
    return position;
}

void SceneCoursePointAssignListModel::deleteById(int id)
{
    if (SceneCourseData::CoursePointData *found = point("deleteById"))
        found->deletePointAssign(mSceneId, mScenePartId, id);
    refresh();
}

QVariant SceneCoursePointAssignListModel::getAssignValue(const QString &name, int id) const
{
    const SceneCourseData::CoursePointData *found = point("getAssignValue");
    if (!found || id < 0 || id >= found->switchVariableAssignList.size())
        return QVariant();
    return found->switchVariableAssignList[id].getValue(name);
}

void SceneCoursePointAssignListModel::setAssignValue(const QString &name, int id, const QVariant &value)
{
    SceneCourseData::CoursePointData *found = point("setAssignValue");
    if (!found || id < 0 || id >= found->switchVariableAssignList.size())
        return;
    found->setPointAssignValue(mSceneId, mScenePartId, id, name, value);
    found = point("setAssignValue");
    if (found && id < rowCount())
        item(id)->setText(SwitchVariableAssign::getLabel(mSceneId, found->switchVariableAssignList[id]));
}
