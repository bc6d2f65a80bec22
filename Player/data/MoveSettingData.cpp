#include "data/MoveSettingData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"
#include "data/SwitchVariableAssignData.h"
#include "data/SwitchVariableConditionData.h"

namespace vexa {
namespace data {

template <class Fields>
void MoveSettingData::readFields(Fields& in)
{
    in.required("preMoveConditionType", mPreMoveConditionType);
    in.required("preMoveConditionDuration300", mPreMoveConditionDuration300);
    in.required("preMoveSwitchVariableCondition", mPreMoveSwitchVariableCondition);
    in.required("preMoveInvalidateTouchedPlayer", mPreMoveInvalidateTouchedPlayer);
    in.required("preMoveKeepDisplay", mPreMoveKeepDisplay);
    in.required("preMoveChangeSwitchVariable", mPreMoveChangeSwitchVariable);
    in.required("preMoveKeyInput", mPreMoveKeyInput);
    in.required("preMoveOperationKeyId", mPreMoveOperationKeyId);
    in.required("preMoveTouchedSwitchVariableCondition", mPreMoveTouchedSwitchVariableCondition);
    in.required("postMoveShowPlayersInTouchedOrder", mPostMoveShowPlayersInTouchedOrder);
    in.required("postMoveShowDuration300", mPostMoveShowDuration300);
}

MoveSettingData* MoveSettingData::create(const rapidjson::Value& json)
{
    return createRecord<MoveSettingData>(json);
}

bool MoveSettingData::init(const rapidjson::Value& json)
{
    if (!BaseSceneChangeEffectData::init(json))
        return false;
    JsonFields in(json);
    readFields(in);
    setPreMoveSwitchVariableConditionList(
        readArray<SwitchVariableConditionData>(checked::findArray(json, "preMoveSwitchVariableConditionList")));
    setPreMoveSwitchVariableAssignList(
        readArray<SwitchVariableAssignData>(checked::findArray(json, "preMoveSwitchVariableAssignList")));
    setPreMoveTouchedSwitchVariableConditionList(
        readArray<SwitchVariableConditionData>(checked::findArray(json, "preMoveTouchedSwitchVariableConditionList")));
    return in.complete();
}

} // namespace data
} // namespace vexa
