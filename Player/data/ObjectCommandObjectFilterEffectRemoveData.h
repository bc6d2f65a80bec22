// Action command: removes filter effects from this object.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandObjectFilterEffectRemoveData : public ObjectCommandData {
public:
    static ObjectCommandObjectFilterEffectRemoveData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandObjectFilterEffectRemoveData* create(const ScriptObject* object);

    VEXA_VALUE(int, RemoveBit, 0)
    VEXA_VALUE(int, Duration300, 300)

protected:
    ObjectCommandObjectFilterEffectRemoveData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
