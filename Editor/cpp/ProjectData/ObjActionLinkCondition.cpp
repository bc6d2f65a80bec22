/*
 * Keeps one link condition as common members plus a full set of payloads, and turns it to and from
 * JSON. The type member drives nearly everything: it picks the payload that is read, written,
 * searched for references and moved when a plug-in changes. Reading runs through the field table,
 * whose last entry hands over to the payload reader. Edits try the recorded object first, as a
 * change addressed by link and condition id, and touch this record directly only when the object
 * is not recorded.
 */
#include "ObjActionLinkCondition.h"

#include "ObjectData.h"
#include "PluginData.h"
#include "ProjectData.h"
#include "tool/PropertyHash.h"

#include <QDebug>

#include <memory>

namespace {

const char kSource[] = "cpp/ProjectData/ObjActionLinkCondition";

using Table = FieldTable<ObjActionLinkCondition>;

// The member the kind's payload is read from, or none where nothing is read: the kinds without
// a payload, and the kinds whose member is read only when it is present.
QString payloadKey(int kind, const QJsonObject &item)
{
    // These two kinds have no payload members to read, so an item that carries a member for them
    // is not looked at.
    if (kind == ProjectData::LinkConditionAnimationFinished || kind == ProjectData::LinkConditionJumpTop)
        return QString();
    const QString key = ObjActionLinkConditionPayload::memberKey(kind);
    // The misspelt key is a fallback only: when both spellings are present the regular one wins,
    // and with neither the payload keeps its defaults without any note.
    if (kind == ProjectData::LinkConditionBuriedInWall && !item.contains(key))
        return item.contains("burriedInWall") ? QString("burriedInWall") : QString();
    if ((kind == ProjectData::LinkConditionObjectWallTouched || kind == ProjectData::LinkConditionObjectHit)
        && !item.contains(key))
        return QString();
    // For the other kinds the key is returned even when the item lacks it. The lookup then yields
    // an undefined value, and the payload reader is the one to report it.
    return key;
}

// A payload member that is missing or unreadable leaves that kind's default payload, after
// the payload reader has noted its failure.
void readPayload(ObjActionLinkCondition &record, const QJsonObject &item)
{
    // The type comes from the record, not from the item, so it must have been assigned before this
    // runs; the payload entry therefore stands after type in the table.
    const int kind = ObjActionLinkConditionPayload::kindOfType(record.intField("type"));
    if (kind < 0)
        return;
    const QString key = payloadKey(kind, item);
    if (key.isEmpty())
        return;
    // The reader returns a raw pointer that is owned here; its content is copied into the slot of
    // the kind and the temporary is freed.
    std::unique_ptr<ObjActionLinkConditionPayload> payload(
            ObjActionLinkConditionPayload::fromJson(kind, JsonWrapper(item.value(key))));
    if (payload)
        record.payloads[kind] = *payload;
}

} // namespace

ObjActionLinkCondition::ObjActionLinkCondition()
    : FieldRecord(fields())
{
    // Slot k always holds the payload of kind k. The other methods index this vector by kind
    // without a size check, so it must keep all its entries in this order.
    payloads.reserve(ObjActionLinkConditionPayload::kKindCount);
    for (int kind = 0; kind < ObjActionLinkConditionPayload::kKindCount; kind++)
        payloads.append(ObjActionLinkConditionPayload(kind));
}

const FieldTable<ObjActionLinkCondition> &ObjActionLinkCondition::fields()
{
    static const Table table("ObjActionLinkCondition", {
        Table::integer("id", -1),
        Table::boolean("ignored", false),
        Table::integer("type", -1),
        Table::boolean("condAnd", true).opt(),
        Table::boolean("notFlag", false).opt(),
        Table::legacy("payload", readPayload),
    });
    return table;
}

ObjActionLinkCondition *ObjActionLinkCondition::fromJson(const JsonWrapper &json)
{
    return readNew(json, "ObjActionLinkCondition::fromJson", RecordJson::Report::Debug);
}

QString ObjActionLinkCondition::toJson(const QString &indent, bool excludeUnused) const
{
    // The table's legacy entry only reads, so the selected payload is added by hand after the
    // common lines. A type such as -1 selects none, and only the common members are written.
    QStringList lines = table().keyLines(*this, mValues, excludeUnused);
    if (const ObjActionLinkConditionPayload *kindPayload = payload()) {
        lines.append(ObjectJsonText::keyLine(ObjActionLinkConditionPayload::memberKey(kindPayload->kind()),
                                             kindPayload->toJson(QString(), excludeUnused)));
    }
    return ObjectJsonText::block(indent, lines);
}

ObjActionLinkConditionPayload *ObjActionLinkCondition::payload()
{
    // The pointer leads into the payloads vector and reflects the type at the time of the call.
    // After a type change, ask again, since another slot may count.
    const int kind = ObjActionLinkConditionPayload::kindOfType(intField("type"));
    return kind < 0 ? nullptr : &payloads[kind];
}

const ObjActionLinkConditionPayload *ObjActionLinkCondition::payload() const
{
    const int kind = ObjActionLinkConditionPayload::kindOfType(intField("type"));
    return kind < 0 ? nullptr : &payloads[kind];
}

bool ObjActionLinkCondition::operator==(const ObjActionLinkCondition &other) const
{
    // The payloads of all kinds are compared below, not just the selected one, so two conditions
    // of the same type differ when a dormant payload differs.
    for (const QString &key : { "ignored", "type", "condAnd", "notFlag" }) {
        if (field(key) != other.field(key))
            return false;
    }
    return payloads == other.payloads;
}

QString ObjActionLinkCondition::getReferencedIdField(const PropertyHash &hash) const
{
    const QString target = hash.getString("target", QString());
    // A flag is a boolean entry of the hash that says which payload member the edit matched; an
    // absent flag counts as false.
    auto flag = [&hash](const char *key) { return hash.getBool(key, false); };
    switch (intField("type")) {
    case 4: case 5: case 6: case 7: case 8: case 9: case 11: case 12: case 13: case 22: case 23: case 25:
        return target == "objectId" && flag("_objectId") ? "objectId" : QString();
    case 10:
        if (target == "viewportLightId")
            return "viewportId";
        return target == "objectId" && flag("_objectId") ? "objectId" : QString();
    case 14:
        if (target != "objectId")
            return QString();
        // Both ids of this kind are object ids, so the flags decide, with the locking object first
        // when both are set.
        if (flag("lockingObjectId"))
            return "lockingObjectId";
        return flag("lockedObjectId") ? "lockedObjectId" : QString();
    case 17:
        if (target == "switchId")
            return "switchId";
        if (target == "variableId") {
            // The condition's own variable goes before the compared one; if both flags are set,
            // only the first is reported.
            if (flag("variableId"))
                return "variableId";
            return flag(ObjActionLinkConditionPayload::kCompareVariableId) ? ObjActionLinkConditionPayload::kCompareVariableId
                                                                           : QString();
        }
        if (target == "objectId") {
            // The order of this list is the order of precedence when several object ids match at
            // once.
            for (const char *key : { "switchObjectId", "variableObjectId", ObjActionLinkConditionPayload::kCompareVariableObjectId }) {
                if (flag(key))
                    return key;
            }
        }
        return QString();
    case 20:
        if (target == "actionId")
            return "actionId";
        if (target != "objectId")
            return QString();
        // An object edit can also affect the action id, which is reported only when the object id
        // itself did not match.
        if (flag("_objectId"))
            return "objectId";
        return flag("_actionId") ? "actionId" : QString();
    default:
        return QString();
    }
}

void ObjActionLinkCondition::adjustPluginReference(int objectId, int commonActionSettingId, int linkId, int pluginId)
{
    const int type = intField("type");
    const int first = ObjActionLinkConditionPayload::kFirstPluginType;
    const int range = 100;
    if (type < first)
        return;
    // Each plug-in owns 100 consecutive types. With first at 1000, type 1205 gives (1205 - 1000) /
    // 100 = 2, so it belongs to plug-in 2.
    const int plugin = (type - first) / range;
    const PluginData *data = ProjectData::instance()->collection<PluginData>().getData(plugin);
    // A negative pluginId means no filter. A plug-in that cannot be found leaves the type as it
    // is, so the custom id can still be resolved later.
    if ((pluginId >= 0 && plugin != pluginId) || (plugin >= 1 && !data))
        return;
    // The type is at least 1000 here, so payload() gives the custom payload and is not null.
    const int index = data && plugin >= 1 ? data->getPluginLinkConditionIndex(payload()->intField("customId")) : -1;
    // For plug-in 2, index 3 gives 1000 + 200 + 3 = 1203, and a custom id that is not found gives
    // 1299. Plug-in number 0 is not looked up and ends at 1099.
    const int newType = first + range * plugin + (index >= 0 ? index : range - 1);
    if (newType == type)
        return;
    qDebug() << kSource << "ObjActionLinkCondition::adjustPluginReference" << type
             << newType;
    setValue(objectId, commonActionSettingId, linkId, "type", newType);
}

bool ObjActionLinkCondition::pushEdit(int objectId, int commonActionSettingId, int linkId, const QString &name,
                                      const QVariant &value, bool commonField) const
{
    ObjectData *object = ObjectData::recordedObject(objectId);
    if (!object)
        return false;
    // The hash is the address of the edit: the member name, the common action if there is one, the
    // link, and last the id of this condition.
    PropertyHash target("target", name);
    QVariantMap jump { { "objectActionProgram", true }, { "linkId", linkId } };
    if (commonActionSettingId >= 0) {
        target.insert("commonActionSettingId", commonActionSettingId);
        // Only the common members name the link's place for the common action page.
        jump = commonField ? ObjCommonActionSetting::jumpKeys(commonActionSettingId, linkId)
                           : QVariantMap { { "CommonAction", true } };
    }
    target.insert("linkId", linkId);
    target.insert("linkConditionId", intField("id"));
    object->modify(target, value, jump);
    return true;
}

void ObjActionLinkCondition::setValue(int objectId, int commonActionSettingId, int linkId, const QString &name,
                                      const QVariant &value)
{
    // Once the edit is pushed this record is not assigned here; the change is left to the object's
    // edit.
    if (pushEdit(objectId, commonActionSettingId, linkId, name, value, true))
        return;
    if (ProjectData *project = ProjectData::instance())
        project->setPlayerObjectDataDirty(objectId);
    // The payloads have setters of their own; any other name changes nothing.
    static const QStringList commonFields { "id", "ignored", "type", "condAnd", "notFlag" };
    if (commonFields.contains(name))
        setField(name, value);
}

void ObjActionLinkCondition::setPayloadValue(int kind, int objectId, int commonActionSettingId, int linkId,
                                             const QString &name, const QVariant &value)
{
    if (pushEdit(objectId, commonActionSettingId, linkId, name, value, false))
        return;
    if (ProjectData *project = ProjectData::instance())
        project->setPlayerObjectDataDirty(objectId);
    // The warning names the kind's own setter, as the kind record's edit.
    ObjActionLinkConditionPayload *payload = kind >= 0 && kind < payloads.size() ? &payloads[kind] : nullptr;
    // A kind outside the vector gives no payload and ends in the same warning as an unknown member
    // name, without an assignment.
    if (!payload || !payload->setField(name, value)) {
        const QString setter = payload ? payload->table().className() + "::setValue"
                                       : QString("ObjActionLinkCondition::setPayloadValue");
        qWarning() << kSource << qPrintable(setter) << "unknown propertyName" << name << value;
    }
}
