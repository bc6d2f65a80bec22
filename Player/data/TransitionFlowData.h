// The screen flow: its links and screens in JSON order.
#pragma once

#include "data/FlowLinkData.h"
#include "data/FlowScreenData.h"
#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class TransitionFlowData : public cocos2d::Ref {
public:
    static TransitionFlowData* create(const rapidjson::Value& json);

    FlowScreenData* getFlowScreenData(int id) const;
    FlowLinkData* getFlowLinkData(int id) const;

    VEXA_RETAIN(cocos2d::__Array, FlowLinkList)
    VEXA_RETAIN(cocos2d::__Array, FlowScreenList)

protected:
    TransitionFlowData() = default;
    virtual bool init(const rapidjson::Value& json);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
