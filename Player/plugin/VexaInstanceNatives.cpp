/*
 * Gives plug-ins access to the live object instances of the current scene through
 * Vexa.objectInstances. Its "get" builds a record with the instance's ids, its actions and the two
 * collections "switches" and "variables"; their "get" builds a further record whose getValue and
 * setValue reach the entry itself. These script objects hold only ids, copied down from level to
 * level, and each call resolves them again through the scene. A record thus outlives its instance
 * without dangling, and then answers null.
 */
#include "plugin/VexaInstanceNatives.h"

#include "GameManager.h"
#include "data/PlayObjectData.h"
#include "data/PlaySwitchData.h"
#include "data/PlayVariableData.h"
#include "object/Object.h"
#include "plugin/VexaInstanceActions.h"
#include "plugin/VexaRecords.h"
#include "scene/Scene.h"

#include "scripting/js_manual_conversions.h"
#include "scripting/js_object_helpers.h"

#include <js/PropertyAndElement.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace vexa {

namespace {

using EntryIds = std::initializer_list<std::pair<const char*, int>>;

// Both ids are ints, so swapped arguments would compile unnoticed: the object id comes first.
// instancesGet passes -1 for it, as it knows only the instance id.
Object* currentInstance(int objectId, int instanceId)
{
    Scene* scene = GameManager::getInstance()->getCurrentScene();
    return scene ? scene->getObjectInstance(objectId, instanceId) : nullptr;
}

// The play data of the instance named by this.instanceId and this.objectId; false when they are
// not integers.
bool instanceOfThis(JSContext* cx, const JS::CallArgs& args, data::PlayObjectData*& play)
{
    // The instance's own record calls its number "id", but the collections and entries below it
    // use "instanceId". True with a null play means that the ids were readable but the instance is
    // not there.
    int instanceId = 0;
    int objectId = 0;
    if (!VexaRecords::thisInt(cx, args, "instanceId", instanceId) || !VexaRecords::thisInt(cx, args, "objectId", objectId))
        return false;
    Object* object = currentInstance(objectId, instanceId);
    play = object ? object->getPlayObjectData() : nullptr;
    return true;
}

// Reading and writing one kind of an instance's entries: switches or variables.
struct InstanceSwitches {
    using Entry = data::PlaySwitchData;
    static constexpr const char* kind = "switch";
    // entryGet writes the entry's id under this name and entryOfThis reads it back, so both must
    // keep using the same constant.
    static constexpr const char* idName = "switchId";
    static Entry* find(data::PlayObjectData* play, int id) { return play->getSwitchData(id); }
    static Entry* findByName(data::PlayObjectData* play, const char* name) { return play->getSwitchDataByName(name); }
    static void read(JS::MutableHandleValue out, Entry* entry) { out.setBoolean(entry->getValue()); }
    static bool write(JS::HandleValue value, Entry* entry)
    {
        // An integer stands for a switch state, 0 for off and any other for on, so 5 turns it on.
        // A value such as 0.5 or "1" is refused and the switch stays as it was.
        if (!value.isBoolean() && !value.isInt32())
            return false;
        entry->setValue(value.isBoolean() ? value.toBoolean() : value.toInt32() != 0);
        return true;
    }
};

struct InstanceVariables {
    using Entry = data::PlayVariableData;
    static constexpr const char* kind = "variable";
    static constexpr const char* idName = "variableId";
    static Entry* find(data::PlayObjectData* play, int id) { return play->getVariableData(id); }
    static Entry* findByName(data::PlayObjectData* play, const char* name) { return play->getVariableDataByName(name); }
    static void read(JS::MutableHandleValue out, Entry* entry) { out.setDouble(entry->getValue()); }
    static bool write(JS::HandleValue value, Entry* entry)
    {
        // Covers integers and floating values alike; booleans and text are refused, unlike in the
        // switches, which take a boolean.
        if (!value.isNumber())
            return false;
        entry->setValue(value.toNumber());
        return true;
    }
};

// A null result has two meanings, which idsRead keeps apart: false means that an id on `this` was
// unusable, which callers report as a failure; true means that the instance or entry was not
// found, which they answer with null.
template <class Kind>
typename Kind::Entry* entryOfThis(JSContext* cx, const JS::CallArgs& args, bool& idsRead)
{
    int id = 0;
    data::PlayObjectData* play = nullptr;
    idsRead = VexaRecords::thisInt(cx, args, Kind::idName, id) && instanceOfThis(cx, args, play);
    return idsRead && play ? Kind::find(play, id) : nullptr;
}

template <class Kind>
bool entryGetValue(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    bool idsRead = false;
    typename Kind::Entry* entry = entryOfThis<Kind>(cx, args, idsRead);
    if (!idsRead)
        return VexaRecords::failNull(args);
    if (entry)
        Kind::read(args.rval(), entry);
    else
        args.rval().setNull();
    return true;
}

// The entry is checked before the value. With a live switch setValue("x") is a failure, but once
// the instance is gone the same call just gives null. True is returned only after the value has
// been written.
template <class Kind>
bool entrySetValue(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    bool idsRead = false;
    typename Kind::Entry* entry = entryOfThis<Kind>(cx, args, idsRead);
    if (args.length() < 1 || !idsRead)
        return VexaRecords::failNull(args);
    if (!entry) {
        args.rval().setNull();
        return true;
    }
    if (!Kind::write(args[0], entry))
        return VexaRecords::failNull(args);
    args.rval().setBoolean(true);
    return true;
}

// Only the instance is looked up here, not the entry: the id is stored as given, and whether such
// an entry exists shows when getValue or setValue is called on the record.
template <class Kind>
bool entryGet(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    data::PlayObjectData* play = nullptr;
    int instanceId = 0;
    int objectId = 0;
    if (args.length() < 1 || !args[0].isInt32() || !instanceOfThis(cx, args, play))
        return VexaRecords::failNull(args);
    if (!play) {
        args.rval().setNull();
        return true;
    }
    // instanceOfThis keeps the ids it reads to itself, so they are fetched again to be copied to
    // the new record. It has already succeeded with the same two members, hence the ignored
    // results.
    VexaRecords::thisInt(cx, args, "instanceId", instanceId);
    VexaRecords::thisInt(cx, args, "objectId", objectId);
    JS::RootedObject record(cx, VexaRecords::create(cx, args, Kind::kind));
    if (!record || !cocos2d::defineNatives(cx, record, {{"getValue", &entryGetValue<Kind>}, {"setValue", &entrySetValue<Kind>}}))
        return VexaRecords::failNull(args);
    // These three members are what entryOfThis needs on `this`; without any one of them getValue
    // and setValue would fail.
    VexaRecords::setMember(cx, record, Kind::idName, args[0].toInt32());
    VexaRecords::setMember(cx, record, "instanceId", instanceId);
    VexaRecords::setMember(cx, record, "objectId", objectId);
    args.rval().setObject(*record);
    return true;
}

// A name that is not found and an instance that is gone both give -1, so a script cannot tell them
// apart by the result.
template <class Kind>
bool entryGetIdByName(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    data::PlayObjectData* play = nullptr;
    if (args.length() < 1 || !args[0].isString() || !instanceOfThis(cx, args, play))
        return VexaRecords::failInt(args, -1);
    std::string name;
    cocos2d::jsval_to_std_string(cx, args[0], &name);
    typename Kind::Entry* entry = play ? Kind::findByName(play, name.c_str()) : nullptr;
    args.rval().setInt32(entry ? static_cast<int>(entry->getId()) : -1);
    return true;
}

// The instance's "switches" or "variables" on its record, carrying the instance's ids.
template <class Kind>
bool defineEntries(JSContext* cx, JS::HandleObject record, const char* name, int instanceId, int objectId,
                   EntryIds constants)
{
    JS::RootedObject entries(cx, cocos2d::defineNamedObject(cx, record, name));
    if (!entries || !cocos2d::defineNatives(cx, entries, {{"get", &entryGet<Kind>}, {"getIdByName", &entryGetIdByName<Kind>}}))
        return false;
    // The constants sit beside "get", so that a script can write
    // switches.get(switches.LockTargetId) instead of the number 3.
    for (const auto& constant : constants)
        VexaRecords::setMember(cx, entries, constant.first, constant.second);
    // Inside "get" and "getIdByName" `this` is the collection, not the instance record, so the
    // collection needs its own copy of the ids.
    VexaRecords::setMember(cx, entries, "instanceId", instanceId);
    VexaRecords::setMember(cx, entries, "objectId", objectId);
    return true;
}

// An initializer_list does not own its elements, but at namespace scope the array behind it lives
// as long as the list, so passing it to defineEntries by value is fine. The numbers are the ids
// that getSwitchData is asked for, so they must match the play data.
const EntryIds kInstanceSwitchIds = {{"InvincibleId", 1},         {"FreeMoveId", 2},
                              {"LockTargetId", 3},         {"PortalTouchedId", 4},
                              {"CriticalDamagedId", 5},    {"DisabledId", 6},
                              {"SlipOnSlopeId", 7},        {"AffectOtherObjectsId", 8},
                              {"AffectedByOtherObjectsId", 9}, {"FollowConnectedPhysicsId", 10}};

// These are ids to look up, not values: HPId is 2, and variables.get(variables.HPId).getValue()
// reads the variable with id 2.
const EntryIds kInstanceVariableIds = {
    {"ObjectIDId", 1},         {"HPId", 2},
    {"MaxHPId", 3},            {"MinimumAttackId", 4},
    {"MaximumAttackId", 5},    {"DamageRatioId", 6},
    {"AttackAttributeId", 7},  {"AreaAttributeId", 8},
    {"XId", 9},                {"YId", 10},
    {"VelocityXId", 11},       {"VelocityYId", 12},
    {"PlayerIDId", 13},        {"DamageValueId", 14},
    {"CriticalRatioId", 15},   {"CriticalIncidenceId", 16},
    {"InvincibleDurationId", 17}, {"FixedAnimationFrameId", 18},
    {"InstanceIDId", 19},      {"InstanceCountId", 20},
    {"SingleInstanceIDId", 21}, {"ControllerIDId", 22},
    {"HorizontalMoveId", 23},  {"VerticalMoveId", 24},
    {"HorizontalAccelId", 25}, {"VerticalAccelId", 26},
    {"HorizontalMaxMoveId", 27}, {"VerticalMaxMoveId", 28},
    {"HorizontalDecelId", 29}, {"VerticalDecelId", 30},
    {"DurationToTakeOverAccelerationMoveSpeedId", 31}, {"ScalingXId", 32},
    {"ScalingYId", 33},        {"DispPriorityId", 34},
    {"InitialJumpSpeedId", 35}};

bool instancesGet(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    if (args.length() < 1 || !args[0].isInt32())
        return VexaRecords::failNull(args);
    Object* object = currentInstance(-1, args[0].toInt32());
    // An instance without object data is treated as not found, because the record could not be
    // given the object id its natives need.
    if (!object || !object->getObjectData()) {
        args.rval().setNull();
        return true;
    }
    const int instanceId = object->getInstanceId();
    const int objectId = static_cast<int>(object->getObjectData()->getId());
    // The record stays rooted until it is returned, since each definition below can allocate and
    // so start a garbage collection.
    JS::RootedObject record(cx, VexaRecords::create(cx, args, "objectInstance"));
    if (!record)
        return VexaRecords::failNull(args);
    VexaRecords::setMember(cx, record, "id", instanceId);
    VexaRecords::setMember(cx, record, "objectId", objectId);
    // If any step fails the half-built record is not returned to the script.
    if (!VexaInstanceActions::defineOn(cx, record) || !defineEntries<InstanceSwitches>(cx, record, "switches", instanceId, objectId, kInstanceSwitchIds) ||
        !defineEntries<InstanceVariables>(cx, record, "variables", instanceId, objectId, kInstanceVariableIds))
        return VexaRecords::failNull(args);
    args.rval().setObject(*record);
    return true;
}

// Takes an object id and a name, in that order, and gives the matching instance's id in the
// current scene, which can be passed to "get". Without a scene or a match it gives -1.
bool instancesGetIdByName(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    if (args.length() < 2 || !args[0].isInt32() || !args[1].isString())
        return VexaRecords::failInt(args, -1);
    std::string name;
    cocos2d::jsval_to_std_string(cx, args[1], &name);
    Scene* scene = GameManager::getInstance()->getCurrentScene();
    Object* object = scene ? scene->getObjectInstanceByName(args[0].toInt32(), name) : nullptr;
    args.rval().setInt32(object ? object->getInstanceId() : -1);
    return true;
}

} // namespace

// Only "get" and "getIdByName" are defined up front; everything below them is made anew for each
// "get", so two calls for one instance give separate records that reach the same play data.
bool VexaInstanceNatives::registerAll(JSContext* cx, JS::HandleObject vexa)
{
    JS::RootedObject instances(cx, cocos2d::defineNamedObject(cx, vexa, "objectInstances"));
    return instances && cocos2d::defineNatives(cx, instances,
                                               {{"get", &instancesGet}, {"getIdByName", &instancesGetIdByName}});
}

} // namespace vexa
