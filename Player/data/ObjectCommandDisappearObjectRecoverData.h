// Action command: destroyed instances of an object come back in their initial state.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandDisappearObjectRecoverData : public ObjectCommandData {
public:
    static ObjectCommandDisappearObjectRecoverData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandDisappearObjectRecoverData* create(const ScriptObject* object);

    VEXA_VALUE(int, ObjectId, -1)

protected:
    ObjectCommandDisappearObjectRecoverData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
