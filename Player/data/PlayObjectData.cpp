/*
 * Keeps the switches and variables of one object kind or instance, both the object's own and a
 * built-in set, and offers typed access to the built-in ones. A state is made either from an
 * object definition, which adds the missing built-in entries, or from saved JSON, which yields
 * bare values until setup attaches definitions. createFromSave combines the two: a full state from
 * the definition with the saved entries put in place. Getters and setters such as those for HP or
 * the instance id all work on the variable list, so that list is the one source of these values.
 */
#include "data/PlayObjectData.h"

#include "data/JsonAccess.h"
#include "data/PlayEntries.h"
#include "data/RecordLists.h"
#include "Prefetch.h"

#include <cstring>
#include <functional>
#include <type_traits>

namespace vexa {
namespace data {
namespace {

// A built-in switch has no initial value here: addSystemSwitches starts each one off and marks it
// to be saved.
struct SystemSwitch {
    int id;
    const char* name;
    const char* memo;
};

const SystemSwitch systemSwitches[] = {
    { PlayObjectData::InvincibleId, "Invincible",
        "このオブジェクトを無敵状態にします。基本設定のダメージを受けた際の無敵時間の設定が反映されます。" },
    { PlayObjectData::FreeMoveId, "Free move", "このオブジェクトが壁判定を無視して移動できるようになります。" },
    { PlayObjectData::LockTargetId, "Lock target", "このオブジェクトが他のオブジェクトからロックされている時にONになります。" },
    { PlayObjectData::PortalTouchedId, "Portal touched", "このオブジェクトがポータルに触れている時にONになります。" },
    { PlayObjectData::CriticalDamagedId, "Critical damaged", "このオブジェクトがクリティカルダメージを受けた時にONになります。" },
    { PlayObjectData::DisabledId, "Disabled", "このオブジェクトが無効時にONになります。" },
    { PlayObjectData::SlipOnSlopeId, "Slip on slopes", "移動とジャンプの「坂で滑る」の✔を切替える" },
    { PlayObjectData::AffectOtherObjectsId, "Affect other physics", "他の物理演算オブジェクトに影響を与える。" },
    { PlayObjectData::AffectedByOtherObjectsId, "Affected by other physics", "他の物理演算オブジェクトから影響を受ける。" },
    { PlayObjectData::FollowConnectedPhysicsId, "Follow connected physics", "接続されている物理オブジェクトの動作を優先。" },
};

// A built-in object variable; from, when set, gives its initial value from the definition.
struct SystemVariable {
    int id;
    const char* name;
    // The value given to a newly made definition; where from is set, the object's value overwrites
    // it straight away.
    double initialValue;
    bool toBeSaved;
    // Makes the entry of this id a Linked one, also when the entry comes from the object's own
    // variable.
    bool linked;
    // Empty for rows without a matching object setting, so it has to be tested before it is
    // called.
    std::function<double(const ObjectData&)> from;
    const char* memo;
};

// Only the position and scaling rows are linked, and only the controller id is not marked to be
// saved. The names "X" and "Y" each occur twice, for position and for scaling, so the id is what
// tells them apart. The invincible duration is divided by 300: a stored 150 becomes 0.5.
const SystemVariable systemVariables[] = {
    { PlayObjectData::ObjectIDId, "Object ID", 0, true, false, [](const ObjectData& o) { return double(o.getId()); },
        "オブジェクトIDが格納されます。ユーザによる変更は不可能です。" },
    { PlayObjectData::HPId, "HP", 0, true, false, [](const ObjectData& o) { return double(o.getHp()); },
        "基本設定の体力の値が代入されます。" },
    { PlayObjectData::MaxHPId, "Max HP", 0, true, false, [](const ObjectData& o) { return double(o.getMaxHp()); },
        "基本設定の最大体力の値が代入されます。" },
    { PlayObjectData::MinimumAttackId, "Minimum attack", 0, true, false,
        [](const ObjectData& o) { return double(o.getMinAttack()); }, "基本設定の最小攻撃力の値が代入されます。" },
    { PlayObjectData::MaximumAttackId, "Maximum attack", 0, true, false,
        [](const ObjectData& o) { return double(o.getMaxAttack()); }, "基本設定の最大攻撃力の値が代入されます。" },
    { PlayObjectData::CriticalRatioId, "Critical ratio(%)", 0, true, false,
        [](const ObjectData& o) { return o.getCriticalRatio(); }, "基本設定のクリティカル倍率の値が代入されます。" },
    { PlayObjectData::CriticalIncidenceId, "Critical incidence(%)", 0, true, false,
        [](const ObjectData& o) { return o.getCriticalIncidence(); }, "基本設定のクリティカル発生率の値が代入されます。" },
    { PlayObjectData::DamageRatioId, "Damage ratio", 0, true, false,
        [](const ObjectData& o) { return double(o.getInitialDamageRate()); }, "基本設定の被ダメージ率の値が代入されます。" },
    { PlayObjectData::AttackAttributeId, "Attack attribute", 0, true, false, nullptr,
        "このオブジェクトに設定されている攻撃属性の値が代入されます。" },
    { PlayObjectData::AreaAttributeId, "Area attribute", -1, true, false, nullptr, "このオブジェクトがいるエリアの値が代入されます。" },
    { PlayObjectData::XId, "X", 0, true, true, nullptr, "毎フレームこのオブジェクトのシーンに対するX座標位置が代入されます。" },
    { PlayObjectData::YId, "Y", 0, true, true, nullptr, "毎フレームこのオブジェクトのシーンに対するY座標位置が代入されます。" },
    { PlayObjectData::ScalingXId, "X", 100, true, true, nullptr, "オブジェクトのX方向の拡縮を格納(%)" },
    { PlayObjectData::ScalingYId, "Y", 100, true, true, nullptr, "オブジェクトのY方向の拡縮を格納(%)" },
    { PlayObjectData::VelocityXId, "Velocity X", 0, true, false, nullptr, "毎フレームこのオブジェクトのX方向移動量が代入されます。" },
    { PlayObjectData::VelocityYId, "Velocity Y", 0, true, false, nullptr, "毎フレームこのオブジェクトのY方向移動量が代入されます。" },
    { PlayObjectData::HorizontalMoveId, "Horizontal move", 0, true, false,
        [](const ObjectData& o) { return o.getHorizontalMove(); }, "移動とジャンプの「左右の移動量」の数値を代入・変更可能。" },
    { PlayObjectData::VerticalMoveId, "Vertical move", 0, true, false,
        [](const ObjectData& o) { return o.getVerticalMove(); }, "移動とジャンプの「上下の移動量」の数値を代入・変更可能。" },
    { PlayObjectData::HorizontalAccelId, "Horizontal accel", 0, true, false,
        [](const ObjectData& o) { return o.getHorizontalAccel(); }, "移動とジャンプの「左右の加速量」の数値を代入・変更可能。" },
    { PlayObjectData::VerticalAccelId, "Vertical accel", 0, true, false,
        [](const ObjectData& o) { return o.getVerticalAccel(); }, "移動とジャンプの「上下の加速量」の数値を代入・変更可能。" },
    { PlayObjectData::HorizontalMaxMoveId, "Horizontal max move", 0, true, false,
        [](const ObjectData& o) { return o.getHorizontalMaxMove(); }, "移動とジャンプの「左右の最大移動量」の数値を代入・変更可能。" },
    { PlayObjectData::VerticalMaxMoveId, "Vertical max move", 0, true, false,
        [](const ObjectData& o) { return o.getVerticalMaxMove(); }, "移動とジャンプの「上下の最大移動量」の数値を代入・変更可能。" },
    { PlayObjectData::HorizontalDecelId, "Horizontal decel", 0, true, false,
        [](const ObjectData& o) { return o.getHorizontalDecel(); }, "移動とジャンプの「左右の減速量」の数値を代入・変更可能。" },
    { PlayObjectData::VerticalDecelId, "Vertical decel", 0, true, false,
        [](const ObjectData& o) { return o.getVerticalDecel(); }, "移動とジャンプの「上下の減速量」の数値を代入・変更可能。" },
    { PlayObjectData::PlayerIDId, "Player ID", 0, true, false, nullptr,
        "プレイヤーが操作するオブジェクトの場合、ゲーム中に操作しているプレイヤーの値(1～4まで)が代入されます。" },
    { PlayObjectData::DamageValueId, "Damage value", 0, true, false, nullptr, "このオブジェクトが受けた被ダメージ値が代入されます。" },
    { PlayObjectData::InvincibleDurationId, "Invincible duration", 0, true, false,
        [](const ObjectData& o) { return o.getInvincibleDuration300() / 300.0; },
        "基本設定の被ダメージ時の無敵時間の値が代入されます。" },
    { PlayObjectData::FixedAnimationFrameId, "Fixed animation frame", -1, true, false, nullptr,
        "この変数に代入されている値で、アニメの表示フレームを固定します。(-1で通常再生)" },
    { PlayObjectData::InstanceIDId, "Instance ID", 0, true, false, nullptr,
        "このオブジェクトがシーンに配置された際のインスタンスIDが格納されます。" },
    { PlayObjectData::InstanceCountId, "Instance count", 0, true, false, nullptr, "シーンに配置された同インスタンスの数が格納されます。" },
    { PlayObjectData::SingleInstanceIDId, "Single instance ID", 0, true, false, nullptr,
        "スイッチ・変数参照時、単体を指定する際に使用。単体として指定されている同オブジェクトのインスタンスのインスタンスIDが格納される。" },
    { PlayObjectData::ControllerIDId, "Controller ID", -1, false, false, nullptr,
        "このオブジェクトのインスタンスを操作するコントローラーIDが代入される。" },
    { PlayObjectData::DurationToTakeOverAccelerationMoveSpeedId, "Duration to take over acceleration move speed", 0.2, true,
        false, nullptr, "アクション切り替え時に加速移動速度を引き継ぐ時間。" },
    { PlayObjectData::DispPriorityId, "Display priority", 0, true, false,
        [](const ObjectData& o) { return double(o.getDispPriority()); }, "値が大きいほどレイヤー内で手前に表示されます。" },
    { PlayObjectData::InitialJumpSpeedId, "Initial jump speed", 0, true, false,
        [](const ObjectData& o) { return o.getJumpInitialSpeed(); }, "このオブジェクトのジャンプの初速。" },
};

} // namespace

PlayObjectData* PlayObjectData::create(ObjectData* definition)
{
    return createRecord<PlayObjectData>(definition);
}

PlayObjectData* PlayObjectData::create(const rapidjson::Value& json)
{
    return createRecord<PlayObjectData>(json);
}

// Takes the id and both lists from a save and fails if one is missing or holds an unreadable
// entry. It adds no built-in entries and attaches no definitions; a caller that needs those uses
// setup or createFromSave.
bool PlayObjectData::init(const rapidjson::Value& json)
{
    unsigned int id = 0;
    if (!checked::convert(checked::find(json, "id"), id))
        return false;
    setId(id);
    setSwitchList(cocos2d::__Dictionary::create());
    setVariableList(cocos2d::__Dictionary::create());
    setLockingObjectIdList(cocos2d::__Array::create());
    // The last parameter is a null pointer that only carries the entry type, so one lambda serves
    // both lists; it is never dereferenced.
    const auto read = [](cocos2d::__Dictionary* entries, const rapidjson::Value* saved, auto* entryType) {
        using Entry = std::remove_pointer_t<decltype(entryType)>;
        if (!saved || !saved->IsArray())
            return false;
        for (const auto& element : saved->GetArray()) {
            Entry* entry = Entry::create(element);
            if (!entry)
                return false;
            // Of two saved entries with one id, the later replaces the earlier.
            addEntry(entries, entry);
        }
        return true;
    };
    // The variables are read only if the switches could be read.
    return read(getSwitchList(), checked::find(json, "switchList"), static_cast<PlaySwitchData*>(nullptr))
        && read(getVariableList(), checked::find(json, "variableList"), static_cast<PlayVariableData*>(nullptr));
}

// Builds a full state from a definition; a null definition makes none.
bool PlayObjectData::init(ObjectData* definition)
{
    if (!definition)
        return false;
    setId(definition->getId());
    setSwitchList(cocos2d::__Dictionary::create());
    setVariableList(cocos2d::__Dictionary::create());
    setLockingObjectIdList(cocos2d::__Array::create());
    // The object's own records must be in the lists before the built-in ones are added, because
    // the next two calls fill only the ids still free. The other way round, own definitions would
    // join entries already made from the tables.
    setup(definition);
    addSystemSwitches();
    addSystemVariables(*definition);
    setHitPlayerGroup(definition->getHitPlayerGroup());
    setHitEnemyGroup(definition->getHitEnemyGroup());
    setHitTileGroup(definition->getHitTileGroup());
    return true;
}

void PlayObjectData::addSystemSwitches()
{
    // An own switch of the object with a built-in id is left as it is, with its own initial value.
    for (const SystemSwitch& row : systemSwitches) {
        if (!entryAs<PlaySwitchData>(getSwitchList(), row.id))
            addEntry(getSwitchList(), PlaySwitchData::create(SwitchData::create(row.id, row.name, false, true, row.memo)));
    }
}

// An object's own variable of a system id takes the place of the built-in definition. Where the
// initial value comes from the object, it is written into the entry's definition, the object's
// own record among them, so that a reset, also after a load, returns to the object's value.
void PlayObjectData::addSystemVariables(const ObjectData& definition)
{
    for (const SystemVariable& row : systemVariables) {
        PlayVariableData* entry = entryAs<PlayVariableData>(getVariableList(), row.id);
        // A definition is made from the row only when the object has no variable of this id; the
        // steps below then apply to either kind of entry.
        if (!entry) {
            entry = PlayVariableData::create(
                VariableData::create(row.id, row.name, row.initialValue, row.toBeSaved, row.memo));
            addEntry(getVariableList(), entry);
        }
        if (row.linked)
            entry->setType(PlayVariableData::Linked);
        // Runs after the entry is in the list, because setInitSystemVariableData looks it up by
        // id. For an object with a maximum HP of 50, the row's 0 is replaced by 50 both in the
        // definition and as the current value.
        if (row.from)
            setInitSystemVariableData(row.id, row.from(definition));
    }
}

// Attaches definitions to entries of the same id and adds entries for the rest, leaving existing
// values alone. That is why it serves a new state as well as a loaded one. The definition is read
// at once, so it must not be null.
void PlayObjectData::setup(ObjectData* definition)
{
    attachDefinitions<PlaySwitchData, SwitchData>(getSwitchList(), definition->getSwitchArray());
    attachDefinitions<PlayVariableData, VariableData>(getVariableList(), definition->getVariableArray());
    setObjectData(definition);
}

// First of two steps that ask for memory ahead of use: the object itself and the index slots of
// the tick ids. It changes no value.
void PlayObjectData::prefetchLookups() const
{
    prefetchBytes(this, 1);
    mSwitchIndex.prefetchSlots(kTickSwitchIds.size());
    mVariableIndex.prefetchSlots(kTickVariableIds.size());
}

// Second step, for what the first one leads to: it reads the list pointers out of this object and
// goes on to the lists and entries. It gains most when prefetchLookups has run some time before.
void PlayObjectData::prefetchEntries() const
{
    prefetchObject(getSwitchList());
    prefetchObject(getVariableList());
    mSwitchIndex.prefetchEntries(kTickSwitchIds.size());
    mVariableIndex.prefetchEntries(kTickVariableIds.size());
}

// Walks the list and compares names, which costs more than a lookup by id. An entry without a
// definition has no name and is passed over; a null name finds nothing.
PlaySwitchData* PlayObjectData::getSwitchDataByName(const char* name) const
{
    return entryByName<PlaySwitchData>(getSwitchList(), name,
        [](const PlaySwitchData& entry) { return entry.getSwitchData() ? entry.getSwitchData()->getName() : nullptr; });
}

// For a name that occurs twice, such as the built-in "X", the result is whichever entry the walk
// meets first; use the id when it matters.
PlayVariableData* PlayObjectData::getVariableDataByName(const char* name) const
{
    return entryByName<PlayVariableData>(getVariableList(), name,
        [](const PlayVariableData& entry) { return entry.getVariableData() ? entry.getVariableData()->getName() : nullptr; });
}

// Answers false when there is no such switch; otherwise it passes on the answer of setValue.
bool PlayObjectData::setSystemSwitchData(int id, bool value)
{
    PlaySwitchData* entry = getSwitchData(id);
    return entry ? entry->setValue(value) : false;
}

// Writes the value into the definition as well as the entry, so that a later reset comes back to
// it. setSystemSwitchData, in contrast, changes the entry alone.
void PlayObjectData::setInitSystemSwitchData(int id, bool value)
{
    if (PlaySwitchData* entry = getSwitchData(id)) {
        if (entry->getSwitchData())
            entry->getSwitchData()->setInitialValue(value);
        entry->initValue(value);
    }
}

// The variable counterpart: definition first, if there is one, then the entry. An id without an
// entry is ignored.
void PlayObjectData::setInitSystemVariableData(int id, double value)
{
    if (PlayVariableData* entry = getVariableData(id)) {
        if (entry->getVariableData())
            entry->getVariableData()->setInitialValue(value);
        entry->initValue(value);
    }
}

// Brings an instance's count entry up to the count held for its kind. Without a lookup function,
// or when that finds nothing, the entry stays as it is.
void PlayObjectData::takeKindInstanceCount(PlayVariableData* entry) const
{
    const PlayVariableData* kind = sKindInstanceCount ? sKindInstanceCount(getId()) : nullptr;
    // A set keeps the value before as the old value, as a copy into every instance did.
    if (kind && !(entry->getValue() == kind->getValue()))
        entry->setValue(kind->getValue());
}

// Gives 0 both for a missing entry and for a value with no usable int, so callers cannot tell
// these from a real 0.
int PlayObjectData::systemInt(int id) const
{
    const PlayVariableData* entry = getVariableData(id);
    return entry ? entry->getIntValue().value_or(0) : 0;
}

// Returns the value as a double, unlike the getters built on systemInt, so fractions of HP are
// kept.
double PlayObjectData::getHp() const
{
    const PlayVariableData* entry = getVariableData(HPId);
    return entry ? entry->getValue() : 0.0;
}

void PlayObjectData::setHp(double hp) { setSystemVariableData(HPId, hp); }
// No limit is applied to the sum here: with 10 HP, a delta of -15 asks for -5.
double PlayObjectData::addHp(double delta) { return setSystemVariableData(HPId, getHp() + delta); }
int PlayObjectData::getAttackAttribute() const { return systemInt(AttackAttributeId); }
void PlayObjectData::setAttackAttribute(int value) { setSystemVariableData(AttackAttributeId, value); }
int PlayObjectData::getPlayerId() const { return systemInt(PlayerIDId); }
void PlayObjectData::setPlayerId(int value) { setSystemVariableData(PlayerIDId, value); }
int PlayObjectData::getInstanceId() const { return systemInt(InstanceIDId); }
void PlayObjectData::setInstanceId(int value) { setSystemVariableData(InstanceIDId, value); }
int PlayObjectData::getInstanceCount() const { return systemInt(InstanceCountId); }
void PlayObjectData::setInstanceCount(int value) { setSystemVariableData(InstanceCountId, value); }
int PlayObjectData::getControllerId() const { return systemInt(ControllerIDId); }
void PlayObjectData::setControllerId(int value) { setSystemVariableData(ControllerIDId, value); }

// Passes the missing case on as nullopt where systemInt would turn it into 0, so a caller can tell
// "no usable id" from an id.
std::optional<int> PlayObjectData::getSingleInstanceId() const
{
    const PlayVariableData* single = getVariableData(SingleInstanceIDId);
    return single ? single->getIntValue() : std::nullopt;
}

bool PlayObjectData::isLocked(int id) const
{
    for (int i = 0; i < elementCount(getLockingObjectIdList()); ++i) {
        if (integerAt(getLockingObjectIdList(), i, 0) == id)
            return true;
    }
    return false;
}

// True as long as at least one lock is left, whoever holds it.
bool PlayObjectData::getLock() const
{
    return elementCount(getLockingObjectIdList()) > 0;
}

// Adds without looking for the same id, so an object that locks twice is listed twice and has to
// be removed twice.
void PlayObjectData::addLocking(int id)
{
    getLockingObjectIdList()->addObject(cocos2d::__Integer::create(id));
}

void PlayObjectData::removeLocking(int id)
{
    // Removes one occurrence, the latest: taking 4 out of 4, 7, 4 leaves 4, 7, and isLocked(4) is
    // still true. Returning at once also means the loop never goes on over a list whose indexes
    // have shifted. An id not in the list changes nothing.
    for (int i = elementCount(getLockingObjectIdList()) - 1; i >= 0; --i) {
        if (integerAt(getLockingObjectIdList(), i, 0) == id) {
            getLockingObjectIdList()->removeObjectAtIndex(i);
            return;
        }
    }
}

// Copies values only for ids that both sides have. The own entries and their definitions stay, own
// switches the other list lacks keep their values, and foreign ids are not added.
void PlayObjectData::takeOverSwitchList(const cocos2d::__Dictionary* switches)
{
    forEachEntry(switches, [this](cocos2d::Ref* entry, int id) {
        auto* other = dynamic_cast<PlaySwitchData*>(entry);
        if (PlaySwitchData* own = getSwitchData(id); own && other)
            own->setValue(other->getValue());
        return true;
    });
}

// Works like takeOverSwitchList, value by value through setValue, so the entries themselves are
// not shared between two objects.
void PlayObjectData::takeOverVariableList(const cocos2d::__Dictionary* variables)
{
    forEachEntry(variables, [this](cocos2d::Ref* entry, int id) {
        auto* other = dynamic_cast<PlayVariableData*>(entry);
        if (PlayVariableData* own = getVariableData(id); own && other)
            own->setValue(other->getValue());
        return true;
    });
}

// Covers the two lists only; the locking ids and hit groups stay as they are.
void PlayObjectData::reset()
{
    resetEntries<PlaySwitchData>(getSwitchList());
    resetEntries<PlayVariableData>(getVariableList());
}

// Writes the members that init reads back from JSON. The locking ids and hit groups are not
// written, so a state made from this JSON alone does not have them.
rapidjson::Value PlayObjectData::json(rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>& allocator) const
{
    rapidjson::Value object(rapidjson::kObjectType);
    // The result is dropped on purpose: the lookup itself refreshes the entry. It has to come
    // before the variable list is written, as entriesJson walks the dictionary directly.
    getVariableData(InstanceCountId); // an instance saves its kind's count as it is now
    object.AddMember("id", getId(), allocator);
    object.AddMember("switchList", entriesJson<PlaySwitchData>(getSwitchList(), allocator), allocator);
    object.AddMember("variableList", entriesJson<PlayVariableData>(getVariableList(), allocator), allocator);
    return object;
}

// Returns null if the JSON cannot be read or the definition is null. The hit groups and the set of
// entries come from the definition, the values from the save wherever it has them.
PlayObjectData* PlayObjectData::createFromSave(const rapidjson::Value& json, ObjectData* definition)
{
    PlayObjectData* saved = create(json);
    PlayObjectData* state = saved && definition ? create(definition) : nullptr;
    if (!state)
        return nullptr;
    // Goes through the new state's entries and prefers the saved one of the same id. With new ids
    // 3 and 4 and saved ids 3 and 99, the result has the saved 3 and the new 4; 99 is dropped.
    const auto take = [](const cocos2d::__Dictionary* savedEntries, const cocos2d::__Dictionary* newEntries,
                         auto* entryType) {
        using Entry = std::remove_pointer_t<decltype(entryType)>;
        // A separate dictionary, so the one being walked is not changed during the walk.
        auto* entries = cocos2d::__Dictionary::create();
        forEachEntry(newEntries, [&](cocos2d::Ref* ref, int id) {
            auto* entry = dynamic_cast<Entry*>(ref);
            auto* loaded = entryAs<Entry>(savedEntries, id);
            // The saved entry comes from JSON without a definition, so it takes over that of the
            // entry it replaces.
            if (loaded && entry)
                attachDefinition(*loaded, definitionOf(*entry));
            putEntry(entries, loaded ? static_cast<cocos2d::Ref*>(loaded) : ref, id);
            return true;
        });
        return entries;
    };
    state->setSwitchList(take(saved->getSwitchList(), state->getSwitchList(), static_cast<PlaySwitchData*>(nullptr)));
    state->setVariableList(
        take(saved->getVariableList(), state->getVariableList(), static_cast<PlayVariableData*>(nullptr)));
    return state;
}

} // namespace data
} // namespace vexa
