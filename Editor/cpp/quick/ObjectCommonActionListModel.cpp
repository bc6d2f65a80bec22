/*
 * Lists the common actions of one object, with the state of their two links and a selection flag,
 * and lets the view add, move and delete them. Each common action appears in two places of the
 * object: as a setting in commonActionSettingList and as an action id in commonActionGroup. Adding
 * and deleting therefore update both. Three refreshes exist: a full one that rebuilds the rows, a
 * partial one that updates them in place, and one for a single row.
 */
#include "ObjectCommonActionListModel.h"

#include "ProjectData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/ObjectListEdit.h"
#include "ProjectData/SceneInstanceUpkeep.h"
#include "tool/DataSupport.h"

#include <QDebug>

#include <memory>

namespace {

const char *const kSource = "cpp/quick/ObjectCommonActionListModel";
// The links of a new common action: into it, and back out at once.
const int kSecondLinkId = 2;
const int kAlwaysChange = 3;

// Null without a project, for a negative id, or when the project has no such object; callers must
// check.
ObjectData *objectOf(int objectId)
{
    ProjectData *project = ProjectData::instance();
    return project && objectId >= 0 ? project->collection<ObjectData>().getData(objectId) : nullptr;
}

QStandardItem *rowOf(const ObjCommonActionSetting &setting)
{
    auto *row = new QStandardItem(setting.objAction.textField("name"));
    row->setData(setting.intField("id"), ObjectCommonActionListModel::RoleId);
    row->setData(setting.objActionLink.isConfigured(), ObjectCommonActionListModel::RoleLinkOk1);
    row->setData(setting.objActionLink2.isConfigured(), ObjectCommonActionListModel::RoleLinkOk2);
    // A fresh row starts unselected, so rebuilding the rows drops the selection.
    row->setData(false, ObjectCommonActionListModel::RoleSelected);
    return row;
}

} // namespace

ObjectCommonActionListModel::ObjectCommonActionListModel(QObject *parent)
    : SelectableIdListModel(RoleId, RoleSelected, parent)
{
}

QHash<int, QByteArray> ObjectCommonActionListModel::roleNames() const
{
    return { { RoleName, "name" }, { RoleId, "id" }, { RoleLinkOk1, "linkOk1" }, { RoleLinkOk2, "linkOk2" },
             { RoleSelected, "selected" } };
}

void ObjectCommonActionListModel::setItemId(int id)
{
    if (mItemId == id)
        return;
    mItemId = id;
    emit itemIdChanged();
    refresh();
}

ObjectData *ObjectCommonActionListModel::object(const char *missing) const
{
    ObjectData *found = objectOf(mItemId);
    // A negative id means that no object is chosen yet, which returns null without a warning.
    if (!found && mItemId >= 0)
        qWarning() << kSource << missing << mItemId;
    return found;
}

void ObjectCommonActionListModel::refresh()
{
    removeRows(0, rowCount());
    if (const ObjectData *found = object("objectData not found")) {
        for (const ObjCommonActionSetting &setting : found->commonActionSettingList)
            appendRow(rowOf(setting));
    }
    // The rebuilt rows carry no selection, so listeners are told even when the object is missing
    // and the list is empty.
    emit selectedIdListChanged();
}

// Rows are matched to settings by position, not by id. Existing rows are kept and rewritten, and a
// missing object leaves them as they are.
void ObjectCommonActionListModel::refreshPartial()
{
    const ObjectData *found = object("objectData not found");
    if (!found)
        return;
    const QList<ObjCommonActionSetting> &settings = found->commonActionSettingList;
    for (int index = 0; index < settings.size(); index++) {
        std::unique_ptr<QStandardItem> fresh(rowOf(settings.at(index)));
        QStandardItem *row = item(index);
        if (!row) {
            // The model takes over the row here, hence release(); in the other branch the
            // temporary is freed after its values are copied.
            appendRow(fresh.release());
            continue;
        }
        row->setText(fresh->text());
        // RoleSelected is left out so that the rows keep their selection, unlike in refresh.
        for (int role : { RoleId, RoleLinkOk1, RoleLinkOk2 })
            row->setData(fresh->data(role), role);
    }
    // Drops the surplus at the end: with 5 rows and 3 settings, two rows are removed from row 3
    // on.
    if (rowCount() > settings.size())
        removeRows(settings.size(), rowCount() - settings.size());
}

void ObjectCommonActionListModel::refreshItem(int id)
{
    ObjectData *found = object("object id not found");
    if (!found)
        return;
    const ObjCommonActionSetting *setting = found->getCommonActionSetting(id);
    if (!setting) {
        qWarning() << kSource << "item not found" << mItemId << id;
        return;
    }
    const int index = getIndexById(id);
    if (index < 0)
        return;
    std::unique_ptr<QStandardItem> fresh(rowOf(*setting));
    for (int role : { int(RoleName), int(RoleId), int(RoleLinkOk1), int(RoleLinkOk2), int(RoleSelected) })
        item(index)->setData(fresh->data(role), role);
}

void ObjectCommonActionListModel::applyMove(const QVariant &moves)
{
    ObjectData *found = object("object id not found");
    const QVariantList pairs = moves.toList();
    if (!found || pairs.isEmpty())
        return;
    // The moves are pairs of from and to, and just the start of the first and the end of the last
    // count: [[1, 2], [2, 3]] moves row 1 to row 3. A missing number becomes -1 and is refused
    // below.
    const int from = pairs.first().toList().value(0, -1).toInt();
    const int to = pairs.last().toList().value(1, -1).toInt();
    if (from < 0 || to < 0 || from >= rowCount() || to >= rowCount()) {
        qWarning() << kSource << "ObjectCommonActionListModel::applyMove" << "out of range" << from << to;
        return;
    }
    const int step = to > from ? 1 : -1;
    // Moves one place at a time and repeats each step on the object, so both orders stay alike.
    // Taking A out of A, B, C and inserting it at 1 gives B, A, C. With from equal to to, nothing
    // happens.
    for (int current = from; current != to; current += step) {
        insertRow(current + step, takeRow(current));
        ObjectListEdit(*found).moveCommonAction(current, current + step);
    }
}

int ObjectCommonActionListModel::appendNew()
{
    ObjectData *found = object("objectData not found");
    if (!found)
        return -1;
    QList<int> ids;
    QStringList names;
    for (const ObjCommonActionSetting &setting : qAsConst(found->commonActionSettingList)) {
        ids.append(setting.intField("id"));
        names.append(setting.objAction.textField("name"));
    }
    // A copy, because the ids of the object's other actions are added to it. The new action id
    // must be free in both lists, not just among the common actions.
    QList<int> actionIds = found->commonActionGroup.actionIdList;
    for (const ObjAction &action : qAsConst(found->actionList))
        actionIds.append(action.id());
    ObjCommonActionSetting setting;
    const int id = DataSupport::allocateNewId(ids, 1);
    const int actionId = DataSupport::allocateNewId(actionIds, 1);
    setting.setField("id", id);
    setting.objAction.setField("name", DataSupport::getVacantName(names, tr("CommonAction"), 3));
    setting.objAction.setField("id", actionId);
    // The ids 0 and 2 are the ones by which ObjectActionLinkListModel asks a setting for its two
    // links.
    setting.objActionLink.setField("id", 0);
    setting.objActionLink2.setField("id", kSecondLinkId);
    setting.objActionLink2.setField("changeConditionType", kAlwaysChange);
    ObjectListEdit edit(*found);
    // The setting and its action id are both added at the end of their lists; deleteById takes
    // both out again.
    edit.insertRecord("insertCommonAction", "CommonAction", found->commonActionSettingList.size(), setting);
    edit.insertActionId(found->commonActionGroup, found->commonActionGroup.actionIdList.size(), actionId);
    appendRow(rowOf(setting));
    return id;
}

void ObjectCommonActionListModel::deleteById(int id)
{
    removeRowOf(id);
    ObjectData *found = object("object id not found");
    if (!found)
        return;
    bool deleted = false;
    for (int index = 0; index < found->commonActionSettingList.size() && !deleted; index++) {
        if (found->commonActionSettingList.at(index).intField("id") != id)
            continue;
        ObjectListEdit edit(*found);
        // The action id has to be read from the setting before deleteCommonAction removes it from
        // the list. The loop condition then ends the search, so the changed list is not walked
        // further.
        edit.removeActionId(found->commonActionGroup, found->commonActionSettingList.at(index).objAction.id());
        found->deleteCommonAction(index);
        deleted = true;
    }
    // Placed instances drop their copy of that common action's commands in every case.
    if (!deleted)
        SceneInstanceUpkeep::listRemoved(found->getId(), Gui::CommandContainerCommonAction, id);
    // The removed row may have been a selected one, so the selection is announced again.
    emit selectedIdListChanged();
}

// Turns a remembered id into one that exists in the given object, which need not be the one listed
// here. With settings 4 and 7, asking for 7 gives 7 and asking for 5 gives 4; an empty list gives
// -1.
int ObjectCommonActionListModel::getExistId(int objectId, int id) const
{
    const ObjectData *found = objectOf(objectId);
    if (!found) {
        qWarning() << kSource << "object id not found" << objectId;
        return -1;
    }
    const QList<ObjCommonActionSetting> &settings = found->commonActionSettingList;
    for (const ObjCommonActionSetting &setting : settings) {
        if (setting.intField("id") == id)
            return id;
    }
    return settings.isEmpty() ? -1 : settings.first().intField("id");
}
