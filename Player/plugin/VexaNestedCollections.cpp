/*
 * Gives animation and object records collections of their parts, looked up in the project's data
 * when a script asks. A struct for each kind of part holds the names, the ids and the lookups, and
 * VexaCollection takes that struct as its template argument. No parent pointer is kept between
 * calls: parent() reads the ids from `this` and searches down from the project again. Animations
 * nest three deep, since a motion record gets directions and a direction record gets tracks, while
 * an object's bullets and actions go one level down.
 */
#include "plugin/VexaNestedCollections.h"

#include "GameManager.h"
#include "data/AnimationData.h"
#include "data/DirectionData.h"
#include "data/MotionData.h"
#include "data/ObjectActionData.h"
#include "data/ObjectData.h"
#include "data/ObjectFireBulletSettingData.h"
#include "data/ProjectData.h"
#include "data/RecordLists.h"
#include "data/TimelineInfoData.h"
#include "plugin/VexaCollection.h"
#include "plugin/VexaRecords.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace vexa {

namespace {

// Fetched anew on each use and tested for null by both owner lookups, so a missing project reads
// like a missing parent.
data::ProjectData* projectData()
{
    return GameManager::getInstance()->getProjectData();
}

// The parts of a parent, kept in a dictionary of records in the parent's order.
template <class Data>
struct Parts {
    using Record = Data;
    // Takes only entries of the wanted type; others are passed over. The pointers are bare and not
    // retained, so use them before the dictionary changes. The list may be null, because Bullets
    // hands over null for an object that fires none.
    static std::vector<Record*> all(cocos2d::__Dictionary* list)
    {
        std::vector<Record*> records;
        data::forEachEntry(list, [&records](cocos2d::Ref* entry, int) {
            if (auto* record = data::refAs<Record>(entry))
                records.push_back(record);
            return true;
        });
        return records;
    }
    // The first part of that name, compared byte for byte.
    static Record* named(cocos2d::__Dictionary* list, const std::string& name)
    {
        // With two parts of the same name the earlier one wins, and the later one can be reached
        // only by its id.
        for (Record* record : all(list)) {
            if (name == record->getName())
                return record;
        }
        return nullptr;
    }
    // Appends to `out` without clearing it, in the same order that all() finds the records.
    static void idsOf(cocos2d::__Dictionary* list, std::vector<int>& out)
    {
        for (Record* record : all(list))
            out.push_back(static_cast<int>(record->getId()));
    }
    // Defaults for a part with nothing to add. They are static, not virtual: a derived struct
    // replaces one by declaring the same name, so the parameters must stay alike.
    static bool members(JSContext*, JS::HandleObject, Record*) { return true; }
    static bool nested(JSContext*, JS::HandleObject, Record*) { return true; }
};

// Reads the listed ids of `this`; false when one is no integer.
bool idsOfThis(JSContext* cx, const JS::CallArgs& args, std::initializer_list<std::pair<const char*, int*>> ids)
{
    // Stops at the first id that fails. Ids before it have already been written to their targets,
    // so callers must not use the targets after false.
    for (const auto& id : ids) {
        if (!VexaRecords::thisInt(cx, args, id.first, *id.second))
            return false;
    }
    return true;
}

// Two outcomes are kept apart. `ok` is false when `this` has no integer animationId; with `ok`
// true, null means that there is no project or no such animation. For example, animationId 3
// without an animation 3 gives null and `ok` true.
data::AnimationData* ownerAnimationOfThis(JSContext* cx, const JS::CallArgs& args, bool& ok)
{
    int animationId = 0;
    ok = idsOfThis(cx, args, {{"animationId", &animationId}});
    return ok && projectData() ? projectData()->getAnimationData(animationId) : nullptr;
}

// The same contract as ownerAnimationOfThis, with objectId as the key.
data::ObjectData* ownerObjectOfThis(JSContext* cx, const JS::CallArgs& args, bool& ok)
{
    int objectId = 0;
    ok = idsOfThis(cx, args, {{"objectId", &objectId}});
    return ok && projectData() ? projectData()->getObjectData(objectId) : nullptr;
}

// The innermost kind comes first, because Directions names Tracks and Motions names Directions in
// their nested().
struct Tracks : Parts<data::TimelineInfoData> {
    using Parent = data::DirectionData;
    static constexpr const char* collection = "tracks";
    static constexpr const char* kind = "track";
    static constexpr const char* idName = "trackId";
    // Ordered from the outside in; parent() needs all three to reach the direction.
    static std::vector<const char*> parentIds() { return {"animationId", "motionId", "directionId"}; }
    static std::vector<const char*> recordIds() { return parentIds(); }
    static bool parent(JSContext* cx, const JS::CallArgs& args, Parent*& out)
    {
        bool ok = false;
        int motionId = 0;
        int directionId = 0;
        // `ok` has to be tested before the animation, since null alone does not tell a bad `this`
        // from an unknown id. With animationId 3, motionId 1 and directionId 2, the parent is
        // whatever animation 3 returns for getDirectionData(1, 2).
        data::AnimationData* animation = ownerAnimationOfThis(cx, args, ok);
        if (!ok || !idsOfThis(cx, args, {{"motionId", &motionId}, {"directionId", &directionId}}))
            return false;
        out = animation ? animation->getDirectionData(motionId, directionId) : nullptr;
        return true;
    }
    // Dereferences the parent untested, as ids() and findByName() do, while parent() can succeed
    // with null. A caller must check the parent first.
    static Record* find(Parent* p, int id) { return p->getTimelineInfoData(id); }
    static Record* findByName(Parent* p, const std::string& name) { return named(p->getTimelineInfoList(), name); }
    static void ids(Parent* p, std::vector<int>& out) { idsOf(p->getTimelineInfoList(), out); }
    static bool members(JSContext* cx, JS::HandleObject r, Record* d)
    {
        VexaRecords::setMember(cx, r, "timelineType", d->getTimelineType());
        return true;
    }
};

struct Directions : Parts<data::DirectionData> {
    using Parent = data::MotionData;
    static constexpr const char* collection = "directions";
    static constexpr const char* kind = "direction";
    static constexpr const char* idName = "directionId";
    static std::vector<const char*> parentIds() { return {"animationId", "motionId"}; }
    static std::vector<const char*> recordIds() { return parentIds(); }
    static bool parent(JSContext* cx, const JS::CallArgs& args, Parent*& out)
    {
        bool ok = false;
        int motionId = 0;
        data::AnimationData* animation = ownerAnimationOfThis(cx, args, ok);
        if (!ok || !idsOfThis(cx, args, {{"motionId", &motionId}}))
            return false;
        // An unknown animation or motion leaves `out` null and still returns true; false is kept
        // for ids that cannot be read from `this`.
        out = animation ? animation->getMotionData(motionId) : nullptr;
        return true;
    }
    static Record* find(Parent* p, int id) { return p->getDirectionData(id); }
    static Record* findByName(Parent* p, const std::string& name) { return named(p->getDirectionList(), name); }
    static void ids(Parent* p, std::vector<int>& out) { idsOf(p->getDirectionList(), out); }
    // Puts "tracks" on the direction record, whose parent() later needs animationId, motionId and
    // directionId on the object it is called on.
    static bool nested(JSContext* cx, JS::HandleObject r, Record*) { return VexaCollection<Tracks>::define(cx, r); }
};

struct Motions : Parts<data::MotionData> {
    using Parent = data::AnimationData;
    static constexpr const char* collection = "motions";
    static constexpr const char* kind = "motion";
    static constexpr const char* idName = "motionId";
    static std::vector<const char*> parentIds() { return {"animationId"}; }
    static std::vector<const char*> recordIds() { return parentIds(); }
    static bool parent(JSContext* cx, const JS::CallArgs& args, Parent*& out)
    {
        bool ok = false;
        // `out` is set even when `ok` is false, but it is null then.
        out = ownerAnimationOfThis(cx, args, ok);
        return ok;
    }
    static Record* find(Parent* p, int id) { return p->getMotionData(id); }
    static Record* findByName(Parent* p, const std::string& name) { return named(p->getMotionList(), name); }
    static void ids(Parent* p, std::vector<int>& out) { idsOf(p->getMotionList(), out); }
    static bool nested(JSContext* cx, JS::HandleObject r, Record*) { return VexaCollection<Directions>::define(cx, r); }
};

// An object's parts: the collection carries the object's id, its records do not.
template <class Data>
struct ObjectParts : Parts<Data> {
    using Parent = data::ObjectData;
    static std::vector<const char*> parentIds() { return {"objectId"}; }
    static std::vector<const char*> recordIds() { return {}; }
    static bool parent(JSContext* cx, const JS::CallArgs& args, Parent*& out)
    {
        bool ok = false;
        out = ownerObjectOfThis(cx, args, ok);
        return ok;
    }
};

// Every lookup goes through list(), so switching off the fire flag hides the settings from id,
// name and id list alike, even if the object still holds some.
struct Bullets : ObjectParts<data::ObjectFireBulletSettingData> {
    static constexpr const char* collection = "bullets";
    static constexpr const char* kind = "bullet";
    static constexpr const char* idName = "bulletId";
    // Nothing while the object fires no bullets.
    static cocos2d::__Dictionary* list(Parent* p) { return p->getFireBulletSettingFlag() ? p->getFireBulletSettingList() : nullptr; }
    static Record* find(Parent* p, int id) { return list(p) ? p->getFireBulletSettingData(id) : nullptr; }
    static Record* findByName(Parent* p, const std::string& name) { return named(list(p), name); }
    static void ids(Parent* p, std::vector<int>& out) { idsOf(list(p), out); }
};

// Unlike bullets, actions depend on no flag of the object.
struct Actions : ObjectParts<data::ObjectActionData> {
    static constexpr const char* collection = "actions";
    static constexpr const char* kind = "action";
    static constexpr const char* idName = "actionId";
    static Record* find(Parent* p, int id) { return p->getActionData(id); }
    static Record* findByName(Parent* p, const std::string& name) { return named(p->getActionList(), name); }
    static void ids(Parent* p, std::vector<int>& out) { idsOf(p->getActionList(), out); }
};

} // namespace

bool VexaNestedCollections::defineOnAnimation(JSContext* cx, JS::HandleObject record)
{
    return VexaCollection<Motions>::define(cx, record);
}

bool VexaNestedCollections::defineOnObject(JSContext* cx, JS::HandleObject record)
{
    // "actions" is not attempted when "bullets" fails, and the record may then hold only part of
    // its collections.
    return VexaCollection<Bullets>::define(cx, record) && VexaCollection<Actions>::define(cx, record);
}

} // namespace vexa
