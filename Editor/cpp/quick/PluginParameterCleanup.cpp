/*
 * Replaces references to one project item in the parameter values of plug-ins. run walks the
 * objects, then the objects placed in scenes, then the plug-ins themselves, and brings each stored
 * value text to resetParamValueJson together with the definitions that tell which parameters name
 * items of the wanted type. That function returns new text when something changed and an empty
 * string otherwise, so the callers write nothing for untouched values. The type, the id and its
 * replacement stay the same for the whole walk.
 */
#include "PluginParameterCleanup.h"

#include "ProjectData.h"
#include "ProjectData/ImportExportReferences.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/SceneInstanceUpkeep.h"
#include "ProjectData/ScenePartData.h"
#include "quick/Gui.h"
#include "quick/PluginParameterListModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The parameter types whose values name a project item: scenes to portals.
const int kFirstItemType = 5;
// Both ends belong to the range: 5 and 19 are handled, 4 and 20 are turned away.
const int kLastItemType = 19;

// Command and condition types from this number on belong to plug-ins; lower ones are skipped
// throughout.
const int kFirstPluginKind = ObjCommandPayload::kFirstPluginType;

// Needs an existing project, which run has checked before the walk. The result is null when the
// plug-in is gone.
const PluginData *pluginOf(int kind)
{
    return ProjectData::instance()->collection<PluginData>().getData(ObjCommandPayload::pluginIdOf(kind));
}

} // namespace

PluginParameterCleanup::PluginParameterCleanup(int type, int id, int newValue)
    : mType(type)
    , mId(id)
    , mNewValue(newValue)
{
}

// Matches definitions and values by parameter id. With a definition of id 3 of the wanted type,
// the values [{"id":3,"value":7}], id 7 and newValue -1, the result is [{"id":3,"value":-1}]. Were
// the value 8, or the definition of another type, the result would be empty.
QString PluginParameterCleanup::resetParamValueJson(int type, int id, const QString &definitions,
                                                    const QString &values, int newValue)
{
    if (definitions.isEmpty() || type < kFirstItemType || type > kLastItemType)
        return QString();
    QJsonArray list = QJsonDocument::fromJson(values.toUtf8()).array();
    bool changed = false;
    for (const QJsonValue &value : QJsonDocument::fromJson(definitions.toUtf8()).array()) {
        const QJsonObject definition = value.toObject();
        if (!definition.contains("type") || !definition.contains("id")
            || PluginParameterListModel::getType(definition.value("type").toString()) != type)
            continue;
        const int parameterId = definition.value("id").toInt();
        for (int index = 0; index < list.size(); index++) {
            const QJsonObject entry = list.at(index).toObject();
            if (!entry.contains("id") || entry.value("id").toInt() != parameterId)
                continue;
            // Only the first entry of the parameter counts.
            if (entry.value("value").toInt(-1) == id && id >= 0) {
                // The entry is built anew from its id and value alone. A missing or non-numeric
                // value was read as -1, and the test for id >= 0 keeps that from passing as a
                // match.
                list[index] = QJsonObject { { "id", parameterId }, { "value", newValue } };
                changed = true;
            }
            break;
        }
    }
    return changed ? QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)) : QString();
}

// The kind packs the plug-in's id and the index of the command or condition within it; command
// tells which of the two lists the index counts in.
QString PluginParameterCleanup::definitionsOf(int kind, bool command)
{
    return ImportExportReferences::projectPluginDefinitions(ObjCommandPayload::pluginIdOf(kind),
                                                            ObjCommandPayload::pluginIndexOf(kind), command);
}

void PluginParameterCleanup::command(ObjCommand &command, int objectId, int containerType, int actionId)
{
    const int kind = command.commandType();
    if (kind < kFirstPluginKind || !command.payload())
        return;
    const QString result = resetParamValueJson(mType, mId, definitionsOf(kind, true),
                                               command.payload()->field("valueJson").toString(), mNewValue);
    // The object, container type and action id tell setValue where the command sits.
    if (!result.isEmpty())
        command.setValue(objectId, containerType, actionId, "valueJson", result);
}

void PluginParameterCleanup::conditions(ObjActionLink &link, int objectId, int commonActionId, int linkId)
{
    // Walks a copy of the list, so that writing to the link cannot disturb the loop.
    for (const ObjActionLinkCondition &stored : QList<ObjActionLinkCondition>(link.linkConditionList)) {
        const int kind = stored.intField("type");
        if (kind < kFirstPluginKind || !stored.payload())
            continue;
        // A plug-in that is gone skips just this condition, and the next ones are still handled.
        const PluginData *plugin = pluginOf(kind);
        if (!plugin)
            continue;
        // A condition of a plug-in that is off ends the list's clean-up.
        if (!plugin->enabled)
            return;
        const QString result = resetParamValueJson(mType, mId, definitionsOf(kind, false),
                                                   stored.payload()->field("valueJson").toString(), mNewValue);
        // stored belongs to the copy, so the link's own condition is looked up by id to be
        // written.
        ObjActionLinkCondition *condition = link.getLinkCondition(stored.intField("id"));
        if (!result.isEmpty() && condition)
            condition->setValue(objectId, commonActionId, linkId, "valueJson", result);
    }
}

void PluginParameterCleanup::object(ObjectData &object)
{
    const int objectId = object.getId();
    for (ObjAction &action : object.actionList) {
        for (ObjCommand &stored : action.objCommandList)
            command(stored, objectId, Gui::CommandContainerAction, action.id());
    }
    // The object's own links belong to no common action, which the -1 says.
    for (ObjActionLink &link : object.actionLinkList)
        conditions(link, objectId, -1, link.id());
    for (ObjCommonActionSetting &setting : object.commonActionSettingList) {
        const int settingId = setting.intField("id");
        for (ObjCommand &stored : setting.objAction.objCommandList)
            command(stored, objectId, Gui::CommandContainerCommonAction, settingId);
        // A common action's links are named by their place in it.
        conditions(setting.objActionLink, objectId, settingId, 0);
        // The second link goes by the number 2, not 1.
        conditions(setting.objActionLink2, objectId, settingId, 2);
    }
    // There is one disappear setting per object, so -1 stands in place of an action id.
    for (ObjCommand &stored : object.disappearSetting.objCommandList)
        command(stored, objectId, Gui::CommandContainerDisappearAction, -1);
}

// Handles the command copies that an instance in a scene keeps apart from its object; cleaning the
// object does not reach them here.
void PluginParameterCleanup::placedObject(int sceneId, ScenePartData &part)
{
    static const int order[] = { Gui::CommandContainerAction, Gui::CommandContainerCommonAction,
                                 Gui::CommandContainerDisappearAction };
    // forEachCommandCopy is run once per container type and the others are filtered out, so the
    // writes come in this order: actions, common actions, disappear action.
    for (int containerType : order) {
        SceneInstanceUpkeep::forEachCommandCopy(part.sceneObject, [&](int type, int containerId,
                                                                      const ObjCommand &copy) {
            if (type != containerType || copy.commandType() < kFirstPluginKind || !copy.payload())
                return;
            const QString result = resetParamValueJson(mType, mId, definitionsOf(copy.commandType(), true),
                                                       copy.payload()->field("valueJson").toString(), mNewValue);
            // The copy is read-only, so the write goes through the instance, which finds the
            // command by container type, container id and command id.
            if (!result.isEmpty())
                part.sceneObject.setValueOfCommand(sceneId, part.getId(), type, containerId, copy.id(), "valueJson",
                                                   result);
        });
    }
}

void PluginParameterCleanup::plugin(PluginData &plugin)
{
    if (!plugin.enabled)
        return;
    // The definitions are the plug-in's own parameters here, not those of one of its commands or
    // conditions.
    const QString result = resetParamValueJson(mType, mId, plugin.getPluginParameter(), plugin.paramValueJson,
                                               mNewValue);
    if (!result.isEmpty())
        plugin.setValue("paramValueJson", result);
}

void PluginParameterCleanup::run(int type, int id, int newValue)
{
    ProjectData *project = ProjectData::instance();
    // A negative id names no item. newValue is not checked and is written as given.
    if (!project || id < 0 || type < kFirstItemType || type > kLastItemType)
        return;
    PluginParameterCleanup cleanup(type, id, newValue);
    // The lists are copied but hold pointers, so the loops keep a steady list while the edits
    // reach the live data.
    for (ObjectData *object : QList<ObjectData *>(project->collection<ObjectData>().items))
        cleanup.object(*object);
    for (SceneData *scene : QList<SceneData *>(project->collection<SceneData>().items)) {
        for (ScenePartData *part : QList<ScenePartData *>(scene->scenePartList.items)) {
            if (part->partType == Gui::PartTypeObject)
                cleanup.placedObject(scene->getId(), *part);
        }
    }
    for (PluginData *plugin : QList<PluginData *>(project->collection<PluginData>().items))
        cleanup.plugin(*plugin);
}
