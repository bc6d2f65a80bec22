#include "ProjectData.h"
#include "ProjectData/ObjectData.h"

#include "ProjectData/ActionGraphEdit.h"
#include "ProjectData/RecordEdit.h"
#include "UndoRedo.h"
#include "quick/Gui.h"
#include "tool/DataSupport.h"
#include "tool/PropertyHash.h"

#include <QDebug>
#include <QSet>

// The action graph entries of the object editor; each finds the object and forwards.

namespace {

const char *const kSource = "cpp/ProjectDataActionGraph";

// The fields these edits set, per record; the lists a record holds and its ends are changed
// by operations of their own.
const QSet<QString> kActionKeys { "name", "a", "r", "g", "b", "animMotionId", "takeOverMotion", "jumpable",
                                  "enableCustomizedJump", "ignoreMoveInput", "keepDirection", "ignoreGravity",
                                  "gravity", "moveSpeed", "upDownMoveSpeed", "jumpSpeed", "turnSpeed", "memo",
                                  "x", "y", "width", "height" };
const QSet<QString> kGroupKeys { "name", "a", "r", "g", "b", "x", "y", "width", "height", "collapsed",
                                 "addActionId", "deleteActionId" };
const QSet<QString> kLinkKeys { "priority", "a", "r", "g", "b", "changeConditionType", "noInput", "useInput",
                                "memo", "visible", "num", "addLinkId", "deleteLinkId" };
// The keys of a link that replace or extend its lists, each in an edit of its own.
const QSet<QString> kLinkListKeys { "coordList", "endPointFactor", "appendInputConditionList",
                                    "appendLinkConditionList" };

// An edit assigned in place, outside the history, still reaches a running test play.
void markIfDirect(const ObjectData &object)
{
    if (!RecordEdit::isRecorded(&object))
        RecordEdit::markForTestPlay(object.getId());
}

// Inside a page's transaction an edit of a recorded object is pushed as given, whatever the
// key: the command tells a key it does not know. Otherwise only the record's own keys are set;
// an edit outside the page's transaction has marked the object before it finds the key unknown.
bool refusesKey(const ObjectData &object, const QSet<QString> &keys, const char *function,
                const QString &propertyName, const QVariant &value)
{
    const UndoRedo *undoRedo = UndoRedo::instance();
    if (keys.contains(propertyName)
        || (undoRedo && undoRedo->inTransaction() && RecordEdit::isRecorded(&object)))
        return false;
    RecordEdit::markForTestPlay(object.getId());
    qWarning() << kSource << function << __LINE__ << "unknown propertyName" << propertyName << value;
    return true;
}

ObjectData *objectOrWarn(TreeDataTemplate<ObjectData> &objects, int objectId, const char *function)
{
    ObjectData *object = objectId >= 0 ? objects.getData(objectId) : nullptr;
    if (!object)
        qWarning() << kSource << function << "objectData not found" << objectId;
    return object;
}

QColor argb(int a, int r, int g, int b)
{
    return QColor(r, g, b, a);
}

// One of the values of a link that are lists or list operations rather than fields; a common
// action setting's link is named with the setting's id (-1 for a link of the program).
void setLinkListValue(ObjActionLink &link, int objectId, int commonActionSettingId, const QString &propertyName,
                      const QVariant &value)
{
    if (propertyName == "coordList") {
        QList<QPoint> points;
        for (const QVariant &item : value.toList()) {
            const QVariantList point = item.toList();
            points.append(QPoint(point.value(0).toInt(), point.value(1).toInt()));
        }
        link.setCoordList(objectId, commonActionSettingId, points);
    } else if (propertyName == "endPointFactor") {
        const QVariantList factors = value.toList();
        link.setEndPointFactor(objectId, factors.value(0, -1).toInt(), factors.value(1, -1).toInt(), true,
                               commonActionSettingId);
    } else if (propertyName == "appendInputConditionList") {
        // Each gets an id of its own, so that its values can be set one entry at a time.
        for (int i = 0; i < value.toInt(); i++) {
            QList<int> ids;
            for (const LinkInputCondition &condition : qAsConst(link.inputConditionList))
                ids.append(condition.intField("id"));
            LinkInputCondition condition;
            condition.setField("id", DataSupport::allocateNewId(ids, 1));
            link.addInputCondition(objectId, commonActionSettingId, condition);
        }
    } else if (propertyName == "appendLinkConditionList") {
        link.appendNewLinkCondition(objectId, commonActionSettingId, value.toInt());
    }
}

} // namespace

int ProjectData::appendNewObjAction(int objectId, int x, int y, int groupId)
{
    ObjectData *object = objectOrWarn(collection<ObjectData>(), objectId, "ProjectData::appendNewObjAction");
    return object ? ActionGraphEdit(*object).appendNewAction(x, y, groupId) : -1;
}

int ProjectData::appendNewObjGroup(int objectId, int x, int y)
{
    ObjectData *object = objectOrWarn(collection<ObjectData>(), objectId, "ProjectData::appendNewObjGroup");
    return object ? ActionGraphEdit(*object).appendNewGroup(x, y) : -1;
}

int ProjectData::appendNewObjLink(int objectId, int actionId1, int actionId2)
{
    ObjectData *object = objectOrWarn(collection<ObjectData>(), objectId, "ProjectData::appendNewObjLink");
    if (!object)
        return -1;
    return ActionGraphEdit(*object).appendNewLink({ Gui::TypeAction, actionId1, -1 }, { Gui::TypeAction, actionId2, -1 });
}

void ProjectData::setObjActionLastColor(int a, int r, int g, int b)
{
    ActionGraphEdit::setLastColor(ActionGraphEdit::ActionColor, argb(a, r, g, b));
}

void ProjectData::setObjGroupLastColor(int a, int r, int g, int b)
{
    ActionGraphEdit::setLastColor(ActionGraphEdit::GroupColor, argb(a, r, g, b));
}

void ProjectData::setObjLinkLastColor(int a, int r, int g, int b)
{
    ActionGraphEdit::setLastColor(ActionGraphEdit::LinkColor, argb(a, r, g, b));
}

void ProjectData::setObjectActionLinkValue(int objectId, int linkId, const QString &propertyName,
                                           const QVariant &value)
{
    ObjectData *object = objectId >= 0 ? collection<ObjectData>().getData(objectId) : nullptr;
    ObjActionLink *link = object && linkId >= 0 ? object->getActionLink(linkId) : nullptr;
    if (!link)
        return;
    const bool listKey = kLinkListKeys.contains(propertyName);
    // A bunch link's members take the value first, then the link itself; each compares and
    // tells a key it does not know.
    QList<int> ids = link->actionLinkIdList.values();
    ids.append(linkId);
    ActionGraphUpkeep upkeep(*object);
    for (int id : qAsConst(ids)) {
        ObjActionLink *target = object->getActionLink(id);
        if (!target || target->unchanged(propertyName, value))
            continue;
        if (listKey)
            setLinkListValue(*target, objectId, -1, propertyName, value);
        else if (!refusesKey(*object, kLinkKeys, "ObjActionLink::setValue", propertyName, value))
            upkeep.storeLinkValue(id, propertyName, value);
    }
    upkeep.updateOpenBunchLink(linkId);
}

void ProjectData::setObjectActionValue(int objectId, int actionId, const QString &propertyName, const QVariant &value)
{
    ObjectData *object = objectOrWarn(collection<ObjectData>(), objectId, "ProjectData::setObjectActionValue");
    const ObjAction *action = object && actionId >= 0 ? object->getAction(actionId) : nullptr;
    if (!action)
        return;
    if (action->unchanged(propertyName, value)
        || refusesKey(*object, kActionKeys, "ObjAction::setValue", propertyName, value))
        return;
    markIfDirect(*object);
    // An action of the program is named by its own id; the action box of a common action
    // setting by the setting's id, and the jump shows that setting's box.
    const ObjCommonActionSetting *holder = nullptr;
    if (!std::any_of(object->actionList.cbegin(), object->actionList.cend(),
                     [actionId](const ObjAction &own) { return own.id() == actionId; })) {
        for (const ObjCommonActionSetting &setting : qAsConst(object->commonActionSettingList)) {
            if (setting.objAction.id() == actionId) {
                holder = &setting;
                break;
            }
        }
    }
    PropertyHash target("target", propertyName);
    target.insert("commonActionSetting", holder != nullptr);
    target.insert("actionId", holder ? holder->id() : actionId);
    object->modify(target, value, holder ? ObjCommonActionSetting::jumpKeys(holder->id(), 1)
                                         : QVariantMap { { "objectActionProgram", true } });
}

void ProjectData::setObjectActionGroupCollapsed(int objectId, int groupId, bool collapsed)
{
    ObjectData *object = objectOrWarn(collection<ObjectData>(), objectId, "ProjectData::setObjectActionGroupCollapsed");
    if (!object)
        return;
    ActionGroupUpkeep(*object).setGroupCollapsed(groupId, collapsed);
    // The box shrinks to its name, or grows round its members again, with its links' ends.
    ActionGraphUpkeep upkeep(*object);
    if (ObjActionGroup *group = object->getActionGroup(groupId))
        upkeep.updateGroupSize(*group, -1, -1);
    upkeep.updateLinkEndPointsOfGroup(groupId);
}

void ProjectData::setObjectActionGroupValue(int objectId, int groupId, const QString &propertyName,
                                            const QVariant &value)
{
    ObjectData *object = objectId >= 0 ? collection<ObjectData>().getData(objectId) : nullptr;
    const ObjActionGroup *group = object && groupId >= 0 ? object->getActionGroup(groupId) : nullptr;
    if (!group)
        return;
    // The group does not report "collapsed": the box sizes itself anew whether it changes or not.
    if (group->unchanged(propertyName, value)
        || refusesKey(*object, kGroupKeys, "ObjActionGroup::setValue", propertyName, value))
        return;
    markIfDirect(*object);
    ActionGraphUpkeep(*object).recordGroupEdit(groupId, propertyName, value);
}

void ProjectData::setObjectCommonActionValue2(int objectId, int id, int index, const QString &propertyName,
                                              const QVariant &value)
{
    const char *function = "ProjectData::setObjectCommonActionValue2";
    ObjectData *object = objectId >= 0 ? collection<ObjectData>().getData(objectId) : nullptr;
    if (!object) {
        qWarning() << kSource << function << "object not found" << objectId << propertyName;
        return;
    }
    ObjCommonActionSetting *setting = object->getCommonActionSetting(id);
    if (!setting) {
        qWarning() << kSource << function << "commonActionSetting nof found" << objectId << id << propertyName;
        return;
    }
    ObjActionLink *link = setting->link(index);
    if (!link && index != 1)
        return;
    if (link ? link->unchanged(propertyName, value) : setting->objAction.unchanged(propertyName, value))
        return;
    if (link && kLinkListKeys.contains(propertyName)) {
        setLinkListValue(*link, objectId, id, propertyName, value);
        return;
    }
    if (refusesKey(*object, link ? kLinkKeys : kActionKeys, link ? "ObjActionLink::setValue" : "ObjAction::setValue",
                   propertyName, value))
        return;
    markIfDirect(*object);
    PropertyHash target("target", propertyName);
    if (link) {
        target.insert("commonActionSettingId", id);
        target.insert("linkId", index);
    } else {
        target.insert("commonActionSetting", true);
        target.insert("actionId", id);
    }
    object->modify(target, value, ObjCommonActionSetting::jumpKeys(id, index));
}

void ProjectData::moveObjActionToGroup(int objectId, int actionId, int groupId)
{
    if (ObjectData *object = objectOrWarn(collection<ObjectData>(), objectId, "ProjectData::moveObjActionToGroup"))
        ActionGraphEdit(*object).moveActionToGroup(actionId, groupId);
}

void ProjectData::removeObjAction(int objectId, int actionId, int shortcutIndex)
{
    ObjectData *object = objectOrWarn(collection<ObjectData>(), objectId, "ProjectData::removeObjAction");
    if (!object)
        return;
    // A common action is deleted with its setting on the common actions' tab.
    if (getCommonActionIdByActionId(objectId, actionId) >= 0) {
        qWarning() << kSource << "ProjectData::removeObjAction" << "common action" << actionId;
        return;
    }
    if (shortcutIndex >= 0)
        ActionGraphEdit(*object).removeActionShortcut(actionId, shortcutIndex);
    else
        ActionGraphEdit(*object).removeAction(actionId);
}

int ProjectData::getCommonActionIdByActionId(int objectId, int actionId) const
{
    const ObjectData *object = collection<ObjectData>().getData(objectId);
    if (!object)
        return -1;
    for (const ObjCommonActionSetting &setting : object->commonActionSettingList) {
        if (setting.objAction.id() == actionId)
            return setting.id();
    }
    return -1;
}

void ProjectData::removeObjGroup(int objectId, int groupId)
{
    if (ObjectData *object = objectOrWarn(collection<ObjectData>(), objectId, "ProjectData::removeObjGroup"))
        ActionGraphEdit(*object).removeGroup(groupId);
}

void ProjectData::removeObjLink(int objectId, int linkId)
{
    if (ObjectData *object = objectOrWarn(collection<ObjectData>(), objectId, "ProjectData::removeObjLink"))
        ActionGraphEdit(*object).removeLink(linkId);
}

void ProjectData::reverseObjLink(int objectId, int linkId)
{
    if (ObjectData *object = objectOrWarn(collection<ObjectData>(), objectId, "ProjectData::reverseObjLink"))
        ActionGraphEdit(*object).reverseLink(linkId);
}

QString ProjectData::getObjectActionCommandLabel(int commandType)
{
    ObjCommand command;
    command.setField("commandType", commandType);
    return ObjectData::getActionCommandLabel(command, -1, -1);
}

QString ProjectData::getObjectActionLinkConditionLabel(int type)
{
    ObjActionLinkCondition condition;
    condition.setField("type", type);
    return ObjectData::getActionLinkConditionLabel(condition);
}

void ProjectData::setObjectDataValue(int objectId, const QString &propertyName, const QVariant &value)
{
    if (ObjectData *object = objectId >= 0 ? collection<ObjectData>().getData(objectId) : nullptr)
        object->setValue(propertyName, value);
}

void ProjectData::setObjectActionLinkItemArrayItemValue(int objectId, int linkId, const QString &listName, int index,
                                                        const QString &propertyName, const QVariant &value)
{
    ObjectData *object = objectOrWarn(collection<ObjectData>(), objectId, "ProjectData::setObjectActionLinkItemArrayItemValue");
    if (ObjActionLink *link = object ? object->getActionLink(linkId) : nullptr)
        link->setItemArrayItemValue(objectId, -1, listName, index, propertyName, value);
}
