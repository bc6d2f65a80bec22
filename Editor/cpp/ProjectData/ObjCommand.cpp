/*
 * Keeps one object command as common members plus a payload for each kind, with commandType
 * selecting the payload that counts. An edit takes one of three ways: an undoable change of the
 * object, an undoable change of an instance in a scene, or a direct assignment when the owner is
 * not recorded. The same target hash addresses the command in both undoable ways. Layer and
 * plug-in upkeep work out a new value and send it down these paths.
 */
#include "ObjCommand.h"

#include "ModifyObjectDataCommand.h"
#include "ModifySceneObjectDataCommand.h"
#include "ObjectData.h"
#include "PluginData.h"
#include "ProjectData.h"
#include "RecordEdit.h"
#include "SceneData.h"
#include "SceneInstanceUpkeep.h"
#include "UndoRedo.h"
#include "tool/PropertyHash.h"

#include <QDebug>

#include <memory>

namespace {

const char *const kSource = "cpp/ProjectData/ObjCommand";

// Type numbers that the layer upkeep below tests for: the first carries a layer index, the second
// a layer id.
const int kLayerMove = 7;
const int kMenuShow = 52;

using Table = FieldTable<ObjCommand>;

// Every payload at its defaults, shared by new commands until one changes.
const QVector<ObjCommandPayload> &defaultPayloads()
{
    // Built once. QVector shares its data between copies, so a new command costs no set of
    // payloads until it writes to one.
    static const QVector<ObjCommandPayload> payloads = [] {
        QVector<ObjCommandPayload> built;
        built.reserve(ObjCommandPayload::kKindCount);
        for (int kind = 0; kind < ObjCommandPayload::kKindCount; kind++)
            built.append(ObjCommandPayload(kind));
        return built;
    }();
    return payloads;
}

// The kinds that name a scene layer by its index.
bool usesLayerIndex(int type)
{
    // A type listed here must select a payload with a layerIndex member, because replaceLayerIndex
    // reads it without a check.
    return type == kLayerMove || type == 19 || type == 20 || (type >= 46 && type <= 49);
}

// The key marks the container in the edit's target. An ordinary action has no key, so a target
// without one means the action's own command list.
QString containerKey(int containerType)
{
    switch (containerType) {
    case ObjCommand::CommonAction: return QStringLiteral("commonActionSetting");
    case ObjCommand::Disappear: return QStringLiteral("disappearSetting");
    default: return QString();
    }
}

// These keys serve the jump to the edited page, not the target, and unlike the target keys they
// also name the ordinary action.
QString containerLinkKey(int containerType)
{
    switch (containerType) {
    case ObjCommand::CommonAction: return QStringLiteral("CommonAction");
    case ObjCommand::Action: return QStringLiteral("objectActionProgram");
    case ObjCommand::Disappear: return QStringLiteral("Disappear");
    default: return QString();
    }
}

} // namespace

ObjCommand::ObjCommand()
    : FieldRecord(fields())
    , payloads(defaultPayloads())
{
}

const FieldTable<ObjCommand> &ObjCommand::fields()
{
    static const Table table("ObjCommand", {
        Table::integer("id", -1),
        Table::integer("commandType", -1),
        Table::boolean("ignored", false),
        Table::boolean("instanceConfigurable", false).opt(),
    });
    return table;
}

ObjCommand *ObjCommand::fromJson(const JsonWrapper &json)
{
    auto command = std::make_unique<ObjCommand>();
    try {
        // Reading begins with "id": a value that is no object fails there, as it says.
        if (!json.isObject())
            json["id"];
        // The common members must be read before the payload, since commandType decides which
        // member of the item is looked up.
        const QJsonObject item = FieldValue::object(json);
        command->readFields(item);
        const int kind = ObjCommandPayload::kindOfType(command->commandType());
        if (kind < 0)
            return command.release();
        const JsonWrapper member(item.value(ObjCommandPayload::memberKey(kind)));
        std::unique_ptr<ObjCommandPayload> payload(ObjCommandPayload::fromJson(kind, member));
        // A payload that cannot be read leaves the default one in its slot, and the command itself
        // is still returned.
        if (payload)
            command->payloads[kind] = *payload;
    } catch (const JsonWrapperException &exception) {
        qDebug().noquote() << kSource << "ObjCommand::fromJson" << __LINE__ << exception.toString();
        // Only a failure that reaches this point drops the whole command; the smart pointer frees
        // it and the caller gets null.
        return nullptr;
    }
    return command.release();
}

QString ObjCommand::toJson(const QString &indent, bool excludeUnused) const
{
    QStringList lines = table().keyLines(*this, mValues, excludeUnused);
    // A type that selects no payload is written with its common members alone.
    if (const ObjCommandPayload *own = payload())
        lines.append(ObjectJsonText::keyLine(ObjCommandPayload::memberKey(own->kind()), own->toJson(QString(), excludeUnused)));
    return ObjectJsonText::block(indent, lines);
}

QString ObjCommand::listJson(const QList<ObjCommand> &commands, bool excludeUnused)
{
    QStringList items;
    items.reserve(commands.size());
    for (const ObjCommand &command : commands)
        items.append(command.toJson(QString(), excludeUnused));
    return ObjectJsonText::list(items);
}

QString ObjCommand::getQmlName() const
{
    const int kind = ObjCommandPayload::kindOfType(commandType());
    if (kind < 0) {
        qWarning() << kSource << "ObjCommand::getQmlName" << __LINE__ << "unknown command type" << commandType();
        return QString();
    }
    return ObjCommandPayload::qmlName(kind);
}

bool ObjCommand::isUnavailable() const
{
    const int type = commandType();
    if (type < ObjCommandPayload::kFirstPluginType)
        return false;
    // Built-in types have already returned false, so only plug-in commands ask their plug-in. An
    // answer that is empty or not convertible becomes false in toBool() and so counts as
    // unavailable.
    return !ProjectData::instance()
                    ->getPluginData(ObjCommandPayload::pluginIdOf(type),
                                    "actionCommandAvailable", payload()->intField("customId"))
                    .toBool();
}

void ObjCommand::adjustPluginReference(bool sceneInstance, int ownerId, int containerType, int actionId, int pluginId)
{
    const int type = commandType();
    if (type < ObjCommandPayload::kFirstPluginType)
        return;
    const int plugin = ObjCommandPayload::pluginIdOf(type);
    const PluginData *data = ProjectData::instance()->collection<PluginData>().getData(plugin);
    // A negative pluginId means every plug-in. Plug-in numbers below 1 and plug-ins that are not
    // loaded leave the type unchanged.
    if ((pluginId >= 0 && plugin != pluginId) || plugin < 1 || !data)
        return;
    const int index = data->getPluginActionCommandIndex(payload()->intField("customId"));
    const int newType = ObjCommandPayload::kFirstPluginType + ObjCommandPayload::kPluginCommandRange * plugin + index;
    // A custom id that the plug-in no longer has gives a negative index, and the command keeps its
    // type; link conditions move to the last place of the range instead.
    if (index < 0 || newType == type)
        return;
    modify(sceneInstance, ownerId, containerType, actionId, "commandType", newType);
}

ObjCommandPayload *ObjCommand::payload()
{
    const int kind = ObjCommandPayload::kindOfType(commandType());
    // Indexing the vector here detaches it from the shared defaults, even if the caller only
    // reads. The const overload does not.
    return kind < 0 ? nullptr : &payloads[kind];
}

const ObjCommandPayload *ObjCommand::payload() const
{
    const int kind = ObjCommandPayload::kindOfType(commandType());
    return kind < 0 ? nullptr : &payloads.at(kind);
}

QVariant ObjCommand::getValue(const QString &name) const
{
    // Common members go first, so a payload member of the same name would be hidden. A name is
    // looked up only in the payload of the current type, and a command without one gives an
    // invalid value.
    if (hasField(name))
        return field(name);
    const ObjCommandPayload *own = payload();
    return own ? own->field(name) : QVariant();
}

bool ObjCommand::assignValue(const QString &name, const QVariant &value)
{
    if (hasField(name))
        return name != "id" && setField(name, value);
    ObjCommandPayload *own = payload();
    return own && own->setField(name, value);
}

PropertyHash ObjCommand::editTarget(int containerType, int actionId, const QString &name) const
{
    // The same keys must lead to the command in the object and in a scene instance: the command
    // id, the container mark if there is one, and the action id.
    PropertyHash target("target", name);
    target.insert("commandId", id());
    const QString listKey = containerKey(containerType);
    if (!listKey.isEmpty())
        target.insert(listKey, true);
    target.insert("actionId", actionId);
    return target;
}

void ObjCommand::modify(bool sceneInstance, int ownerId, int containerType, int actionId, const QString &name,
                        const QVariant &value)
{
    // The jump data gets the action and the page, so that the editor can return to the place of
    // the edit.
    QVariantMap extras { { "actionId", actionId } };
    const QString linkKey = containerLinkKey(containerType);
    if (!linkKey.isEmpty())
        extras.insert(linkKey, true);
    modifyInObject(sceneInstance, ownerId, containerType, actionId, name, value, extras);
}

void ObjCommand::modifyInObject(bool sceneInstance, int ownerId, int containerType, int actionId, const QString &name,
                                const QVariant &value, const QVariantMap &jumpExtras)
{
    ProjectData *project = ProjectData::instance();
    // For a scene instance ownerId is a scene id, so it must not be looked up among the objects;
    // the null object leads to the direct assignment.
    ObjectData *object = project && !sceneInstance ? project->collection<ObjectData>().getData(ownerId) : nullptr;
    if (!object || !RecordEdit::isRecorded(object)) {
        // Commands of records outside the project (being built, or placed instances kept
        // by their scene) change in place.
        assignValue(name, value);
        return;
    }
    // The edit object stays alive until the function returns, so the registration falls within its
    // scope. This command is not assigned here.
    RecordEdit edit("modifyCommand");
    ModifyObjectDataCommand::Register(ownerId, editTarget(containerType, actionId, name), value,
                                      ObjectData::getObjectLinkJson(ownerId, jumpExtras));
}

void ObjCommand::modifyLayerField(bool sceneInstance, int ownerId, int scenePartId, int containerType, int actionId,
                                  const QString &name, const QVariant &value)
{
    // A layer change follows from the scene, not from a page of the object: its jump names the
    // object alone.
    if (!sceneInstance) {
        // In this branch ownerId is an object id, and below it is a scene id.
        modifyInObject(false, ownerId, containerType, actionId, name, value, {});
        return;
    }
    // The copy of an instance placed in a scene of the project is edited through the instance.
    ProjectData *project = ProjectData::instance();
    SceneData *scene = project ? project->collection<SceneData>().getData(ownerId) : nullptr;
    // Without a recorded scene or a valid part id there is nothing an undo step could address, so
    // the copy changes in place.
    if (!scene || !RecordEdit::isRecorded(scene) || scenePartId < 0) {
        assignValue(name, value);
        return;
    }
    RecordEdit edit("modifySceneObjectCommand");
    ModifySceneObjectDataCommand::Register(ownerId, scenePartId, editTarget(containerType, actionId, name), value,
                                           SceneData::getSceneLinkJson(ownerId));
}

void ObjCommand::setValue(int objectId, int containerType, int actionId, const QString &name, const QVariant &value)
{
    const bool commonField = name == "commandType" || name == "ignored" || name == "instanceConfigurable";
    // A payload key is known only to the object's edit command, inside a page's transaction,
    // whatever the kind's payload.
    UndoRedo *undoRedo = UndoRedo::instance();
    // Outside a transaction a payload key is dropped silently, while the three common members are
    // accepted at any time.
    if (!commonField && (!undoRedo || !undoRedo->inTransaction()))
        return;
    // Only a real change of instanceConfigurable goes on to the instances; setting it to its
    // present value is an ordinary edit.
    if (name != "instanceConfigurable" || getValue(name) == value) {
        modify(false, objectId, containerType, actionId, name, value);
        return;
    }
    // The placed instances take or drop their copy in the same step.
    RecordEdit edit("instanceConfigurable");
    modify(false, objectId, containerType, actionId, name, value);
    ProjectData *project = ProjectData::instance();
    const ObjectData *object = project ? project->collection<ObjectData>().getData(objectId) : nullptr;
    // The upkeep gets a copy with the new value set explicitly, so it does not depend on whether
    // the edit has already reached this command.
    ObjCommand switched(*this);
    switched.assignValue(name, value);
    if (object && RecordEdit::isRecorded(object))
        SceneInstanceUpkeep::configurableSwitched(objectId, containerType, actionId, switched);
}

void ObjCommand::replaceLayerIndex(bool sceneInstance, int ownerId, int scenePartId, int containerType, int actionId,
                                   const QList<int> &map)
{
    if (!usesLayerIndex(commandType()))
        return;
    const int oldIndex = payload()->intField("layerIndex");
    // An index beyond the map names no layer the scene had: left alone.
    if (oldIndex < 0 || oldIndex >= map.size())
        return;
    // The map is indexed by the old position and holds the new one: with the map 0, 2, 1 a command
    // on layer 1 moves to 2, and one on layer 0 is not edited.
    const int newIndex = map.at(oldIndex);
    if (commandType() == kLayerMove)
        qDebug() << kSource << "ObjCommand::replaceLayerIndex" << __LINE__ << oldIndex << newIndex << map;
    if (newIndex != oldIndex)
        modifyLayerField(sceneInstance, ownerId, scenePartId, containerType, actionId, "layerIndex", newIndex);
}

void ObjCommand::clearLayerId(bool sceneInstance, int ownerId, int scenePartId, int containerType, int actionId,
                              int layerId)
{
    // The type is tested first, so the payload is read only for a command that has a layerId.
    // Commands naming another layer are left alone.
    if (commandType() != kMenuShow || payload()->intField("layerId") != layerId)
        return;
    // The value -1 stands for no layer, so the command does not keep the id of the one being
    // cleared.
    modifyLayerField(sceneInstance, ownerId, scenePartId, containerType, actionId, "layerId", -1);
}

bool ObjCommand::operator==(const ObjCommand &other) const
{
    // Payloads of kinds that are not selected count too, so commands that would be written alike
    // can still compare as different.
    return sameFields(other) && payloads == other.payloads;
}
