// The settings applied before and after a scene change: screen effects, BGM and sound effects,
// switch and variable changes and object actions. Every setting must be present.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Keeps the choices for leaving one scene and entering the next, as plain integers that correspond
// to the enums below. The effect, BGM change and timing settings start at their enum's count,
// which is not a valid choice, so a setting that was never read cannot pass for a real one such as
// NoEffect.
class BaseSceneChangeEffectData : public cocos2d::Ref {
public:
    static BaseSceneChangeEffectData* create(const rapidjson::Value& json);

    // The values are numbered in order from 0, so MoveEffectCount is 11. The JSON holds these
    // numbers: inserting an effect in the middle would change the meaning of stored projects, and
    // any addition moves the count away from the 11 written below.
    enum EnumMoveEffect { NoEffect = 0, Black, White, SlideUp, SlideDown, SlideLeft, SlideRight,
        SlideUpConnected, SlideDownConnected, SlideLeftConnected, SlideRightConnected, MoveEffectCount };
    enum EnumBgmChangeType { ContinueBgm = 0, StopBgm = 1, PlayBgm = 2, BgmChangeTypeCount };
    enum EnumBgmChangeTiming { BeforeEffect = 0, AfterEffect = 1, BgmChangeTimingCount };

    // 11, 3 and 2 are MoveEffectCount, BgmChangeTypeCount and BgmChangeTimingCount written as
    // literals; they must follow the enums by hand.
    VEXA_VALUE(int, PreMoveEffect, 11)
    VEXA_VALUE(int, PreMoveDuration300, 0)
    VEXA_VALUE(int, PreMoveBgmChangeType, 3)
    VEXA_VALUE(bool, PreMoveBgmFadeout, false)
    VEXA_VALUE(int, PreMoveBgmId, -1)
    VEXA_VALUE(bool, PreMoveBgmLoop, false)
    VEXA_VALUE(int, PreMoveBgmChangeTiming, 2)
    VEXA_VALUE(bool, PreMovePlaySe, false)
    VEXA_VALUE(int, PreMoveSeId, -1)
    VEXA_VALUE(int, PostMoveEffect, 11)
    VEXA_VALUE(int, PostMoveDuration300, 0)
    VEXA_VALUE(int, PostMoveBgmChangeType, 3)
    VEXA_VALUE(bool, PostMoveBgmFadeout, false)
    VEXA_VALUE(int, PostMoveBgmId, -1)
    VEXA_VALUE(bool, PostMoveBgmLoop, false)
    VEXA_VALUE(int, PostMoveBgmChangeTiming, 2)
    VEXA_VALUE(bool, PostMovePlaySe, false)
    VEXA_VALUE(int, PostMoveSeId, -1)
    VEXA_VALUE(bool, PostMoveChangeSwitchVariable, false)
    VEXA_RETAIN(cocos2d::__Array, PostMoveSwitchVariableAssignList)
    VEXA_VALUE(bool, PostMoveExecuteObjectAction, false)
    VEXA_RETAIN(cocos2d::__Array, PostMoveObjectActionList)

protected:
    BaseSceneChangeEffectData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
