// Action command: runs a script.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandScriptEvaluate : public ObjectCommandData {
public:
    static ObjectCommandScriptEvaluate* create(const rapidjson::Value& json);

    VEXA_TEXT(Script)

protected:
    ObjectCommandScriptEvaluate() = default;
    bool init(const rapidjson::Value& json) override;

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
