/*
 * Lists the command lists of one placed object that have something to show, one row per action or
 * container. A change of scene, part or filter text triggers refresh, which walks the common
 * actions, the actions and the disappear setting in that order. It borrows the static lookups of
 * SceneObjectActionCommandListModel, so a row appears here exactly when shownCopies finds a copy
 * under the same filter rules.
 */
#include "SceneObjectActionIdListModel.h"

#include "ProjectData.h"
#include "ProjectData/ObjectData.h"
#include "quick/SceneObjectActionCommandListModel.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/SceneObjectActionIdListModel";

// A container's title; empty, with a warning, when its setting or action is gone.
QString title(ObjectData &object, int containerType, int id)
{
    // Common action ids and action ids are looked up in different places, so an id means nothing
    // without its container type.
    if (containerType == Gui::CommandContainerCommonAction) {
        const ObjCommonActionSetting *setting = object.getCommonActionSetting(id);
        if (!setting)
            qWarning() << kSource << "refresh" << "commonActionSetting not found" << id;
        return setting ? setting->objAction.textField("name") : QString();
    }
    if (containerType == Gui::CommandContainerAction) {
        const ObjAction *action = object.getAction(id);
        if (!action)
            qWarning() << kSource << "refresh" << "actionData not found" << id;
        return action ? action->textField("name") : QString();
    }
    // The text is translated on each call, so a changed language shows after the next refresh.
    return QCoreApplication::translate("SceneObjectActionIdListModel", "At disappearing time");
}

} // namespace

SceneObjectActionIdListModel::SceneObjectActionIdListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
}

QHash<int, QByteArray> SceneObjectActionIdListModel::roleNames() const
{
    return { { RoleNameValue, "name" }, { RoleIdValue, "id" }, { RoleContainerTypeValue, "containerType" },
             { RoleShowAllCommandsValue, "showAllCommands" } };
}

// The signal goes out before the refresh, so its handlers still see the old rows.
void SceneObjectActionIdListModel::setItemId(int id)
{
    if (mItemId == id)
        return;
    mItemId = id;
    emit itemIdChanged();
    refresh();
}

void SceneObjectActionIdListModel::setScenePartId(int id)
{
    if (mScenePartId == id)
        return;
    mScenePartId = id;
    emit scenePartIdChanged();
    refresh();
}

void SceneObjectActionIdListModel::setFilterText(const QString &text)
{
    if (mFilterText == text)
        return;
    mFilterText = text;
    emit filterTextChanged();
    refresh();
}

void SceneObjectActionIdListModel::refresh()
{
    removeRows(0, rowCount());
    ObjectData *object = nullptr;
    SceneObjectData *instance =
            SceneObjectActionCommandListModel::findPlaced(mItemId, mScenePartId, &object, "refresh");
    if (!instance)
        return;
    for (int type : { Gui::CommandContainerCommonAction, Gui::CommandContainerAction,
                      Gui::CommandContainerDisappearAction }) {
        // The disappear setting has no action id. A single -1 lets it pass through the same loop,
        // and objectCommandList accepts a negative id for this container alone.
        const QList<int> ids = type == Gui::CommandContainerDisappearAction ? QList<int> { -1 }
                                                                            : instance->getActionIdList(type);
        for (int id : ids) {
            const QString name = title(*object, type, id);
            // The test is for null, not for empty: a missing setting or action gives a null title
            // and is skipped, while an action with an empty but non-null name is still listed.
            if (name.isNull())
                continue;
            const QList<ObjCommand> *objectList =
                    SceneObjectActionCommandListModel::objectCommandList(*object, type, id);
            const QList<ObjCommand> *instanceList = instance->getActionCommandList(type, id);
            if (!objectList || !instanceList)
                continue;
            // A title that holds the filter lets the whole list through. With the filter "jump",
            // an action titled "jump high" counts all its configurable copies, while one titled
            // "walk" needs a copy whose label holds "jump". An empty filter is no title match, but
            // it lets the labels through as well.
            const bool nameMatch = !mFilterText.isEmpty() && name.contains(mFilterText);
            const QString filter = nameMatch ? QString() : mFilterText;
            if (SceneObjectActionCommandListModel::shownCopies(*object, instance->objectId(), type, id, *instanceList,
                                                               *objectList, filter).isEmpty())
                continue;
            auto *row = new QStandardItem(name);
            row->setData(id, RoleIdValue);
            row->setData(type, RoleContainerTypeValue);
            // Passes on that the title matched, the case in which the copies were counted here
            // without the filter.
            row->setData(nameMatch, RoleShowAllCommandsValue);
            appendRow(row);
        }
    }
}
