// The switches and variables of one object kind or one object instance, with the built-in
// object switches and variables every object has.
#pragma once

#include "data/EntryIndex.h"
#include "data/ObjectData.h"
#include "data/PlaySwitchData.h"
#include "data/PlayVariableData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

#include <optional>

namespace vexa {
namespace data {

class PlayObjectData : public cocos2d::Ref {
public:
    // Ids of the built-in object switches.
    enum SystemSwitchId {
        InvincibleId = 1, FreeMoveId = 2, LockTargetId = 3, PortalTouchedId = 4, CriticalDamagedId = 5,
        DisabledId = 6, SlipOnSlopeId = 7, AffectOtherObjectsId = 8, AffectedByOtherObjectsId = 9,
        FollowConnectedPhysicsId = 10
    };
    // Ids of the built-in object variables.
    enum SystemVariableId {
        ObjectIDId = 1, HPId = 2, MaxHPId = 3, MinimumAttackId = 4, MaximumAttackId = 5, DamageRatioId = 6,
        AttackAttributeId = 7, AreaAttributeId = 8, XId = 9, YId = 10, VelocityXId = 11, VelocityYId = 12,
        PlayerIDId = 13, DamageValueId = 14, CriticalRatioId = 15, CriticalIncidenceId = 16,
        InvincibleDurationId = 17, FixedAnimationFrameId = 18, InstanceIDId = 19, InstanceCountId = 20,
        SingleInstanceIDId = 21, ControllerIDId = 22, HorizontalMoveId = 23, VerticalMoveId = 24,
        HorizontalAccelId = 25, VerticalAccelId = 26, HorizontalMaxMoveId = 27, VerticalMaxMoveId = 28,
        HorizontalDecelId = 29, VerticalDecelId = 30, DurationToTakeOverAccelerationMoveSpeedId = 31,
        ScalingXId = 32, ScalingYId = 33, DispPriorityId = 34, InitialJumpSpeedId = 35
    };

    static PlayObjectData* create(ObjectData* definition);
    // A saved {"id", "switchList", "variableList"}: plain entries without definitions; null when
    // it is not one.
    static PlayObjectData* create(const rapidjson::Value& json);

    // Inline, and through the lists themselves rather than their getters: every tick of every
    // object asks for several entries.
    PlaySwitchData* getSwitchData(int id) const { return mSwitchIndex.find(mSwitchList.get(), id); }
    // Starts loading the lines a tick's look-ups read: the record's head and the index lines of
    // the ids every tick reads.
    void prefetchLookups() const;
    // Then, once those lines are in, the lists' heads and the entries of those ids.
    void prefetchEntries() const;
    PlayVariableData* getVariableData(int id) const
    {
        PlayVariableData* entry = mVariableIndex.find(mVariableList.get(), id);
        if (id == InstanceCountId && mFollowsKindCount && entry)
            takeKindInstanceCount(entry);
        return entry;
    }
    // An object instance's count (variable 20) is its kind's count, which every new or removed
    // instance changes: it is read from the kind when asked for, so that a change is one store
    // and not one for every instance. The runtime names where the kinds' counts are.
    using KindInstanceCount = const PlayVariableData* (*)(unsigned int objectId);
    static void setKindInstanceCounts(KindInstanceCount counts) { sKindInstanceCount = counts; }
    void followKindInstanceCount() { mFollowsKindCount = true; }
    // The first entry, in list order, whose definition has exactly this name.
    PlaySwitchData* getSwitchDataByName(const char* name) const;
    PlayVariableData* getVariableDataByName(const char* name) const;

    // A setValue on the entry; answers the previous value.
    bool setSystemSwitchData(int id, bool value);
    double setSystemVariableData(int id, double value)
    {
        PlayVariableData* entry = getVariableData(id);
        return entry ? entry->setValue(value) : 0.0;
    }
    // The entry's initial value becomes value and the entry is reset to it.
    void setInitSystemSwitchData(int id, bool value);
    void setInitSystemVariableData(int id, double value);

    double getHp() const;
    void setHp(double hp);
    // Adds delta to the hit points; answers the hit points before.
    double addHp(double delta);
    int getAttackAttribute() const;
    void setAttackAttribute(int value);
    int getPlayerId() const;
    void setPlayerId(int value);
    int getInstanceId() const;
    void setInstanceId(int value);
    int getInstanceCount() const;
    void setInstanceCount(int value);
    int getControllerId() const;
    void setControllerId(int value);
    // The instance id that names the kind's single instance (variable 21); none when the variable
    // is missing or holds no whole number in int range, which any assignment can leave there.
    std::optional<int> getSingleInstanceId() const;

    // Instance ids of the objects that lock this one; an id may be listed more than once.
    bool isLocked(int id) const;
    bool getLock() const;
    void addLocking(int id);
    // Removes the last occurrence of id.
    void removeLocking(int id);

    // Takes over the current values of the entries of another object's list whose ids this has.
    void takeOverSwitchList(const cocos2d::__Dictionary* switches);
    void takeOverVariableList(const cocos2d::__Dictionary* variables);

    // Attaches the definition's switches and variables to the entries of the same id, adding
    // entries for the others; changes no value.
    void setup(ObjectData* definition);
    void reset();
    // {"id", "switchList", "variableList"}.
    rapidjson::Value json(rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>& allocator) const;
    // An object kind's or instance's state as a save holds it: the saved entries, taking the
    // definitions a new state of the definition has (saved ids it lacks are dropped); entries the
    // save does not name, the hit groups and the locks are those of a new state. Null when json is
    // no saved state or there is no definition.
    static PlayObjectData* createFromSave(const rapidjson::Value& json, ObjectData* definition);

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_VALUE(unsigned int, ObjectId, 0)
public:
    // A new list is a change of which entries the switches are.
    virtual cocos2d::__Dictionary* getSwitchList() const { return mSwitchList.get(); }
    virtual void setSwitchList(cocos2d::__Dictionary* list)
    {
        PlaySwitchData::noteChange();
        mSwitchList.reset(list);
    }
    VEXA_RETAIN(cocos2d::__Dictionary, VariableList)
    VEXA_RETAIN(ObjectData, ObjectData)
    VEXA_VALUE(bool, HitPlayerGroup, false)
    VEXA_VALUE(bool, HitEnemyGroup, false)
    VEXA_VALUE(bool, HitTileGroup, false)
    VEXA_RETAIN(cocos2d::__Array, LockingObjectIdList)

protected:
    PlayObjectData() = default;
    virtual bool init(ObjectData* definition);
    virtual bool init(const rapidjson::Value& json);

private:
    VEXA_RECORD
    Retained<cocos2d::__Dictionary> mSwitchList;
    void addSystemSwitches();
    void addSystemVariables(const ObjectData& definition);
    int systemInt(int id) const;

    // Covers the built-in ids and the first user ones; those every tick reads come first.
    static constexpr int kIndexedIds = 64;
    static constexpr std::array<int, 2> kTickSwitchIds = {DisabledId, FreeMoveId};
    static constexpr std::array<int, 12> kTickVariableIds = {
        XId, YId, VelocityXId, VelocityYId, AreaAttributeId, ControllerIDId, HorizontalMoveId, VerticalMoveId,
        HorizontalAccelId, HorizontalMaxMoveId, VerticalMaxMoveId, DurationToTakeOverAccelerationMoveSpeedId};
    static constexpr std::array<std::uint8_t, kIndexedIds> kSwitchSlots = slotsWithFirst<kIndexedIds>(kTickSwitchIds);
    static constexpr std::array<std::uint8_t, kIndexedIds> kVariableSlots =
        slotsWithFirst<kIndexedIds>(kTickVariableIds);
    EntryIndex<PlaySwitchData, kIndexedIds, kSwitchSlots> mSwitchIndex;
    EntryIndex<PlayVariableData, kIndexedIds, kVariableSlots> mVariableIndex;
    void takeKindInstanceCount(PlayVariableData* entry) const;
    static inline KindInstanceCount sKindInstanceCount = nullptr;
    bool mFollowsKindCount = false;
};

} // namespace data
} // namespace vexa
