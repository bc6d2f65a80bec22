// Link condition of a plug-in: the type is 1000 + plug-in id x 100 + the condition's index in the
// plug-in.
#pragma once

#include "data/ObjectActionLinkConditionData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectActionLinkConditionCustomData : public ObjectActionLinkConditionData {
public:
    static ObjectActionLinkConditionCustomData* create(const rapidjson::Value& json);

    int getPluginId() const { return (getType() - Custom) / 100; }
    int getPluginConditionIndex() const { return (getType() - Custom) % 100; }

    VEXA_VALUE(int, CustomId, -1)
    VEXA_TEXT(ValueJson)

protected:
    ObjectActionLinkConditionCustomData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
