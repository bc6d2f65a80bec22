/*
 * Lists the switch and variable assignments of one course point and passes edits on to it. Scene,
 * scene part and point ids select the point, and a change of any of them rebuilds the rows. The
 * model keeps no pointer to the point but looks it up for each operation. Rows are known by an id
 * that is the assignment's position at the last refresh.
 */
#include "SceneCoursePointAssignListModel.h"

#include "SceneCoursePointListModel.h"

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
    // The rows are rebuilt before the signal goes out, so its receivers already see those of the
    // new selection.
    refresh();
    emit(this->*signal)();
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

SceneCourseData::CoursePointData *SceneCoursePointAssignListModel::point() const
{
    // Gives null when the course or the point is not found, which callers must test for.
    SceneCourseData *course = SceneCoursePointListModel::findCourse(mSceneId, mScenePartId, kSource, "getAssignList");
    return course ? course->findCoursePointById(mPointId) : nullptr;
}

// Turns a row's id into the index of its assignment, and also reports the row when asked. Without
// a match it returns -1 and leaves *row as it was.
int SceneCoursePointAssignListModel::assignIndexOf(int id, int *row) const
{
    for (int at = 0; at < rowCount(); at++) {
        if (item(at)->data(RoleIdValue).toInt() != id)
            continue;
        if (row)
            *row = at;
        // The mapping's first triple carries the index.
        return item(at)->data(RoleMappingValue).toList().value(0).toList().value(2, -1).toInt();
    }
    return -1;
}

void SceneCoursePointAssignListModel::refresh()
{
    removeRows(0, rowCount());
    const SceneCourseData::CoursePointData *found = point();
    if (!found)
        return;
    for (int position = 0; position < found->switchVariableAssignList.size(); position++) {
        auto *row = new QStandardItem(SwitchVariableAssign::getLabel(mSceneId, found->switchVariableAssignList[position]));
        // Ids are positions and so do not last: after id 1 of 0, 1, 2 is deleted, the former id 2
        // becomes 1.
        row->setData(position, RoleIdValue);
        row->setData(QVariantList { QVariant(QVariantList { 0, 0, position }) }, RoleMappingValue);
        appendRow(row);
    }
}

int SceneCoursePointAssignListModel::getIndexByName(const QString &name) const
{
    // Labels may repeat; the first row that has the name wins.
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->text() == name)
            return row;
    }
    return -1;
}

int SceneCoursePointAssignListModel::appendNew()
{
    SceneCourseData::CoursePointData *found = point();
    if (!found)
        return -1;
    // The old size is the place of the new last entry, and after the refresh also its id.
    const int position = found->switchVariableAssignList.size();
    found->insertPointAssign(mSceneId, mScenePartId, position, SwitchVariableAssign());
    refresh();
    return position;
}

void SceneCoursePointAssignListModel::deleteById(int id)
{
    const int index = assignIndexOf(id);
    SceneCourseData::CoursePointData *found = point();
    if (!found)
        return;
    // An unknown id deletes nothing, but the rows are still read again.
    if (index >= 0)
        found->deletePointAssign(mSceneId, mScenePartId, index);
    refresh();
}

QVariant SceneCoursePointAssignListModel::getAssignValue(const QString &name, int id) const
{
    const int index = assignIndexOf(id);
    if (index < 0) {
        qWarning() << kSource << "getAssignValue" << "bad id" << id << index;
        return QVariant();
    }
    const SceneCourseData::CoursePointData *found = point();
    // The rows may be older than the list, so the index is checked against its present size. This
    // case gives -1, while an unknown id gives an invalid value.
    if (!found || index >= found->switchVariableAssignList.size())
        return -1;
    return found->switchVariableAssignList[index].getValue(name);
}

void SceneCoursePointAssignListModel::setAssignValue(const QString &name, int id, const QVariant &value)
{
    int row = -1;
    const int index = assignIndexOf(id, &row);
    if (index < 0) {
        qWarning() << kSource << "setAssignValue" << "bad id" << id << index;
        return;
    }
    SceneCourseData::CoursePointData *found = point();
    if (!found || index >= found->switchVariableAssignList.size())
        return;
    found->setPointAssignValue(mSceneId, mScenePartId, index, name, value);
    // The point is looked up again after the write instead of relying on the earlier pointer. Only
    // this row's text changes, so the rows and their ids stay in place.
    if ((found = point()))
        item(row)->setText(SwitchVariableAssign::getLabel(mSceneId, found->switchVariableAssignList[index]));
}
