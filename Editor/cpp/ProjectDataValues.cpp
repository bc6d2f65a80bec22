/*
 * Answers lookups by id: it finds an object, scene or animation in the project's collections and
 * returns one named property, a list of ids or the JSON text of a tree. The property getters go
 * step by step, first the item, then the setting inside it, and a step that finds nothing ends in
 * a property read from a newly built setting, so callers get that type's default rather than an
 * error. Getters that go through objectForValue log a missing object, while those that query the
 * object collection themselves stay silent. Nothing is cached here, so each call searches again.
 */
#include "ProjectData.h"

#include "ProjectData/AnimArea.h"
#include "ProjectData/AnimDirection.h"
#include "ProjectData/AnimMotion.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/LayerData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/ResourceTreeJson.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/TreeItem.h"
#include "tool/DataSupport.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/ProjectDataValues";

// The value of the setting with the id in one of an object's setting lists, or a default
// setting's value.
template<class Setting>
QVariant settingValue(const QList<Setting> &list, int id, const QString &propertyName)
{
    // The search is linear and the first match wins, so of two settings with the same id the later
    // one is never read.
    for (const Setting &setting : list) {
        if (setting.intField("id") == id)
            return setting.getValue(propertyName);
    }
    // An id that is not in the list, or an empty list, ends here. The caller cannot tell this
    // default from a stored value that happens to be equal.
    return Setting().getValue(propertyName);
}

// Ids come back in list order, neither sorted nor freed of duplicates, so position i in the result
// matches position i in the list.
template<class Setting>
QList<int> settingIds(const QList<Setting> &list)
{
    QList<int> ids;
    for (const Setting &setting : list)
        ids.append(setting.intField("id"));
    return ids;
}

} // namespace

// Returns null after logging, so each caller has to check before it reads a setting. A negative id
// counts as no object and the collection is not asked. The function name serves the log line only
// and has to be passed by hand, which is why every getter spells out its own.
const ObjectData *ProjectData::objectForValue(int objectId, const char *function, const QString &propertyName) const
{
    const ObjectData *object = objectId >= 0 ? collection<ObjectData>().getData(objectId) : nullptr;
    if (!object)
        qWarning() << kSource << function << "object not found" << objectId << propertyName;
    return object;
}

// Both ids must be 0 or more, otherwise the default is returned without a search. A miss is not
// logged here.
QVariant ProjectData::getObjectActionGroupValue(int objectId, int groupId, const QString &propertyName) const
{
    const ObjectData *object = objectId >= 0 && groupId >= 0 ? collection<ObjectData>().getData(objectId) : nullptr;
    // The common actions' group is one of the object's groups too, kept apart from the list.
    const ObjActionGroup *group = object ? object->getActionGroup(groupId) : nullptr;
    // One null check covers both misses, the object and the group, because group is also null when
    // there was no object.
    return group ? group->getValue(propertyName) : ObjActionGroup().getValue(propertyName);
}

// Links are searched in the object's list by settingValue, so an unknown link id on an existing
// object and a missing object give the same default.
QVariant ProjectData::getObjectActionLinkValue(int objectId, int linkId, const QString &propertyName) const
{
    const ObjectData *object = objectId >= 0 && linkId >= 0 ? collection<ObjectData>().getData(objectId) : nullptr;
    return object ? settingValue(object->actionLinkList, linkId, propertyName) : ObjActionLink().getValue(propertyName);
}

// The flag on the object decides first: with three bullet settings in the list and
// fireBulletSettingFlag off, the result is empty, and the settings themselves stay in the object.
QList<int> ProjectData::getObjectBulletIdList(int objectId) const
{
    const ObjectData *object = objectId >= 0 ? collection<ObjectData>().getData(objectId) : nullptr;
    if (!object || !object->field("fireBulletSettingFlag").toBool())
        return {};
    return settingIds(object->fireBulletSettingList);
}

// Unlike the bullet list, no flag is consulted here, so the ids of all settings in the list are
// returned.
QList<int> ProjectData::getObjectViewportLightIdList(int objectId) const
{
    const ObjectData *object = objectId >= 0 ? collection<ObjectData>().getData(objectId) : nullptr;
    return object ? settingIds(object->viewportLightSettingList) : QList<int>();
}

// The object holds a single setting of this kind, so no second id is needed and only a missing
// object leads to the default. The next two getters follow the same pattern.
QVariant ProjectData::getObjectAroundCharacterViewValue(int objectId, const QString &propertyName) const
{
    const ObjectData *object = objectForValue(objectId, "ProjectData::getObjectAroundCharacterViewValue", propertyName);
    return object ? object->aroundCharacterViewSetting.getValue(propertyName)
                  : ObjAroundCharacterViewSetting().getValue(propertyName);
}

QVariant ProjectData::getObjectMoveDispDirectionValue(int objectId, const QString &propertyName) const
{
    const ObjectData *object = objectForValue(objectId, "ProjectData::getObjectMoveDispDirectionValue", propertyName);
    return object ? object->moveDispDirectionSetting.getValue(propertyName)
                  : ObjMoveDispDirectionSetting().getValue(propertyName);
}

QVariant ProjectData::getObjectPhysicsValue(int objectId, const QString &propertyName) const
{
    const ObjectData *object = objectForValue(objectId, "ProjectData::getObjectPhysicsValue", propertyName);
    return object ? object->physicsSetting.getValue(propertyName) : ObjPhysicsSetting().getValue(propertyName);
}

// Only a missing object is handled here. The search for the bullet id is left to the object, as it
// is for the second id in the getters below up to getObjectCommonActionValue.
QVariant ProjectData::getObjectFireBulletValue(int objectId, int bulletId, const QString &propertyName) const
{
    const ObjectData *object = objectForValue(objectId, "ProjectData::getObjectFireBulletValue", propertyName);
    return object ? object->getFireBulletValue(bulletId, propertyName) : ObjFireBulletSetting().getValue(propertyName);
}

QVariant ProjectData::getObjectEffectValue(int objectId, int effectId, const QString &propertyName) const
{
    const ObjectData *object = objectForValue(objectId, "ProjectData::getObjectEffectValue", propertyName);
    return object ? object->getEffectValue(effectId, propertyName) : ObjEffectSetting().getValue(propertyName);
}

QVariant ProjectData::getObjectConnectValue(int objectId, int connectId, const QString &propertyName) const
{
    const ObjectData *object = objectForValue(objectId, "ProjectData::getObjectConnectValue", propertyName);
    return object ? object->getConnectValue(connectId, propertyName) : ObjConnectSetting().getValue(propertyName);
}

QVariant ProjectData::getObjectViewportLightValue(int objectId, int id, const QString &propertyName) const
{
    const ObjectData *object = objectForValue(objectId, "ProjectData::getObjectViewportLightValue", propertyName);
    return object ? object->getViewportLightValue(id, propertyName) : ObjViewportLightSetting().getValue(propertyName);
}

QVariant ProjectData::getObjectInvincibleValue(int objectId, int id, const QString &propertyName) const
{
    const ObjectData *object = objectForValue(objectId, "ProjectData::getObjectInvincibleValue", propertyName);
    return object ? object->getInvincibleValue(id, propertyName) : ObjInvincibleSetting().getValue(propertyName);
}

QVariant ProjectData::getObjectDamagedValue(int objectId, int id, const QString &propertyName) const
{
    const ObjectData *object = objectForValue(objectId, "ProjectData::getObjectDamagedValue", propertyName);
    return object ? object->getDamagedValue(id, propertyName) : ObjDamagedSetting().getValue(propertyName);
}

QVariant ProjectData::getObjectCommonActionValue(int objectId, int id, const QString &propertyName) const
{
    const ObjectData *object = objectForValue(objectId, "ProjectData::getObjectCommonActionValue", propertyName);
    return object ? object->getCommonActionValue(id, propertyName) : ObjCommonActionSetting().getValue(propertyName);
}

// Reads from a part of a common action setting instead of the setting itself. The index picks the
// part: 0 is objActionLink, 1 is objAction and 2 is objActionLink2.
QVariant ProjectData::getObjectCommonActionValue2(int objectId, int id, int index, const QString &propertyName) const
{
    const ObjectData *object = objectForValue(objectId, "ProjectData::getObjectCommonActionValue2", propertyName);
    const ObjCommonActionSetting *setting = nullptr;
    // The object is tested first in the condition, so a null object ends the loop before its list
    // is touched. The search stops at the first setting with the id.
    for (int i = 0; object && !setting && i < object->commonActionSettingList.size(); i++) {
        if (object->commonActionSettingList.at(i).id() == id)
            setting = &object->commonActionSettingList.at(i);
    }
    // Logged only when the object exists, because objectForValue has already reported a missing
    // one. Each miss thus gives one warning.
    if (object && !setting)
        qWarning() << kSource << "ProjectData::getObjectCommonActionValue2" << "commonActionSetting nof found"
                   << objectId << id << propertyName;
    if (setting && index == 0)
        return setting->objActionLink.getValue(propertyName);
    if (setting && index == 1)
        return setting->objAction.getValue(propertyName);
    if (setting && index == 2)
        return setting->objActionLink2.getValue(propertyName);
    // Reached without an object, without a matching setting, or with an index other than 0, 1 or
    // 2. An index of 3 on an existing setting gets here without a warning.
    return ObjCommonActionSetting().getValue(propertyName);
}

QList<int> ProjectData::getSceneLayerIdList(int sceneId) const
{
    const SceneData *scene = collection<SceneData>().getData(sceneId);
    if (!scene) {
        qWarning() << kSource << "ProjectData::getSceneLayerIdList" << "SceneData not found" << sceneId;
        return {};
    }
    QList<int> ids;
    for (const LayerData *layer : scene->layerList)
        ids.append(layer->id);
    return ids;
}

// itemId is a scene id when isScene is true and an object id otherwise. An unknown id gives an
// empty list without a log line.
QList<int> ProjectData::getScenePartIdList(bool isScene, int itemId, int partType) const
{
    const SceneData *scene = isScene ? collection<SceneData>().getData(itemId) : nullptr;
    const ObjectData *object = isScene ? nullptr : collection<ObjectData>().getData(itemId);
    // At most one of scene and object is set, and both lists have the same type, so one loop
    // serves both.
    const TreeDataTemplate<ScenePartData> *parts =
            scene ? &scene->scenePartList : (object ? &object->physicsPartList : nullptr);
    QList<int> ids;
    for (const ScenePartData *part : parts ? parts->items : QList<ScenePartData *>()) {
        // A negative partType turns the filter off: -1 returns every part, while 2 returns just
        // the parts whose partType is 2.
        if (partType < 0 || part->partType == partType)
            ids.append(part->id);
    }
    return ids;
}

QList<int> ProjectData::getScenePartIdListByMotionInfo(int sceneId, int animationId, int motionId,
                                                         bool visibleOnly) const
{
    const SceneData *scene = collection<SceneData>().getData(sceneId);
    if (!scene) {
        qWarning() << kSource << "ProjectData::getScenePartIdListByMotionInfo" << "sceneData not found" << sceneId;
        return {};
    }
    return scene->getScenePartIdListByMotionInfo(animationId, motionId, visibleOnly);
}

QList<int> ProjectData::getTimelineKeyframeList(int animationId, int motionId, int directionId, int id)
{
    AnimationData *animation = collection<AnimationData>().getData(animationId);
    return animation ? animation->getTimelineKeyframeList(motionId, directionId, id)
                     : QList<int>();
}

// The timeline is reached through animation, motion and direction, and each id is looked up only
// within the item found before it.
QVariant ProjectData::getTimelineAreaValue(int animationId, int motionId, int directionId, int timelineId, int frame,
                                           const QString &propertyName)
{
    // Every step passes a null on to the next, so the single check below catches a miss at any
    // level. The warning prints all four ids because it cannot tell which one failed.
    AnimationData *animation = collection<AnimationData>().getData(animationId);
    AnimMotion *motion = animation ? animation->getMotion(motionId) : nullptr;
    AnimDirection *direction = motion ? motion->getDirection(directionId) : nullptr;
    const AnimDirection::TimelineInfo *timeline = direction ? direction->getTimelineInfo(timelineId) : nullptr;
    if (!timeline) {
        qWarning() << kSource << "ProjectData::getTimelineAreaValue" << "not found" << animationId << motionId
                   << directionId << timelineId;
        return AnimArea().getValue(propertyName);
    }
    // These two properties are read from the timeline as a whole and do not depend on the frame.
    // Any other name is worked out for the given frame.
    if (propertyName == "name" || propertyName == "timelineType")
        return timeline->getValue(propertyName);
    return timeline->getInterpolatedValue(frame, propertyName);
}

// The helper is a temporary that reads this project and is gone once the text is returned, so the
// result does not follow later changes.
QString ProjectData::getAnimationTreeJson(int animType) const
{
    return ResourceTreeJson(*this).animationTree(animType);
}

QString ProjectData::getEffectTreeJson() const
{
    return getAnimationTreeJson(AnimationData::Effect);
}

QString ProjectData::getParticleTreeJson() const
{
    return getAnimationTreeJson(AnimationData::Particle);
}

QString ProjectData::getPluginTreeJson(int pluginType) const
{
    return ResourceTreeJson(*this).pluginTree(pluginType);
}
