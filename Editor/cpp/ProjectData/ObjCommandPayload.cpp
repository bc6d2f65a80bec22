/*
 * Holds the settings of action commands as records driven by one field table per command kind, and
 * reads, writes, lists and compares them. Two numberings meet here: the command type stored with a
 * command, and the kind, a dense index into the command's payloads; kTypes links them. typeFields
 * describes the members of a type, kindTable builds a table from each description once, and the
 * constructor binds a payload to its table so that the generic FieldRecord code can do the reading
 * and writing. A few types bypass that path: some have no members, one is a filter effect as a
 * whole and one is a list of reset entries. fromJson, toJson and fieldList each branch on these
 * types before they turn to the table, so a change to such a type has to be made in all three.
 */
#include "ObjCommandPayload.h"

#include <QDebug>

#include <array>
#include <memory>

namespace {

using Table = FieldTable<ObjCommandPayload>;
using Fields = QVector<Table::Field>;

// The built-in kinds in the order of the command's payload members, with their types.
const int kTypes[ObjCommandPayload::kBuiltInKinds] = {
    0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27, 28, 44, 29, 30, 31, 32,
    33, 34, 35, 38, 39, 40, 41, 45, 42, 43, 46, 47, 48, 49, 50, 51, 52, 53, 54,
};

// Runs parallel to kTypes: the key at index i belongs to the type at index i, with one more entry
// at the end for plug-in commands. Index 24, for instance, pairs type 44 with "effectRemove",
// between types 28 and 29. An insertion in only one array shifts every later pairing. The keys
// also feed className and qmlName, so renaming one changes the log text and the settings page name
// as well as the JSON.
const char *const kMemberKeys[ObjCommandPayload::kKindCount] = {
    "templateMove", "objectLock", "objectCreate", "objectChange", "objectMove", "objectPushPull", "layerMove",
    "attackSetting", "bulletFire", "disappear", "disappearObjectRecover", "disable", "disableObjectEnable",
    "objectFilterEffect", "objectFilterEffectRemove", "sceneEffect", "sceneEffectRemove", "sceneGravityChange",
    "sceneRotateFlip", "cameraAreaChange", "soundPlay", "messageShow", "scrollMessageShow", "effectShow",
    "effectRemove", "movieShow", "imageShow", "switchVariableChange", "switchVariableReset", "gameSpeedChange",
    "wait", "sceneTerminate", "directionMove", "forthBackMoveTurn", "actionExec", "particleShow", "particleRemove",
    "timer", "sceneShake", "layerHide", "layerShow", "layerDisable", "layerEnable", "scriptEvaluate", "soundStop",
    "menuShow", "menuHide", "displayDirectionMove", "custom",
};

// Kinds whose payload is no record of its own fields.
enum SpecialType {
    // These are command types, not kinds, so they must be compared with the result of typeOfKind.
    // Type 12 is kind 11, for example; testing mKind against 12 would pick the payload of type 13.
    kDisappear = 10, kDisable = 12, kObjectFilterEffect = 17, kSceneEffect = 19, kSwitchVariableReset = 32,
    kSceneTerminate = 35
};

// Types without any stored setting. fromJson accepts whatever value stands there without looking
// at it, and toJson writes an empty object. Types 17 and 32 have no table fields either but are
// left out here, since their data lives in filterEffect and resetList.
bool isEmptyType(int type)
{
    return type == kDisappear || type == kDisable || type == kSceneTerminate;
}

// Short forms for the tables below. The number given here is the initial value; whenNew, where
// chained, gives a different one for payloads made by newPayload. opt marks a member that is read
// only when present, and unusedWhen attaches one of the predicates that follow.
Table::Field integer(const char *key, int initial) { return Table::integer(key, initial); }
Table::Field boolean(const char *key, bool initial = false) { return Table::boolean(key, initial); }
Table::Field real(const char *key, double initial) { return Table::real(key, initial); }

// The excludeUnused rules, one predicate per rule of the kinds.
bool targetNotOne(const ObjCommandPayload &r) { return r.intField("targettingType") != 1; }
// Each predicate answers true when its field does not count, so the comparison is the reverse of
// the condition for use: a centre object matters at moveType 2, and the rule therefore tests for
// anything else.
bool moveNotToObject(const ObjCommandPayload &r) { return r.intField("moveType") != 2; }
bool objectTypeNotOne(const ObjCommandPayload &r) { return r.intField("objectType") != 1; }
// This rule and the next are not opposites. A new lock payload starts with useType 2, for which
// both are true, so the switch id and the variable id are both unused.
bool useTypeNotSwitch(const ObjCommandPayload &r) { return r.intField("useType") != 0; }
bool useTypeNotVariable(const ObjCommandPayload &r) { return r.intField("useType") != 1; }
// The compared variable counts only if both choices lead to it. With useType 1 and
// compareValueType 0 the second test makes it unused; with useType 0 the first one does, whatever
// compareValueType holds.
bool lockCompareUnused(const ObjCommandPayload &r)
{
    return r.intField("useType") != 1 || r.intField("compareValueType") != 1;
}
bool soundNotSe(const ObjCommandPayload &r) { return r.intField("soundType") != 0; }
bool notText(const ObjCommandPayload &r) { return !r.boolField("textFlag"); }
bool isText(const ObjCommandPayload &r) { return r.boolField("textFlag"); }
bool windowNotImage(const ObjCommandPayload &r) { return r.intField("windowType") != 1; }
bool backgroundNotImage(const ObjCommandPayload &r) { return r.intField("backgroundType") != 1; }
bool noCloseKey(const ObjCommandPayload &r) { return !r.boolField("closeByKey"); }
bool noSpeedUpKey(const ObjCommandPayload &r) { return !r.boolField("speedUpByKey"); }
bool notSwitch(const ObjCommandPayload &r) { return !r.boolField("swtch"); }
bool isSwitch(const ObjCommandPayload &r) { return r.boolField("swtch"); }
// The assigned variable needs a variable command (swtch false) and variableAssignValueType 1. A
// leftover assign type of 1 in a switch command therefore does not make the ids count.
bool assignNotVariable(const ObjCommandPayload &r)
{
    return r.boolField("swtch") || r.intField("variableAssignValueType") != 1;
}
bool secondNotVariable(const ObjCommandPayload &r) { return r.intField("secondType") != 1; }

// The five members that several kinds share in this order. Only the first key varies:
// "createPosition" for object creation, "positionType" for what is shown on screen. Kinds that put
// other members in between spell the list out themselves.
Fields placement(const char *positionKey)
{
    return { integer(positionKey, 0), boolean("useConnect"), integer("connectId", -1), integer("adjustX", 0),
             integer("adjustY", 0) };
}

Fields color()
{
    return { integer("colorA", 255), integer("colorR", 255), integer("colorG", 255), integer("colorB", 255) };
}

// Joins three lists into one, so "effectId" gives effectId, positionType, useConnect, connectId,
// adjustX, adjustY, duration300, durationUnlimited. The id stays first because notObjectFailure
// takes its message from the first field.
Fields showKind(const char *idKey)
{
    return Fields { integer(idKey, -1) } + placement("positionType")
            + Fields { integer("duration300", 0).whenNew(300), boolean("durationUnlimited") };
}

// The initial targettingType is 5, so targetObjectId starts out unused and begins to count once
// the type is set to 1. The id is -1 initially but -2 in a new payload; the two values must not be
// merged.
Fields removeKind(const char *idKey)
{
    return { integer(idKey, -1).whenNew(-2), integer("targettingType", 5), integer("targetObjectType", -1).whenNew(0),
             integer("targetObjectId", -1).unusedWhen(targetNotOne) };
}

Fields layerKind()
{
    return { integer("layerIndex", -1), boolean("exceptFlag") };
}

// Receives the whole payload object and looks up the member itself, which is why newPayload wraps
// its empty filter in an object with that key. The filter is held in the filterEffect member of
// the record and not among the table values. If FilterEffect::fromJson gives null, the record
// keeps the filter it had and the caller is not told.
void readSceneFilter(ObjCommandPayload &record, const QJsonObject &item)
{
    std::unique_ptr<FilterEffect> effect(FilterEffect::fromJson(JsonWrapper(item.value("filterEffect"))));
    if (effect)
        record.filterEffect = *effect;
}

QString writeSceneFilter(const ObjCommandPayload &record, bool excludeUnused)
{
    return record.filterEffect.toJson(QString(), excludeUnused);
}

// Called once per kind while kindTable builds its tables. A type without a case gets an empty
// list, which is intended for types 10, 12, 17, 32 and 35. A new built-in type needs a case here
// besides its entries in kTypes and kMemberKeys, or its payload has no members.
Fields typeFields(int type)
{
    switch (type) {
    // Shows the two sets of defaults side by side: each of the four time members is 3 initially
    // and 300 in a payload from newPayload. Editing only one of the two numbers changes only one
    // of these situations.
    case 0: return { integer("moveType", 2), boolean("horizontalMoveStartRight"),
                     integer("horizontalMoveDuration300", 3).whenNew(300), boolean("horizontalInfinite"),
                     boolean("verticalMoveStartDown"), integer("verticalMoveDuration300", 3).whenNew(300),
                     boolean("verticalInfinite"), integer("randomMoveDuration300", 3).whenNew(300),
                     integer("randomMoveStop300", 3).whenNew(300), boolean("nearPlayerLockedPlayerPrior"),
                     boolean("apartNearPlayerLockedPlayerPrior"), boolean("fallFromStep").whenNew(true), boolean("ignoreOtherObjectWallArea"), boolean("ignoreWall") };
    // The choices are nested: objectId depends on objectType, switchId and variableId on useType,
    // and the three compareVariable ids on useType and compareValueType together. compareValue has
    // no rule, so it is never treated as unused.
    case 1: return { boolean("lockTouchedObject"), boolean("lockViewportLightObject"), boolean("lockObjectOnScreen"),
                     integer("objectTypeByType", 0), integer("objectType", 0),
                     integer("objectId", -1).unusedWhen(objectTypeNotOne), integer("useType", 0).whenNew(2),
                     integer("switchId", -1).unusedWhen(useTypeNotSwitch), integer("switchCondition", 0),
                     integer("variableId", -1).unusedWhen(useTypeNotVariable), integer("compareVariableOperator", 2),
                     integer("compareValueType", 0), real("compareValue", 0.0),
                     integer("compareVariableObjectId", -1).unusedWhen(lockCompareUnused),
                     integer("compareVariableQualifierId", -1).opt().unusedWhen(lockCompareUnused),
                     integer("compareVariableId", -1).unusedWhen(lockCompareUnused) };
    case 2: return Fields { integer("objectId", -1) } + placement("createPosition")
                + Fields { real("probability", 0.0).whenNew(100.0), boolean("childObject"), boolean("useRotation"),
                           boolean("lowerPriority"), boolean("gridMagnet") };
    // Written out instead of calling placement, because the two takeOver flags stand between
    // createPosition and useConnect.
    case 3: return { integer("objectId", -1), integer("createPosition", 0), boolean("takeOverVariables", true),
                     boolean("takeOverSwitches", true), boolean("useConnect"), integer("connectId", -1),
                     integer("adjustX", 0), integer("adjustY", 0), real("probability", 0.0).whenNew(100.0) };
    case 4: return { integer("moveType", 0), real("angle", 270.0).whenNew(0.0), integer("moveDistance", 5).whenNew(128),
                     integer("posX", 0),
                     integer("posY", 0), integer("centerObjectId", -1).unusedWhen(moveNotToObject),
                     integer("centerQualifierId", -1).opt().unusedWhen(moveNotToObject), integer("centerAdjustX", 0),
                     integer("centerAdjustY", 0), boolean("useObjectParameter", true), real("changeMoveSpeed", 100.0),
                     integer("moveDuration300", 0).whenNew(300), integer("targettingType", 0), integer("targetObjectType", 0),
                     integer("targetObjectId", -1).unusedWhen(targetNotOne), integer("targetQualifierId", -1).opt(),
                     boolean("playerObject").whenNew(true), boolean("enemyObject").whenNew(true),
                     boolean("fitDispDirToMoveDir"), boolean("dispWhileMoving").whenNew(true), boolean("stopActionWhileMoving"), boolean("stopAnimWhileMoving"),
                     boolean("finalGridMagnet"), boolean("useInertia") };
    // The first member is optional, so a payload of this type that is no object is reported as a
    // failed presence check and not as a failed access to a named member.
    case 5: return { boolean("effectRangeBaseConnect").opt(), integer("effectRangeBaseConnectId", -1).opt(),
                     integer("directionType", 0), real("angle", 270.0).whenNew(0.0), integer("connectId", -1),
                     boolean("rectangle", true), integer("rectangleDistance", 0).whenNew(64),
                     integer("rectangleHeight", 0).opt().whenNew(64), integer("circleDistance", 0).whenNew(64),
                     integer("arcAngle", 0).whenNew(360), integer("effectDirectionType", 0).opt(),
                     Table::fixed("effectDirection", 0.0).opt(), integer("effectValue", 100),
                     boolean("distanceEffect"), real("nearValue", 100.0), real("farValue", 100.0),
                     boolean("oneTimeEffect"), integer("targettingType", 0), integer("targetObjectType", 0),
                     integer("targetObjectId", -1).unusedWhen(targetNotOne),
                     integer("targetQualifierId", -1).opt().unusedWhen(targetNotOne),
                     boolean("playerObject").whenNew(true), boolean("enemyObject").whenNew(true) };
    case 7: return { integer("layerIndex", -1) };
    case 8: return { real("attackChange", 100.0), boolean("playerAttackArea"), boolean("enemyAttackArea"),
                     boolean("tileAttackArea"), integer("attributeType", 0), integer("attributePresetId", -1).whenNew(1),
                     integer("attributeValue", 0) };
    case 9: return { integer("bulletId", -1), integer("connectId", -1) };
    case 11: case 13: return { integer("objectId", -1).opt() };
    case 18: return { integer("removeBit", 0), integer("duration300", 0).whenNew(300) };
    // The only built-in type that mixes plain fields with a custom one. layerIndex is handled by
    // the table, while the filter goes through the two functions above into the filterEffect
    // member.
    case 19: return { integer("layerIndex", -1), Table::custom("filterEffect", readSceneFilter, writeSceneFilter) };
    case 20: return { integer("layerIndex", -1), integer("removeBit", 0), integer("duration300", 0).whenNew(300) };
    case 21: return { real("gravity", 100.0), real("direction", 180.0), integer("duration300", 0).whenNew(300),
                      boolean("durationUnlimited") };
    case 23: return { integer("type", 1), boolean("rotationFlag"), real("rotation", 270.0).whenNew(0.0),
                      boolean("absoluteRotation"), boolean("flipX"), boolean("flipY"),
                      integer("duration300", 0).whenNew(300) };
    case 24: return { real("xRate", 0.0).whenNew(1.0), real("yRate", 0.0).whenNew(1.0),
                      integer("duration300", 0).whenNew(300) };
    case 25: return { integer("soundType", 0), integer("seId", -1).unusedWhen(soundNotSe), integer("voiceId", -1),
                      integer("bgmId", -1), boolean("loop").opt(), boolean("fadein").opt(),
                      integer("duration300", 300).opt(), integer("volume", 100).opt(), integer("pan", 0).opt(),
                      integer("pitch", 0).opt() };
    // textFlag splits the source of the message: while true, textId counts and the three variable
    // ids do not; while false it is the other way round. Independently of that, imageId needs
    // windowType 1 and keyId needs closeByKey. priorityMostFront is true initially but false for a
    // new payload.
    case 26: return Fields { boolean("textFlag", true).opt(), integer("textId", -1).unusedWhen(notText),
                             integer("variableObjectId", -1).opt().unusedWhen(isText),
                             integer("variableQualifierId", -1).opt().unusedWhen(isText),
                             integer("variableId", -1).opt().unusedWhen(isText), integer("fontId", -1).opt(),
                             boolean("digitFlag").opt(), integer("digits", 0).opt(), boolean("zeroPadding").opt(),
                             boolean("comma").opt(), boolean("withoutDecimalPlaces").opt() }
                + color()
                + Fields { integer("windowType", 0), integer("templateId", -1).whenNew(0),
                           integer("imageId", -1).unusedWhen(windowNotImage), integer("windowTransparency", 0),
                           integer("windowWidth", 0).whenNew(256), integer("windowHeight", 0).whenNew(256) }
                + placement("positionType")
                + Fields { integer("topBottomMargin", 10), integer("leftRightMargin", 10), integer("horzAlign", 0),
                           integer("vertAlign", 0), integer("duration300", 0).whenNew(300),
                           boolean("durationUnlimited"), boolean("actionChangeHide"), boolean("closeByKey"),
                           integer("keyId", -1).unusedWhen(noCloseKey), boolean("objectStop"), boolean("gameStop"),
                           boolean("priorityMostFront", true).whenNew(false) };
    case 27: return Fields { integer("textId", -1) } + color()
                + Fields { integer("backgroundType", 0), integer("templateId", -1).whenNew(1),
                           integer("imageId", -1).unusedWhen(backgroundNotImage), integer("backgroundTransparency", 0),
                           integer("backgroundWidth", 0).whenNew(256), integer("backgroundHeight", 0).whenNew(256) }
                + placement("positionType")
                + Fields { integer("horzAlign", 0), integer("topBottomMargin", 10), integer("leftRightMargin", 10),
                           real("scrollSpeed", 0.0).whenNew(1.0), boolean("scrollUp", true), boolean("actionChangeHide"),
                           boolean("speedUpByKey"), integer("keyId", -1).unusedWhen(noSpeedUpKey),
                           boolean("objectStop"), boolean("gameStop"), boolean("priorityMostFront") };
    case 28: return showKind("effectId");
    case 41: return showKind("particleId");
    case 44: return removeKind("effectId");
    case 45: return removeKind("particleId");
    // Cannot use placement, since vertAlign and horzAlign come between connectId and adjustX; the
    // same holds for type 30.
    case 29: return { integer("movieId", -1), boolean("loop"), integer("volume", 100), boolean("defaultSize", true),
                      integer("width", 0).whenNew(256), integer("height", 0).whenNew(256), integer("positionType", 0), boolean("useConnect"),
                      integer("connectId", -1), integer("vertAlign", 0), integer("horzAlign", 0), integer("adjustX", 0),
                      integer("adjustY", 0), boolean("stopObject"), boolean("stopGame"), boolean("fillBlack"),
                      boolean("priority"), boolean("priorityMostFront").whenNew(true) };
    case 30: return { integer("imageId", -1), boolean("defaultSize", true), integer("width", 0).whenNew(256),
                      integer("height", 0).whenNew(256),
                      integer("positionType", 0), boolean("useConnect"), integer("connectId", -1),
                      integer("vertAlign", 0), integer("horzAlign", 0), integer("adjustX", 0), integer("adjustY", 0),
                      integer("duration300", 0).whenNew(300), boolean("durationUnlimited"), boolean("closeByOk"),
                      boolean("stopObject"), boolean("stopGame"), boolean("priority"),
                      boolean("priorityMostFront").whenNew(true) };
    // swtch decides which half counts. With swtch true the variable ids and the assigned variable
    // are unused. With swtch false the switch ids are unused, and the assignVariable ids still
    // need variableAssignValueType 1. Only ids carry rules; values such as switchValue and
    // randomMin have none.
    case 31: return { boolean("swtch", true), integer("switchObjectId", -1).opt().unusedWhen(notSwitch),
                      integer("switchQualifierId", -1).opt().unusedWhen(notSwitch),
                      integer("switchId", -1).unusedWhen(notSwitch), integer("switchValue", 0),
                      integer("variableObjectId", -1).unusedWhen(isSwitch),
                      integer("variableQualifierId", -1).opt().unusedWhen(isSwitch),
                      integer("variableId", -1).unusedWhen(isSwitch), integer("variableAssignOperator", 0),
                      integer("variableAssignValueType", 0), Table::fixed("assignValue", 0.0),
                      integer("assignVariableObjectId", -1).unusedWhen(assignNotVariable),
                      integer("assignVariableQualifierId", -1).opt().unusedWhen(assignNotVariable),
                      integer("assignVariableId", -1).unusedWhen(assignNotVariable), integer("randomMin", 0),
                      integer("randomMax", 0).whenNew(100), Table::text("assignScript"), boolean("useCoffeeScript").opt(),
                      Table::text("javaScript").opt() };
    case 33: return { real("gameSpeed", 100.0), integer("duration300", 0).whenNew(300), boolean("durationUnlimited"),
                      boolean("targetObject"), boolean("targetEffect"), boolean("targetTile"), boolean("targetMenu"),
                      integer("targettingType", 0), integer("targetObjectType", 0),
                      integer("targetObjectId", -1).unusedWhen(targetNotOne), integer("targetQualifierId", -1),
                      boolean("excludePlayerObject"), boolean("excludeEnemyObject") };
    case 34: return { integer("duration300", 0).whenNew(300), boolean("stopGame", true).whenNew(false) };
    case 38: return { real("direction", 270.0), integer("directionId", -1).whenNew(-2) };
    case 39: return { integer("moveType", 0).truncating(), integer("turnType", 0).truncating(),
                      integer("directionId", -1).whenNew(-2) };
    case 40: return { integer("objectId", -1).truncating(), integer("qualifierId", -1).opt().older("scenePartId"),
                      integer("actionId", -1).truncating() };
    // From this type on no field has a whenNew value, so a new payload starts with the same values
    // as the initial ones.
    case 42: return { boolean("start", true), integer("timerVariableObjectId", -1),
                      integer("timerVariableQualifierId", -1), integer("timerVariableId", -1), boolean("countUp", true),
                      integer("secondType", 0), integer("second300", 300),
                      integer("secondVariableObjectId", -1).unusedWhen(secondNotVariable),
                      integer("secondVariableQualifierId", -1).unusedWhen(secondNotVariable),
                      integer("secondVariableId", -1).unusedWhen(secondNotVariable) };
    case 43: return { integer("duration300", 300), boolean("fadeIn"), boolean("fadeOut"), integer("interval300", 30),
                      integer("height", 16), integer("heightDispersion", 16), integer("width", 8),
                      integer("widthDispersion", 8) };
    case 46: case 47: case 48: case 49: return layerKind();
    case 50: return { Table::text("script"), boolean("useCoffeeScript"), Table::text("javaScript") };
    case 51: return { integer("soundType", 0), boolean("fadeout"), integer("duration300", 300) };
    // The layer is held under "layerId" here, while types 7, 19, 20 and 46 to 49 use "layerIndex".
    // Code that looks for one of these keys does not reach the other, which keeps renumbering
    // scene layers apart from removing a menu layer.
    case 52: return { integer("layerId", -1), boolean("useEffect"), integer("effectType", -1), boolean("fadein"),
                      integer("duration300", 300) };
    case 53: return { boolean("hideExceptInitial"), boolean("useEffect"), integer("effectType", -1),
                      boolean("fadeout"), integer("duration300", 300) };
    case 54: return { integer("moveDistance", 0), boolean("reverse") };
    // One table serves plug-in commands of any type number, because typeOfKind maps their common
    // kind back to this value. valueJson is JSON kept as text, so its default is the two
    // characters of an empty array and not an empty string.
    case ObjCommandPayload::kFirstPluginType:
        return { integer("customId", -1), { "valueJson", FieldType::Text, QStringLiteral("[]") } };
    default: return {};
    }
}

// The members of a filter effect, each key after the path of the member holding it.
QVariantList filterFieldList(const QString &path)
{
    // The path is put in front as it is, so the caller supplies the separating dot:
    // "filterEffect." for a scene effect, nothing for an object filter whose payload is the filter
    // itself.
    QVariantList fields;
    for (const auto &field : FilterEffect::fields().fields())
        fields.append(QVariantMap { { "key", path + field.key }, { "type", FieldValue::typeName(field.type) } });
    return fields;
}

QString capitalized(const QString &key)
{
    // Only the first character changes: "templateMove" becomes "TemplateMove". An empty key stays
    // empty, as both left and mid then give an empty string.
    return key.left(1).toUpper() + key.mid(1);
}

} // namespace

// An index out of range becomes kind 0. kindTable applies the same test to the same argument, and
// the two must agree, or mKind would name another kind than the table that describes the values.
ObjCommandPayload::ObjCommandPayload(int kind)
    : FieldRecord(kindTable(kind))
    , mKind(kind >= 0 && kind < kKindCount ? kind : 0)
{
}

const FieldTable<ObjCommandPayload> &ObjCommandPayload::kindTable(int kind)
{
    // Built on the first call and kept until the program ends, so the returned references stay
    // valid and payloads of one kind share a table. Nothing run inside this initialiser may
    // construct an ObjCommandPayload: the constructor would re-enter kindTable while the static is
    // still being initialised, which C++ leaves undefined. The predicates take a payload but are
    // only stored at this point.
    static const auto tables = [] {
        std::array<std::unique_ptr<Table>, kKindCount> built;
        for (int k = 0; k < kKindCount; k++)
            built[k] = std::make_unique<Table>(className(k), typeFields(typeOfKind(k)));
        return built;
    }();
    return *tables.at(kind >= 0 && kind < kKindCount ? kind : 0);
}

int ObjCommandPayload::kindOfType(int commandType)
{
    // Every type from kFirstPluginType upwards shares the custom kind, so this test comes before
    // the search of the built-in types.
    if (commandType >= kFirstPluginType)
        return kCustomKind;
    for (int kind = 0; kind < kBuiltInKinds; kind++) {
        if (kTypes[kind] == commandType)
            return kind;
    }
    // Reached for negative numbers and for gaps in the built-in types, such as 6. The result must
    // be checked before it is used as an index into the payloads.
    return -1;
}

int ObjCommandPayload::typeOfKind(int kind)
{
    // Not a full inverse of kindOfType: a plug-in type three above kFirstPluginType maps to the
    // custom kind and comes back as kFirstPluginType. The exact number has to be taken from the
    // command's own commandType.
    if (kind == kCustomKind)
        return kFirstPluginType;
    return kind >= 0 && kind < kBuiltInKinds ? kTypes[kind] : -1;
}

QString ObjCommandPayload::memberKey(int kind)
{
    // Gives an empty string for an index out of range, where the constructor and kindTable fall
    // back to kind 0. className then yields just "ObjCommand".
    return kind >= 0 && kind < kKindCount ? QString(kMemberKeys[kind]) : QString();
}

QString ObjCommandPayload::className(int kind)
{
    return "ObjCommand" + capitalized(memberKey(kind));
}

QString ObjCommandPayload::qmlName(int kind)
{
    // Built from the key alone, without a look at whether such a page exists. Kind 0 gives
    // "ObjectActionCommandTemplateMoveSetting.qml".
    return "ObjectActionCommand" + capitalized(memberKey(kind)) + "Setting.qml";
}

ObjCommandPayload *ObjCommandPayload::fromJson(int kind, const JsonWrapper &json)
{
    // The unique_ptr frees the payload on each path that returns null or throws. On success
    // release hands it to the caller, who then owns it and must delete it.
    auto payload = std::make_unique<ObjCommandPayload>(kind);
    const int type = typeOfKind(kind);
    if (isEmptyType(type))
        return payload.release();
    // Here the JSON value is the filter itself, whereas a scene effect has it one level down under
    // its own key. A filter that cannot be read makes the whole payload null.
    if (type == kObjectFilterEffect) {
        std::unique_ptr<FilterEffect> effect(FilterEffect::fromJson(json));
        if (!effect)
            return nullptr;
        payload->filterEffect = *effect;
        return payload.release();
    }
    try {
        if (type == kSwitchVariableReset) {
            // An element that is no object drops the whole list.
            for (const QJsonValue &element : json.toArray()) {
                // A failed element throws, and the catch below returns null, so entries already
                // appended are discarded along with the payload.
                const QJsonObject item = FieldValue::object(element, "switchVariableReset element");
                // The braces fill the entry by position, so the order swtch, objectId, itemId must
                // match the declaration of ResetEntry.
                payload->resetList.append({ FieldValue::fromJson(item.value("swtch"), FieldType::Bool).toBool(),
                                            FieldValue::fromJson(item.value("objectId"), FieldType::Int).toInt(),
                                            FieldValue::fromJson(item.value("itemId"), FieldType::Int).toInt() });
            }
        } else {
            // Checked ahead of readFields so that the report carries the wording that suits this
            // kind.
            if (!json.isObject())
                JsonWrapper::errorHandler(notObjectFailure(kind));
            payload->readFields(FieldValue::object(json));
        }
    } catch (const JsonWrapperException &exception) {
        qDebug().noquote() << className(kind) + "::fromJson" << __LINE__ << exception.toString();
        return nullptr;
    }
    return payload.release();
}

// What the kind's first member access says of a payload that is no object: a member that is
// read only when present is looked for first.
QString ObjCommandPayload::notObjectFailure(int kind)
{
    const QVector<FieldTable<ObjCommandPayload>::Field> &fields = kindTable(kind).fields();
    // The emptiness test has to come first, as first() must not be called on an empty vector. A
    // non-object for object creation gives "[objectId] is applied for kValue."; for a message,
    // whose first member is optional, it gives the containsKey text. Moving another field to the
    // front of a table therefore changes the logged message.
    const bool presenceFirst = !fields.isEmpty() && (fields.first().optional || !fields.first().olderKey.isEmpty());
    return presenceFirst || fields.isEmpty() ? QString("containsKey() is called for kValue.")
                                             : QString("[%1] is applied for kValue.").arg(fields.first().key);
}

ObjCommandPayload ObjCommandPayload::newPayload(int kind)
{
    ObjCommandPayload payload(kind);
    // Replaces all values at once. They must come from the table of the same kind the payload was
    // constructed with, since that table describes what the values mean.
    payload.mValues = kindTable(kind).newValues();
    // A new scene effect starts from an empty filter, every setting read as 0.
    if (typeOfKind(kind) == kSceneEffect)
        readSceneFilter(payload, QJsonObject { { "filterEffect", QJsonObject() } });
    return payload;
}

QVariantList ObjCommandPayload::fieldList(int kind)
{
    // Lists what can be edited under each key. A reset list is announced as a single entry with an
    // empty key and its own type name, because it has no named fields.
    const int type = typeOfKind(kind);
    if (type == kSwitchVariableReset)
        return { QVariantMap { { "key", QString() }, { "type", "resetList" } } };
    if (type == kObjectFilterEffect)
        return filterFieldList(QString());
    QVariantList fields;
    for (const Table::Field &field : kindTable(kind).fields()) {
        // Any custom field is expanded into the members of a filter effect, which holds while the
        // scene effect's filter is the only custom field in the tables. Legacy fields are left out
        // of the list.
        if (field.type == FieldType::Custom)
            fields += filterFieldList(field.key + '.');
        else if (field.type != FieldType::Legacy)
            fields.append(QVariantMap { { "key", field.key }, { "type", FieldValue::typeName(field.type) } });
    }
    return fields;
}

QString ObjCommandPayload::toJson(const QString &indent, bool excludeUnused) const
{
    // The indent is handled differently per branch: an empty type ignores it, the object filter
    // gets it put in front because the filter is written with an empty one, and the other two pass
    // it on.
    const int type = typeOfKind(mKind);
    if (isEmptyType(type))
        return QStringLiteral("{}");
    if (type == kObjectFilterEffect)
        return indent + filterEffect.toJson(QString(), excludeUnused);
    if (type == kSwitchVariableReset)
        return resetListJson(resetList, indent);
    // The class name is needed in front: an unqualified call would find this same method and
    // recurse without end.
    return FieldRecord::toJson(indent, excludeUnused);
}

QString ObjCommandPayload::resetListJson(const QList<ResetEntry> &entries, const QString &indent)
{
    QStringList items;
    items.reserve(entries.size());
    for (const ResetEntry &entry : entries) {
        // Writes the three keys that fromJson reads back; a key changed here must be changed there
        // too. An entry with swtch true, objectId 3 and itemId 7 becomes { "swtch": true,
        // "objectId": 3, "itemId": 7 }.
        items.append(QString("{ \"swtch\": %1, \"objectId\": %2, \"itemId\": %3 }")
                             .arg(ObjectJsonText::boolean(entry.swtch))
                             .arg(entry.objectId)
                             .arg(entry.itemId));
    }
    return indent + '\t' + ObjectJsonText::list(items);
}

bool ObjCommandPayload::operator==(const ObjCommandPayload &other) const
{
    // The kind is compared first, so sameFields runs only on two payloads that share a table.
    // resetList and filterEffect lie outside the table values and need their own comparison; a
    // further member of that sort has to be added here, or differences in it go unnoticed.
    return mKind == other.mKind && sameFields(other) && resetList == other.resetList
            && filterEffect == other.filterEffect;
}
