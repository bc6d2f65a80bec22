#include "ImportExportReferences.h"

#include "AnimationData.h"
#include "FontData.h"
#include "ObjCommand.h"
#include "ObjectData.h"
#include "ObjectSwitchRule.h"
#include "ProjectData.h"
#include "SceneData.h"
#include "ScenePartData.h"
#include "TextData.h"
#include "TilesetData.h"
#include "TransitionFlowData.h"
#include "PluginData.h"
#include "TransitionPortalData.h"
#include "quick/Gui.h"
#include "quick/PluginParameterListModel.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ImportExportReferences {

namespace {

const int kFirstUserId = ObjectSwitchRule::kFirstUserSwitchId;

// A field of a FieldRecord that names an item of dataType; met when it names one.
// A word of the places the "used by" lists show.
QString placeWord(const char *text)
{
    return QCoreApplication::translate("ReferrerListModel", text);
}

// The walks write the list alone: the cells painted with a tileset are the caller's to follow
// (an import moves them to the tileset's new id at once, as one id may take another's place).
bool setTilesetIds(SceneData &scene, const QList<int> &ids)
{
    QVariantList values;
    for (int id : ids)
        values.append(id);
    return scene.assignValue("tilesetIdList", values);
}

// The item kinds of the plug-in parameter types "SceneId" (5) to "PortalId" (19), in order.
const int kParameterKinds[] = { ProjectData::DataTypeScene, ProjectData::DataTypeTileset, ProjectData::DataTypeImage,
                                ProjectData::DataTypeFont, ProjectData::DataTypeText, ProjectData::DataTypeMovie,
                                ProjectData::DataTypeBgm, ProjectData::DataTypeSe, ProjectData::DataTypeVoice,
                                ProjectData::DataTypeVariable, ProjectData::DataTypeSwitch, ProjectData::DataTypeAnimOnly,
                                ProjectData::DataTypeObject, ProjectData::DataTypeAnimation,
                                ProjectData::DataTypeTransitionPortal };
const int kFirstIdParameterType = 5;

// The value of parameter id p in a value list text: read, and written in place keeping the
// entry's other keys; only the first entry of that id counts.
IdFieldRef parameterValue(const std::function<QString()> &text, const std::function<bool(const QString &)> &write,
                          int parameterId)
{
    const auto entryIndex = [parameterId](const QJsonArray &values) {
        for (int i = 0; i < values.size(); i++) {
            const QJsonObject entry = values.at(i).toObject();
            if (entry.contains("id") && entry.value("id").toInt() == parameterId)
                return entry.contains("value") ? i : -1;
        }
        return -1;
    };
    return IdFieldRef([=] {
        const QJsonArray values = QJsonDocument::fromJson(text().toUtf8()).array();
        const int index = entryIndex(values);
        return index < 0 ? QVariant() : QVariant(values.at(index).toObject().value("value").toInt(-1));
    }, [=](const QVariant &value) {
        QJsonArray values = QJsonDocument::fromJson(text().toUtf8()).array();
        const int index = entryIndex(values);
        if (index < 0)
            return false;
        QJsonObject entry = values.at(index).toObject();
        entry.insert("value", value.toInt());
        values[index] = entry;
        return write(QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact)));
    }).keptAs([=] { return QVariant(text()); }, [=](const QVariant &saved) { return write(saved.toString()); });
}

// The values of the id parameters that the definitions (a JSON array text) declare, each
// met as the kind of its type. An exchange passes portals, which never travel.
void pluginParameters(const QString &definitions, const std::function<QString()> &text,
                      const std::function<bool(const QString &)> &write, const Visit &visit)
{
    for (const QJsonValue &definition : QJsonDocument::fromJson(definitions.toUtf8()).array()) {
        const QJsonObject parameter = definition.toObject();
        if (!parameter.contains("type") || !parameter.contains("id"))
            continue;
        const int type = PluginParameterListModel::getType(parameter.value("type").toString());
        if (type < kFirstIdParameterType || type >= kFirstIdParameterType + int(std::size(kParameterKinds)))
            continue;
        const int kind = kParameterKinds[type - kFirstIdParameterType];
        if (!visit.everyStored() && kind == ProjectData::DataTypeTransitionPortal)
            continue;
        const IdFieldRef field = parameterValue(text, write, parameter.value("id").toInt());
        if (field.value().isValid() && (visit.everyStored() || field.value().toInt() >= 0))
            visit.parameter(kind, field);
    }
}

// A plug-in command or condition (owner's typeKey of 1000 or more names plug-in and entry):
// an exchange meets the plug-in as the id inside the type, then the id parameters. The
// declarations are read first, while the type still names the plug-in they belong to.
template<class O, class R>
void pluginPayload(O &owner, const char *typeKey, R &payload, bool command, const Visit &visit)
{
    const int first = ObjCommandPayload::kFirstPluginType;
    const int range = ObjCommandPayload::kPluginCommandRange;
    const int kind = owner.field(typeKey).toInt();
    if (kind < first)
        return;
    const int pluginId = (kind - first) / range;
    const int index = (kind - first) % range;
    const auto &provider = visit.pluginDefinitions();
    const QString definitions = provider ? provider(pluginId, index, command)
                                         : projectPluginDefinitions(pluginId, index, command);
    if (!visit.everyStored()) {
        visit(ProjectData::DataTypePlugin, IdFieldRef([pluginId] { return QVariant(pluginId); },
                                                      [&owner, typeKey, index](const QVariant &id) {
                                                          // Without a plug-in the kind stays as it was
                                                          // rather than turn into a built-in one.
                                                          return id.toInt() >= 0
                                                                  && owner.setField(typeKey, first + id.toInt() * range + index);
                                                      }));
    }
    pluginParameters(definitions, [&payload] { return payload.field("valueJson").toString(); },
                     [&payload](const QString &text) { return payload.setField("valueJson", text); }, visit);
}

// The owner an owner field holds, the acting object resolved.
int ownerOf(int stored, const Visit &visit)
{
    return stored == Gui::SelfObject && visit.self() >= 0 ? visit.self() : stored;
}

template<class R>
void idField(R &record, const QString &key, int dataType, const Visit &visit)
{
    const QVariant value = record.field(key);
    if (value.isValid() && (visit.everyStored() || value.toInt() >= 0))
        visit(dataType, IdFieldRef::member(&record, key));
}

template<class R>
void idFieldIf(R &record, const QString &flag, const QString &key, int dataType, const Visit &visit)
{
    if (visit.everyStored() || record.field(flag).toBool())
        idField(record, key, dataType, visit);
}

// An object chosen by the type field: 1 names one object, 0 picks by object type.
template<class R>
void objectChoice(R &record, const char *typeKey, const char *idKey, const Visit &visit)
{
    if (visit.everyStored() || record.field(typeKey).toInt() == 1)
        idField(record, idKey, ProjectData::DataTypeObject, visit);
}

// A switch or variable named with its owner: the project's own user items (owner 0, id 1000
// or more), or an object's own one, which travels with that object.
template<class R>
void ownedReference(R &record, const QString &ownerKey, const QString &idKey, int dataType, const Visit &visit)
{
    const int owner = record.field(ownerKey).toInt();
    if (visit.everyStored()) {
        idField(record, ownerKey, ProjectData::DataTypeObject, visit);
        if (record.field(idKey).isValid())
            visit(dataType, IdFieldRef::member(&record, idKey).ownedBy(ownerOf(owner, visit)));
    } else if (owner == 0 && record.field(idKey).toInt() >= kFirstUserId) {
        visit(dataType, IdFieldRef::member(&record, idKey));
    } else if (owner > 0) {
        visit(ProjectData::DataTypeObject, IdFieldRef::member(&record, ownerKey));
    }
}

template<class R>
void switchOrVariable(R &record, const Visit &visit)
{
    const bool swtch = record.field("swtch").toBool();
    if (visit.everyStored() || swtch)
        ownedReference(record, "switchObjectId", "switchId", ProjectData::DataTypeSwitch, visit);
    if (visit.everyStored() || !swtch)
        ownedReference(record, "variableObjectId", "variableId", ProjectData::DataTypeVariable, visit);
}

// A project switch that a setting uses when it does not use the object's own; every stored
// field also meets the object's own switch.
template<class R>
void systemSwitch(R &record, const Visit &visit)
{
    // The jump tells the setting's page which of its two switches is meant.
    const Visit system = visit.in(QString(), { { "systemSwitch", true } });
    if (visit.everyStored()) {
        system(ProjectData::DataTypeSwitch, IdFieldRef::member(&record, "systemSwitchId"));
        if (record.field("objectSwitchId").isValid())
            visit.in(QString(), { { "thisObjectSwitch", true } })(
                    ProjectData::DataTypeSwitch, IdFieldRef::member(&record, "objectSwitchId").ownedBy(visit.self()));
    } else if (!record.field("objectSwitch").toBool() && record.field("systemSwitchId").toInt() >= kFirstUserId) {
        system(ProjectData::DataTypeSwitch, IdFieldRef::member(&record, "systemSwitchId"));
    }
}

// The lock command's switch and variable belong to the object it locks on and have no owner
// field: a lock on one object names that object's, a lock on a group those of every owner.
void lockedItems(ObjCommandPayload &payload, const Visit &visit)
{
    const int locked = payload.field("objectType").toInt() == 1 ? payload.field("objectId").toInt() : -1;
    for (const auto &[key, dataType] : { std::pair("switchId", ProjectData::DataTypeSwitch),
                                          std::pair("variableId", ProjectData::DataTypeVariable) }) {
        const IdFieldRef field = IdFieldRef::member(&payload, key);
        if (field.isValid())
            visit(dataType, locked >= 0 ? field.ownedBy(locked) : field.ownedByAny());
    }
}

void filterEffect(FilterEffect &effect, const Visit &visit)
{
    if (visit.everyStored() || effect.field("effectType").toInt() == 8)
        idField(effect, "imageId", ProjectData::DataTypeImage, visit);
}

// The commands of one list, each named by its label; motionId is the motion of the action
// that holds them (-1 none), which some labels show.
void commands(QList<ObjCommand> &list, const Visit &visit, int motionId)
{
    const int objectId = visit.self();
    for (ObjCommand &command : list) {
        walkCommand(command, visit.in([&command, objectId, motionId] {
            return ObjectData::getActionCommandLabel(command, objectId, motionId);
        }, { { "commandId", command.id() } }));
    }
}

// An instance's copy of the commands of one of its object's actions, under the action's name.
void actionCommands(QList<ObjCommand> &list, const Visit &visit, const ObjAction *action)
{
    commands(list, visit.in(action ? action->textField("name") : QString()),
             action ? action->intField("animMotionId") : -1);
}

// The action (or the common action setting's action) of an object of the open project.
const ObjAction *projectAction(int objectId, int key, bool common)
{
    ProjectData *project = ProjectData::instance();
    ObjectData *object = project ? project->collection<ObjectData>().getData(objectId) : nullptr;
    if (!object)
        return nullptr;
    if (!common)
        return object->getAction(key);
    const ObjCommonActionSetting *setting = object->getCommonActionSetting(key);
    return setting ? &setting->objAction : nullptr;
}

// "first->second" with the names of a link's two ends, actions or groups.
QString linkText(ObjectData &object, const ObjActionLink &link)
{
    const auto name = [&object](const ObjActionLink::End &end) {
        if (end.type == 0) {
            const ObjAction *action = object.getAction(end.id);
            return action ? action->textField("name") : QString();
        }
        const ObjActionGroup *group = object.getActionGroup(end.id);
        return group ? group->field("name").toString() : QString();
    };
    return QString("%1->%2").arg(name(link.ends[0]), name(link.ends[1]));
}

void linkConditions(ObjActionLink &link, const Visit &visit)
{
    const int change = link.field("changeConditionType").toInt();
    if (!visit.everyStored() && change != 0 && change != 1)
        return;
    if (visit.everyStored() || link.field("useInput").toBool()) {
        for (LinkInputCondition &input : link.inputConditionList)
            idFieldIf(input, "useKey", "operationKeyId", kOperationKey, visit);
    }
    for (ObjActionLinkCondition &condition : link.linkConditionList) {
        ObjActionLinkConditionPayload *payload = condition.payload();
        if (!payload)
            continue;
        const int type = condition.field("type").toInt();
        const Visit labelled = visit.in([&condition] { return ObjectData::getActionLinkConditionLabel(condition); });
        pluginPayload(condition, "type", *payload, false, labelled);
        if ((type >= 4 && type <= 11) || type == 25) {
            objectChoice(*payload, "objectType", "objectId", labelled);
        } else if (type == 12 || type == 13 || type == 20 || type == 22) {
            idField(*payload, "objectId", ProjectData::DataTypeObject, labelled);
        } else if (type == 14) {
            idField(*payload, "lockingObjectId", ProjectData::DataTypeObject, labelled);
            objectChoice(*payload, "lockedObjectType", "lockedObjectId", labelled);
        } else if (type == 17) {
            switchOrVariable(*payload, labelled);
            if (labelled.everyStored()
                || (!payload->field("swtch").toBool() && payload->field("compareValueType").toInt() == 1))
                ownedReference(*payload, ObjActionLinkConditionPayload::kCompareVariableObjectId,
                               ObjActionLinkConditionPayload::kCompareVariableId, ProjectData::DataTypeVariable,
                               labelled);
        }
    }
}

// A member a record reads with getValue and assigns with a plain setter.
template<class R, class Set>
void valueField(R &record, const char *key, int dataType, Set set, const Visit &visit)
{
    if (!visit.everyStored() && record.getValue(key).toInt() < 0)
        return;
    visit(dataType, IdFieldRef([&record, key] { return record.getValue(key); },
                               [&record, set](const QVariant &value) {
                                   set(record, value.toInt());
                                   return true;
                               }));
}

void objectField(ObjectData &object, const char *key, int dataType, const Visit &visit)
{
    if (!visit.everyStored() && object.field(key).toInt() < 0)
        return;
    visit(dataType, IdFieldRef([&object, key] { return object.field(key); },
                               [&object, key](const QVariant &value) { return object.assignField(key, value); }));
}

// A frame is named by its place in the list, counted from 1 over every frame.
void animationFrames(QList<AnimFrame> &frames, const Visit &visit)
{
    for (int n = 0; n < frames.size(); n++) {
        AnimFrame &frame = frames[n];
        const Visit at = visit.in(QString("#%1").arg(n + 1), { { "frameId", frame.id() } });
        idFieldIf(frame, "playSe", "playSeId", ProjectData::DataTypeSe, at);
        idFieldIf(frame, "playVoice", "playVoiceId", ProjectData::DataTypeVoice, at);
    }
}

// A switch that works a physics part: its field prefix (none for a part with one switch), the
// word a used-by row ends with and the key that jumps to it.
struct PartSwitch {
    QString prefix;
    const char *word;
    const char *jumpKey;
};

// The switches and keys that work a physics part, each only while its flag says it is used.
template<class R>
void switchesAndKeys(R &record, const QList<PartSwitch> &switches, const QStringList &keys, const Visit &visit)
{
    if (visit.everyStored() || record.field("enableBySwitch").toBool()) {
        for (const PartSwitch &partSwitch : switches) {
            // A part with one switch names it plainly, "switchObjectId" and "switchId".
            const QString &prefix = partSwitch.prefix;
            const QString owner = prefix.isEmpty() ? QStringLiteral("switchObjectId") : prefix + "SwitchObjectId";
            const QString id = prefix.isEmpty() ? QStringLiteral("switchId") : prefix + "SwitchId";
            ownedReference(record, owner, id, ProjectData::DataTypeSwitch,
                           visit.in(placeWord(partSwitch.word), { { partSwitch.jumpKey, true } }));
        }
    }
    if (visit.everyStored() || record.field("useVerificationKey").toBool()) {
        for (const QString &key : keys)
            idField(record, key, kOperationKey, visit);
    }
}

void physicsPart(PhysicsData &physics, const Visit &visit)
{
    const bool shown = !physics.fieldValue("coloring").toBool() && physics.fieldValue("imageId").toInt() >= 0;
    if (physics.type >= 0 && physics.type <= 5 && (visit.everyStored() || shown))
        visit(ProjectData::DataTypeImage,
              IdFieldRef([&physics] { return physics.fieldValue("imageId"); },
                         [&physics](const QVariant &value) { return physics.assignField("imageId", value); }));
    switch (physics.type) {
    case 5:
        switchesAndKeys(physics.axis,
                        { { "rightRotation", QT_TRANSLATE_NOOP("ReferrerListModel", "Rotation(right)"), "rightRotationSwitch" },
                          { "leftRotation", QT_TRANSLATE_NOOP("ReferrerListModel", "Rotation(left)"), "leftRotationSwitch" },
                          { "brake", QT_TRANSLATE_NOOP("ReferrerListModel", "Brake"), "brakeSwitch" } },
                        { "rightRotationKeyId", "leftRotationKeyId", "brakeKeyId" }, visit.in(QString(), { { "axis", true } }));
        break;
    case 6:
        switchesAndKeys(physics.explosion, { { "", QT_TRANSLATE_NOOP("ReferrerListModel", "Explosion"), "explosionSwitch" } },
                        { "keyId" }, visit.in(QString(), { { "explosion", true } }));
        break;
    case 7:
        switchesAndKeys(physics.force,
                        { { "attractiveForce", QT_TRANSLATE_NOOP("ReferrerListModel", "Attractive"), "attractiveForceSwitch" },
                          { "repulsiveForce", QT_TRANSLATE_NOOP("ReferrerListModel", "Repulsive"), "repulsiveForceSwitch" } },
                        { "attractiveForceKeyId", "repulsiveForceKeyId" }, visit.in(QString(), { { "force", true } }));
        break;
    default: break;
    }
}

// A member of a record kept as JSON (the tiles' switch and variable lists).
IdFieldRef jsonField(QJsonObject &record, const QString &key)
{
    return IdFieldRef([&record, key] { return QVariant(record.value(key).toInt(-1)); },
                      [&record, key](const QVariant &value) {
                          record.insert(key, value.toInt());
                          return true;
                      });
}

void ownedReferenceJson(QJsonObject &record, const QString &ownerKey, const QString &idKey, int dataType,
                        const Visit &visit)
{
    const int owner = record.value(ownerKey).toInt(-1);
    if (visit.everyStored()) {
        // Only the keys the record holds, so that a reset never adds one.
        if (record.contains(ownerKey))
            visit(ProjectData::DataTypeObject, jsonField(record, ownerKey));
        if (record.contains(idKey))
            visit(dataType, jsonField(record, idKey).ownedBy(ownerOf(owner, visit)));
    } else if (owner == 0 && record.value(idKey).toInt(-1) >= kFirstUserId)
        visit(dataType, jsonField(record, idKey));
    else if (owner > 0)
        visit(ProjectData::DataTypeObject, jsonField(record, ownerKey));
}

// A switch or variable condition or assignment; a second variable when the value comes from one.
void switchOrVariableJson(QJsonObject &record, const char *valueTypeKey, const QString &secondPrefix,
                          const Visit &visit)
{
    const bool swtch = record.value("swtch").toBool();
    if (visit.everyStored() || swtch)
        ownedReferenceJson(record, "switchObjectId", "switchId", ProjectData::DataTypeSwitch, visit);
    if (!visit.everyStored() && swtch)
        return;
    ownedReferenceJson(record, "variableObjectId", "variableId", ProjectData::DataTypeVariable, visit);
    if (visit.everyStored() || record.value(valueTypeKey).toInt() == 1)
        ownedReferenceJson(record, secondPrefix + "ObjectId", secondPrefix + "Id", ProjectData::DataTypeVariable,
                           visit);
}

// A condition or assignment of the flow or a portal, with its second variable.
template<class R>
void switchVariableRecord(R &record, const char *valueTypeKey, const QString &secondPrefix, const Visit &visit)
{
    switchOrVariable(record, visit);
    if (visit.everyStored() || (!record.field("swtch").toBool() && record.field(valueTypeKey).toInt() == 1))
        ownedReference(record, secondPrefix + "ObjectId", secondPrefix + "Id", ProjectData::DataTypeVariable, visit);
}

// The music and sound of a flow link's or a portal's move, before and after it; the words
// are those of the link's or the portal's page.
template<class R>
void sceneChange(R &record, const Visit &visit, bool portal)
{
    struct Step {
        const char *prefix;
        const char *bgm;
        const char *se;
    };
    const Step steps[] = { { "preMove", portal ? "Change BGM before move" : "Pre-effect",
                             portal ? "Play SE before move" : "Pre-effect" },
                           { "postMove", portal ? "Change BGM after move" : "Post-effect",
                             portal ? "Play SE after move" : "Post-effect" } };
    for (const Step &step : steps) {
        const QString bgmKey = QString(step.prefix) + "BgmId";
        const QString seKey = QString(step.prefix) + "SeId";
        idField(record, bgmKey, ProjectData::DataTypeBgm, visit.in(placeWord(step.bgm), { { bgmKey, true } }));
        idFieldIf(record, QString(step.prefix) + "PlaySe", seKey, ProjectData::DataTypeSe,
                  visit.in(placeWord(step.se), { { seKey, true } }));
    }
}

// One list of conditions or assignments of a flow link or a portal's move, under its word,
// each entry named by its label as the scene at sceneId shows it.
template<class R>
void switchVariableEntries(QList<R> &list, const char *flagKey, const char *word, int sceneId, const Visit &visit)
{
    const Visit area = visit.in(placeWord(word), { { flagKey, true } });
    for (int i = 0; i < list.size(); i++) {
        R &entry = list[i];
        const Visit at = area.in([&entry, sceneId] { return R::getLabel(sceneId, entry); }, { { "index", i } });
        if constexpr (std::is_same_v<R, SwitchVariableCondition>)
            switchVariableRecord(entry, "compareValueType", "comparedVariable", at);
        else
            switchVariableRecord(entry, "variableAssignValueType", "assignVariable", at);
    }
}

void objectActions(QList<TransitionObjectAction> &actions, const Visit &visit)
{
    for (TransitionObjectAction &action : actions)
        idField(action, "objectId", ProjectData::DataTypeObject, visit);
}

} // namespace

QString pluginEntryParameters(const PluginData::PluginInfo &info, int index, bool command)
{
    for (const PluginData::Entry &entry : command ? info.actionCommand : info.linkCondition) {
        if (entry.index != index)
            continue;
        const QJsonValue parameters = QJsonDocument::fromJson(entry.json.toUtf8()).object().value("parameter");
        return QString::fromUtf8(QJsonDocument(parameters.toArray()).toJson(QJsonDocument::Compact));
    }
    return QString();
}

QString projectPluginDefinitions(int pluginId, int index, bool command)
{
    ProjectData *project = ProjectData::instance();
    const PluginData *plugin = project ? project->collection<PluginData>().getData(pluginId) : nullptr;
    return plugin && plugin->enabled ? pluginEntryParameters(plugin->pluginInfo(), index, command) : QString();
}

void walkRecord(int dataType, QObject *record, const Visit &visit)
{
    switch (dataType) {
    case ProjectData::DataTypeScene: walkScene(*static_cast<SceneData *>(record), visit); break;
    case ProjectData::DataTypeTileset: walkTileset(*static_cast<TilesetData *>(record), visit); break;
    case ProjectData::DataTypeObject: walkObject(*static_cast<ObjectData *>(record), visit); break;
    case ProjectData::DataTypeAnimation: walkAnimation(*static_cast<AnimationData *>(record), visit); break;
    case ProjectData::DataTypeText: walkText(*static_cast<TextData *>(record), visit); break;
    case ProjectData::DataTypeFont: walkFont(*static_cast<FontData *>(record), visit); break;
    case ProjectData::DataTypePlugin: walkPlugin(*static_cast<PluginData *>(record), visit); break;
    default: break;
    }
}

void walkScene(SceneData &scene, const Visit &visit)
{
    const QList<int> tilesets = scene.tilesetIdList();
    for (int i = 0; i < tilesets.size(); i++) {
        if (!visit.everyStored() && tilesets[i] < 0)
            continue;
        visit(ProjectData::DataTypeTileset, IdFieldRef([&scene, i] { return scene.tilesetIdList().value(i); },
                                                       [&scene, i](const QVariant &value) {
                                                           QList<int> ids = scene.tilesetIdList();
                                                           ids[i] = value.toInt();
                                                           return setTilesetIds(scene, ids);
                                                       }));
    }
    // The walks write in place: an undoable change is the caller's edit command.
    const auto assign = [](const char *key) {
        return [key](SceneData &record, int id) { record.assignValue(key, id); };
    };
    if (visit.everyStored() || scene.getValue("playBgmType").toInt() == 1)
        valueField(scene, "bgmId", ProjectData::DataTypeBgm, assign("bgmId"),
                   visit.in(placeWord("Play BGM"), { { "settingDialog", true }, { "bgmId", true } }));
    if (visit.everyStored() || scene.getValue("setBgImageFlag").toBool())
        valueField(scene, "bgImageId", ProjectData::DataTypeImage, assign("bgImageId"),
                   visit.in(placeWord("BG image"), { { "settingDialog", true }, { "bgImageId", true } }));
    const Visit effects = visit.in(placeWord("Scene effect image"), { { "settingDialog", true },
                                                                      { "sceneFilterEffect", true } });
    for (SceneFilterEffect &effect : scene.sceneFilterEffectList)
        filterEffect(effect.filterEffect, effects.in(QString::number(effect.id), { { "sceneFilterEffectId", effect.id } }));
    for (ScenePartData *part : qAsConst(scene.scenePartList.items)) {
        const int subRegion = part->partType == Gui::PartTypeObject    ? Gui::SubRegionObject
                              : part->partType == Gui::PartTypePhysics ? Gui::SubRegionPhysics
                                                                       : Gui::SubRegionOthers;
        const char *kind = part->partType == Gui::PartTypeObject    ? "Object"
                           : part->partType == Gui::PartTypePhysics ? "Physics"
                                                                    : "Others";
        walkScenePart(*part, visit.in(placeWord(kind)).in(part->name, { { "subRegion", subRegion },
                                                                        { "scenePartId", part->getId() } }));
    }
}

void walkScenePart(ScenePartData &part, const Visit &visit)
{
    switch (part.partType) {
    case Gui::PartTypeObject: {
        SceneObjectData &instance = part.sceneObject;
        if (visit.everyStored() || instance.objectId() >= 0)
            visit(ProjectData::DataTypeObject, IdFieldRef::member(&instance, "objectId"));
        const Visit copies = visit.inObject(instance.objectId());
        const Visit common = copies.in(placeWord("Common action"), { { "containerType", "commonAction" } });
        for (auto it = instance.commonActionCommandListObject.begin(); it != instance.commonActionCommandListObject.end(); ++it)
            actionCommands(it.value(), common, projectAction(instance.objectId(), it.key(), true));
        const Visit program = copies.in(placeWord("Action program")).in(placeWord("Action"),
                                                                        { { "containerType", "actionProgram" } });
        for (auto it = instance.actionCommandListObject.begin(); it != instance.actionCommandListObject.end(); ++it)
            actionCommands(it.value(), program, projectAction(instance.objectId(), it.key(), false));
        commands(instance.disappearActionCommandList,
                 copies.in(placeWord("Disappear"), { { "containerType", "disappear" } }), -1);
        break;
    }
    case Gui::PartTypePhysics:
        physicsPart(part.physics, visit);
        break;
    case Gui::PartTypeOthers:
        if (part.others.othersType == 0) {
            SceneCameraData &camera = part.others.camera;
            if (visit.everyStored() || camera.field("followTargetType").toInt() == 1)
                idField(camera, "objectId", ProjectData::DataTypeObject, visit);
            ownedReference(camera, "switchObjectId", "switchId", ProjectData::DataTypeSwitch, visit);
        } else if (part.others.othersType >= 1 && part.others.othersType <= 3) {
            QList<SceneCourseData::CoursePointData> &points = part.others.course.pointList;
            for (int p = 0; p < points.size(); p++) {
                const Visit point = visit.in(placeWord("Point%1").arg(p + 1), { { "switchVariableAssign", true },
                                                                                 { "pointIndex", p } });
                QList<SwitchVariableAssign> &assigns = points[p].switchVariableAssignList;
                for (int a = 0; a < assigns.size(); a++) {
                    SwitchVariableAssign &assign = assigns[a];
                    const Visit at = point.in(placeWord("#%1").arg(a + 1), { { "assignIndex", a } }).in(placeWord("Assign"));
                    switchOrVariable(assign, at);
                    if (at.everyStored()
                        || (!assign.field("swtch").toBool() && assign.field("variableAssignValueType").toInt() == 1))
                        ownedReference(assign, "assignVariableObjectId", "assignVariableId",
                                       ProjectData::DataTypeVariable, at);
                }
            }
        }
        break;
    default: break;
    }
}

void walkTileset(TilesetData &tileset, const Visit &visit)
{
    valueField(tileset, "imageId", ProjectData::DataTypeImage,
               [](TilesetData &record, int id) { record.assignProperty("imageId", id); }, visit);
    valueField(tileset, "pluginId", ProjectData::DataTypePlugin,
               [](TilesetData &record, int id) { record.assignProperty("pluginId", id); }, visit);
    for (auto it = tileset.tileTable().begin(); it != tileset.tileTable().end(); ++it) {
        TileData &tile = it.value();
        const int x = it.key().first;
        const int y = it.key().second;
        const Visit tiles = visit.in([x, y] { return QString("(%1, %2)").arg(x).arg(y); },
                                     { { "gimmick", true }, { "coordList", QVariantList { QVariant(QVariantList { x, y }) } } });
        if (tiles.everyStored() || tile.boolField("switchVariableCondition")) {
            QList<QJsonObject> &conditions = tile.switchVariableConditionList;
            for (int i = 0; i < conditions.size(); i++)
                switchOrVariableJson(conditions[i], "compareValueType", "comparedVariable",
                                     tiles.in(placeWord("Condition"), { { "switchVariableCondition", true }, { "index", i } }));
        }
        if (tiles.everyStored() || tile.boolField("switchVariableAssign")) {
            QList<QJsonObject> &assigns = tile.switchVariableAssignList;
            for (int i = 0; i < assigns.size(); i++)
                switchOrVariableJson(assigns[i], "variableAssignValueType", "assignVariable",
                                     tiles.in(placeWord("Assign"), { { "switchVariableAssign", true }, { "index", i } }));
        }
        idFieldIf(tile, "playSe", "playSeId", ProjectData::DataTypeSe, tiles.in(QString(), { { "seId", true } }));
        idFieldIf(tile, "appearObject", "appearObjectId", ProjectData::DataTypeObject,
                  tiles.in(QString(), { { "appearObjectId", true } }));
        idFieldIf(tile, "showEffect", "showEffectId", ProjectData::DataTypeAnimation,
                  tiles.in(QString(), { { "showEffectId", true } }));
        idFieldIf(tile, "showParticle", "showParticleId", ProjectData::DataTypeAnimation,
                  tiles.in(QString(), { { "showParticleId", true } }));
    }
}

void walkObject(ObjectData &object, const Visit &outer)
{
    const Visit visit = outer.inObject(object.getId());
    objectField(object, "animationId", ProjectData::DataTypeAnimation, visit);
    for (const char *key : { "forwardMoveKeyId", "backwardMoveKeyId", "leftTurnKeyId", "rightTurnKeyId",
                             "jumpInputOperationKeyId" })
        objectField(object, key, kOperationKey, visit);
    if (visit.everyStored() || object.field("moveDispDirectionSettingFlag").toBool()) {
        for (const char *key : { "upOperationKeyId", "downOperationKeyId", "leftOperationKeyId", "rightOperationKeyId" })
            idField(object.moveDispDirectionSetting, key, kOperationKey, visit);
    }
    if (visit.everyStored() || object.field("useAnimationAfterimage").toBool())
        objectField(object, "afterimageAnimationId", ProjectData::DataTypeAnimation, visit);
    const Visit program = visit.in(placeWord("Action program"));
    for (ObjAction &action : object.actionList) {
        const QVariantMap jump { { "subRegion", Gui::SubRegionActionProgram }, { "actionId", action.id() } };
        commands(action.objCommandList, program.in(placeWord("Action")).in(action.textField("name"), jump),
                 action.intField("animMotionId"));
    }
    for (ObjActionLink &link : object.actionLinkList) {
        const QVariantMap jump { { "subRegion", Gui::SubRegionActionProgram }, { "linkId", link.id() } };
        linkConditions(link, program.in(placeWord("Link")).in([&object, &link] { return linkText(object, link); }, jump));
    }
    const Visit displayArea = visit.in(placeWord("Display and parent-child relationship"),
                                       { { "subRegion", Gui::SubRegionDisplayParentChild } });
    for (ObjAdditionalDisplay &display : object.additionalDisplayList) {
        const Visit displays = displayArea.in([&display] { return ObjectData::getAdditionalDisplayLabel(display); },
                                              { { "additionalDisplayId", display.intField("id") } });
        if (visit.everyStored() || display.field("showText").toBool())
            idField(display, "textId", ProjectData::DataTypeText, displays);
        const bool parameter = !display.field("showText").toBool() && display.field("paramDisplayType").toInt() == 0;
        if (visit.everyStored() || parameter) {
            ownedReference(display, "variableObjectId", "variableId", ProjectData::DataTypeVariable, displays);
            idField(display, "paramTextFontId", ProjectData::DataTypeFont, displays);
        }
    }
    const auto flag = [&object, &visit](const char *key) { return visit.everyStored() || object.field(key).toBool(); };
    if (flag("disappearSettingFlag")) {
        const Visit area = visit.in(placeWord("Disappear"), { { "subRegion", Gui::SubRegionDisappear } });
        ObjDisappearSetting &disappear = object.disappearSetting;
        if (visit.everyStored() || disappear.field("otherObjectDecrementHp").toBool())
            objectChoice(disappear, "targetObjectType", "targetObjectId", area);
        commands(disappear.objCommandList, area, -1);
    }
    if (flag("fireBulletSettingFlag")) {
        const Visit area = visit.in(placeWord("Fire bullet"));
        for (ObjFireBulletSetting &bullet : object.fireBulletSettingList)
            idField(bullet, "bulletObjectId", ProjectData::DataTypeObject, area);
    }
    if (flag("effectSettingFlag")) {
        const Visit settings = visit.in(placeWord("Effect"), { { "subRegion", Gui::SubRegionEffect } });
        for (ObjEffectSetting &effect : object.effectSettingList) {
            const Visit area = settings.in(effect.textField("name"), { { "effectSettingId", effect.intField("id") } });
            const int type = effect.field("animationType").toInt();
            if (visit.everyStored()) {
                idField(effect, "effectId", ProjectData::DataTypeAnimation, area);
                idField(effect, "particleId", ProjectData::DataTypeAnimation, area);
            } else if (type == 0 || type == 1) {
                idField(effect, type == 0 ? "effectId" : "particleId", ProjectData::DataTypeAnimation, area);
            }
            systemSwitch(effect, area);
        }
    }
    if (flag("connectSettingFlag")) {
        const Visit settings = visit.in(placeWord("Connect"), { { "subRegion", Gui::SubRegionConnect } });
        for (ObjConnectSetting &connect : object.connectSettingList) {
            const Visit area = settings.in(connect.textField("name"), { { "connectSettingId", connect.intField("id") } });
            idField(connect, "objectId", ProjectData::DataTypeObject, area);
            systemSwitch(connect, area);
        }
    }
    const Visit physics = visit.in(placeWord("Physics")).in(placeWord("Add physics parts"),
                                                            { { "subRegion", Gui::SubRegionPhysics },
                                                              { "addPhysicsPart", true } });
    for (ScenePartData *part : qAsConst(object.physicsPartList.items))
        physicsPart(part->physics, physics.in(part->name, { { "scenePartId", part->getId() } }));
    if (flag("viewportLightSettingFlag")) {
        const Visit settings = visit.in(placeWord("ViewportLight"), { { "subRegion", Gui::SubRegionViewportLight } });
        for (ObjViewportLightSetting &light : object.viewportLightSettingList)
            systemSwitch(light, settings.in(light.textField("name"), { { "viewportLightId", light.intField("id") } }));
    }
    if (flag("commonActionSettingFlag")) {
        for (ObjCommonActionSetting &common : object.commonActionSettingList) {
            const Visit area = visit.in(placeWord("Common action"), { { "subRegion", Gui::SubRegionCommonAction },
                                                                     { "commonActionId", common.intField("id") } });
            const QString name = common.objAction.textField("name");
            linkConditions(common.objActionLink, area.in(placeWord("Condition to %1").arg(name), { { "index", 0 } }));
            commands(common.objAction.objCommandList, area.in(name, { { "index", 1 } }),
                     common.objAction.intField("animMotionId"));
            linkConditions(common.objActionLink2, area.in(placeWord("Condition from %1").arg(name), { { "index", 2 } }));
        }
    }
    if (flag("invincibleSettingFlag")) {
        const Visit settings = visit.in(placeWord("Invincible"), { { "subRegion", Gui::SubRegionInvincible } });
        for (ObjInvincibleSetting &invincible : object.invincibleSettingList) {
            const Visit area = settings.in(invincible.textField("name"), { { "invincibleId", invincible.intField("id") } });
            idFieldIf(invincible, "playBgm", "bgmId", ProjectData::DataTypeBgm, area);
            if (visit.everyStored() || invincible.field("filterEffectFlag").toBool())
                filterEffect(invincible.filterEffect, area);
            systemSwitch(invincible, area);
        }
    }
    if (flag("damagedSettingFlag")) {
        const Visit settings = visit.in(placeWord("Damage"), { { "subRegion", Gui::SubRegionDamage } });
        for (ObjDamagedSetting &damaged : object.damagedSettingList) {
            const Visit area = settings.in(damaged.textField("name"), { { "damageId", damaged.intField("id") } });
            if (visit.everyStored() || damaged.field("filterEffectFlag").toBool())
                filterEffect(damaged.filterEffect, area);
            idFieldIf(damaged, "playSe", "seId", ProjectData::DataTypeSe, area);
            systemSwitch(damaged, area);
        }
    }
}

void walkCommand(ObjCommand &command, const Visit &visit)
{
    ObjCommandPayload *payload = command.payload();
    if (!payload)
        return;
    ObjCommandPayload &p = *payload;
    pluginPayload(command, "commandType", p, true, visit);
    const bool all = visit.everyStored();
    const auto is = [&p, all](const char *key, int value) { return all || p.field(key).toInt() == value; };
    const auto targetObject = [&] {
        if (is("targettingType", 1))
            idField(p, "targetObjectId", ProjectData::DataTypeObject, visit);
    };
    switch (command.commandType()) {
    case 1:
        objectChoice(p, "objectType", "objectId", visit);
        if (all)
            lockedItems(p, visit);
        if (is("compareValueType", 1))
            ownedReference(p, "compareVariableObjectId", "compareVariableId", ProjectData::DataTypeVariable, visit);
        break;
    case 2: case 3: case 11: case 13: case 40:
        idField(p, "objectId", ProjectData::DataTypeObject, visit);
        break;
    case 4:
        if (is("moveType", 2))
            idField(p, "centerObjectId", ProjectData::DataTypeObject, visit);
        targetObject();
        break;
    case 5: case 33:
        targetObject();
        break;
    case 17: case 19:
        filterEffect(p.filterEffect, visit);
        break;
    case 25: {
        if (is("soundType", 0))
            idField(p, "seId", ProjectData::DataTypeSe, visit);
        if (is("soundType", 1))
            idField(p, "voiceId", ProjectData::DataTypeVoice, visit);
        if (is("soundType", 2))
            idField(p, "bgmId", ProjectData::DataTypeBgm, visit);
        break;
    }
    case 26:
        if (all || p.field("textFlag").toBool())
            idField(p, "textId", ProjectData::DataTypeText, visit);
        if (all || !p.field("textFlag").toBool()) {
            ownedReference(p, "variableObjectId", "variableId", ProjectData::DataTypeVariable, visit);
            idField(p, "fontId", ProjectData::DataTypeFont, visit);
        }
        if (is("windowType", 1))
            idField(p, "imageId", ProjectData::DataTypeImage, visit);
        idFieldIf(p, "closeByKey", "keyId", kOperationKey, visit);
        break;
    case 27:
        idField(p, "textId", ProjectData::DataTypeText, visit);
        if (is("backgroundType", 1))
            idField(p, "imageId", ProjectData::DataTypeImage, visit);
        idFieldIf(p, "speedUpByKey", "keyId", kOperationKey, visit);
        break;
    case 28: idField(p, "effectId", ProjectData::DataTypeAnimation, visit); break;
    case 29: idField(p, "movieId", ProjectData::DataTypeMovie, visit); break;
    case 30: idField(p, "imageId", ProjectData::DataTypeImage, visit); break;
    case 31:
        switchOrVariable(p, visit);
        if (all || (!p.field("swtch").toBool() && is("variableAssignValueType", 1)))
            ownedReference(p, "assignVariableObjectId", "assignVariableId", ProjectData::DataTypeVariable, visit);
        break;
    case 32:
        for (ObjCommandPayload::ResetEntry &entry : p.resetList) {
            if (all) {
                visit(ProjectData::DataTypeObject, IdFieldRef::of(&entry.objectId));
                visit(entry.swtch ? ProjectData::DataTypeSwitch : ProjectData::DataTypeVariable,
                      IdFieldRef::of(&entry.itemId).ownedBy(ownerOf(entry.objectId, visit)));
            } else if (entry.objectId == 0 && entry.itemId >= kFirstUserId)
                visit(entry.swtch ? ProjectData::DataTypeSwitch : ProjectData::DataTypeVariable,
                      IdFieldRef::of(&entry.itemId));
            else if (entry.objectId > 0)
                visit(ProjectData::DataTypeObject, IdFieldRef::of(&entry.objectId));
        }
        break;
    case 41: idField(p, "particleId", ProjectData::DataTypeAnimation, visit); break;
    case 42:
        ownedReference(p, "timerVariableObjectId", "timerVariableId", ProjectData::DataTypeVariable, visit);
        if (is("secondType", 1))
            ownedReference(p, "secondVariableObjectId", "secondVariableId", ProjectData::DataTypeVariable, visit);
        break;
    case 44:
        idField(p, "effectId", ProjectData::DataTypeAnimation, visit);
        targetObject();
        break;
    case 45:
        idField(p, "particleId", ProjectData::DataTypeAnimation, visit);
        targetObject();
        break;
    default: break;
    }
}

void walkAnimation(AnimationData &animation, const Visit &visit)
{
    // A resource entry opens in the animation's settings; a motion animation's anim-only entries
    // are told apart by their place in the list, counted from 1.
    for (int n = 0; n < animation.resourceInfoList.size(); n++) {
        AnimResourceInfo &info = animation.resourceInfoList[n];
        const bool image = info.field("image").toBool();
        const QString number = !image && animation.type == 0 ? QString("#%1").arg(n + 1) : QString();
        idField(info, "imageId", image ? ProjectData::DataTypeImage : ProjectData::DataTypeAnimOnly,
                visit.in(number, { { "settingDialog", true }, { "resourceInfoId", info.intField("id") } }));
    }
    const bool all = visit.everyStored();
    if (all || animation.type == 0) {
        for (AnimMotion &motion : animation.motionList) {
            const Visit motionPlace = visit.in(motion.textField("name"), { { "motionId", motion.id() } });
            for (AnimDirection &direction : motion.directionList)
                animationFrames(direction.frameList,
                                motionPlace.in(direction.textField("name"), { { "directionId", direction.id() } }));
        }
    }
    if (all || animation.type == 1)
        animationFrames(animation.frameList, visit);
    if (all || animation.type == 2) {
        for (AnimParticle &particle : animation.particleList) {
            const Visit at = visit.in(particle.textField("name"), { { "particleId", particle.id() } });
            idFieldIf(particle, "playSe", "playSeId", ProjectData::DataTypeSe, at);
            idFieldIf(particle, "playVoice", "playVoiceId", ProjectData::DataTypeVoice, at);
            idField(particle, "templateId", kParticleImage, at);
        }
    }
}

void walkText(TextData &text, const Visit &visit)
{
    valueField(text, "fontId", ProjectData::DataTypeFont, [](TextData &record, int id) { record.assignValue(TextData::indexOf("fontId"), id); },
               visit);
}

void walkFont(FontData &font, const Visit &visit)
{
    if (visit.everyStored() || font.getValue("imageFontFlag").toBool())
        valueField(font, "imageId", ProjectData::DataTypeImage, [](FontData &record, int id) { record.assignValue(FontData::indexOf("imageId"), id); },
                   visit);
}

void walkTransitionFlow(TransitionFlowData &flow, const Visit &visit)
{
    for (TransitionFlowLink &link : flow.flowLinkList) {
        // The scene of each end, -1 for a menu screen or a group.
        int sceneIds[2] = { -1, -1 };
        for (int end = 0; end < 2; end++) {
            const TransitionFlowScreen *screen = link.endType[end] == 0 ? flow.findScreenById(link.endId[end]) : nullptr;
            if (screen && screen->isScene())
                sceneIds[end] = screen->sceneMenuId();
        }
        const Visit at = visit.in(
            [&flow, &link] {
                const auto name = [&flow, &link](int end) {
                    const TransitionFlowScreen *screen =
                        link.endType[end] == 0 ? flow.findScreenById(link.endId[end]) : nullptr;
                    return screen ? screen->getName() : QString();
                };
                return QString("%1%2%3").arg(name(0), QStringLiteral("->"), name(1));
            },
            { { "transitionFlowLinkId", link.intField("id") } });
        for (LinkInputCondition &input : link.inputConditionList)
            idFieldIf(input, "useKey", "operationKeyId", kOperationKey, at);
        sceneChange(link, at, false);
        switchVariableEntries(link.switchVariableConditionList, "switchVariableCondition", "Conditions", sceneIds[0], at);
        switchVariableEntries(link.postMoveSwitchVariableAssignList, "postMoveSwitchVariableAssign", "Post-effect",
                              sceneIds[1], at);
        objectActions(link.postMoveObjectActionList, at);
    }
}

void walkPortal(TransitionPortalData &portal, const Visit &visit)
{
    for (TransitionPortalAreaSetting &area : portal.areaSettingList)
        idField(area, "sceneId", ProjectData::DataTypeScene, visit);
    for (int d = 0; d < portal.usedMoveSettingCount(); d++) {
        TransitionPortalMoveSetting &move = portal.moveSettingList[d];
        const int here = portal.areaSettingList[d].intField("sceneId");
        const int there = portal.areaSettingList[1 - d].intField("sceneId");
        const Visit at = visit.in(d == 0 ? QStringLiteral("A->B") : QStringLiteral("B->A"), { { "a2b", d == 0 } });
        sceneChange(move, at, true);
        idFieldIf(move, "preMoveKeyInput", "preMoveOperationKeyId", kOperationKey, at);
        switchVariableEntries(move.preMoveSwitchVariableConditionList, "preMoveSwitchVariableCondition",
                              "Switch/variable condition before move", here, at);
        switchVariableEntries(move.preMoveSwitchVariableAssignList, "preMoveSwitchVariableAssign",
                              "Change switch/variable before move", here, at);
        switchVariableEntries(move.preMoveTouchedSwitchVariableConditionList, "preMoveTouchedSwitchVariableCondition",
                              "Switch/variable condition of touching player before move", here, at);
        switchVariableEntries(move.postMoveSwitchVariableAssignList, "postMoveSwitchVariableAssign",
                              "Change switch/variable after move", there, at);
        objectActions(move.postMoveObjectActionList, at);
    }
}

void walkPlugin(PluginData &plugin, const Visit &visit)
{
    if (plugin.enabled || !visit.everyStored())
        pluginParameters(plugin.getPluginParameter(), [&plugin] { return plugin.paramValueJson; },
                         [&plugin](const QString &text) {
                             plugin.paramValueJson = text;
                             return true;
                         },
                         visit);
}

} // namespace ImportExportReferences
