/*
 * Finds, adds, removes and fills the commands of an object, whichever container holds them: an
 * action, a common action or the disappear setting. An object recorded by the open project is
 * changed through modify, which makes the edit undoable, and adding or removing then tells
 * SceneInstanceUpkeep within the same RecordEdit. An object outside it has its lists changed in
 * place. The rest passes a plug-in id on to commands and link conditions and forwards the removal
 * of setting records to ObjectListEdit.
 */
#include "ObjectData.h"
#include "ObjectListEdit.h"
#include "PluginData.h"

#include "ProjectData.h"
#include "RecordEdit.h"
#include "SceneInstanceUpkeep.h"
#include "tool/PropertyHash.h"

#include <QDebug>
#include <QJsonDocument>

// The command lists of an object's actions, common actions and disappear setting, and the
// re-mapping of plug-in kinds when the plug-ins change.

namespace {

const char *const kSource = "cpp/ProjectData/ObjectCommandLists";

// The target keys and jump-link keys of a command container.
void addContainerKeys(int containerType, int id, PropertyHash *target, QVariantMap *jump)
{
    // The target says where the edit lands and the jump map which page shows it. Common action 4
    // gives the target commonActionSetting and actionId 4; a plain action adds no container key to
    // the target, so the absence of both keys means an action.
    jump->insert("actionId", id);
    if (containerType == ObjCommand::CommonAction) {
        target->insert("commonActionSetting", true);
        jump->insert("CommonAction", true);
    } else if (containerType == ObjCommand::Disappear) {
        target->insert("disappearSetting", true);
        jump->insert("Disappear", true);
    } else {
        jump->insert("objectActionProgram", true);
    }
    target->insert("actionId", id);
}

} // namespace

// Gives the container's list itself, or null when it is switched off, not found or of an unknown
// type, so callers must test the result. For a common action the id is that of the setting and not
// of the action inside it.
QList<ObjCommand> *ObjectData::commandList(int containerType, int id)
{
    const char *function = "ObjectData::getCommandListDataById";
    // The common action and the disappearance have commands only while they are switched on.
    if (containerType == ObjCommand::Disappear)
        return field("disappearSettingFlag").toBool() ? &disappearSetting.objCommandList : nullptr;
    if (containerType == ObjCommand::CommonAction) {
        if (!field("commonActionSettingFlag").toBool())
            return nullptr;
        if (ObjCommonActionSetting *setting = getCommonActionSetting(id))
            return &setting->objAction.objCommandList;
        qWarning() << kSource << function << "commonActionSetting not found" << getId() << id;
        return nullptr;
    }
    if (containerType != ObjCommand::Action)
        return nullptr;
    // getAction also searches the actions inside the common action settings, without looking at
    // commonActionSettingFlag.
    if (ObjAction *action = getAction(id))
        return &action->objCommandList;
    qWarning() << kSource << function << "actionData not found" << id;
    return nullptr;
}

void ObjectData::addCommand(int containerType, int id, const ObjCommand &command)
{
    // Outside the project a missing container makes this a quiet no-op here, apart from a warning
    // commandList may give.
    if (!RecordEdit::isRecorded(this)) {
        if (QList<ObjCommand> *commands = commandList(containerType, id))
            commands->append(command);
        return;
    }
    // The placed instances take their copy in the same step.
    RecordEdit edit("addCommand");
    PropertyHash target("target", "addCommand");
    QVariantMap jump;
    addContainerKeys(containerType, id, &target, &jump);
    modify(target, command.toJson(), jump);
    SceneInstanceUpkeep::commandAdded(getId(), containerType, id, command);
}

void ObjectData::deleteCommand(int containerType, int id, int index)
{
    if (!RecordEdit::isRecorded(this)) {
        QList<ObjCommand> *commands = commandList(containerType, id);
        if (commands && index >= 0 && index < commands->size())
            commands->removeAt(index);
        return;
    }
    // The command's id is taken before the edit, because afterwards the index names another
    // command or none. The id is what the placed instances are told.
    const QList<ObjCommand> *commands = commandList(containerType, id);
    const int commandId = commands && index >= 0 && index < commands->size() ? commands->at(index).id() : -1;
    RecordEdit edit("deleteCommand");
    PropertyHash target("target", "deleteCommand");
    target.insert("index", index);
    QVariantMap jump;
    addContainerKeys(containerType, id, &target, &jump);
    modify(target, 0, jump);
    // With no command at the index the id is -1, and the instances are left alone.
    if (commandId >= 0)
        SceneInstanceUpkeep::commandRemoved(getId(), containerType, id, commandId);
}

// Gives a command its settings from JSON. For a recorded object the change is pushed as an edit
// that names the command by id; otherwise the payload is read and copied into the command passed
// in. The type must be set beforehand, since it picks the payload.
void ObjectData::applyJson(int objectId, int containerType, int actionId, ObjCommand &command, const JsonWrapper &json)
{
    const int type = command.commandType();
    // A plug-in's edited embedded parameters go back to the texts they come from.
    if (type >= ObjCommandPayload::kFirstPluginType)
        PluginData::applyEmbeddedSetting(json);
    // Unreadable text changes nothing (its reader would throw).
    if (!json.isArray() && !json.isObject()) {
        qWarning() << kSource << "ObjectData::applyJson" << "no payload" << type;
        return;
    }
    ObjectData *object = recordedObject(objectId);
    if (object) {
        PropertyHash target("target", "applyJson");
        target.insert("commandId", command.id());
        QVariantMap jump;
        addContainerKeys(containerType, actionId, &target, &jump);
        // A switch/variable reset's payload is a list; every other payload an object.
        const QJsonDocument document = json.isArray() ? QJsonDocument(json.toArray()) : QJsonDocument(json.toObject());
        object->modify(target, QString::fromUtf8(document.toJson(QJsonDocument::Compact)), jump);
    }
    // A kind without settings is told even when its edit was pushed; the pushed edit has given
    // every other command its payload already.
    ObjCommandPayload *payload = command.payload();
    if (!payload) {
        qWarning() << kSource << "ObjectData::applyJson" << "not implemented" << type;
        return;
    }
    // The edit has done the work for a recorded object; going on would read the same payload a
    // second time.
    if (object)
        return;
    // The reader returns a new payload, held here so that it is freed after its content is copied.
    // When nothing could be read the command keeps its earlier settings.
    std::unique_ptr<ObjCommandPayload> read(ObjCommandPayload::fromJson(payload->kind(), json));
    if (read)
        *payload = *read;
}

// Visits the places in this object where a plug-in can be named: commands and link conditions. The
// ids passed along tell the callee where it is, with -1 for a place that has no action id.
void ObjectData::adjustPluginReference(int pluginId)
{
    for (ObjAction &action : actionList) {
        for (ObjCommand &command : action.objCommandList)
            command.adjustPluginReference(false, id, ObjCommand::Action, action.id(), pluginId);
    }
    for (ObjCommonActionSetting &setting : commonActionSettingList) {
        for (ObjCommand &command : setting.objAction.objCommandList)
            command.adjustPluginReference(false, id, ObjCommand::CommonAction, setting.id(), pluginId);
        // A common action setting has its links at places 0 and 2, and either may be missing.
        for (int place : { 0, 2 }) {
            if (ObjActionLink *link = setting.link(place)) {
                for (ObjActionLinkCondition &condition : link->linkConditionList)
                    condition.adjustPluginReference(id, setting.id(), place, pluginId);
            }
        }
    }
    // The disappear commands are passed over while their flag is off, as in commandList.
    if (field("disappearSettingFlag").toBool()) {
        for (ObjCommand &command : disappearSetting.objCommandList)
            command.adjustPluginReference(false, id, ObjCommand::Disappear, -1, pluginId);
    }
    for (ObjActionLink &link : actionLinkList) {
        for (ObjActionLinkCondition &condition : link.linkConditionList)
            condition.adjustPluginReference(id, -1, link.id(), pluginId);
    }
}

// The eight removals below share one path: a short-lived ObjectListEdit gets the list's kind and
// the position, not the record's id.
void ObjectData::deleteCommonAction(int index) { ObjectListEdit(*this).removeRecord(ObjectListEdit::CommonAction, index); }
void ObjectData::deleteConnect(int index) { ObjectListEdit(*this).removeRecord(ObjectListEdit::Connect, index); }
void ObjectData::deleteDamaged(int index) { ObjectListEdit(*this).removeRecord(ObjectListEdit::Damaged, index); }
void ObjectData::deleteEffect(int index) { ObjectListEdit(*this).removeRecord(ObjectListEdit::Effect, index); }
void ObjectData::deleteFireBullet(int index) { ObjectListEdit(*this).removeRecord(ObjectListEdit::FireBullet, index); }
void ObjectData::deleteInvincible(int index) { ObjectListEdit(*this).removeRecord(ObjectListEdit::Invincible, index); }
void ObjectData::deleteViewportLight(int index)
{
    ObjectListEdit(*this).removeRecord(ObjectListEdit::ViewportLight, index);
}
void ObjectData::deleteAdditionalDisplay(int index)
{
    ObjectListEdit(*this).removeRecord(ObjectListEdit::AdditionalDisplay, index);
}
