/*
 * Reads a link in stages, each of which can fail the whole record: the base class's members, id
 * and priority, the pair of screen ids, then the conditions. The pair is an array with the
 * previous screen at index 0 and the next at 1, where the two getters look. Input conditions are
 * held twice, as the dictionary read and as groups derived from it.
 */
#include "data/FlowLinkData.h"

#include "data/ConditionGroups.h"
#include "data/FieldReaders.h"
#include "data/FlowLinkInputConditionData.h"
#include "data/ListReading.h"
#include "data/SwitchVariableConditionData.h"
#include "data/TypeIdPairs.h"

namespace vexa {
namespace data {

template <class Fields>
void FlowLinkData::readFields(Fields& in)
{
    in.required("id", mId);
    in.required("priority", mPriority);
}

FlowLinkData* FlowLinkData::create(const rapidjson::Value& json)
{
    return createRecord<FlowLinkData>(json);
}

bool FlowLinkData::init(const rapidjson::Value& json)
{
    if (!BaseSceneChangeEffectData::init(json))
        return false;
    JsonFields in(json);
    readFields(in);
    if (!in.complete())
        return false;
    // With both members present typeIdPair wins; with neither the record fails.
    if (checked::has(json, "typeIdPair"))
        setscreenIdPair(typeIdPairs::ids(json));
    else if (checked::has(json, "screenIdPair"))
        setscreenIdPair(readIntegers(checked::findArray(json, "screenIdPair")));
    else
        return false;
    // A missing member only lowers the reader's flag and reading goes on; the one complete() test
    // below covers all of these.
    in.required("startPointGroup", mStartPointGroup);
    in.required("changeConditionType", mChangeConditionType);
    in.required("noInput", mNoInput);
    in.required("useInput", mUseInput);
    in.required("sceneTerminated", mSceneTerminated);
    in.required("timeElapsed", mTimeElapsed);
    in.required("timeElapsed300", mTimeElapsed300);
    in.required("switchVariableChanged", mSwitchVariableChanged);
    in.required("memo", mMemo);
    const rapidjson::Value* inputs = checked::findArray(json, "inputConditionList");
    const rapidjson::Value* conditions = checked::findArray(json, "switchVariableConditionList");
    if (!in.complete() || !inputs || !conditions)
        return false;
    setInputConditionList(readDictionary<FlowLinkInputConditionData>(inputs));
    setSwitchVariableConditionList(readArray<SwitchVariableConditionData>(conditions));
    // Must come after setInputConditionList, because the groups are built from the stored
    // dictionary.
    setInputConditionGroupList(groupConditions<ObjectInputConditionData>(getInputConditionList()));
    return in.complete();
}

int FlowLinkData::getPrevScreenId() const
{
    return integerAt(getscreenIdPair(), 0, -1);
}

int FlowLinkData::getNextScreenId() const
{
    return integerAt(getscreenIdPair(), 1, -1);
}

} // namespace data
} // namespace vexa
