#pragma once

#include "base/CCArray.h"

namespace vexa {
namespace data {
class FlowLinkData;
class FlowLinkInputConditionData;
class SwitchVariableConditionData;
class TransitionFlowData;
} // namespace data

/**
 * The links of the screen flow that leave one scene, and the decision whether one of them holds.
 * A link joins its parts (no input, input, scene ended, time, switches and variables) by all or by
 * any; a part the link does not use counts as holding under all and as failing under any.
 */
class SceneLinkConditions {
public:
    /** What a link's condition reads of the running game. */
    struct State {
        int prevSceneId = -1;
        bool hasScene = false;
        float sceneElapsedSeconds = 0.0f;
        bool needTerminateScene = false;
    };

    /** The links leaving the screens of that scene (−1 the start node), highest priority first. */
    static cocos2d::__Array* linksLeaving(const data::TransitionFlowData* flow, int sceneId);
    static bool holds(const data::FlowLinkData& link, const State& state);
    static bool inputConditionHolds(const data::FlowLinkInputConditionData& condition);
    static bool switchVariableConditionHolds(const data::SwitchVariableConditionData& condition);
};

} // namespace vexa
