// Action command: fires a bullet of one of the bullet settings.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandBulletFireData : public ObjectCommandData {
public:
    static ObjectCommandBulletFireData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandBulletFireData* create(const ScriptObject* object);

    VEXA_VALUE(int, BulletId, -1)
    VEXA_VALUE(int, ConnectId, -1)

protected:
    ObjectCommandBulletFireData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
