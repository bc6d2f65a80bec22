#include "ProjectData.h"

#include "ProjectData/ActionGraphUpkeep.h"

#include <QDebug>

// The actions of an object as the pickers of other pages list them.

namespace {

const char *const kSource = "cpp/ProjectDataObjectActions";

} // namespace

QList<int> ProjectData::getObjectActionIdList(int objectId) const
{
    QList<int> ids;
    if (const ObjectData *object = objectId >= 0 ? mObjectList.getData(objectId) : nullptr) {
        for (const ObjAction &action : object->actionList)
            ids.append(action.id());
    }
    return ids;
}

QList<int> ProjectData::getObjectCommonActionIdList(int objectId) const
{
    QList<int> ids;
    if (const ObjectData *object = objectId >= 0 ? mObjectList.getData(objectId) : nullptr) {
        for (const ObjCommonActionSetting &setting : object->commonActionSettingList)
            ids.append(setting.objAction.id());
    }
    return ids;
}

QVariant ProjectData::getObjectActionValue(int objectId, int actionId, const QString &propertyName) const
{
    ObjectData *object = objectId >= 0 ? mObjectList.getData(objectId) : nullptr;
    if (propertyName == "groupId")
        return object ? ActionGraphUpkeep(*object).getGroupIdByActionId(actionId) : -1;
    const ObjAction *action = object && actionId >= 0 ? object->getAction(actionId) : nullptr;
    if (objectId >= 0 && actionId >= 0 && !action && propertyName == "name")
        qWarning() << kSource << "ProjectData::getObjectActionValue" << __LINE__
                   << (object ? "actionData not found" : "objectData not found") << objectId << actionId;
    return action ? action->getValue(propertyName) : ObjAction().getValue(propertyName);
}
