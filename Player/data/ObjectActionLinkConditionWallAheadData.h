// Link condition: the object would touch a tile wall on the given sides after moving one tile.
#pragma once

#include "data/ObjectActionLinkConditionWallBitData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionWallAheadData : public ObjectActionLinkConditionWallBitData {
public:
    static ObjectActionLinkConditionWallAheadData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectActionLinkConditionWallAheadData* create(const ScriptObject* object);

protected:
    ObjectActionLinkConditionWallAheadData() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
