// Action command of a plug-in: the kind is 1000 + plug-in id x 100 + the command's index in the
// plug-in.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandCustomData : public ObjectCommandData {
public:
    static ObjectCommandCustomData* create(const rapidjson::Value& json);

    int getPluginId() const { return (getCommandType() - Custom) / 100; }
    int getPluginCommandIndex() const { return (getCommandType() - Custom) % 100; }

    VEXA_VALUE(int, CustomId, -1)
    VEXA_TEXT(ValueJson)

protected:
    ObjectCommandCustomData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
