// A portal's move setting for tests, as the editor writes it: the condition to move and its
// duration, with every other flag off and every other value 0.
#pragma once

#include <string>

namespace test_support {

inline std::string portalMoveJson(int conditionType, int duration300)
{
    std::string json = "{\"preMoveConditionType\": " + std::to_string(conditionType) +
                       ", \"preMoveConditionDuration300\": " + std::to_string(duration300);
    for (const char* flag : {"preMoveSwitchVariableCondition", "preMoveInvalidateTouchedPlayer", "preMoveKeepDisplay",
                             "preMoveChangeSwitchVariable", "preMoveKeyInput", "preMoveTouchedSwitchVariableCondition",
                             "postMoveShowPlayersInTouchedOrder", "preMoveBgmFadeout", "preMoveBgmLoop",
                             "preMovePlaySe", "postMoveBgmFadeout", "postMoveBgmLoop", "postMovePlaySe",
                             "postMoveChangeSwitchVariable", "postMoveExecuteObjectAction"})
        json += std::string(", \"") + flag + "\": false";
    for (const char* value : {"preMoveOperationKeyId", "postMoveShowDuration300", "preMoveEffect", "preMoveDuration300",
                              "preMoveBgmChangeType", "preMoveBgmId", "preMoveBgmChangeTiming", "preMoveSeId",
                              "postMoveEffect", "postMoveDuration300", "postMoveBgmChangeType", "postMoveBgmId",
                              "postMoveBgmChangeTiming", "postMoveSeId"})
        json += std::string(", \"") + value + "\": 0";
    return json + "}";
}

} // namespace test_support
