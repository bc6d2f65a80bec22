// The link conditions of an action: groups joined by AND inside and by OR between them.
#include "object/ObjectAction.h"

#include "GameManager.h"
#include "data/ObjectActionLinkConditionCustomData.h"
#include "data/ObjectActionLinkConditionData.h"
#include "data/ObjectActionLinkConditionObjectActionChangedData.h"
#include "data/ObjectActionLinkConditionObjectIdData.h"
#include "data/ObjectActionLinkConditionProbabilityData.h"
#include "data/ObjectActionLinkConditionScriptData.h"
#include "data/ObjectActionLinkConditionSlopeTouchedData.h"
#include "data/ObjectActionLinkConditionSwitchVariableChangedData.h"
#include "data/ObjectActionLinkConditionWaitTimeData.h"
#include "data/ObjectActionLinkConditionWallBitData.h"
#include "data/PlayData.h"
#include "data/PlaySwitchData.h"
#include "data/PlayVariableData.h"
#include "object/Object.h"
#include "object/ScriptRunner.h"
#include "object/ValueComparison.h"
#include "Random.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <cmath>
#include <limits>

namespace vexa {

namespace {

using Condition = data::ObjectActionLinkConditionData;

// A condition without wall data yields the mask 0, which names no side, so the wall tests that use
// it come out false.
int wallBitOf(Condition* condition)
{
    auto* walls = data::refAs<data::ObjectActionLinkConditionWallBitData>(condition);
    return walls ? walls->getWallBit() : 0;
}

// The fallback -1 selects no object. The callers also know -2 for the acting object and -3 for the
// others, while positive ids name an object kind.
int objectIdOf(Condition* condition)
{
    auto* ids = data::refAs<data::ObjectActionLinkConditionObjectIdData>(condition);
    return ids ? ids->getObjectId() : -1;
}

// Sides requested in w tried up, left, right, down; each test masks with all of w.
bool noWall(int w, int tileBits, int slopeBits)
{
    // The bits are 1 up, 2 left, 4 right and 8 down, the same layout in the requested, tile and
    // slope masks.
    const int sides[] = {1, 2, 4, 8};
    for (int side : sides) {
        if (!(w & side))
            continue;
        // Slopes count as walls only when the side tried is up or down; left and right look at
        // tiles alone. With w = 3, no tile bits and slope bit 1, up fails because 3 & 1 is set,
        // then left passes because 3 & 0 is 0, so the result is true.
        const bool vertical = side == 1 || side == 8;
        if (vertical ? (w & (tileBits | slopeBits)) == 0 : (w & tileBits) == 0)
            return true;
    }
    // Reached when each requested side failed, and also for w = 0, where the loop skips all four
    // sides.
    return false;
}

// Directions follow the number pad with y up: 7 gives (-1, 1) and 6 gives (1, 0). The values 0, 5
// and those outside 1 to 9 leave the zero vector, which points at no wall.
cocos2d::Vec2 directionVector(int direction)
{
    cocos2d::Vec2 v;
    if (direction == 1 || direction == 4 || direction == 7)
        v.x = -1.0f;
    else if (direction == 3 || direction == 6 || direction == 9)
        v.x = 1.0f;
    if (direction >= 1 && direction <= 3)
        v.y = -1.0f;
    else if (direction >= 7 && direction <= 9)
        v.y = 1.0f;
    return v;
}

} // namespace

// Three answers are possible: -1 when the link has no conditions, 1 when at least one group holds,
// and 0 when none does. A caller must keep -1 apart from 1, since treating the result as a plain
// boolean would make "no conditions" look fulfilled.
int ObjectAction::checkLinkCondition(data::ObjectActionLinkData* link)
{
    if (!link || !link->getLinkConditionList() || link->getLinkConditionList()->count() == 0)
        return -1;
    cocos2d::__Array* groups = link->getLinkConditionGroupList();
    bool result = false;
    // Every group runs to the end, so random draws and scripts happen alike each tick.
    for (ssize_t g = 0; groups && g < groups->count(); ++g) {
        auto* group = static_cast<cocos2d::__Array*>(groups->getObjectAtIndex(g));
        bool ok = true;
        ssize_t ignored = 0;
        for (ssize_t i = 0; i < group->count(); ++i) {
            auto* condition = static_cast<Condition*>(group->getObjectAtIndex(i));
            // An ignored condition is passed over before its type and NOT flag are read, so it can
            // neither fail nor fulfil the group. It is counted for the test after the loop.
            if (condition->getIgnored()) {
                ++ignored;
                continue;
            }
            // Types below 0, or from NoConditionType up to just before Custom, are not evaluated.
            // For them ok is still true from the step before, because a false value would have
            // left the loop.
            const int type = condition->getType();
            if (type >= Condition::Custom || (type >= 0 && type < Condition::NoConditionType))
                ok = checkLinkConditionOf(condition, link);
            // The inversion applies to a false answer of whatever origin. A condition that lacks
            // its data or whose script failed to run returns false, and so counts as fulfilled
            // when the NOT flag is set.
            if (condition->getNotFlag())
                ok = !ok;
            // The break leaves this group only. Conditions after the failing one are not
            // evaluated, so their order decides which random draws and scripts take place; the
            // next group still gets its turn.
            if (!ok)
                break;
        }
        // At least one condition must really have been evaluated. A group of 3 with 3 ignored
        // gives 3 < 3 and does not count, and an empty group fails the same way with 0 < 0.
        if (ok && ignored < group->count())
            result = true;
    }
    return result ? 1 : 0;
}

// Types from Custom upwards carry a plugin and an index inside the number, so they cannot be
// single cases and are caught by a range test in the default branch. The remaining types go to
// checkRelationCondition.
bool ObjectAction::checkLinkConditionOf(Condition* condition, data::ObjectActionLinkData* link)
{
    switch (condition->getType()) {
    case Condition::WallTouched:
        return checkLinkConditionWallTouched(condition);
    case Condition::NoWall:
        return checkLinkConditionNoWall(condition);
    case Condition::WallAhead:
        return checkLinkConditionWallAhead(condition);
    case Condition::NoWallAhead:
        return checkLinkConditionNoWallAhead(condition);
    case Condition::HpZero:
        return checkLinkConditionHpZero(condition);
    case Condition::Probability:
        return checkLinkConditionProbability(condition);
    case Condition::WaitTime:
        return checkLinkConditionWaitTime(condition);
    case Condition::SwitchVariableChanged:
        return checkLinkConditionSwitchVariableChanged(condition);
    case Condition::AnimationFinished:
        return checkLinkConditionAnimationFinished(condition);
    case Condition::JumpTop:
        return checkLinkConditionJumpTop(condition);
    case Condition::ObjectActionChanged:
        return checkLinkConditionObjectActionChanged(condition);
    case Condition::SlopeTouched:
        return checkLinkConditionSlopeTouched(condition);
    case Condition::BuriedInWall:
        return checkLinkConditionBuriedInWallData(condition);
    case Condition::Script:
        return checkLinkConditionScript(condition);
    default:
        if (condition->getType() >= Condition::Custom)
            return checkLinkConditionCustom(condition, link);
        return checkRelationCondition(condition);
    }
}

bool ObjectAction::checkLinkConditionWallTouched(Condition* condition)
{
    // One shared side is enough, and the 15 keeps only the four side bits. Requested 6 (left and
    // right) against a touched 4 gives 4, so the condition holds.
    return (wallBitOf(condition) & _object->getLinkConditionTileWallBit() & 15) != 0;
}

bool ObjectAction::checkLinkConditionNoWall(Condition* condition)
{
    return noWall(wallBitOf(condition), _object->getLinkConditionTileWallBit(), _object->getSlopeBit());
}

bool ObjectAction::checkLinkConditionWallAhead(Condition* condition)
{
    const int a = wallBitOf(condition) & _object->getAheadTileWallBit();
    // An object of type 0 must also be steering towards the wall; objects of other types, or
    // without object data, need only the wall itself. For type 0 with a wall on the right (bit 4),
    // direction 6 or 9 passes and direction 4 does not.
    const bool notPlayer = !_object->getObjectData() || _object->getObjectData()->getType() != 0;
    const cocos2d::Vec2 v = directionVector(_object->getInputDirectionId());
    return ((a & 1) && (notPlayer || v.y > 0)) || ((a & 2) && (notPlayer || v.x < 0)) ||
           ((a & 4) && (notPlayer || v.x > 0)) || ((a & 8) && (notPlayer || v.y < 0));
}

bool ObjectAction::checkLinkConditionNoWallAhead(Condition* condition)
{
    return noWall(wallBitOf(condition), _object->getAheadTileWallBit(), _object->getAheadSlopeBit());
}

bool ObjectAction::checkLinkConditionHpZero(Condition* condition)
{
    const int objectId = objectIdOf(condition);
    // An object without play data counts as having 0 HP and therefore passes the test.
    auto hp = [](Object* object) { return object->getPlayObjectData() ? object->getPlayObjectData()->getHp() : 0.0; };
    if (objectId == -2)
        return hp(_object) <= 0.0;
    // The id -2 has been answered above, so this refuses "no object" and the ids below -3 before a
    // search is made.
    if (objectId == -1 || objectId < -3)
        return false;
    // The id -3 means the objects found by type other than the acting one, which the loop skips by
    // comparing pointers. One candidate with HP left settles the answer as false.
    cocos2d::__Array* candidates = objectId == -3 ? getTargetObjectByType(0, -1) : getTargetObjectById(objectId, -1);
    for (ssize_t i = 0; i < candidates->count(); ++i) {
        auto* object = static_cast<Object*>(candidates->getObjectAtIndex(i));
        if (objectId == -3 && object == _object)
            continue;
        if (hp(object) > 0.0)
            return false;
    }
    // This is also the answer when no candidate remains: an object kind that the search does not
    // find counts as having no HP. The buried-in-wall test treats an empty list the other way
    // round.
    return true;
}

bool ObjectAction::checkLinkConditionProbability(Condition* condition)
{
    auto* probability = data::refAs<data::ObjectActionLinkConditionProbabilityData>(condition);
    if (!probability)
        return false;
    // A uniform draw of 0..9999 against the percentage in hundredths.
    const int draw = Random::randomInt(0, 9999);
    // A probability of 12.5 becomes 1250, so the draws 0 to 1249 pass. With 0 no draw passes, and
    // with 100 the limit is 10000 and all of them do. The cast drops anything finer than a
    // hundredth of a percent.
    return draw < static_cast<int>(probability->getProbability() * 100.0);
}

bool ObjectAction::checkLinkConditionWaitTime(Condition* condition)
{
    auto* wait = data::refAs<data::ObjectActionLinkConditionWaitTimeData>(condition);
    return wait && getDuration() >= wait->getTime();
}

// The owner id selects where the value lives: 0 is the common data, -2 the acting object and a
// positive id an object kind. For a kind, the qualifier -2 asks all its instances and -1 its
// single instance. The switch half returns on each of its paths, so the code after it deals with
// variables only.
bool ObjectAction::checkLinkConditionSwitchVariableChanged(Condition* condition)
{
    auto* c = data::refAs<data::ObjectActionLinkConditionSwitchVariableChangedData>(condition);
    data::PlayData* play = GameManager::getInstance()->getPlayData();
    if (!c || !play)
        return false;
    // The play data of the single instance of an object kind, searched in both layer kinds.
    auto singleInstance = [&](int objectId) -> data::PlayObjectData* {
        // Null covers both a kind without a single instance and an instance that is not found. The
        // callers turn it into a condition that does not hold.
        const std::optional<int> single = play->singleInstanceId(objectId);
        if (!single)
            return nullptr;
        Object* object = getTargetObjectInstanceId(*single, SceneLayer::kTypeBoth);
        return object ? object->getPlayObjectData() : nullptr;
    };
    if (c->getSwtch()) {
        const int owner = c->getSwitchObjectId();
        const int id = c->getSwitchId();
        if (owner == 0)
            return ValueComparison::switchPasses(play->getCommonSwitchData(id), c->getSwitchCondition());
        if (owner == -2)
            return ValueComparison::switchPasses(_object->getPlayObjectData()->getSwitchData(id), c->getSwitchCondition());
        if (owner <= 0)
            return owner < -2; // the locked-object owner is not evaluated: the condition holds
        // All instances must pass, and the first that does not ends the search. With no instance
        // present the loop is empty and the condition holds.
        if (c->getSwitchQualifierId() == -2) {
            cocos2d::__Array* all = getTargetObjectById(owner, SceneLayer::kTypeBoth);
            for (ssize_t i = 0; i < all->count(); ++i) {
                auto* object = static_cast<Object*>(all->getObjectAtIndex(i));
                if (!ValueComparison::switchPasses(object->getPlayObjectData()->getSwitchData(id), c->getSwitchCondition()))
                    return false;
            }
            return true;
        }
        if (c->getSwitchQualifierId() == -1) {
            data::PlayObjectData* single = singleInstance(owner);
            return single && ValueComparison::switchPasses(single->getSwitchData(id), c->getSwitchCondition());
        }
        return true;
    }

    // The compared value; false when it does not exist.
    double compare = std::numeric_limits<double>::quiet_NaN();
    // Type 0 compares with a constant and type 1 with another variable, whose owner id is read by
    // the same scheme as above. Another type leaves compare at NaN.
    if (c->getCompareValueType() == 0) {
        compare = c->getCompareValue();
    } else if (c->getCompareValueType() == 1) {
        const int owner = c->getCompareVariableObjectId();
        const int id = c->getCompareVariableId();
        data::PlayVariableData* variable = nullptr;
        if (id != -1) {
            if (owner == 0)
                variable = play->getCommonVariableData(id);
            else if (owner == -2)
                variable = _object->getPlayObjectData()->getVariableData(id);
            else if (owner > 0)
                variable = singleInstance(owner) ? singleInstance(owner)->getVariableData(id) : nullptr;
        }
        // Null here means the id -1, an owner outside the known ones, a kind without a single
        // instance, or a variable that was not found.
        if (!variable)
            return false;
        compare = variable->getValue();
    }
    const int owner = c->getVariableObjectId();
    const int id = c->getVariableId();
    const int op = c->getCompareVariableOperator();
    // The missing-variable check sits in the lambda, so the common, own, single and all-instances
    // paths below share it.
    auto passes = [&](data::PlayVariableData* variable) { return variable && ValueComparison::compare(variable->getValue(), compare, op); };
    if (owner == 0)
        return passes(play->getCommonVariableData(id));
    if (owner == -2)
        return id != -1 && passes(_object->getPlayObjectData()->getVariableData(id));
    if (owner <= 0)
        return owner < -2;
    // An instance that lacks the variable fails the whole condition, whereas having no instances
    // at all fulfils it.
    if (c->getVariableQualifierId() == -2) {
        cocos2d::__Array* all = getTargetObjectById(owner, SceneLayer::kTypeBoth);
        for (ssize_t i = 0; i < all->count(); ++i) {
            if (!passes(static_cast<Object*>(all->getObjectAtIndex(i))->getPlayObjectData()->getVariableData(id)))
                return false;
        }
        return true;
    }
    if (c->getVariableQualifierId() == -1) {
        data::PlayObjectData* single = singleInstance(owner);
        return single && passes(single->getVariableData(id));
    }
    return true;
}

bool ObjectAction::checkLinkConditionAnimationFinished(Condition* /*condition*/)
{
    return _object->isAnimationFinished();
}

bool ObjectAction::checkLinkConditionJumpTop(Condition* /*condition*/)
{
    return _object->getJumpTop();
}

bool ObjectAction::checkLinkConditionObjectActionChanged(Condition* condition)
{
    auto* c = data::refAs<data::ObjectActionLinkConditionObjectActionChangedData>(condition);
    if (!c)
        return false;
    // Unlike the HP and buried tests, this one does not filter out the acting object, so it can
    // match itself by id.
    cocos2d::__Array* candidates = getTargetObjectByType(0, -1);
    for (ssize_t i = 0; i < candidates->count(); ++i) {
        auto* object = static_cast<Object*>(candidates->getObjectAtIndex(i));
        if (!object->getObjectData() || static_cast<int>(object->getObjectData()->getId()) != c->getObjectId())
            continue;
        ObjectAction* current = object->getCurrentObjectAction();
        if (!current)
            continue;
        // The comparison works as an exclusive or. With action 5 requested, a current action 5
        // passes when getOtherActions() is false, and a current action 7 passes when it is true.
        // One matching object suffices, and objects without a current action were skipped in both
        // cases.
        if ((current->getId() == c->getActionId()) != c->getOtherActions())
            return true;
    }
    return false;
}

bool ObjectAction::checkLinkConditionSlopeTouched(Condition* condition)
{
    auto* c = data::refAs<data::ObjectActionLinkConditionSlopeTouchedData>(condition);
    if (!c)
        return false;
    const int bits = _object->getSlopeBit();
    // Direction type 0 asks for the down bit 8, type 1 for the up bit 1, and type 2 accepts either
    // through 9 = 8 + 1. Other types match nothing.
    const bool side = c->getDirectionType() == 0 ? (bits & 8) != 0
                      : c->getDirectionType() == 1 ? (bits & 1) != 0
                      : c->getDirectionType() == 2 ? (bits & 9) != 0
                                                   : false;
    if (!side)
        return false;
    // Type 2 accepts a slope of either kind, so the side test alone decides.
    if (c->getDownwardType() == 2)
        return true;
    return _object->hasTouchedSlopeOfType(c->getDownwardType());
}

bool ObjectAction::checkLinkConditionBuriedInWallData(Condition* condition)
{
    const int objectId = objectIdOf(condition);
    cocos2d::__Array* objects = cocos2d::__Array::create();
    if (objectId == -2) {
        objects->addObject(_object);
    } else if (objectId == -3) {
        cocos2d::__Array* all = getTargetObjectByType(0, -1);
        for (ssize_t i = 0; i < all->count(); ++i) {
            if (all->getObjectAtIndex(i) != _object)
                objects->addObject(all->getObjectAtIndex(i));
        }
    } else if (objectId >= 1) {
        // The empty array made above is autoreleased by cocos2d-x, so replacing the pointer needs
        // no release.
        objects = getTargetObjectById(objectId, -1);
    }
    // The ids -1 and 0, or missing condition data, also end up here. Without this check the loop
    // would run zero times and report an empty selection as buried.
    if (objects->count() == 0)
        return false;
    for (ssize_t i = 0; i < objects->count(); ++i) {
        if (!static_cast<Object*>(objects->getObjectAtIndex(i))->getBuriedInWallFlag())
            return false;
    }
    return true;
}

bool ObjectAction::checkLinkConditionScript(Condition* condition)
{
    auto* c = data::refAs<data::ObjectActionLinkConditionScriptData>(condition);
    // An empty script is simply false and does not reach the runner or the error log.
    if (!c || !*c->getScript())
        return false;
    const int objectId = static_cast<int>(_object->getObjectData()->getId());
    const int instanceId = _object->getInstanceId();
    ScriptRunner::Result result = ScriptRunner::evaluateCondition(c->getScript(), objectId, instanceId);
    // A script that could not run is logged and reported as false, which keeps it apart from one
    // that ran and gave a false value.
    if (!result.ran) {
        ScriptRunner::logError("Runtime error in linkConditionScript(objectId: " + std::to_string(objectId) +
                               ", instanceId: " + std::to_string(instanceId) + ", script: " + c->getScript() + ").");
        return false;
    }
    return result.truthy;
}

bool ObjectAction::checkLinkConditionCustom(Condition* condition, data::ObjectActionLinkData* link)
{
    auto* c = data::refAs<data::ObjectActionLinkConditionCustomData>(condition);
    if (!c)
        return false;
    // The type packs both numbers as Custom + plugin id * 100 + index. Custom + 1203 gives plugin
    // 12 and index 3, so an index has to stay within 0 to 99.
    const int kind = condition->getType() - Condition::Custom;
    const int pluginId = kind / 100;
    const int index = kind % 100;
    const int objectId = static_cast<int>(_object->getObjectData()->getId());
    const int instanceId = _object->getInstanceId();
    const int linkId = link ? static_cast<int>(link->getId()) : -1;
    ScriptRunner::Result result =
        ScriptRunner::callPluginLinkCondition(pluginId, index, c->getValueJson(), objectId, instanceId, linkId);
    if (!result.ran) {
        ScriptRunner::logError("Runtime error in linkConditionCustom(pluginId: " + std::to_string(pluginId) +
                               ", index: " + std::to_string(index) + ", value: " + c->getValueJson() +
                               ", objectId: " + std::to_string(objectId) + ", instanceId: " +
                               std::to_string(instanceId) + ", linkId: " + std::to_string(linkId) + ").");
        return false;
    }
    // Stricter than the script condition: the plugin must return a real boolean, and a value that
    // is merely truthy does not count.
    return result.isBool && result.truthy;
}

} // namespace vexa
