// Action command: moves in the display direction of the object's shown motion.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandDisplayDirectionMoveData : public ObjectCommandData {
public:
    static ObjectCommandDisplayDirectionMoveData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandDisplayDirectionMoveData* create(const ScriptObject* object);
    // A record with these values for callers that have them at hand; it has no kind.
    static ObjectCommandDisplayDirectionMoveData* create(int moveDistance, bool reverse);

    VEXA_VALUE(int, MoveDistance, 0)
    VEXA_VALUE(bool, Reverse, false)

protected:
    ObjectCommandDisplayDirectionMoveData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
    bool init(int moveDistance, bool reverse);
};

} // namespace data
} // namespace vexa
