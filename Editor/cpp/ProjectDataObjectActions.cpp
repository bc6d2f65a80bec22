#include "ProjectData.h"

#include "ProjectData/ActionGraphUpkeep.h"

#include <QDebug>

// The actions of an object as the pickers of other pages list them.

namespace {

const char *const kSource = "cpp/ProjectDataObjectActions";

// The settings setters find the object and forward; the record's own checks follow there.
ObjectData *settingsOwner(TreeDataTemplate<ObjectData> &objects, int objectId, const QString &name)
{
    ObjectData *object = objectId >= 0 ? objects.getData(objectId) : nullptr;
    if (!object)
        qWarning() << kSource << "object not found" << objectId << name;
    return object;
}

} // namespace

#define FORWARD_SETTING_BY_ID(Invokable, Forwarder)                                                           \
    void ProjectData::Invokable(int objectId, int settingId, const QString &name, const QVariant &value)      \
    {                                                                                                         \
        if (ObjectData *object = settingsOwner(mObjectList, objectId, name))                                  \
            object->Forwarder(settingId, name, value);                                                        \
    }
#define FORWARD_SETTING(Invokable, Forwarder)                                                                 \
    void ProjectData::Invokable(int objectId, const QString &name, const QVariant &value)                     \
    {                                                                                                         \
        if (ObjectData *object = settingsOwner(mObjectList, objectId, name))                                  \
            object->Forwarder(name, value);                                                                   \
    }

FORWARD_SETTING_BY_ID(setObjectCommonActionValue, setCommonActionValue)
FORWARD_SETTING_BY_ID(setObjectConnectValue, setConnectValue)
FORWARD_SETTING_BY_ID(setObjectDamagedValue, setDamagedValue)
FORWARD_SETTING_BY_ID(setObjectEffectValue, setEffectValue)
FORWARD_SETTING_BY_ID(setObjectFireBulletValue, setFireBulletValue)
FORWARD_SETTING_BY_ID(setObjectInvincibleValue, setInvincibleValue)
FORWARD_SETTING_BY_ID(setObjectViewportLightValue, setViewportLightValue)
FORWARD_SETTING(setObjectAroundCharacterViewValue, setAroundCharacterViewValue)
FORWARD_SETTING(setObjectDisappearValue, setDisappearValue)
FORWARD_SETTING(setObjectMoveDispDirectionValue, setMoveDispDirectionValue)
FORWARD_SETTING(setObjectPhysicsValue, setPhysicsValue)

#undef FORWARD_SETTING_BY_ID
#undef FORWARD_SETTING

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

QList<int> ProjectData::getObjectIdListByMotionInfo(int animationId, int motionId) const
{
    QList<int> ids;
    for (ObjectData *object : mObjectList.items) {
        const TreeItem<ObjectData> *node = const_cast<TreeDataTemplate<ObjectData> &>(mObjectList).getTreeItem(object->getId());
        if ((node && node->folder) || object->field("animationId").toInt() != animationId)
            continue;
        const ObjAction *action = object->getAction(object->field("initialActionId").toInt());
        if (action && action->getValue("animMotionId").toInt() == motionId)
            ids.append(object->getId());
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
