#include "data/ObjectActionLinkData.h"

#include "data/ConditionGroups.h"
#include "data/FieldReaders.h"
#include "data/ListReading.h"
#include "data/ObjectActionLinkConditionData.h"
#include "data/ObjectInputConditionData.h"
#include "data/TypeIdPairs.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectActionLinkData::readFields(Fields& in)
{
    in.field("id", mId);
    in.field("priority", mPriority);
    in.field("a", mA);
    in.field("r", mR);
    in.field("g", mG);
    in.field("b", mB);
    in.field("changeConditionType", mChangeConditionType);
    in.field("noInput", mNoInput);
    in.field("useInput", mUseInput);
    in.field("memo", mMemo);
}

ObjectActionLinkData* ObjectActionLinkData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkData>(json);
}

bool ObjectActionLinkData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    if (const rapidjson::Value* pair = checked::findArray(json, "actionIdPair")) {
        // An element of another kind reads as 0, as in every list of plain values.
        for (rapidjson::SizeType i = 0; i < pair->Size() && i < 2; ++i) {
            _actionIdPair[i] = 0;
            checked::convert(&(*pair)[i], _actionIdPair[i]);
        }
    } else {
        cocos2d::__Array* ids = typeIdPairs::ids(json);
        for (int i = 0; i < 2; ++i)
            _actionIdPair[i] = integerAt(ids, i, -1);
    }
    readList<ObjectInputConditionData>(mInputConditionList, checked::findArray(json, "inputConditionList"));
    readList<ObjectActionLinkConditionData>(mLinkConditionList, checked::findArray(json, "linkConditionList"));
    const rapidjson::Value* coords = checked::findArray(json, "coordList");
    if (coords && !coords->Empty()) {
        auto* points = cocos2d::__Array::createWithCapacity(coords->Size());
        for (const auto& point : coords->GetArray())
            points->addObject(readIntegers(&point));
        setCoordList(points);
    } else {
        mCoordList.resetEmpty();
    }
    return in.complete();
}

cocos2d::__Array* ObjectActionLinkData::getInputConditionGroupList() const
{
    if (!mInputConditionGroupList.peek())
        groupConditions<ObjectInputConditionData>(mInputConditionList.peek(), mInputConditionGroupList);
    return mInputConditionGroupList.get();
}

cocos2d::__Array* ObjectActionLinkData::getLinkConditionGroupList() const
{
    if (!mLinkConditionGroupList.peek())
        groupConditions<ObjectActionLinkConditionData>(mLinkConditionList.peek(), mLinkConditionGroupList);
    return mLinkConditionGroupList.get();
}

int ObjectActionLinkData::getActionIdPair(int index) const
{
    return index == 0 || index == 1 ? _actionIdPair[index] : -1;
}

} // namespace data
} // namespace vexa
