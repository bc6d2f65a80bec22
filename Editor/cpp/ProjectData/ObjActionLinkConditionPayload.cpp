/*
 * Describes the parameters of each condition kind as a field table and builds, reads and compares
 * payloads from it. A condition type is first mapped to a kind, and the kind then selects the JSON
 * member key, the class name used in messages and the table. The tables are built once from small
 * groups of fields that several kinds share, and payloads of the same kind use the same table.
 * Kind numbers are positions in these lists, so the key list, the name list and the switch over
 * kinds must agree.
 */
#include "ObjActionLinkConditionPayload.h"

#include <QDebug>

#include <array>
#include <memory>

namespace {

using Table = FieldTable<ObjActionLinkConditionPayload>;
using Fields = QVector<Table::Field>;

const int kScriptKind = 24;
// The largest shift a direction bit of an int can take.
const int kLastDirection = 30;
const int kOneObject = 1;

// The position is the kind, and the text is the key under which conditions are read and written.
// Reordering or renaming an entry would make saved conditions lose their payloads.
const char *const kMemberKeys[ObjActionLinkConditionPayload::kKindCount] = {
    "wallTouched", "noWall", "wallAhead", "noWallAhead", "objectWallTouched", "attackAreaTouched",
    "attackAreaNear", "objectNear", "objectFacingEachOther", "objectFacing", "objectFound",
    "objectFacingDirection", "hpZero", "cameraOutOfRange", "locked", "probability", "waitTime",
    "switchVariableChanged", "animationFinished", "jumpTop", "objectActionChanged", "slopeTouched",
    "buriedInWall", "noObjectWallTouched", "script", "objectHit", "custom",
};

// Rule A: the object id counts only while one object (not a group) is chosen.
bool objectIdUnused(const ObjActionLinkConditionPayload &r)
{
    return r.intField("objectType") != kOneObject;
}

// Rule C: a switch condition uses no variables, a variable condition no switch, and only a
// comparison with a variable uses the compared variable.
bool switchUnused(const ObjActionLinkConditionPayload &r)
{
    // A new payload has swtch true, so its switch members count and its variable members do not.
    return !r.boolField("swtch");
}

bool variableUnused(const ObjActionLinkConditionPayload &r)
{
    return r.boolField("swtch");
}

bool compareVariableUnused(const ObjActionLinkConditionPayload &r)
{
    // Two conditions must hold for the compared variable to count: swtch is false and
    // compareValueType is 1. The default of 0 leaves it unused.
    return r.boolField("swtch") || r.intField("compareValueType") != 1;
}

// Older files kept one direction; one that gives no bit of an int is ignored.
void readDirection(ObjActionLinkConditionPayload &record, const QJsonObject &item)
{
    // An item that already has directionBit takes no notice of the old member, so the newer value
    // cannot be overwritten.
    if (item.contains("directionBit") || !item.contains("direction"))
        return;
    const int direction = FieldValue::fromJson(item.value("direction"), FieldType::Int).toInt();
    if (direction < 0 || direction > kLastDirection) {
        qWarning() << "cpp/ProjectData/ObjActionLinkConditionPayload" << "readDirection" << __LINE__
                   << "direction ignored" << item.value("direction");
        return;
    }
    // The number becomes the position of a single bit: direction 3 is stored as 1 << 3, which is
    // 8, and direction 0 as 1.
    record.setField("directionBit", 1 << direction);
}

Table::Field wallBit() { return Table::integer("wallBit", 0); }

// objectType, objectTypeByType and objectId with the defaults most kinds share.
Fields objectChoice(int objectTypeByType = -1, bool ruleA = true)
{
    Table::Field objectId = Table::integer("objectId", -3);
    // Without rule A the object id counts whatever objectType is; kind 23 asks for that.
    if (ruleA)
        objectId = objectId.unusedWhen(objectIdUnused);
    return { Table::integer("objectType", 1), Table::integer("objectTypeByType", objectTypeByType), objectId };
}

Fields directions()
{
    // The legacy entry has no value of its own; it only fills directionBit when an item has the
    // old direction member alone.
    return { Table::boolean("otherDirections", false), Table::boolean("objectDirection", true),
             Table::legacy("direction", readDirection), Table::integer("directionBit", 0).opt() };
}

Fields distance()
{
    return { Table::integer("distanceType", 2), Table::integer("distance", 0) };
}

Fields attribute(int presetId, bool equalOptional)
{
    // The flag changes two things together: the member becomes optional, and attributeType starts
    // at 1 instead of 0. Kind 6 uses that form, kind 5 the other.
    Table::Field equal = Table::boolean("attributeEqual", true);
    return { Table::integer("attributeType", equalOptional ? 1 : 0), Table::integer("attributePresetId", presetId),
             Table::integer("attributeValue", 0), equalOptional ? equal.opt() : equal };
}

// The order of the fields in each list is the order in the kind's table. A new kind needs a case
// here and an entry at the same position in both name lists.
Fields kindFields(int kind)
{
    switch (kind) {
    case 0: case 1: case 2: return { wallBit() };
    case 3: return { wallBit(), Table::boolean("any1DotNotTouched", false) };
    case 4: case 25: return Fields { wallBit() } + objectChoice();
    case 5: return Fields { wallBit() } + objectChoice(0) + attribute(-1, false);
    case 6: return directions() + distance() + objectChoice() + attribute(0, true);
    case 7: return directions() + distance() + objectChoice();
    case 8: case 9: return objectChoice();
    case 10: return Fields { Table::integer("viewportId", -2) } + objectChoice();
    case 11: return directions() + objectChoice();
    case 12: return { Table::integer("objectId", -2) };
    case 13: return { Table::integer("objectId", -2), Table::boolean("distanceFlag", true), Table::integer("distance", 0) };
    // The locked object follows the same idea as rule A, but depends on its own lockedObjectType,
    // so the shared object choice does not fit.
    case 14: return { Table::integer("lockingObjectId", -2), Table::integer("lockedObjectType", 0),
                      Table::integer("lockedObjectTypeByType", 1),
                      Table::integer("lockedObjectId", -1).unusedWhen([](const ObjActionLinkConditionPayload &r) {
                          return r.intField("lockedObjectType") != kOneObject;
                      }) };
    case 15: return { Table::real("probability", 0.0) };
    case 16: return { Table::real("time", 0.0) };
    // One payload serves both switch and variable conditions. The unused rules decide by swtch
    // which half counts, while switchCondition and the operator, type and value of the comparison
    // carry no such rule.
    case 17: return { Table::boolean("swtch", true),
                      Table::integer("switchObjectId", -1).opt().unusedWhen(switchUnused),
                      Table::integer("switchQualifierId", -1).opt().unusedWhen(switchUnused),
                      Table::integer("switchId", -1).unusedWhen(switchUnused),
                      Table::integer("switchCondition", 0),
                      Table::integer("variableObjectId", -1).unusedWhen(variableUnused),
                      Table::integer("variableQualifierId", -1).opt().unusedWhen(variableUnused),
                      Table::integer("variableId", -1).unusedWhen(variableUnused),
                      Table::integer("compareVariableOperator", 2),
                      Table::integer("compareValueType", 0),
                      Table::fixed("compareValue", 0.0),
                      Table::integer(ObjActionLinkConditionPayload::kCompareVariableObjectId, -1).unusedWhen(compareVariableUnused),
                      Table::integer("compareVariableQualifierId", -1).opt().unusedWhen(compareVariableUnused),
                      Table::integer(ObjActionLinkConditionPayload::kCompareVariableId, -1).unusedWhen(compareVariableUnused) };
    case 20: return { Table::integer("objectId", -2), Table::integer("actionId", -1), Table::boolean("otherActions", false) };
    case 21: return { Table::integer("directionType", 0), Table::integer("downwardType", 1) };
    case 22: return { Table::integer("objectId", -1) };
    case 23: return Fields { wallBit() } + objectChoice(-1, false);
    case 24: return { Table::text("script"), Table::boolean("useCoffeeScript", false), Table::text("javaScript") };
    case ObjActionLinkConditionPayload::kCustomKind:
        // The plug-in's own parameters are held as JSON text in a single member that starts as an
        // empty list, so the table needs no knowledge of them.
        return { Table::integer("customId", -1), { "valueJson", FieldType::Text, QStringLiteral("[]") } };
    // Kinds 18 and 19 end here and get a table without fields.
    default: return {};
    }
}

QString className(int kind)
{
    static const char *const names[ObjActionLinkConditionPayload::kKindCount] = {
        "WallTouched", "NoWall", "WallAhead", "NoWallAhead", "ObjectWallTouched", "AttackAreaTouched",
        "AttackAreaNear", "ObjectNear", "ObjectFacingEachOther", "ObjectFacing", "ObjectFound",
        "ObjectFacingDirection", "HpZero", "CameraOutOfRange", "Locked", "Probability", "WaitTime",
        "SwitchVariableChanged", "AnimationFinished", "JumpTop", "ObjectActionChanged", "SlopeTouched",
        "BuriedInWall", "NoObjectWallTouched", "Script", "ObjectHit", "Custom",
    };
    // The kind indexes the array directly, so it must lie in 0 to 26.
    return QString("ObjActionLinkCondition") + names[kind];
}

} // namespace

ObjActionLinkConditionPayload::ObjActionLinkConditionPayload(int kind)
    : FieldRecord(kindTable(kind))
    , mKind(kind)
{
}

const FieldTable<ObjActionLinkConditionPayload> &ObjActionLinkConditionPayload::kindTable(int kind)
{
    // A function static is built on first use and kept until the program ends. The tables sit
    // behind pointers, so their addresses stay the same while payloads refer to them.
    static const auto tables = [] {
        std::array<std::unique_ptr<Table>, kKindCount> built;
        for (int k = 0; k < kKindCount; k++)
            built[k] = std::make_unique<Table>(className(k), kindFields(k));
        return built;
    }();
    // A kind outside the range falls back to the table of kind 0, so a table is always returned.
    return *tables.at(kind >= 0 && kind < kKindCount ? kind : 0);
}

int ObjActionLinkConditionPayload::kindOfType(int type)
{
    // Types 0 to 25 are their own kind, 1000 and above share kind 26, and the gap between gives
    // -1: type 5 gives 5, type 26 gives -1 and type 1203 gives 26.
    if (type >= kFirstPluginType)
        return kCustomKind;
    return type >= 0 && type < kBuiltInKinds ? type : -1;
}

QString ObjActionLinkConditionPayload::memberKey(int kind)
{
    return kind >= 0 && kind < kKindCount ? QString(kMemberKeys[kind]) : QString();
}

ObjActionLinkConditionPayload *ObjActionLinkConditionPayload::fromJson(int kind, const JsonWrapper &json)
{
    // The smart pointer frees the half-read payload when reading throws. On success release()
    // passes ownership to the caller, who must delete it.
    auto payload = std::make_unique<ObjActionLinkConditionPayload>(kind);
    try {
        payload->readFields(FieldValue::object(json));
    } catch (const JsonWrapperException &exception) {
        RecordJson::noteUnreadable(className(kind) + "::fromJson", exception);
        return nullptr;
    }
    return payload.release();
}

QVariantList ObjActionLinkConditionPayload::fieldList(int kind)
{
    QVariantList fields;
    for (const Table::Field &field : kindTable(kind).fields()) {
        // Legacy entries are read helpers and not members that can be edited, so direction is left
        // out while directionBit stays in the list.
        if (field.type != FieldType::Legacy)
            fields.append(QVariantMap { { "key", field.key }, { "type", FieldValue::typeName(field.type) } });
    }
    return fields;
}

QString ObjActionLinkConditionPayload::newJson(int kind)
{
    return ObjActionLinkConditionPayload(kind).toJson();
}

bool ObjActionLinkConditionPayload::operator==(const ObjActionLinkConditionPayload &other) const
{
    // For scripts, two payloads with the same source and the same useCoffeeScript are equal even
    // if one has no javaScript yet.
    if (mKind != kScriptKind)
        return sameFields(other);
    // The kind is checked first, so the script members are not asked of a payload whose table
    // lacks them.
    return other.mKind == mKind && textField("script") == other.textField("script")
            && boolField("useCoffeeScript") == other.boolField("useCoffeeScript");
}
