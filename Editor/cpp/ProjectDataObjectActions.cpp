#include "ProjectData.h"
#include "ProjectData/ObjectData.h"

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
        if (ObjectData *object = settingsOwner(collection<ObjectData>(), objectId, name))                 \
            object->Forwarder(settingId, name, value);                                                        \
    }
#define FORWARD_SETTING(Invokable, Forwarder)                                                                 \
    void ProjectData::Invokable(int objectId, const QString &name, const QVariant &value)                     \
    {                                                                                                         \
        if (ObjectData *object = settingsOwner(collection<ObjectData>(), objectId, name))                 \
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

#define FORWARD_DELETE(Invokable, Forwarder)                                                                  \
    void ProjectData::Invokable(int objectId, int index)                                                      \
    {                                                                                                         \
        if (ObjectData *object = settingsOwner(collection<ObjectData>(), objectId, #Invokable))           \
            object->Forwarder(index);                                                                         \
    }

FORWARD_DELETE(deleteObjectCommonAction, deleteCommonAction)
FORWARD_DELETE(deleteObjectConnect, deleteConnect)
FORWARD_DELETE(deleteObjectDamaged, deleteDamaged)
FORWARD_DELETE(deleteObjectEffect, deleteEffect)
FORWARD_DELETE(deleteObjectFireBullet, deleteFireBullet)
FORWARD_DELETE(deleteObjectInvincible, deleteInvincible)
FORWARD_DELETE(deleteObjectViewportLight, deleteViewportLight)
FORWARD_DELETE(deleteObjectAdditionalDisplay, deleteAdditionalDisplay)

#undef FORWARD_SETTING_BY_ID
#undef FORWARD_SETTING
#undef FORWARD_DELETE

QList<int> ProjectData::getObjectActionIdList(int objectId) const
{
    QList<int> ids;
    if (const ObjectData *object = objectId >= 0 ? collection<ObjectData>().getData(objectId) : nullptr) {
        for (const ObjAction &action : object->actionList)
            ids.append(action.id());
    }
    return ids;
}

QList<int> ProjectData::getObjectCommonActionIdList(int objectId) const
{
    QList<int> ids;
    if (const ObjectData *object = objectId >= 0 ? collection<ObjectData>().getData(objectId) : nullptr) {
        for (const ObjCommonActionSetting &setting : object->commonActionSettingList)
            ids.append(setting.objAction.id());
    }
    return ids;
}

QList<int> ProjectData::getObjectIdListByMotionInfo(int animationId, int motionId) const
{
    QList<int> ids;
    for (ObjectData *object : collection<ObjectData>().items) {
        const TreeItem<ObjectData> *node = const_cast<TreeDataTemplate<ObjectData> &>(collection<ObjectData>()).getTreeItem(object->getId());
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
    ObjectData *object = objectId >= 0 ? collection<ObjectData>().getData(objectId) : nullptr;
    if (propertyName == "groupId")
        return object ? ActionGraphUpkeep(*object).getGroupIdByActionId(actionId) : -1;
    const ObjAction *action = object && actionId >= 0 ? object->getAction(actionId) : nullptr;
    if (objectId >= 0 && actionId >= 0 && !action && propertyName == "name")
        qWarning() << kSource << "ProjectData::getObjectActionValue" << __LINE__
                   << (object ? "actionData not found" : "objectData not found") << objectId << actionId;
    return action ? action->getValue(propertyName) : ObjAction().getValue(propertyName);
}

QList<int> ProjectData::getActionIdListByMotionInfo(int objectId, int animationId, int motionId, bool visibleOnly) const
{
    // The views ask for the visible actions only; that is the one answer.
    Q_UNUSED(visibleOnly)
    ObjectData *object = objectId >= 0 ? collection<ObjectData>().getData(objectId) : nullptr;
    if (!object) {
        qWarning() << kSource << "ProjectData::getActionIdListByMotionInfo" << "sceneData not found" << objectId;
        return {};
    }
    QList<int> ids;
    for (const ObjAction *action : object->getActionListByMotion(animationId, motionId))
        ids.append(action->id());
    return ids;
}

QVariant ProjectData::getObjectDisappearValue(int objectId, const QString &propertyName) const
{
    if (const ObjectData *object = objectId >= 0 ? collection<ObjectData>().getData(objectId) : nullptr)
        return object->getDisappearValue(propertyName);
    qWarning() << kSource << "ProjectData::getObjectDisappearValue" << "object not found" << objectId << propertyName;
    return ObjDisappearSetting().getValue(propertyName);
}
