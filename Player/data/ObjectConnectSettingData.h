// Another object kept connected to this one while a switch is on.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Holds ids, not pointers, for the object, the switches and the connection, so it keeps none of
// them alive and they must be looked up when used.
class ObjectConnectSettingData : public cocos2d::Ref {
public:
    static ObjectConnectSettingData* create(const rapidjson::Value& json);

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_VALUE(int, ObjectId, 0)
    VEXA_VALUE(bool, ObjectSwitch, false)
    VEXA_VALUE(int, ObjectSwitchId, 0)
    VEXA_VALUE(int, SystemSwitchId, 0)
    VEXA_VALUE(int, PositionType, 0)
    VEXA_VALUE(int, ConnectionId, 0)
    VEXA_VALUE(int, AdjustX, 0)
    VEXA_VALUE(int, AdjustY, 0)
    VEXA_VALUE(bool, ChildObject, false)
    VEXA_VALUE(bool, SetDirectionToConnectObjectDirection, false)
    VEXA_VALUE(bool, LowerPriority, false)

protected:
    ObjectConnectSettingData() = default;
    // Virtual and protected: a derived record can extend the reading, while outside code has to go
    // through create.
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
