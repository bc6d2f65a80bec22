// Link condition: a random draw with this chance in percent succeeds.
#pragma once

#include "data/ObjectActionLinkConditionData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionProbabilityData : public ObjectActionLinkConditionData {
public:
    static ObjectActionLinkConditionProbabilityData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectActionLinkConditionProbabilityData* create(const ScriptObject* object);

    VEXA_VALUE(double, Probability, 0.0)

protected:
    ObjectActionLinkConditionProbabilityData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
