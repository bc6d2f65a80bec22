#include "ObjectActionCommandListModel.h"

#include "ProjectData.h"
#include "ProjectData/ObjectData.h"
#include "quick/Gui.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/ObjectActionCommandListModel";

} // namespace

ObjectActionCommandListModel::ObjectActionCommandListModel(QObject *parent)
    : SelectableIdListModel(RoleId, RoleSelected, parent)
{
}

QHash<int, QByteArray> ObjectActionCommandListModel::roleNames() const
{
    return { { RoleName, "name" }, { RoleId, "id" }, { RoleIgnored, "ignored" }, { RoleType, "type" },
             { RoleInstanceConfigurable, "instanceConfigurable" }, { RoleSelected, "selected" } };
}

void ObjectActionCommandListModel::setItemId(int id)
{
    if (mItemId == id)
        return;
    mItemId = id;
    emit itemIdChanged();
    refresh();
}

void ObjectActionCommandListModel::setCommonAction(bool commonAction)
{
    if (mCommonAction == commonAction)
        return;
    mCommonAction = commonAction;
    emit commonActionChanged();
    emit containerTypeChanged();
    refresh();
}

void ObjectActionCommandListModel::setActionId(int id)
{
    if (mActionId == id)
        return;
    mActionId = id;
    emit actionIdChanged();
    emit containerTypeChanged();
    refresh();
}

int ObjectActionCommandListModel::containerType() const
{
    if (mActionId < 0)
        return Gui::CommandContainerDisappearAction;
    return mCommonAction ? Gui::CommandContainerCommonAction : Gui::CommandContainerAction;
}

QList<ObjCommand> *ObjectActionCommandListModel::commandList(ObjectData **found, bool withDataTexts) const
{
    ProjectData *project = ProjectData::instance();
    ObjectData *object = project && mItemId >= 0 ? project->collection<ObjectData>().getData(mItemId) : nullptr;
    *found = object;
    if (!object) {
        if (mItemId >= 0)
            qWarning() << kSource << (withDataTexts ? "objectData not found" : "object id not found") << mItemId
                       << mActionId;
        return nullptr;
    }
    if (mActionId < 0)
        return &object->disappearSetting.objCommandList;
    if (mCommonAction) {
        if (ObjCommonActionSetting *setting = object->getCommonActionSetting(mActionId))
            return &setting->objAction.objCommandList;
        qWarning() << kSource << "commonActionSetting not found" << mItemId << mActionId;
        return nullptr;
    }
    if (ObjAction *action = object->getAction(mActionId))
        return &action->objCommandList;
    qWarning() << kSource << (withDataTexts ? "actionData not found" : "action id not found") << mItemId << mActionId;
    return nullptr;
}

void ObjectActionCommandListModel::refresh()
{
    removeRows(0, rowCount());
    ObjectData *object = nullptr;
    const QList<ObjCommand> *commands = commandList(&object, true);
    if (commands) {
        const ObjAction *action = mActionId >= 0 ? object->getAction(mCommonAction
                ? object->getCommonActionSetting(mActionId)->objAction.id() : mActionId) : nullptr;
        const int motionId = action ? action->intField("animMotionId") : -1;
        for (const ObjCommand &command : *commands) {
            auto *row = new QStandardItem(ObjectData::getActionCommandLabel(command, mItemId, motionId));
            row->setData(command.id(), RoleId);
            row->setData(command.boolField("ignored"), RoleIgnored);
            row->setData(command.commandType(), RoleType);
            row->setData(command.boolField("instanceConfigurable"), RoleInstanceConfigurable);
            row->setData(false, RoleSelected);
            appendRow(row);
        }
    }
    emit selectedIdListChanged();
}

void ObjectActionCommandListModel::deleteById(int id)
{
    removeRowOf(id);
    ObjectData *object = nullptr;
    const QList<ObjCommand> *commands = commandList(&object, false);
    if (!commands)
        return;
    for (int index = commands->size() - 1; index >= 0; index--) {
        if (commands->at(index).id() == id) {
            object->deleteCommand(containerType(), mActionId, index);
            break;
        }
    }
    emit selectedIdListChanged();
}
