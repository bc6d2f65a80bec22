// The input conditions of an action link: key and direction tests of the object's controller.
#include "object/ObjectAction.h"

#include "data/ObjectInputConditionData.h"
#include "input/InputManager.h"
#include "object/Object.h"

namespace vexa {

namespace {

// Keys that must pass and keys that must fail for each direction (U, D, L, R as 0 to 3).
struct DirectionKeys {
    int direction;
    int pass[2];
    int passCount;
    int fail[3];
    int failCount;
};

constexpr int U = 0, D = 1, L = 2, R = 3;
const DirectionKeys directionKeys[] = {
    {1, {L, D}, 2, {R, U}, 2},    {2, {D}, 1, {L, R, U}, 3}, {3, {R, D}, 2, {L, U}, 2},
    {4, {L}, 1, {D, R, U}, 3},    {6, {R}, 1, {D, L, U}, 3}, {7, {L, U}, 2, {R, D}, 2},
    {8, {U}, 1, {L, R, D}, 3},    {9, {R, U}, 2, {L, D}, 2},
};

} // namespace

bool ObjectAction::checkKeyTrigger(int triggerType, int key, int controllerId) const
{
    InputManager* input = InputManager::getInstance();
    switch (triggerType) {
    case 0:
        return input->isPressed(key, controllerId);
    case 1:
        return input->isTriggered(key, controllerId);
    case 2:
        return input->isReleased(key, controllerId);
    case 3:
        return input->isReleasing(key, controllerId);
    default:
        return false;
    }
}

bool ObjectAction::checkInputConditionOf(data::ObjectInputConditionData* condition, int controllerId) const
{
    const int trigger = condition->getTriggerType();
    if (condition->getUseKey())
        return checkKeyTrigger(trigger, condition->getOperationKeyId(), controllerId);
    const int inputType = condition->getDirectionInputType();
    if (inputType < 0 || inputType > 2)
        return false;
    // Up, down, left, right operation keys: 9-12 keys, 13-16 left stick, 17-20 right stick.
    const int first = 9 + inputType * 4;
    const int keys[4] = {first, first + 1, first + 2, first + 3};
    bool holds = false;
    for (const DirectionKeys& entry : directionKeys) {
        if (!(condition->getDirectionBit() & (1u << entry.direction)))
            continue;
        bool ok = true;
        for (int i = 0; ok && i < entry.passCount; ++i)
            ok = checkKeyTrigger(trigger, keys[entry.pass[i]], controllerId);
        for (int i = 0; ok && i < entry.failCount; ++i)
            ok = !checkKeyTrigger(trigger, keys[entry.fail[i]], controllerId);
        holds = holds || ok;
    }
    return holds;
}

bool ObjectAction::checkInputCondition(data::ObjectActionLinkData* link)
{
    // A link that asks for no input at all is settled before the object's state is read.
    if (!link || (!link->getNoInput() && !link->getUseInput()) || _object->isMovingAutoOnLoop())
        return false;
    const int controllerId = _object->getControllerId();
    if (link->getNoInput() && InputManager::getInstance()->isNoneInput(controllerId))
        return true;
    if (!link->getUseInput())
        return false;
    cocos2d::__Array* groups = link->getInputConditionGroupList();
    bool result = false;
    for (ssize_t g = 0; groups && g < groups->count(); ++g) {
        auto* group = static_cast<cocos2d::__Array*>(groups->getObjectAtIndex(g));
        ssize_t holding = 0;
        for (ssize_t i = 0; i < group->count(); ++i) {
            if (checkInputConditionOf(static_cast<data::ObjectInputConditionData*>(group->getObjectAtIndex(i)), controllerId))
                ++holding;
        }
        if (group->count() > 0 && holding == group->count())
            result = true;
    }
    return result;
}

} // namespace vexa
