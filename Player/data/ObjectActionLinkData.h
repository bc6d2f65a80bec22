// A link from one action to another: its priority, input conditions and link conditions, the
// conditions grouped as alternatives of AND groups.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"
#include "data/RecordMemory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkData : public cocos2d::Ref, public RecordMemory {
public:
    static ObjectActionLinkData* create(const rapidjson::Value& json);

    enum EnumChangeConditionType { AllConditions = 0, AnyCondition = 1, MotionFinished = 2, Always = 3, NoChangeCondition = 4 };

    // Element index (0 or 1) of the action id pair; -1 when there is none.
    int getActionIdPair(int index) const;
    int getPrevActionId() const { return getActionIdPair(0); }
    int getNextActionId() const { return getActionIdPair(1); }
    // A common action's link is given its ends by the object that runs it.
    void setActionIdPair(int prevActionId, int nextActionId)
    {
        _actionIdPair[0] = prevActionId;
        _actionIdPair[1] = nextActionId;
    }

    // The conditions as alternatives of AND groups (arrays of arrays of conditions), made from
    // the condition lists when first asked for: most links of a large project are never checked.
    virtual cocos2d::__Array* getInputConditionGroupList() const;
    virtual cocos2d::__Array* getLinkConditionGroupList() const;
    virtual void setInputConditionGroupList(cocos2d::__Array* groups) { mInputConditionGroupList.reset(groups); }
    virtual void setLinkConditionGroupList(cocos2d::__Array* groups) { mLinkConditionGroupList.reset(groups); }

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_VALUE(int, Priority, 0)
    VEXA_VALUE(int, A, 255)
    VEXA_VALUE(int, R, 255)
    VEXA_VALUE(int, G, 255)
    VEXA_VALUE(int, B, 255)
    VEXA_VALUE(int, ChangeConditionType, 4)
    VEXA_VALUE(bool, NoInput, false)
    VEXA_VALUE(bool, UseInput, false)
    VEXA_LIST(cocos2d::__Dictionary, InputConditionList)
    VEXA_LIST(cocos2d::__Dictionary, LinkConditionList)
    VEXA_TEXT(Memo)
    VEXA_LIST(cocos2d::__Array, CoordList)

protected:
    ObjectActionLinkData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    // The two action ids; -1 where the link names none.
    int _actionIdPair[2] = { -1, -1 };
    mutable ListField<cocos2d::__Array> mInputConditionGroupList;
    mutable ListField<cocos2d::__Array> mLinkConditionGroupList;
};

} // namespace data
} // namespace vexa
