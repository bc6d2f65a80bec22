// Action command: waits, either the command sequence or the whole game.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandWaitData : public ObjectCommandData {
public:
    static ObjectCommandWaitData* create(const rapidjson::Value& json);

    VEXA_VALUE(int, Duration300, 0)
    VEXA_VALUE(bool, StopGame, false)

protected:
    ObjectCommandWaitData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
