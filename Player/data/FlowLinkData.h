// A link of the screen flow from one screen to another, with its conditions and the settings of
// the change. Every member must be present.
#pragma once

#include "data/BaseSceneChangeEffectData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class FlowLinkData : public BaseSceneChangeEffectData {
public:
    static FlowLinkData* create(const rapidjson::Value& json);

    enum EnumChangeConditionType { AllConditions = 0, AnyCondition = 1 };

    int getPrevScreenId() const;
    int getNextScreenId() const;

    VEXA_VALUE(int, Id, 0)
    VEXA_VALUE(int, Priority, 0)
    VEXA_RETAIN(cocos2d::__Array, screenIdPair)
    VEXA_VALUE(int, StartPointGroup, 0)
    VEXA_VALUE(int, ChangeConditionType, 0)
    VEXA_VALUE(bool, NoInput, false)
    VEXA_VALUE(bool, UseInput, false)
    VEXA_RETAIN(cocos2d::__Dictionary, InputConditionList)
    VEXA_VALUE(bool, SceneTerminated, false)
    VEXA_VALUE(bool, TimeElapsed, false)
    VEXA_VALUE(int, TimeElapsed300, 0)
    VEXA_VALUE(bool, SwitchVariableChanged, false)
    VEXA_RETAIN(cocos2d::__Array, SwitchVariableConditionList)
    VEXA_TEXT(Memo)
    VEXA_RETAIN(cocos2d::__Array, InputConditionGroupList)

protected:
    FlowLinkData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
