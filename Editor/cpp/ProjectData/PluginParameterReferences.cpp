/*
 * Replaces one item id by another in the stored parameter values of enabled plug-ins, both the
 * plug-ins' own values and those of plug-in commands inside objects. Both paths pair a definition
 * text with a value text and hand them to rewriteValueJson, which decides by parameter type which
 * values are ids. An empty result means there is nothing to write, so untouched records get no
 * edit.
 */
#include "PluginParameterReferences.h"

#include "ObjCommand.h"
#include "ObjCommandPayload.h"
#include "ObjectData.h"
#include "PluginData.h"
#include "ProjectData.h"
#include "TreeItem.h"
#include "quick/PluginParameterListModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

bool isIdType(int type)
{
    // This range test relies on the id types standing next to each other in the enumeration: a
    // type declared between the two bounds counts as an id type too.
    return type >= PluginParameterListModel::TypeSceneId && type <= PluginParameterListModel::TypePortalId;
}

} // namespace

// Definitions select the parameters and values are matched to them by id. With oldId 5, newId -1
// and one matching definition of id 2, [{"id":2,"value":5},{"id":3,"value":5}] becomes
// [{"id":2,"value":-1},{"id":3,"value":5}]: the second 5 belongs to a parameter of another type
// and stays.
QString PluginParameterReferences::rewriteValueJson(int parameterType, int oldId, int newId,
                                                    const QString &definitions, const QString &values)
{
    if (definitions.isEmpty() || !isIdType(parameterType))
        return QString();
    const QJsonDocument definitionDocument = QJsonDocument::fromJson(definitions.toUtf8());
    const QJsonDocument valueDocument = QJsonDocument::fromJson(values.toUtf8());
    if (!definitionDocument.isArray() || !valueDocument.isArray())
        return QString();
    QJsonArray list = valueDocument.array();
    bool changed = false;
    for (const QJsonValue &element : definitionDocument.array()) {
        const QJsonObject definition = element.toObject();
        // A missing id would read as 0 below and match the values of a real parameter 0.
        if (!definition.contains("type") || !definition.contains("id")
            || PluginParameterListModel::getType(definition.value("type").toString()) != parameterType)
            continue;
        const int parameterId = definition.value("id").toInt();
        // Only the first entry of a parameter counts.
        for (int i = 0; i < list.size(); i++) {
            const QJsonObject entry = list[i].toObject();
            if (!entry.contains("id") || entry.value("id").toInt() != parameterId)
                continue;
            // The default differs from oldId on purpose: a missing or non-integer value reads as
            // oldId + 1 and is left alone, where a plain toInt() would give 0 and match item 0.
            if (entry.value("value").toInt(oldId + 1) == oldId) {
                list[i] = QJsonObject { { "id", parameterId }, { "value", newId } };
                changed = true;
            }
            break;
        }
    }
    // Empty is free to mean "no change", since even an empty array serializes as "[]".
    return changed ? QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)) : QString();
}

void PluginParameterReferences::rewritePlugins(int parameterType, int oldId, int newId)
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    for (PluginData *plugin : project->collection<PluginData>().items) {
        if (!plugin->enabled)
            continue;
        const QString rewritten =
                rewriteValueJson(parameterType, oldId, newId, plugin->getPluginParameter(), plugin->paramValueJson);
        if (!rewritten.isEmpty())
            plugin->setValue("paramValueJson", rewritten);
    }
}

void PluginParameterReferences::rewriteCommand(ObjCommand &command, int objectId, int container, int actionId,
                                               int parameterType, int oldId, int newId)
{
    // The offset packs plug-in id and command position: 3 * kPluginCommandRange + 2 is the command
    // at position 2 of plug-in 3. A negative offset is no plug-in command and must leave before
    // the division.
    const int kind = command.commandType() - ObjCommandPayload::kFirstPluginType;
    if (kind < 0)
        return;
    // The project is not tested here; rewriteObjectCommands has done so before it calls.
    const PluginData *plugin =
            ProjectData::instance()->collection<PluginData>().getData(kind / ObjCommandPayload::kPluginCommandRange);
    if (!plugin || !plugin->enabled)
        return;
    const PluginData::Entry *entry =
            plugin->findPluginActionCommandByIndex(kind % ObjCommandPayload::kPluginCommandRange);
    // An unknown command yields an empty object, so the next test covers it together with a
    // command that declares no parameters.
    const QJsonObject declared = entry ? QJsonDocument::fromJson(entry->json.toUtf8()).object() : QJsonObject();
    if (!declared.contains("parameter"))
        return;
    const QString definitions =
            QString::fromUtf8(QJsonDocument(declared.value("parameter").toArray()).toJson(QJsonDocument::Compact));
    const QString rewritten = rewriteValueJson(parameterType, oldId, newId, definitions,
                                               command.getValue("valueJson").toString());
    if (!rewritten.isEmpty())
        command.modify(false, objectId, container, actionId, "valueJson", rewritten);
}

void PluginParameterReferences::rewriteObjectCommands(int parameterType, int oldId, int newId)
{
    ProjectData *project = ProjectData::instance();
    // Testing the type here spares a walk over every command that rewriteValueJson would refuse
    // one by one.
    if (!project || !isIdType(parameterType))
        return;
    for (ObjectData *object : project->collection<ObjectData>().items) {
        for (ObjAction &action : object->actionList) {
            for (ObjCommand &command : action.objCommandList)
                rewriteCommand(command, object->id, ObjCommand::Action, action.id(), parameterType, oldId, newId);
        }
        for (ObjCommonActionSetting &setting : object->commonActionSettingList) {
            for (ObjCommand &command : setting.objAction.objCommandList)
                rewriteCommand(command, object->id, ObjCommand::CommonAction, setting.id(), parameterType, oldId,
                               newId);
        }
        // An object has a single disappear setting, so -1 is passed where the other containers
        // give an action or setting id.
        for (ObjCommand &command : object->disappearSetting.objCommandList)
            rewriteCommand(command, object->id, ObjCommand::Disappear, -1, parameterType, oldId, newId);
    }
}
