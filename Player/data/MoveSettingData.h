// One direction of a portal: when the move starts and the settings of the change.
#pragma once

#include "data/BaseSceneChangeEffectData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class MoveSettingData : public BaseSceneChangeEffectData {
public:
    static MoveSettingData* create(const rapidjson::Value& json);

    enum EnumConditionType { AnyTouched = 0, AllTouched = 1, AnyTouchedAndTime = 2, AllTouchedAndTime = 3 };

    VEXA_VALUE(int, PreMoveConditionType, 1)
    VEXA_VALUE(int, PreMoveConditionDuration300, 0)
    VEXA_VALUE(bool, PreMoveSwitchVariableCondition, false)
    VEXA_RETAIN(cocos2d::__Array, PreMoveSwitchVariableConditionList)
    VEXA_VALUE(bool, PreMoveInvalidateTouchedPlayer, false)
    VEXA_VALUE(bool, PreMoveKeepDisplay, false)
    VEXA_VALUE(bool, PreMoveChangeSwitchVariable, false)
    VEXA_RETAIN(cocos2d::__Array, PreMoveSwitchVariableAssignList)
    VEXA_VALUE(bool, PreMoveKeyInput, false)
    VEXA_VALUE(int, PreMoveOperationKeyId, 0)
    VEXA_VALUE(bool, PreMoveTouchedSwitchVariableCondition, false)
    VEXA_RETAIN(cocos2d::__Array, PreMoveTouchedSwitchVariableConditionList)
    VEXA_VALUE(bool, PostMoveShowPlayersInTouchedOrder, false)
    VEXA_VALUE(int, PostMoveShowDuration300, 0)

protected:
    MoveSettingData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
