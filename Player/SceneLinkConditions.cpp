/*
 * Decides when the game may leave a scene along the links of its flow. linksLeaving collects and
 * orders the candidates; holds then tests one link against the caller's State, the current input
 * and the game manager's switches and variables. No result is kept between calls, so an answer is
 * only as current as the call that gave it.
 */
#include "SceneLinkConditions.h"

#include "GameManager.h"

#include "data/FlowLinkData.h"
#include "data/FlowLinkInputConditionData.h"
#include "data/FlowScreenData.h"
#include "data/PlaySwitchData.h"
#include "data/PlayVariableData.h"
#include "data/SwitchVariableConditionData.h"
#include "data/TransitionFlowData.h"
#include "input/InputManager.h"

namespace vexa {
namespace {

// Asks all controllers about one key. An unknown trigger type passes no key, so the condition that
// uses it fails.
bool keyPasses(int key, int triggerType)
{
    InputManager* input = InputManager::getInstance();
    switch (triggerType) {
    case 0: return input->isPressed(key, InputManager::ALL_CONTROLLERS);
    case 1: return input->isTriggered(key, InputManager::ALL_CONTROLLERS);
    case 2: return input->isReleased(key, InputManager::ALL_CONTROLLERS);
    case 3: return input->isReleasing(key, InputManager::ALL_CONTROLLERS);
    default: return false;
    }
}

// The conditions of a group are joined by "and": the first that fails, or an entry of another
// type, ends the test. A null or empty group holds, as nothing in it fails.
bool groupHolds(cocos2d::__Array* group)
{
    for (ssize_t i = 0; group && i < group->count(); ++i) {
        auto* condition = dynamic_cast<data::FlowLinkInputConditionData*>(group->getObjectAtIndex(i));
        if (!condition || !SceneLinkConditions::inputConditionHolds(*condition))
            return false;
    }
    return true;
}

} // namespace

cocos2d::__Array* SceneLinkConditions::linksLeaving(const data::TransitionFlowData* flow, int sceneId)
{
    auto* links = cocos2d::__Array::create();
    cocos2d::__Array* all = flow ? flow->getFlowLinkList() : nullptr;
    cocos2d::__Array* screens = flow ? flow->getFlowScreenList() : nullptr;
    for (ssize_t i = 0; all && screens && i < all->count(); ++i) {
        auto* link = dynamic_cast<data::FlowLinkData*>(all->getObjectAtIndex(i));
        // An entry of another type ends the scan; the links gathered before it are still returned.
        if (!link)
            break;
        bool leaves = false;
        // A link names a screen, not a scene, so the scene is matched through the screen whose id
        // is the link's previous screen.
        for (ssize_t s = 0; s < screens->count() && !leaves; ++s) {
            auto* screen = dynamic_cast<data::FlowScreenData*>(screens->getObjectAtIndex(s));
            leaves = screen && screen->getId() == link->getPrevScreenId() && screen->getSceneMenuId() == sceneId;
        }
        if (!leaves)
            continue;
        // Inserts in descending priority. Because >= also steps past equals, links of the same
        // priority keep their order in the flow: 5, 8, 5 becomes 8, first 5, second 5.
        ssize_t at = 0;
        while (at < links->count() && static_cast<data::FlowLinkData*>(links->getObjectAtIndex(at))->getPriority()
                   >= link->getPriority())
            ++at;
        links->insertObject(link, at);
    }
    return links;
}

bool SceneLinkConditions::inputConditionHolds(const data::FlowLinkInputConditionData& condition)
{
    if (condition.getUseKey())
        return keyPasses(condition.getOperationKeyId(), condition.getTriggerType());
    const int type = condition.getDirectionInputType();
    // Keeps the key ids computed below within 9 to 20.
    if (type < 0 || type > 2)
        return false;
    // Each input type has four consecutive key ids: type 1 gives up 13, down 14, left 15 and right
    // 16.
    const int up = 9 + type * 4, down = up + 1, left = up + 2, right = up + 3;
    const auto pass = [&](int key) { return keyPasses(key, condition.getTriggerType()); };
    // The bits are numbered like a numeric keypad without its 5. A diagonal needs two keys, while
    // a straight direction names its key twice so that one test serves both. With bit 9 set, right
    // and up must both pass.
    const struct {
        int bit;
        int first;
        int second;
    } directions[] = {{1, left, down}, {2, down, down},  {3, right, down}, {4, left, left},
                      {6, right, right}, {7, left, up}, {8, up, up},       {9, right, up}};
    for (const auto& direction : directions) {
        // One chosen direction is enough. A straight one also passes during a diagonal, since the
        // other keys are not looked at.
        if ((condition.getDirectionBit() & (1u << direction.bit)) && pass(direction.first) && pass(direction.second))
            return true;
    }
    return false;
}

bool SceneLinkConditions::switchVariableConditionHolds(const data::SwitchVariableConditionData& condition)
{
    GameManager* manager = GameManager::getInstance();
    auto* found = cocos2d::__Array::create();
    // A condition tests either a switch or a variable, never both. The lookup can yield several
    // entries, and one that passes is enough; with none found the condition fails.
    if (condition.getSwtch()) {
        manager->getSwitchVariableDataList(condition.getSwitchQualifierId(), condition.getSwitchObjectId(),
                                           condition.getSwitchId(), true, found);
        for (ssize_t i = 0; i < found->count(); ++i) {
            auto* entry = dynamic_cast<data::PlaySwitchData*>(found->getObjectAtIndex(i));
            // Values outside 0 to 3 match no switch, so they are refused before the comparison.
            if (entry && condition.getSwitchValue() >= 0 && condition.getSwitchValue() <= 3
                && GameManager::checkSwitchCondition(condition.getSwitchValue(), entry->getValue(), entry->isState()))
                return true;
        }
        return false;
    }
    manager->getSwitchVariableDataList(condition.getVariableQualifierId(), condition.getVariableObjectId(),
                                       condition.getVariableId(), false, found);
    for (ssize_t i = 0; i < found->count(); ++i) {
        auto* entry = dynamic_cast<data::PlayVariableData*>(found->getObjectAtIndex(i));
        if (entry
            && manager->checkVariableCondition(condition.getCompareValueType(), entry->getValue(),
                                               condition.getCompareOperator(), condition.getComparedValue(),
                                               condition.getComparedVariableQualifierId(),
                                               condition.getComparedVariableObjectId(),
                                               condition.getComparedVariableId()))
            return true;
    }
    return false;
}

bool SceneLinkConditions::holds(const data::FlowLinkData& link, const State& state)
{
    // Each part starts at the value that cannot decide the result: true when all parts are joined
    // by "and", false when any one suffices. Only the parts the link uses overwrite it.
    const bool all = link.getChangeConditionType() == 0;
    bool noInput = all;
    bool input = all;
    bool ended = all;
    bool time = all;
    bool switches = all;
    // With a previous scene of -1 this part holds whatever keys are down.
    if (link.getNoInput())
        noInput = state.prevSceneId == -1 || InputManager::getInstance()->isNoneInput(InputManager::ALL_CONTROLLERS);
    if (link.getUseInput()) {
        // Cleared first, so a link that uses input but has no groups fails this part. The groups
        // are alternatives, and the loop stops at the first that holds.
        input = false;
        cocos2d::__Array* groups = link.getInputConditionGroupList();
        for (ssize_t i = 0; groups && i < groups->count() && !input; ++i)
            input = groupHolds(dynamic_cast<cocos2d::__Array*>(groups->getObjectAtIndex(i)));
    }
    if (all && !link.getUseInput())
        input = true;
    if (all && !link.getNoInput() && !link.getUseInput())
        noInput = true;
    if (link.getSceneTerminated())
        ended = state.needTerminateScene;
    // The limit is in 1/300 second and must be exceeded: at 2.5 seconds the left side is 750,
    // which passes a limit of 749 but not 750.
    if (link.getTimeElapsed())
        time = state.hasScene && state.sceneElapsedSeconds * 300.0f > static_cast<float>(link.getTimeElapsed300());
    cocos2d::__Array* conditions = link.getSwitchVariableConditionList();
    if (link.getSwitchVariableChanged() && conditions && conditions->count() > 0) {
        for (ssize_t i = 0; i < conditions->count(); ++i) {
            auto* condition = dynamic_cast<data::SwitchVariableConditionData*>(conditions->getObjectAtIndex(i));
            // An entry of another type counts as a failed condition: it spoils the part under
            // "all" and changes nothing under "any".
            const bool one = condition && switchVariableConditionHolds(*condition);
            switches = all ? switches && one : switches || one;
        }
    }
    // A link that uses no part at all therefore holds at once under "all" and never under "any".
    return all ? noInput && input && ended && time && switches : noInput || input || ended || time || switches;
}

} // namespace vexa
