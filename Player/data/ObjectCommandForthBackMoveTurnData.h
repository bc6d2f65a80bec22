// Action command: moves forwards or backwards and turns.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandForthBackMoveTurnData : public ObjectCommandData {
public:
    static ObjectCommandForthBackMoveTurnData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandForthBackMoveTurnData* create(const ScriptObject* object);

    VEXA_VALUE(int, MoveType, 0)
    VEXA_VALUE(int, TurnType, 0)
    VEXA_VALUE(int, DirectionId, -2)

protected:
    ObjectCommandForthBackMoveTurnData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
