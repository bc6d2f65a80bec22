/*
 * Fills a flat list with the commands of one placed object's command list, and reads and writes
 * their payloads as JSON text. A change of scene, part, container, action or filter rebuilds the
 * rows through refresh, which resolves the instance with findPlaced, pairs its commands with the
 * object's own by id in shownCopies and fills one row per match. The rows hold values, not
 * pointers: applyTo and getJson look the command up again in the project data through findCopy, so
 * a command that has gone since the last refresh gives a warning and no edit.
 */
#include "SceneObjectActionCommandListModel.h"

#include "ProjectData.h"
#include "ProjectData/ModifySceneObjectDataCommand.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/SceneData.h"
#include "UndoRedo.h"
#include "tool/JsonWrapper.h"

#include <QDebug>

#include <memory>

namespace {

const char *const kSource = "cpp/quick/SceneObjectActionCommandListModel";

// What the settings page of a plug-in copy shows: the plug-in's declaration of the command, or,
// when the plug-in is gone or no longer declares it, a lost command without parameters. Empty
// for the built-in kinds.
QString pluginCommandInfo(const ObjCommand &copy)
{
    // Types below kFirstPluginType are the built-in kinds. For the others the type number itself
    // carries the plug-in's id, while the command within the plug-in is named by the payload's
    // customId, so a copy without a payload cannot be looked up.
    const int type = copy.commandType();
    if (type < ObjCommandPayload::kFirstPluginType || !copy.payload())
        return QString();
    const int pluginId = ObjCommandPayload::pluginIdOf(type);
    ProjectData *project = ProjectData::instance();
    const PluginData *plugin = project->collection<PluginData>().getData(pluginId);
    const PluginData::Entry *entry = plugin ? plugin->findPluginActionCommandById(copy.payload()->intField("customId"))
                                            : nullptr;
    const QString declared = entry ? entry->json : QString();
    qDebug() << kSource << "pluginCommandInfo" << declared;
    // An empty declaration and an empty JSON array both count as no declaration, as does a missing
    // plug-in, which leaves declared empty.
    if (!declared.isEmpty() && declared != "[]")
        return declared;
    const QString name = project->getPluginData(pluginId, "actionCommandNameByIndex", -1).toString();
    // The placeholder stands without quotes in the template, so the text from getJsonString has to
    // bring its own for the result to be valid JSON.
    const QString lost = QString("{\"id\": -1, \"name\": %1, \"parameter\": []}").arg(JsonWrapper::getJsonString(name));
    qDebug() << kSource << "pluginCommandInfo" << lost;
    return lost;
}

// The motion a copy's label names: that of the action, or of the common action, whose commands
// are listed; -1 for the commands run at disappearing.
int labelMotionId(ObjectData &object, int containerType, int actionId)
{
    const ObjAction *action = nullptr;
    if (containerType == Gui::CommandContainerAction) {
        action = object.getAction(actionId);
    } else if (containerType == Gui::CommandContainerCommonAction) {
        const ObjCommonActionSetting *setting = object.getCommonActionSetting(actionId);
        action = setting ? &setting->objAction : nullptr;
    }
    return action ? action->intField("animMotionId") : -1;
}

} // namespace

SceneObjectActionCommandListModel::SceneObjectActionCommandListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
}

QHash<int, QByteArray> SceneObjectActionCommandListModel::roleNames() const
{
    return { { RoleNameValue, "name" }, { RoleIdValue, "id" }, { RoleQmlNameValue, "qmlName" },
             { RoleTypeValue, "type" }, { RoleInfoValue, "info" } };
}

template<class T, class S>
void SceneObjectActionCommandListModel::setAndRefresh(T *member, const T &value, S signal)
{
    // An unchanged value neither signals nor rebuilds. Otherwise the value is stored first and the
    // signal goes out before the refresh, so a handler of the signal reads the new value while the
    // rows are still the old ones. Setting several properties in a row rebuilds the list once for
    // each that changes.
    if (*member == value)
        return;
    *member = value;
    emit(this->*signal)();
    refresh();
}

void SceneObjectActionCommandListModel::setItemId(int id)
{
    setAndRefresh(&mItemId, id, &SceneObjectActionCommandListModel::itemIdChanged);
}

void SceneObjectActionCommandListModel::setScenePartId(int id)
{
    setAndRefresh(&mScenePartId, id, &SceneObjectActionCommandListModel::scenePartIdChanged);
}

void SceneObjectActionCommandListModel::setContainerType(int type)
{
    setAndRefresh(&mContainerType, type, &SceneObjectActionCommandListModel::containerTypeChanged);
}

void SceneObjectActionCommandListModel::setActionId(int id)
{
    setAndRefresh(&mActionId, id, &SceneObjectActionCommandListModel::actionIdChanged);
}

void SceneObjectActionCommandListModel::setFilterText(const QString &text)
{
    setAndRefresh(&mFilterText, text, &SceneObjectActionCommandListModel::filterTextChanged);
}

// Resolves scene, part and object in turn. Negative ids, the state before the page has set them,
// and a missing project return null without a warning. The out pointer is null whenever the result
// is. The returned instance lies inside the scene's part, so it must not be held beyond an edit
// that may remove the part.
SceneObjectData *SceneObjectActionCommandListModel::findPlaced(int sceneId, int scenePartId, ObjectData **object,
                                                               const char *function)
{
    *object = nullptr;
    ProjectData *project = ProjectData::instance();
    if (!project || sceneId < 0 || scenePartId < 0)
        return nullptr;
    SceneData *scene = project->collection<SceneData>().getData(sceneId);
    ScenePartData *part = scene ? scene->scenePartList.getData(scenePartId) : nullptr;
    // The chain stops at the first thing missing, so the part's type is read only once the part is
    // known to exist.
    const char *missing = !scene ? "sceneData not found"
            : !part ? "scenePartData not found"
            : part->partType != Gui::PartTypeObject ? "sceneObjectData not found" : nullptr;
    if (missing) {
        qWarning() << kSource << function << __LINE__ << missing << sceneId << scenePartId;
        return nullptr;
    }
    *object = project->collection<ObjectData>().getData(part->sceneObject.objectId());
    if (!*object) {
        qWarning() << kSource << function << __LINE__ << "objectData not found" << sceneId << scenePartId
                   << part->sceneObject.objectId();
        return nullptr;
    }
    return &part->sceneObject;
}

const QList<ObjCommand> *SceneObjectActionCommandListModel::objectCommandList(ObjectData &object, int containerType,
                                                                              int actionId)
{
    // While the page has named no action or common action yet there is nothing to look up.
    if (actionId < 0 && containerType != Gui::CommandContainerDisappearAction)
        return nullptr;
    return object.commandList(containerType, actionId);
}

QList<SceneObjectActionCommandListModel::Shown>
SceneObjectActionCommandListModel::shownCopies(ObjectData &object, int objectId, int containerType, int actionId,
                                               const QList<ObjCommand> &instanceList,
                                               const QList<ObjCommand> &objectList, const QString &filter)
{
    const int motionId = labelMotionId(object, containerType, actionId);
    QList<Shown> shown;
    for (const ObjCommand &copy : instanceList) {
        // Whether a copy is shown is decided by the flag on the object's command with the same id,
        // not by the copy's own. A copy whose command the object no longer has is left out.
        const auto original = std::find_if(objectList.cbegin(), objectList.cend(),
                                           [&copy](const ObjCommand &command) { return command.id() == copy.id(); });
        if (original == objectList.cend() || !original->boolField("instanceConfigurable"))
            continue;
        const QString label = ObjectData::getActionCommandLabel(copy, objectId, motionId);
        if (filter.isEmpty() || label.contains(filter))
            shown.append({ &copy, label });
    }
    // The entries point into instanceList, so the caller must use them before that list changes.
    return shown;
}

void SceneObjectActionCommandListModel::refresh()
{
    removeRows(0, rowCount());
    ObjectData *object = nullptr;
    SceneObjectData *instance = findPlaced(mItemId, mScenePartId, &object, "refresh");
    if (!instance)
        return;
    const QList<ObjCommand> *objectList = objectCommandList(*object, mContainerType, mActionId);
    const QList<ObjCommand> *instanceList = instance->getActionCommandList(mContainerType, mActionId);
    // With no action named the missing list is expected and stays quiet, though the rows are gone
    // by now, so the view shows an empty list.
    if (!objectList || !instanceList) {
        if (mActionId >= 0)
            qWarning() << kSource << "refresh" << __LINE__ << (!objectList ? "templateCommandListData not found"
                                                                : "commandListData not found")
                       << mItemId << mScenePartId << mActionId;
        return;
    }
    const QList<Shown> shown = shownCopies(*object, instance->objectId(), mContainerType, mActionId, *instanceList,
                                           *objectList, mFilterText);
    for (const Shown &entry : shown) {
        // The text given to the constructor lands in the display role, which RoleNameValue equals,
        // so the name role needs no setData.
        auto *row = new QStandardItem(entry.label);
        row->setData(entry.copy->id(), RoleIdValue);
        row->setData(entry.copy->getQmlName(), RoleQmlNameValue);
        row->setData(entry.copy->commandType(), RoleTypeValue);
        row->setData(pluginCommandInfo(*entry.copy), RoleInfoValue);
        appendRow(row);
    }
}

// Finds the live command for an id. The function name is more than a log label: the value getJson
// selects the reading rules for warnings below. The pointer leads into the instance's list and
// holds until that list changes.
ObjCommand *SceneObjectActionCommandListModel::findCopy(int id, const char *function) const
{
    ObjectData *object = nullptr;
    SceneObjectData *instance = findPlaced(mItemId, mScenePartId, &object, function);
    QList<ObjCommand> *copies = instance ? instance->getActionCommandList(mContainerType, mActionId) : nullptr;
    // The default iterator stands in for a missing list. It is not compared with anything, because
    // the test below checks copies first.
    auto found = copies ? std::find_if(copies->begin(), copies->end(), [id](const ObjCommand &c) { return c.id() == id; })
                        : QList<ObjCommand>::iterator();
    if (!copies || found == copies->end()) {
        // Reading a copy reports the missing list as the refresh does; applying treats it as a list without it.
        const bool reading = qstrcmp(function, "getJson") == 0;
        // Without an instance findPlaced has already reported what was worth reporting, so a
        // second warning would only repeat it.
        if (!instance || (reading && !copies && mActionId < 0))
            return nullptr;
        if (reading && !copies)
            qWarning() << kSource << function << __LINE__ << "commandListData not found" << mItemId << mScenePartId
                       << mActionId;
        else if (reading)
            qWarning() << kSource << function << __LINE__ << "command id not found" << id;
        else
            qWarning() << kSource << function << __LINE__ << "command not found" << mItemId << mScenePartId
                       << mActionId << id;
        return nullptr;
    }
    return &*found;
}

void SceneObjectActionCommandListModel::applyTo(int id, const QString &jsonStr)
{
    qDebug() << kSource << "applyTo" << id << jsonStr;
    ObjCommand *copy = findCopy(id, "applyTo");
    if (!copy)
        return;
    UndoRedo *undoRedo = UndoRedo::instance();
    // Inside a transaction the edit is registered by ids and JSON text, so it can be undone.
    // Outside one the payload is overwritten directly and leaves nothing to undo.
    if (undoRedo && undoRedo->inTransaction()) {
        ModifySceneObjectDataCommand::RegisterApplyJson(mItemId, mScenePartId, mContainerType, mActionId, id, jsonStr);
    } else if (ObjCommandPayload *payload = copy->payload()) {
        // A payload text that lacks one of the kind's keys reads as nothing and changes nothing.
        std::unique_ptr<ObjCommandPayload> read(ObjCommandPayload::fromJson(payload->kind(), JsonWrapper(jsonStr)));
        // The text was read as the payload's present kind, so applying JSON does not turn the
        // command into another kind.
        if (read)
            *payload = *read;
    } else {
        qWarning() << kSource << "applyJson" << __LINE__ << "not implemented" << copy->commandType();
    }
    // The copy is found again: the edit may have run through the undo stack.
    copy = findCopy(id, "applyTo");
    ObjectData *object = nullptr;
    findPlaced(mItemId, mScenePartId, &object, "applyTo");
    const int motionId = object ? labelMotionId(*object, mContainerType, mActionId) : -1;
    // Just the label of the matching row is renewed. A row whose new label no longer holds the
    // filter text stays until the next refresh.
    for (int row = 0; copy && row < rowCount(); row++) {
        if (item(row)->data(RoleIdValue).toInt() == id)
            item(row)->setText(ObjectData::getActionCommandLabel(*copy, object ? object->getId() : -1, motionId));
    }
}

// Returns a null string when the copy is not found or has no payload; findCopy reports the first
// case and the warning here the second.
QString SceneObjectActionCommandListModel::getJson(int id) const
{
    ObjCommand *copy = findCopy(id, "getJson");
    const ObjCommandPayload *payload = copy ? copy->payload() : nullptr;
    if (copy && !payload)
        qWarning() << kSource << "getJson" << __LINE__ << "not implemented" << copy->commandType();
    return payload ? payload->toJson() : QString();
}
