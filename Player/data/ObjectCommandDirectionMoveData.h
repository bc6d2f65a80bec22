// Action command: sets the move direction and moves.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandDirectionMoveData : public ObjectCommandData {
public:
    static ObjectCommandDirectionMoveData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandDirectionMoveData* create(const ScriptObject* object);

    VEXA_VALUE(double, Direction, 270.0)
    VEXA_VALUE(int, DirectionId, -2)

protected:
    ObjectCommandDirectionMoveData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
