// What the link conditions on another object in a set of directions share (its attack area
// near, the object near, the object facing given directions): the directions, and how the
// settings are read.
#pragma once

#include "data/FieldReaders.h"
#include "data/ObjectActionLinkConditionObjectTargetData.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionDirectionsData : public ObjectActionLinkConditionObjectTargetData {
public:
    VEXA_VALUE(bool, OtherDirections, false)
    VEXA_VALUE(bool, ObjectDirection, true)
    VEXA_VALUE(int, DirectionBit, 990)

protected:
    ObjectActionLinkConditionDirectionsData() = default;

    // Reads the settings object named key of the project JSON: the shared fields, the kind's
    // own through readOwn (called with the JsonFields), and the direction set.
    template <class ReadOwn>
    bool initDirections(const rapidjson::Value& json, const char* key, ReadOwn readOwn)
    {
        if (!ObjectActionLinkConditionObjectTargetData::init(json))
            return false;
        JsonFields in(checked::settings(json, key));
        readShared(in);
        readOwn(in);
        setDirectionBit(directionBitOf(in.source()));
        return in.complete();
    }

    // The same from a plug-in's script object, for the condition of the type; a null object
    // leaves every preset.
    template <class ReadOwn>
    void initDirections(const ScriptObject* object, int type, ReadOwn readOwn)
    {
        setType(type);
        ScriptFields in(object);
        readShared(in);
        readOwn(in);
        if (object)
            object->readInt("directionBit", mDirectionBit);
    }

private:
    template <class Fields>
    void readShared(Fields& in)
    {
        in.field("otherDirections", mOtherDirections);
        in.field("objectDirection", mObjectDirection);
        ObjectActionLinkConditionObjectTargetData::readFields(in);
    }

    // "directionBit", else the older single "direction" n as the set 1 << n, else all eight (990).
    static int directionBitOf(const rapidjson::Value& settings);
};

} // namespace data
} // namespace vexa
