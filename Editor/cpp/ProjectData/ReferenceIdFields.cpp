// The lookups that turn a reference clean-up target ("target" names the kind of id, boolean
// hint keys say which of several fields) into the one id field of a record it addresses.

#include "ObjCommand.h"
#include "SceneFilterEffect.h"
#include "SceneOthersData.h"
#include "ScenePartData.h"
#include "quick/Gui.h"
#include "tool/PropertyHash.h"

#include <QVector>

namespace {

// A field chosen by a hint: the first alternative whose hint is set wins; an empty hint takes
// its field unconditionally, and an empty field stands for the field named like the target.
struct Alternative {
    // Neither pointer may be null: chosenField reads the first character of both to see whether
    // the text is empty.
    const char *hint;
    const char *field;
};

// Order matters in alternatives: they are tried from first to last, so an earlier one takes
// precedence when several hints are set.
struct Rule {
    QStringList targets;
    QVector<Alternative> alternatives;
};

// Gives the field name for the target, or an empty string when no rule lists the target or no hint
// of its rule is set. With the rules of command type 1, target "variableId" and only
// "compareVariableId" true, the first alternative is passed over and "compareVariableId" is
// returned; with both hints true it is "variableId".
QString chosenField(const QVector<Rule> &rules, const PropertyHash &target)
{
    const QString name = target.getString("target", QString());
    for (const Rule &rule : rules) {
        if (!rule.targets.contains(name))
            continue;
        for (const Alternative &alternative : rule.alternatives) {
            if (*alternative.hint && !target.getBool(alternative.hint, false))
                continue;
            // The empty field lets one rule serve several targets: under kSameName "bgmId" gives
            // "bgmId" and "seId" gives "seId".
            return *alternative.field ? QString(alternative.field) : name;
        }
        // The first rule that lists the target decides alone; later rules are not tried, so a
        // target belongs in one rule per table.
        return QString();
    }
    return QString();
}

const QVector<Alternative> kConnect = { { "connectId", "connectId" } };
// The hint key differs from the field it selects: "_objectId" is looked up in the target,
// "objectId" in the record.
const QVector<Alternative> kOwnObject = { { "_objectId", "objectId" } };
const QVector<Alternative> kTargetObject = { { "targetObjectId", "targetObjectId" } };
const QVector<Alternative> kSameName = { { "", "" } };

// The rules of each command type with plain payload fields.
const QHash<int, QVector<Rule>> &commandRules()
{
    // Keyed by command type and built once, on the first call. Where a rule has several
    // alternatives their order is the precedence: for type 28 and target "animationId", a set
    // "effectId" wins over "connectId". Types 44 and 45 have an empty hint with a named field, so
    // "animationId" leads to "effectId" or "particleId" whatever the hints say.
    static const QHash<int, QVector<Rule>> rules = {
        { 1, { { { "variableId" }, { { "variableId", "variableId" }, { "compareVariableId", "compareVariableId" } } },
               { { "switchId" }, kSameName },
               { { "objectId" }, { { "_objectId", "objectId" }, { "compareVariableObjectId", "compareVariableObjectId" } } } } },
        { 2, { { { "animationId", "connectionPointId" }, kConnect }, { { "objectId" }, kOwnObject } } },
        { 3, { { { "animationId", "connectionPointId" }, kConnect }, { { "objectId" }, kOwnObject } } },
        { 4, { { { "objectId" }, { { "centerObjectId", "centerObjectId" }, { "targetObjectId", "targetObjectId" } } } } },
        { 5, { { { "animationId", "connectionPointId" },
                 { { "effectRangeBaseConnectId", "effectRangeBaseConnectId" }, { "connectId", "connectId" } } },
               { { "objectId" }, kTargetObject } } },
        { 9, { { { "bulletId" }, kSameName }, { { "animationId", "connectionPointId" }, kConnect } } },
        { 11, { { { "objectId" }, kOwnObject } } },
        { 13, { { { "objectId" }, kOwnObject } } },
        { 25, { { { "bgmId", "seId", "voiceId" }, kSameName } } },
        { 26, { { { "imageId", "textId", "keyId" }, kSameName },
                { { "animationId", "connectionPointId" }, kConnect },
                { { "objectId" }, { { "variableObjectId", "variableObjectId" } } },
                { { "variableId" }, { { "variableId", "variableId" } } } } },
        { 27, { { { "imageId", "textId", "keyId" }, kSameName }, { { "animationId", "connectionPointId" }, kConnect } } },
        { 28, { { { "animationId" }, { { "effectId", "effectId" }, { "connectId", "connectId" } } },
                { { "connectionPointId" }, kConnect } } },
        { 29, { { { "movieId" }, kSameName }, { { "animationId", "connectionPointId" }, kConnect } } },
        { 30, { { { "imageId" }, kSameName }, { { "animationId", "connectionPointId" }, kConnect } } },
        { 31, { { { "variableId" }, { { "variableId", "variableId" }, { "assignVariableId", "assignVariableId" } } },
                { { "switchId" }, kSameName },
                { { "objectId" }, { { "switchObjectId", "switchObjectId" }, { "variableObjectId", "variableObjectId" },
                                    { "assignVariableObjectId", "assignVariableObjectId" } } } } },
        { 33, { { { "objectId" }, kTargetObject } } },
        { 40, { { { "objectId" }, kOwnObject }, { { "actionId" }, kSameName } } },
        { 41, { { { "animationId" }, { { "particleId", "particleId" }, { "connectId", "connectId" } } },
                { { "connectionPointId" }, kConnect } } },
        { 42, { { { "variableId" }, { { "timerVariableId", "timerVariableId" }, { "secondVariableId", "secondVariableId" } } },
                { { "objectId" }, { { "timerVariableObjectId", "timerVariableObjectId" },
                                    { "secondVariableObjectId", "secondVariableObjectId" } } } } },
        { 44, { { { "animationId" }, { { "", "effectId" } } }, { { "objectId" }, kTargetObject } } },
        { 45, { { { "animationId" }, { { "", "particleId" } } }, { { "objectId" }, kTargetObject } } },
        { 52, { { { "layerId" }, kSameName } } },
    };
    return rules;
}

// These three types have no entry in commandRules: findIdField handles them before the lookup,
// because their ids lie in a nested filter effect or in a list entry and not directly in the
// payload.
const int kObjectFilterEffect = 17;
const int kSceneEffect = 19;
const int kSwitchVariableReset = 32;

// The rules of the physics kinds with more than an image.
const QVector<Rule> &physicsRules(int type)
{
    static const QVector<Rule> image = { { { "imageId" }, kSameName } };
    // The switch hints lack the "Id" that ends the field names, so "brakeSwitch" selects
    // "brakeSwitchId"; the object and key hints equal their fields. Right rotation comes before
    // left, and left before brake, when more than one is set.
    static const QVector<Rule> axis = {
        { { "imageId" }, kSameName },
        { { "switchId" }, { { "rightRotationSwitch", "rightRotationSwitchId" }, { "leftRotationSwitch", "leftRotationSwitchId" },
                            { "brakeSwitch", "brakeSwitchId" } } },
        { { "objectId" }, { { "rightRotationSwitchObjectId", "rightRotationSwitchObjectId" },
                            { "leftRotationSwitchObjectId", "leftRotationSwitchObjectId" },
                            { "brakeSwitchObjectId", "brakeSwitchObjectId" } } },
        { { "keyId" }, { { "rightRotationKeyId", "rightRotationKeyId" }, { "leftRotationKeyId", "leftRotationKeyId" },
                         { "brakeKeyId", "brakeKeyId" } } },
    };
    // Has no "imageId" rule, so an image target gives an empty field name for this kind, as it
    // does for the force kind.
    static const QVector<Rule> explosion = {
        { { "switchId" }, kSameName },
        { { "objectId" }, { { "switchObjectId", "switchObjectId" } } },
        { { "keyId" }, kSameName },
    };
    static const QVector<Rule> force = {
        { { "switchId" }, { { "attractiveForceSwitch", "attractiveForceSwitchId" },
                            { "repulsiveForceSwitch", "repulsiveForceSwitchId" } } },
        { { "objectId" }, { { "attractiveForceSwitchObjectId", "attractiveForceSwitchObjectId" },
                            { "repulsiveForceSwitchObjectId", "repulsiveForceSwitchObjectId" } } },
        { { "keyId" }, { { "attractiveForceKeyId", "attractiveForceKeyId" }, { "repulsiveForceKeyId", "repulsiveForceKeyId" } } },
    };
    static const QVector<Rule> none;
    switch (type) {
    case Gui::PhysicsTypeAxis: return axis;
    case Gui::PhysicsTypeExplosion: return explosion;
    case Gui::PhysicsTypeForce: return force;
    case Gui::PhysicsTypeDisk:
    case Gui::PhysicsTypeRectangle:
    case Gui::PhysicsTypePin:
    case Gui::PhysicsTypeRope:
    case Gui::PhysicsTypeSpring:
        return image;
    default:
        return none;
    }
}

bool isCourse(int othersType)
{
    // Relies on the enumerators from line to circle being consecutive: any value placed between
    // them counts as a course, and one placed outside does not.
    return othersType >= Gui::OthersTypeLineCourse && othersType <= Gui::OthersTypeCircleCourse;
}

// The switch/variable assignment of a course point that "pointIndex" and "assignIndex" name.
SwitchVariableAssign *courseAssign(SceneCourseData &course, const PropertyHash &target)
{
    // A missing index reads as -1, which the range checks turn into null instead of an access
    // outside the list.
    const int point = target.getInt("pointIndex", -1);
    const int assign = target.getInt("assignIndex", -1);
    if (point < 0 || point >= course.pointList.size())
        return nullptr;
    // Taken by reference, so that the returned pointer addresses the stored assignment and not a
    // copy. It holds only until one of the two lists is changed.
    QList<SwitchVariableAssign> &assigns = course.pointList[point].switchVariableAssignList;
    return assign >= 0 && assign < assigns.size() ? &assigns[assign] : nullptr;
}

} // namespace

// Picks the place by command type first: the filter effect, one entry of the reset list, or a
// payload field chosen through commandRules. A missing payload, a type without rules and a bad
// index each give an empty reference.
IdFieldRef ObjCommand::findIdField(const PropertyHash &target)
{
    ObjCommandPayload *own = payload();
    if (!own)
        return IdFieldRef();
    const int type = commandType();
    const QString name = target.getString("target", QString());
    if (type == kObjectFilterEffect || type == kSceneEffect)
        return name == "imageId" ? IdFieldRef::member(&own->filterEffect, name) : IdFieldRef();
    if (type == kSwitchVariableReset) {
        // "index" selects the entry, and a target without it reads as -1 and is refused.
        const int index = target.getInt("index", -1);
        if (index < 0 || index >= own->resetList.size())
            return IdFieldRef();
        // A reference is needed here, since the address of a member is handed out below; with a
        // copy the reset would be written to a local that is gone on return.
        ObjCommandPayload::ResetEntry &entry = own->resetList[index];
        // An entry keeps a variable id and a switch id in the same member, so both target names
        // lead to itemId.
        if (name == "variableId" || name == "switchId")
            return IdFieldRef::of(&entry.itemId);
        return name == "objectId" ? IdFieldRef::of(&entry.objectId) : IdFieldRef();
    }
    const auto rules = commandRules().constFind(type);
    if (rules == commandRules().constEnd())
        return IdFieldRef();
    return IdFieldRef::member(own, chosenField(*rules, target));
}

// Covers the ids held in a part's physics record and the "switchId" of a camera or course part.
// Any other part type gives an empty reference.
IdFieldRef ScenePartData::findIdField(const PropertyHash &target)
{
    if (partType == Gui::PartTypePhysics) {
        const QString key = chosenField(physicsRules(physics.type), target);
        // The rules only propose a name; the record must also know it, so a key without a valid
        // value ends here and no accessors are made for it.
        if (key.isEmpty() || !physics.fieldValue(key).isValid())
            return IdFieldRef();
        PhysicsData *record = &physics;
        // The key is captured by value because it is a local, the record by pointer so that a
        // write reaches this part. The reference must therefore not outlive the part or be used
        // after the part has moved.
        return IdFieldRef([record, key] { return record->fieldValue(key); },
                          [record, key](const QVariant &value) { return record->assignField(key, value); });
    }
    if (partType != Gui::PartTypeOthers || target.getString("target", QString()) != "switchId")
        return IdFieldRef();
    if (others.othersType == Gui::OthersTypeCamera)
        return IdFieldRef::member(&others.camera, "switchId");
    if (!isCourse(others.othersType))
        return IdFieldRef();
    return IdFieldRef::member(courseAssign(others.course, target), "switchId");
}

IdFieldRef SceneOthersData::findIdField(const PropertyHash &target)
{
    static const QVector<Rule> cameraRules = {
        { { "switchId" }, kSameName },
        { { "objectId" }, { { "_objectId", "objectId" }, { "switchObjectId", "switchObjectId" }, { "switchId", "switchId" } } },
    };
    // With target "objectId" and both "variableObjectId" and "assignVariableObjectId" set,
    // "variableObjectId" is chosen, as it stands first.
    static const QVector<Rule> courseRules = {
        { { "variableId" }, { { "variableId", "variableId" }, { "assignVariableId", "assignVariableId" } } },
        { { "switchId" }, kSameName },
        { { "objectId" }, { { "switchObjectId", "switchObjectId" }, { "variableObjectId", "variableObjectId" },
                            { "assignVariableObjectId", "assignVariableObjectId" } } },
    };
    if (othersType == Gui::OthersTypeCamera)
        return IdFieldRef::member(&camera, chosenField(cameraRules, target));
    if (!isCourse(othersType))
        return IdFieldRef();
    // Two independent choices meet here: "pointIndex" and "assignIndex" select the assignment, the
    // hints select the field within it. Indices 2 and 0 with target "switchId" address the switch
    // of the first assignment of the third point.
    return IdFieldRef::member(courseAssign(course, target), chosenField(courseRules, target));
}

// The image is the only id looked up here, so no rule table or hints are needed.
IdFieldRef SceneFilterEffect::findIdField(const PropertyHash &target)
{
    return target.getString("target", QString()) == "imageId" ? IdFieldRef::member(&filterEffect, "imageId")
                                                              : IdFieldRef();
}
