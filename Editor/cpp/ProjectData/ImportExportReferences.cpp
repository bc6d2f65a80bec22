/*
 * Finds the ids by which project records point at other records and hands each to a Visit as an
 * item kind with an IdFieldRef, through which the caller can read or rewrite the id in place. The
 * walk functions go through one record type apiece and lean on shared helpers: walkScene goes on
 * to walkScenePart, which reaches walkCommand for the commands of placed objects. Two kinds of
 * visit share this code: with everyStored() set, fields are met even while a flag leaves them
 * unused; otherwise, in an exchange, ids behind a switched-off flag are mostly passed over, as are
 * negative ones. Refs point into the walked record, so it must outlive them and its lists must not
 * be resized while they are in use.
 */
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

#include <QJsonArray>
#include <algorithm>
#include <QJsonDocument>
#include <QJsonObject>

namespace ImportExportReferences {

namespace {

// Project switches and variables below this id do not count as user items, so an exchange leaves
// references to them alone. The bound comes from the switch rule but is applied to variables as
// well.
const int kFirstUserId = ObjectSwitchRule::kFirstUserSwitchId;

// The walks write the list alone: the cells painted with a tileset are the caller's to follow
// (an import moves them to the tileset's new id at once, as one id may take another's place).
bool setTilesetIds(SceneData &scene, const QList<int> &ids)
{
    // The scene takes the whole list at once as variants, so changing one id still means passing
    // all the others along unchanged.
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
// A parameter type minus this value is its index in kParameterKinds: type 7 gives index 2, an
// image. The order of the table is therefore part of its meaning, and an entry inserted in the
// middle would shift the kind of every later type.
const int kFirstIdParameterType = 5;

// The value of parameter id p in a value list text: read, and written in place keeping the
// entry's other keys; only the first entry of that id counts.
IdFieldRef parameterValue(const std::function<QString()> &text, const std::function<bool(const QString &)> &write,
                          int parameterId)
{
    // Gives the position of the entry to use, or -1 both when the id is absent and when its first
    // entry has no "value". For id 3, the list [{"id":3},{"id":3,"value":7}] gives -1: the search
    // ends at the first match and does not go on to the second.
    const auto entryIndex = [parameterId](const QJsonArray &values) {
        for (int i = 0; i < values.size(); i++) {
            const QJsonObject entry = values.at(i).toObject();
            if (entry.contains("id") && entry.value("id").toInt() == parameterId)
                return entry.contains("value") ? i : -1;
        }
        return -1;
    };
    // The captures are copies, so the ref stays usable after this function returns; whatever text
    // and write refer to must still exist by then. Nothing parsed is kept, so each read sees the
    // list as it is at that moment.
    return IdFieldRef([=] {
        const QJsonArray values = QJsonDocument::fromJson(text().toUtf8()).array();
        const int index = entryIndex(values);
        // An invalid variant means that there is no entry to refer to, while -1 means an entry
        // whose value is not a whole number. pluginParameters relies on the difference: it skips
        // the first for every visit and the second only in an exchange.
        return index < 0 ? QVariant() : QVariant(values.at(index).toObject().value("value").toInt(-1));
    }, [=](const QVariant &value) {
        // Parsed again at the time of writing, because several parameters share one text: an array
        // kept from an earlier read would undo what was written to a neighbouring parameter since.
        QJsonArray values = QJsonDocument::fromJson(text().toUtf8()).array();
        const int index = entryIndex(values);
        // A missing entry is reported as a failed write and the text stays as it was, so a rewrite
        // does not add values.
        if (index < 0)
            return false;
        // The object taken from the array is a copy, so it has to be put back at its index after
        // the change. Writing 12 to {"id":3,"value":7,"x":1} leaves "id" and "x" as they were.
        QJsonObject entry = values.at(index).toObject();
        entry.insert("value", value.toInt());
        values[index] = entry;
        return write(QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact)));
    });
}

// The values of the id parameters that the definitions (a JSON array text) declare, each
// met as the kind of its type. An exchange passes portals, which never travel.
void pluginParameters(const QString &definitions, const std::function<QString()> &text,
                      const std::function<bool(const QString &)> &write, const Visit &visit)
{
    // Text that is empty or not a JSON array parses to an empty array, so unknown definitions
    // simply lead to no visits.
    for (const QJsonValue &definition : QJsonDocument::fromJson(definitions.toUtf8()).array()) {
        const QJsonObject parameter = definition.toObject();
        if (!parameter.contains("type") || !parameter.contains("id"))
            continue;
        const int type = PluginParameterListModel::getType(parameter.value("type").toString());
        // Keeps the table index below in range: the 15 kinds cover types 5 to 19, so 4 and 20 are
        // both passed over as parameters that hold no item id.
        if (type < kFirstIdParameterType || type >= kFirstIdParameterType + int(std::size(kParameterKinds)))
            continue;
        const int kind = kParameterKinds[type - kFirstIdParameterType];
        if (!visit.everyStored() && kind == ProjectData::DataTypeTransitionPortal)
            continue;
        const IdFieldRef field = parameterValue(text, write, parameter.value("id").toInt());
        // A parameter without a stored value is skipped by both kinds of visit; a negative one,
        // which names no item, is met only when every stored field is wanted.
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
    // A plug-in type is first + pluginId * range + index. Entry 3 of plug-in 2 is stored as first
    // + 2 * range + 3; after subtracting first, the division gives back 2 and the remainder 3.
    // Lower values are built-in kinds and have nothing to look up here.
    const int first = ObjCommandPayload::kFirstPluginType;
    const int range = ObjCommandPayload::kPluginCommandRange;
    const int kind = owner.field(typeKey).toInt();
    if (kind < first)
        return;
    const int pluginId = (kind - first) / range;
    const int index = (kind - first) % range;
    // A visit can bring its own source of definitions, and that one wins. Without it the open
    // project is asked, where an absent or disabled plug-in gives an empty text, so that its
    // parameters are not met.
    const auto &provider = visit.pluginDefinitions();
    const QString definitions = provider ? provider(pluginId, index, command)
                                         : projectPluginDefinitions(pluginId, index, command);
    // Writing a new plug-in id keeps the entry index and replaces only the plug-in part of the
    // type: moving entry 3 from plug-in 2 to 5 stores first + 5 * range + 3, and an id of -1
    // stores first + 3. The getter holds the id decoded above, so it keeps answering with the old
    // one after a write.
    if (!visit.everyStored()) {
        visit(ProjectData::DataTypePlugin, IdFieldRef([pluginId] { return QVariant(pluginId); },
                                                      [&owner, typeKey, index](const QVariant &id) {
                                                          // Without its plug-in the entry is lost: plug-in 0
                                                          // names none, so it never drives another plug-in
                                                          // nor turns into a built-in kind.
                                                          return owner.setField(typeKey, first + std::max(id.toInt(), 0) * range + index);
                                                      }));
    }
    pluginParameters(definitions, [&payload] { return payload.field("valueJson").toString(); },
                     [&payload](const QString &text) { return payload.setField("valueJson", text); }, visit);
}

// The owner an owner field holds, the acting object resolved.
int ownerOf(int stored, const Visit &visit)
{
    // While object 12 is being walked, a stored Gui::SelfObject becomes 12. Outside an object,
    // where self() is negative, the marker is returned as it is, and so is any other owner,
    // including 0 for the project.
    return stored == Gui::SelfObject && visit.self() >= 0 ? visit.self() : stored;
}

// An invalid variant is how a record answers for a member it does not have, so such a key is
// skipped by both kinds of visit. Id 0 counts as a reference; only negative ids are left out of an
// exchange.
template<class R>
void idField(R &record, const QString &key, int dataType, const Visit &visit)
{
    const QVariant value = record.field(key);
    if (value.isValid() && (visit.everyStored() || value.toInt() >= 0))
        visit(dataType, IdFieldRef::member(&record, key));
}

// The id may still be filled in while its flag is off. An exchange must not follow such a
// leftover, or it would bring along items that the record does not use.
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
    // Read before any visit, as the visit of the owner field may rewrite it: the item's ref must
    // carry the owner that was stored together with the id. In an exchange, owner 0 with id 1003
    // meets the item itself, owner 0 with id 5 meets nothing, and owner 7 with id 5 meets object 7
    // alone. A negative owner meets nothing.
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

// The record keeps a switch pair and a variable pair side by side, and "swtch" tells which one is
// in use. A visit of every stored field meets both, so that the idle pair is kept right as well.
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
    if (visit.everyStored()) {
        visit(ProjectData::DataTypeSwitch, IdFieldRef::member(&record, "systemSwitchId"));
        // Objects can have switches with the same id, so the id alone does not identify one; the
        // ref carries the walked object as the owner. The check skips settings that have no such
        // field.
        if (record.field("objectSwitchId").isValid())
            visit(ProjectData::DataTypeSwitch, IdFieldRef::member(&record, "objectSwitchId").ownedBy(visit.self()));
    } else if (!record.field("objectSwitch").toBool() && record.field("systemSwitchId").toInt() >= kFirstUserId) {
        visit(ProjectData::DataTypeSwitch, IdFieldRef::member(&record, "systemSwitchId"));
    }
}

// The lock command's switch and variable belong to the object it locks on and have no owner
// field: a lock on one object names that object's, a lock on a group those of every owner.
void lockedItems(ObjCommandPayload &payload, const Visit &visit)
{
    // -1 stands for a lock that names no single object. With type 1 and object 9 the items are
    // tied to owner 9; with another type, or type 1 and a negative object id, they are tied to any
    // owner.
    const int locked = payload.field("objectType").toInt() == 1 ? payload.field("objectId").toInt() : -1;
    for (const auto &[key, dataType] : { std::pair("switchId", ProjectData::DataTypeSwitch),
                                          std::pair("variableId", ProjectData::DataTypeVariable) }) {
        const IdFieldRef field = IdFieldRef::member(&payload, key);
        if (field.isValid())
            visit(dataType, locked >= 0 ? field.ownedBy(locked) : field.ownedByAny());
    }
}

// A lock on a group of objects uses the switch or variable of that id which each object owns:
// an export gathers every object that has one. Only a switch lock by type passes over the
// objects of that type; a variable lock takes every owner.
void lockedGroupItems(ObjCommandPayload &payload, const Visit &visit)
{
    // A lock on one named object needs no gathering: its object is met through the command's
    // object choice, and the object's own items travel with it.
    const int objectType = payload.field("objectType").toInt();
    if (objectType == 1)
        return;
    const bool swtch = payload.field("useType").toInt() == 0;
    // For these two special kinds the ref's owner slot carries the object type to pass over, not
    // an owner, and -1 means that none is passed over. A switch lock by type 2 on switch 4 visits
    // kLockedSwitch with id 4 and 2 in that slot; the same lock on a variable carries -1.
    const int passedOver = objectType == 0 && swtch ? payload.field("objectTypeByType").toInt() : -1;
    const bool variable = payload.field("useType").toInt() == 1;
    const IdFieldRef field = IdFieldRef::member(&payload, swtch ? "switchId" : "variableId");
    // A use type other than 0 and 1 names neither a switch nor a variable. The field chosen above
    // is then "variableId" by default, so this test has to stop it from being visited.
    if ((swtch || variable) && field.isValid() && field.value().toInt() >= 0)
        visit(swtch ? kLockedSwitch : kLockedVariable, field.ownedBy(passedOver));
}

// The image id is in use only for effect type 8; for the other types it is a leftover that an
// exchange passes over.
void filterEffect(FilterEffect &effect, const Visit &visit)
{
    if (visit.everyStored() || effect.field("effectType").toInt() == 8)
        idField(effect, "imageId", ProjectData::DataTypeImage, visit);
}

void commands(QList<ObjCommand> &list, const Visit &visit)
{
    for (ObjCommand &command : list)
        walkCommand(command, visit);
}

void linkConditions(ObjActionLink &link, const Visit &visit)
{
    // An exchange looks at a link's conditions only for change types 0 and 1. For another type the
    // whole link is skipped, inputs included.
    const int change = link.field("changeConditionType").toInt();
    if (!visit.everyStored() && change != 0 && change != 1)
        return;
    if (visit.everyStored() || link.field("useInput").toBool()) {
        for (LinkInputCondition &input : link.inputConditionList)
            idFieldIf(input, "useKey", "operationKeyId", kOperationKey, visit);
    }
    for (ObjActionLinkCondition &condition : link.linkConditionList) {
        // Without a payload there is no place for ids, and the condition is passed over before its
        // type is looked at.
        ObjActionLinkConditionPayload *payload = condition.payload();
        if (!payload)
            continue;
        // Taken before pluginPayload, which may rewrite the stored type. Plug-in types lie above
        // all the numbers tested below, so a plug-in condition matches no branch. These branches
        // hold for a visit of every stored field too: the type decides which fields the payload
        // has, not merely which are in use.
        const int type = condition.field("type").toInt();
        pluginPayload(condition, "type", *payload, false, visit);
        if ((type >= 4 && type <= 11) || type == 25) {
            objectChoice(*payload, "objectType", "objectId", visit);
        } else if (type == 12 || type == 13 || type == 20 || type == 22) {
            // These conditions name one object directly and have no type field to choose between
            // an object and a group.
            idField(*payload, "objectId", ProjectData::DataTypeObject, visit);
        } else if (type == 14) {
            // The two sides differ: the locking object is always a named one, whereas the locked
            // one may also be picked by object type, in which case its id is not in use.
            idField(*payload, "lockingObjectId", ProjectData::DataTypeObject, visit);
            objectChoice(*payload, "lockedObjectType", "lockedObjectId", visit);
        } else if (type == 17) {
            // A variable can be compared with a second variable, which is a reference of its own.
            // With "swtch" off and a compare type of 1, both pairs are met; with "swtch" on, the
            // exchange meets just the switch, whatever the compare type still says.
            switchOrVariable(*payload, visit);
            if (visit.everyStored()
                || (!payload->field("swtch").toBool() && payload->field("compareValueType").toInt() == 1))
                ownedReference(*payload, ObjActionLinkConditionPayload::kCompareVariableObjectId,
                               ObjActionLinkConditionPayload::kCompareVariableId, ProjectData::DataTypeVariable,
                               visit);
        }
    }
}

// A member a record reads with getValue and assigns with a plain setter.
template<class R, class Set>
void valueField(R &record, const char *key, int dataType, Set set, const Visit &visit)
{
    // There is no test for an invalid value as in idField: a key the record does not know would
    // read as 0 and pass as a reference, so callers must name a member that exists.
    if (!visit.everyStored() && record.getValue(key).toInt() < 0)
        return;
    // Both lambdas hold the record by reference and the key as a bare pointer, so the key has to
    // be a string that lives as long as the ref, such as a literal.
    visit(dataType, IdFieldRef([&record, key] { return record.getValue(key); },
                               [&record, set](const QVariant &value) {
                                   set(record, value.toInt());
                                   return true;
                               }));
}

// The counterpart of valueField for objects, which take a write by field name; here the result of
// assignField reaches whoever writes through the ref.
void objectField(ObjectData &object, const char *key, int dataType, const Visit &visit)
{
    if (!visit.everyStored() && object.field(key).toInt() < 0)
        return;
    visit(dataType, IdFieldRef([&object, key] { return object.field(key); },
                               [&object, key](const QVariant &value) { return object.assignField(key, value); }));
}

void animationFrames(QList<AnimFrame> &frames, const Visit &visit)
{
    for (AnimFrame &frame : frames) {
        idFieldIf(frame, "playSe", "playSeId", ProjectData::DataTypeSe, visit);
        idFieldIf(frame, "playVoice", "playVoiceId", ProjectData::DataTypeVoice, visit);
    }
}

// The switches (by their field prefixes, none for a part with one switch) and keys that work a
// physics part, each only while its flag says it is used.
template<class R>
void switchesAndKeys(R &record, const QStringList &switches, const QStringList &keys, const Visit &visit)
{
    // The switches and the keys have separate flags, so a part may use either, both or neither.
    if (visit.everyStored() || record.field("enableBySwitch").toBool()) {
        for (const QString &prefix : switches) {
            // A part with one switch names it plainly, "switchObjectId" and "switchId".
            const QString owner = prefix.isEmpty() ? QStringLiteral("switchObjectId") : prefix + "SwitchObjectId";
            // The prefix "brake" gives "brakeSwitchObjectId" and "brakeSwitchId", so a prefix must
            // match the record's field names exactly, apart from the capital that follows it.
            const QString id = prefix.isEmpty() ? QStringLiteral("switchId") : prefix + "SwitchId";
            ownedReference(record, owner, id, ProjectData::DataTypeSwitch, visit);
        }
    }
    if (visit.everyStored() || record.field("useVerificationKey").toBool()) {
        for (const QString &key : keys)
            idField(record, key, kOperationKey, visit);
    }
}

void physicsPart(PhysicsData &physics, const Visit &visit)
{
    // The image matters only while the part is not drawn in a plain colour. An id left behind by
    // an earlier choice is kept in the record but not followed by an exchange.
    const bool shown = !physics.fieldValue("coloring").toBool() && physics.fieldValue("imageId").toInt() >= 0;
    if (physics.type >= 0 && physics.type <= 5 && (visit.everyStored() || shown))
        visit(ProjectData::DataTypeImage,
              IdFieldRef([&physics] { return physics.fieldValue("imageId"); },
                         [&physics](const QVariant &value) { return physics.assignField("imageId", value); }));
    // Type 5 is the one type with both an image, met above, and switches and keys; types 6 and 7
    // have no image.
    switch (physics.type) {
    case 5:
        switchesAndKeys(physics.axis, { "rightRotation", "leftRotation", "brake" },
                        { "rightRotationKeyId", "leftRotationKeyId", "brakeKeyId" }, visit);
        break;
    case 6:
        // The list holds one empty prefix on purpose: the loop over the switches has to run once,
        // and an empty list would leave the switch out.
        switchesAndKeys(physics.explosion, { QString() }, { "keyId" }, visit);
        break;
    case 7:
        switchesAndKeys(physics.force, { "attractiveForce", "repulsiveForce" },
                        { "attractiveForceKeyId", "repulsiveForceKeyId" }, visit);
        break;
    default: break;
    }
}

// A member of a record kept as JSON (the tiles' switch and variable lists).
IdFieldRef jsonField(QJsonObject &record, const QString &key)
{
    // A missing key reads as -1 and not as an invalid value, so the ref cannot tell whether the
    // key is there; callers that care must ask the record itself.
    return IdFieldRef([&record, key] { return QVariant(record.value(key).toInt(-1)); },
                      [&record, key](const QVariant &value) {
                          // insert would also create a key that is not there yet, which is why
                          // ownedReferenceJson checks for the key before a visit that may reset
                          // it.
                          record.insert(key, value.toInt());
                          return true;
                      });
}

void ownedReferenceJson(QJsonObject &record, const QString &ownerKey, const QString &idKey, int dataType,
                        const Visit &visit)
{
    // A missing owner becomes -1, which is neither the project nor an object, so an exchange skips
    // the pair. With {"variableObjectId":0,"variableId":1004} the variable 1004 is met; without
    // the owner key nothing is. As in ownedReference, the value is read before a visit can change
    // it.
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
    // A record without "swtch" reads as false and is treated as a variable.
    const bool swtch = record.value("swtch").toBool();
    if (visit.everyStored() || swtch)
        ownedReferenceJson(record, "switchObjectId", "switchId", ProjectData::DataTypeSwitch, visit);
    // With a switch in use there is no variable to compare or assign, so an exchange is finished
    // here; the value type may still say 1 from earlier use and must not be looked at.
    if (!visit.everyStored() && swtch)
        return;
    ownedReferenceJson(record, "variableObjectId", "variableId", ProjectData::DataTypeVariable, visit);
    // The prefix "comparedVariable" makes the keys "comparedVariableObjectId" and
    // "comparedVariableId". A value type other than 1 means that the second variable is not used.
    if (visit.everyStored() || record.value(valueTypeKey).toInt() == 1)
        ownedReferenceJson(record, secondPrefix + "ObjectId", secondPrefix + "Id", ProjectData::DataTypeVariable,
                           visit);
}

// A condition or assignment of the flow or a portal, with its second variable.
template<class R>
void switchVariableRecord(R &record, const char *valueTypeKey, const QString &secondPrefix, const Visit &visit)
{
    // Follows the same rule as switchOrVariableJson, for records with typed fields: the first pair
    // always, the second only for a variable whose value comes from another variable.
    switchOrVariable(record, visit);
    if (visit.everyStored() || (!record.field("swtch").toBool() && record.field(valueTypeKey).toInt() == 1))
        ownedReference(record, secondPrefix + "ObjectId", secondPrefix + "Id", ProjectData::DataTypeVariable, visit);
}

// The music and sound of a flow link's or a portal's move, before and after it.
template<class R>
void sceneChange(R &record, const Visit &visit)
{
    // The step is the start of the field names: "preMove" gives "preMoveBgmId", "preMovePlaySe"
    // and "preMoveSeId". The music has no flag, so a negative id is what marks it as unused, while
    // the sound follows its flag.
    for (const QString step : { QStringLiteral("preMove"), QStringLiteral("postMove") }) {
        idField(record, step + "BgmId", ProjectData::DataTypeBgm, visit);
        idFieldIf(record, step + "PlaySe", step + "SeId", ProjectData::DataTypeSe, visit);
    }
}

// One list of conditions or assignments of a flow link or a portal's move.
template<class R>
void switchVariableEntries(QList<R> &list, const Visit &visit)
{
    // Conditions and assignments have the same shape but different field names, and the entry type
    // picks the names at compile time. Any type other than SwitchVariableCondition is taken for an
    // assignment, so a new kind of entry would need a branch of its own.
    for (R &entry : list) {
        if constexpr (std::is_same_v<R, SwitchVariableCondition>)
            switchVariableRecord(entry, "compareValueType", "comparedVariable", visit);
        else
            switchVariableRecord(entry, "variableAssignValueType", "assignVariable", visit);
    }
}

void objectActions(QList<TransitionObjectAction> &actions, const Visit &visit)
{
    for (TransitionObjectAction &action : actions)
        idField(action, "objectId", ProjectData::DataTypeObject, visit);
}

} // namespace

// Looks the entry up by its own index, not by its place in the list, as that index is what a
// stored command or condition type carries.
QString pluginEntryParameters(const PluginData::PluginInfo &info, int index, bool command)
{
    for (const PluginData::Entry &entry : command ? info.actionCommand : info.linkCondition) {
        if (entry.index != index)
            continue;
        // An entry whose text is broken or has no "parameter" array gives "[]", while an index
        // that no entry has gives a null string. pluginParameters treats both as no parameters.
        const QJsonValue parameters = QJsonDocument::fromJson(entry.json.toUtf8()).object().value("parameter");
        return QString::fromUtf8(QJsonDocument(parameters.toArray()).toJson(QJsonDocument::Compact));
    }
    return QString();
}

// The reverse of the look-up in pluginParameters: an image stands at index 2 and gives 2 + 5 = 7.
// A kind that no parameter type can hold gives -1.
int parameterTypeOf(int dataType)
{
    const int *end = std::end(kParameterKinds);
    const int *kind = std::find(std::begin(kParameterKinds), end, dataType);
    return kind == end ? -1 : kFirstIdParameterType + int(kind - std::begin(kParameterKinds));
}

QString projectPluginDefinitions(int pluginId, int index, bool command)
{
    ProjectData *project = ProjectData::instance();
    // No open project, no such plug-in and a disabled plug-in all end in an empty string, so a
    // caller cannot tell them apart and just finds no parameters.
    const PluginData *plugin = project ? project->collection<PluginData>().getData(pluginId) : nullptr;
    return plugin && plugin->enabled ? pluginEntryParameters(plugin->pluginInfo(), index, command) : QString();
}

// The casts are unchecked: the record must be non-null and really of the class that belongs to
// dataType, or the walk reads foreign memory.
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
    // Other kinds are left alone here. That includes portals: walkPortal and walkTransitionFlow
    // are not reached through this function and have to be called directly.
    default: break;
    }
}

void walkScene(SceneData &scene, const Visit &visit)
{
    // A copy for counting only. The refs work by position and fetch the current list each time, so
    // a visit may write while the loop runs.
    const QList<int> tilesets = scene.tilesetIdList();
    for (int i = 0; i < tilesets.size(); i++) {
        visit(ProjectData::DataTypeTileset, IdFieldRef([&scene, i] { return scene.tilesetIdList().value(i); },
                                                       [&scene, i](const QVariant &value) {
                                                           // Starting from the current list keeps what was
                                                           // written to other positions: after position 0 of
                                                           // [4, 7] became 5, writing 9 to position 1 gives [5,
                                                           // 9]. The length stays the same, which is what keeps
                                                           // the positions of the remaining refs valid.
                                                           QList<int> ids = scene.tilesetIdList();
                                                           ids[i] = value.toInt();
                                                           return setTilesetIds(scene, ids);
                                                       }));
    }
    // The walks write in place: an undoable change is the caller's edit command.
    const auto assign = [](const char *key) {
        // Makes the setter that valueField expects for one scene member; the key is kept as a
        // pointer, which suits the literals passed below.
        return [key](SceneData &record, int id) { record.assignValue(key, id); };
    };
    // The scene keeps its music id for the other play types too, but only type 1 uses it.
    if (visit.everyStored() || scene.getValue("playBgmType").toInt() == 1)
        valueField(scene, "bgmId", ProjectData::DataTypeBgm, assign("bgmId"), visit);
    if (visit.everyStored() || scene.getValue("setBgImageFlag").toBool())
        valueField(scene, "bgImageId", ProjectData::DataTypeImage, assign("bgImageId"), visit);
    for (SceneFilterEffect &effect : scene.sceneFilterEffectList)
        filterEffect(effect.filterEffect, visit);
    for (ScenePartData *part : qAsConst(scene.scenePartList.items))
        walkScenePart(*part, visit);
}

void walkScenePart(ScenePartData &part, const Visit &visit)
{
    switch (part.partType) {
    case Gui::PartTypeObject: {
        SceneObjectData &instance = part.sceneObject;
        if (visit.everyStored() || instance.objectId() >= 0)
            visit(ProjectData::DataTypeObject, IdFieldRef::member(&instance, "objectId"));
        // Made after the visit above, so if that visit gave the instance a new object id, the
        // commands below are walked with the new one as their acting object.
        const Visit copies = visit.inObject(instance.objectId());
        for (QList<ObjCommand> &list : instance.commonActionCommandListObject)
            commands(list, copies);
        for (QList<ObjCommand> &list : instance.actionCommandListObject)
            commands(list, copies);
        commands(instance.disappearActionCommandList, copies);
        break;
    }
    case Gui::PartTypePhysics:
        physicsPart(part.physics, visit);
        break;
    case Gui::PartTypeOthers:
        // Type 0 is a camera and types 1 to 3 are courses; another type has no references to meet,
        // even when every stored field is wanted.
        if (part.others.othersType == 0) {
            SceneCameraData &camera = part.others.camera;
            if (visit.everyStored() || camera.field("followTargetType").toInt() == 1)
                idField(camera, "objectId", ProjectData::DataTypeObject, visit);
            // No flag guards the camera's switch. In an exchange ownedReference sorts out the
            // unused case by itself, as a negative owner or a built-in id is not visited.
            ownedReference(camera, "switchObjectId", "switchId", ProjectData::DataTypeSwitch, visit);
        } else if (part.others.othersType >= 1 && part.others.othersType <= 3) {
            // Course points carry switch and variable assignments under the same rule as
            // elsewhere: the second variable counts only while "swtch" is off and the value type
            // is 1.
            for (SceneCourseData::CoursePointData &point : part.others.course.pointList) {
                for (SwitchVariableAssign &assign : point.switchVariableAssignList) {
                    switchOrVariable(assign, visit);
                    if (visit.everyStored()
                        || (!assign.field("swtch").toBool() && assign.field("variableAssignValueType").toInt() == 1))
                        ownedReference(assign, "assignVariableObjectId", "assignVariableId",
                                       ProjectData::DataTypeVariable, visit);
                }
            }
        }
        break;
    default: break;
    }
}

void walkTileset(TilesetData &tileset, const Visit &visit)
{
    // The image and the plug-in have no flag of their own; a negative id is what says that the
    // tileset has none.
    valueField(tileset, "imageId", ProjectData::DataTypeImage,
               [](TilesetData &record, int id) { record.assignProperty("imageId", id); }, visit);
    valueField(tileset, "pluginId", ProjectData::DataTypePlugin,
               [](TilesetData &record, int id) { record.assignProperty("pluginId", id); }, visit);
    // Tiles are taken by reference because the JSON refs write straight into the records held in
    // their lists.
    for (TileData &tile : tileset.tileTable()) {
        // The lists travel and follow the new ids also while their flag is off, so that they
        // are right once the user turns it on.
        for (QJsonObject &condition : tile.switchVariableConditionList)
            switchOrVariableJson(condition, "compareValueType", "comparedVariable", visit);
        for (QJsonObject &assign : tile.switchVariableAssignList)
            switchOrVariableJson(assign, "variableAssignValueType", "assignVariable", visit);
        // Unlike the lists above, these four are followed in an exchange only while their flag is
        // on. Effects and particles are both animation records, hence the shared kind.
        idFieldIf(tile, "playSe", "playSeId", ProjectData::DataTypeSe, visit);
        idFieldIf(tile, "appearObject", "appearObjectId", ProjectData::DataTypeObject, visit);
        idFieldIf(tile, "showEffect", "showEffectId", ProjectData::DataTypeAnimation, visit);
        idFieldIf(tile, "showParticle", "showParticleId", ProjectData::DataTypeAnimation, visit);
    }
}

void walkObject(ObjectData &object, const Visit &outer)
{
    // From here on the walked object is the acting one, so that a Gui::SelfObject owner in its
    // commands, links and settings resolves to its id. The outer visit must not be used below, or
    // such owners would stay unresolved.
    const Visit visit = outer.inObject(object.getId());
    objectField(object, "animationId", ProjectData::DataTypeAnimation, visit);
    for (const char *key : { "forwardMoveKeyId", "backwardMoveKeyId", "leftTurnKeyId", "rightTurnKeyId",
                             "jumpInputOperationKeyId" })
        objectField(object, key, kOperationKey, visit);
    // The four direction keys sit in a nested setting with a flag on the object itself, unlike the
    // five movement keys above, which an exchange meets whenever they are set.
    if (visit.everyStored() || object.field("moveDispDirectionSettingFlag").toBool()) {
        for (const char *key : { "upOperationKeyId", "downOperationKeyId", "leftOperationKeyId", "rightOperationKeyId" })
            idField(object.moveDispDirectionSetting, key, kOperationKey, visit);
    }
    if (visit.everyStored() || object.field("useAnimationAfterimage").toBool())
        objectField(object, "afterimageAnimationId", ProjectData::DataTypeAnimation, visit);
    for (ObjAction &action : object.actionList)
        commands(action.objCommandList, visit);
    for (ObjActionLink &link : object.actionLinkList)
        linkConditions(link, visit);
    for (ObjAdditionalDisplay &display : object.additionalDisplayList) {
        if (visit.everyStored() || display.field("showText").toBool())
            idField(display, "textId", ProjectData::DataTypeText, visit);
        // A display shows either a text or a parameter, and only parameter type 0 shows a
        // variable. The font belongs to that case alone; with "showText" on, the exchange meets
        // just the text.
        const bool parameter = !display.field("showText").toBool() && display.field("paramDisplayType").toInt() == 0;
        if (visit.everyStored() || parameter) {
            ownedReference(display, "variableObjectId", "variableId", ProjectData::DataTypeVariable, visit);
            idField(display, "paramTextFontId", ProjectData::DataTypeFont, visit);
        }
    }
    // Opens a section of settings either because its flag is on or because every stored field is
    // wanted. Lists of a switched-off section can still hold entries, and an exchange must not
    // follow them.
    const auto flag = [&object, &visit](const char *key) { return visit.everyStored() || object.field(key).toBool(); };
    if (flag("disappearSettingFlag")) {
        ObjDisappearSetting &disappear = object.disappearSetting;
        if (visit.everyStored() || disappear.field("otherObjectDecrementHp").toBool())
            objectChoice(disappear, "targetObjectType", "targetObjectId", visit);
        commands(disappear.objCommandList, visit);
    }
    if (flag("fireBulletSettingFlag")) {
        for (ObjFireBulletSetting &bullet : object.fireBulletSettingList)
            idField(bullet, "bulletObjectId", ProjectData::DataTypeObject, visit);
    }
    if (flag("effectSettingFlag")) {
        for (ObjEffectSetting &effect : object.effectSettingList) {
            // 0 shows an effect and 1 a particle, yet both ids are stored. With type 1, effect 3
            // and particle 8, an exchange meets 8 alone and a visit of every stored field meets
            // both; another type meets neither in an exchange.
            const int type = effect.field("animationType").toInt();
            if (visit.everyStored()) {
                idField(effect, "effectId", ProjectData::DataTypeAnimation, visit);
                idField(effect, "particleId", ProjectData::DataTypeAnimation, visit);
            } else if (type == 0 || type == 1) {
                idField(effect, type == 0 ? "effectId" : "particleId", ProjectData::DataTypeAnimation, visit);
            }
            systemSwitch(effect, visit);
        }
    }
    if (flag("connectSettingFlag")) {
        for (ObjConnectSetting &connect : object.connectSettingList) {
            idField(connect, "objectId", ProjectData::DataTypeObject, visit);
            systemSwitch(connect, visit);
        }
    }
    // An object's physics parts have no section flag: being in the list is enough for them to be
    // in use.
    for (ScenePartData *part : qAsConst(object.physicsPartList.items))
        physicsPart(part->physics, visit);
    if (flag("viewportLightSettingFlag")) {
        for (ObjViewportLightSetting &light : object.viewportLightSettingList)
            systemSwitch(light, visit);
    }
    if (flag("commonActionSettingFlag")) {
        for (ObjCommonActionSetting &common : object.commonActionSettingList) {
            // A common action has a link on either side of its commands, and both can hold
            // references.
            linkConditions(common.objActionLink, visit);
            commands(common.objAction.objCommandList, visit);
            linkConditions(common.objActionLink2, visit);
        }
    }
    if (flag("invincibleSettingFlag")) {
        for (ObjInvincibleSetting &invincible : object.invincibleSettingList) {
            idFieldIf(invincible, "playBgm", "bgmId", ProjectData::DataTypeBgm, visit);
            // The nested effect has its own flag, apart from the flag of the section, and
            // filterEffect then still checks that the effect type uses an image.
            if (visit.everyStored() || invincible.field("filterEffectFlag").toBool())
                filterEffect(invincible.filterEffect, visit);
            systemSwitch(invincible, visit);
        }
    }
    if (flag("damagedSettingFlag")) {
        for (ObjDamagedSetting &damaged : object.damagedSettingList) {
            if (visit.everyStored() || damaged.field("filterEffectFlag").toBool())
                filterEffect(damaged.filterEffect, visit);
            idFieldIf(damaged, "playSe", "seId", ProjectData::DataTypeSe, visit);
            systemSwitch(damaged, visit);
        }
    }
}

void walkCommand(ObjCommand &command, const Visit &visit)
{
    // A command without a payload is passed over entirely, its type included.
    ObjCommandPayload *payload = command.payload();
    if (!payload)
        return;
    ObjCommandPayload &p = *payload;
    pluginPayload(command, "commandType", p, true, visit);
    const bool all = visit.everyStored();
    // With every stored field wanted this is true for any value, so the alternatives below stop
    // excluding each other and all get met. A field that the payload lacks reads as 0 and so
    // matches a test for 0; idField then drops the id if that is missing as well.
    const auto is = [&p, all](const char *key, int value) { return all || p.field(key).toInt() == value; };
    const auto targetObject = [&] {
        if (is("targettingType", 1))
            idField(p, "targetObjectId", ProjectData::DataTypeObject, visit);
    };
    // The type is read again after pluginPayload may have changed it. That makes no difference to
    // the cases, because a rewritten plug-in type is still at least kFirstPluginType. For built-in
    // commands the type picks the fields even when every stored one is wanted.
    switch (command.commandType()) {
    case 1:
        objectChoice(p, "objectType", "objectId", visit);
        // The lock's switch and variable ids get one of three treatments: tied to their owner when
        // every stored field is met, used to collect further objects when the visit gathers, and
        // otherwise not met at all, since they belong to the locked objects and not to the
        // project.
        if (all)
            lockedItems(p, visit);
        else if (visit.gathers())
            lockedGroupItems(p, visit);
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
        // Sound, voice and music ids lie side by side and the sound type picks one: type 1 with
        // sound 4 and voice 6 leads an exchange to voice 6 only.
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
        // Without a text the command shows a variable, and only then does its font id count.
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
        // The value type may still be 1 from a time when the command set a variable, so "swtch"
        // has to be off as well before the second variable counts.
        if (all || (!p.field("swtch").toBool() && is("variableAssignValueType", 1)))
            ownedReference(p, "assignVariableObjectId", "assignVariableId", ProjectData::DataTypeVariable, visit);
        break;
    case 32:
        // The refs hold pointers to members of the entries, so a visit must not add or remove
        // entries. The exchange follows the rule of ownedReference: owner 0 with item 1005 meets
        // the item, and owner 6 with any item meets object 6.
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
        // The timer's variable is always in use, while the second one counts only when the second
        // type says that the seconds come from a variable.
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
    // One id field serves two kinds of item, and the "image" flag tells which: the same number
    // would name a different record if the flag were ignored.
    for (AnimResourceInfo &info : animation.resourceInfoList)
        idField(info, "imageId", info.field("image").toBool() ? ProjectData::DataTypeImage : ProjectData::DataTypeAnimOnly,
                visit);
    const bool all = visit.everyStored();
    // An animation record has room for motions, effect frames and particles, and its type (0, 1 or
    // 2) says which of them it uses. Contents left over from another type are met only when every
    // stored field is wanted.
    if (all || animation.type == 0) {
        for (AnimMotion &motion : animation.motionList) {
            for (AnimDirection &direction : motion.directionList)
                animationFrames(direction.frameList, visit);
        }
    }
    if (all || animation.type == 1)
        animationFrames(animation.frameList, visit);
    if (all || animation.type == 2) {
        for (AnimParticle &particle : animation.particleList) {
            idFieldIf(particle, "playSe", "playSeId", ProjectData::DataTypeSe, visit);
            idFieldIf(particle, "playVoice", "playVoiceId", ProjectData::DataTypeVoice, visit);
            // Goes out under a kind of its own, kParticleImage, so a visitor must handle it apart
            // from project images.
            idField(particle, "templateId", kParticleImage, visit);
        }
    }
}

void walkText(TextData &text, const Visit &visit)
{
    // The text is written by the position of the member, looked up by name, whereas it is read by
    // the name itself; the two names have to agree.
    valueField(text, "fontId", ProjectData::DataTypeFont, [](TextData &record, int id) { record.assignValue(TextData::indexOf("fontId"), id); },
               visit);
}

void walkFont(FontData &font, const Visit &visit)
{
    // A font not drawn from an image may still hold an image id, which an exchange must not bring
    // along.
    if (visit.everyStored() || font.getValue("imageFontFlag").toBool())
        valueField(font, "imageId", ProjectData::DataTypeImage, [](FontData &record, int id) { record.assignValue(FontData::indexOf("imageId"), id); },
                   visit);
}

void walkTransitionFlow(TransitionFlowData &flow, const Visit &visit)
{
    for (TransitionFlowLink &link : flow.flowLinkList) {
        // Only the "useKey" flag of each input counts here; there is no flag on the link to check
        // first, as there is for an object's action links.
        for (LinkInputCondition &input : link.inputConditionList)
            idFieldIf(input, "useKey", "operationKeyId", kOperationKey, visit);
        sceneChange(link, visit);
        switchVariableEntries(link.switchVariableConditionList, visit);
        switchVariableEntries(link.postMoveSwitchVariableAssignList, visit);
        objectActions(link.postMoveObjectActionList, visit);
    }
}

void walkPortal(TransitionPortalData &portal, const Visit &visit)
{
    for (TransitionPortalAreaSetting &area : portal.areaSettingList)
        idField(area, "sceneId", ProjectData::DataTypeScene, visit);
    // Only the move settings in use are walked, and that holds for a visit of every stored field
    // too. The count must not exceed the length of moveSettingList, which is indexed directly.
    for (int d = 0; d < portal.usedMoveSettingCount(); d++) {
        TransitionPortalMoveSetting &move = portal.moveSettingList[d];
        sceneChange(move, visit);
        idFieldIf(move, "preMoveKeyInput", "preMoveOperationKeyId", kOperationKey, visit);
        switchVariableEntries(move.preMoveSwitchVariableConditionList, visit);
        switchVariableEntries(move.preMoveSwitchVariableAssignList, visit);
        switchVariableEntries(move.preMoveTouchedSwitchVariableConditionList, visit);
        switchVariableEntries(move.postMoveSwitchVariableAssignList, visit);
        objectActions(move.postMoveObjectActionList, visit);
    }
}

void walkPlugin(PluginData &plugin, const Visit &visit)
{
    // A disabled plug-in is still walked in an exchange, so its parameter values travel and follow
    // new ids, but a visit of every stored field passes over it.
    if (plugin.enabled || !visit.everyStored())
        pluginParameters(plugin.getPluginParameter(), [&plugin] { return plugin.paramValueJson; },
                         [&plugin](const QString &text) {
                             // Replaces the stored text directly. As the getter reads this same
                             // member, the next parameter of the loop already starts from the new
                             // text.
                             plugin.paramValueJson = text;
                             return true;
                         },
                         visit);
}

} // namespace ImportExportReferences
