// Link condition: the object's wall area touches a tile wall on the given sides.
#pragma once

#include "data/ObjectActionLinkConditionWallBitData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionWallTouchedData : public ObjectActionLinkConditionWallBitData {
public:
    static ObjectActionLinkConditionWallTouchedData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectActionLinkConditionWallTouchedData* create(const ScriptObject* object);

protected:
    ObjectActionLinkConditionWallTouchedData() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
