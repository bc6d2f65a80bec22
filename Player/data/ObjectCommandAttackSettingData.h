// Action command: changes this object's attack.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandAttackSettingData : public ObjectCommandData {
public:
    static ObjectCommandAttackSettingData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandAttackSettingData* create(const ScriptObject* object);

    VEXA_VALUE(double, AttackChange, 100.0)
    VEXA_VALUE(bool, PlayerAttackArea, false)
    VEXA_VALUE(bool, EnemyAttackArea, false)
    VEXA_VALUE(bool, TileAttackArea, false)
    VEXA_VALUE(int, AttributeType, 0)
    VEXA_VALUE(int, AttributePresetId, 1)
    VEXA_VALUE(int, AttributeValue, 0)

protected:
    ObjectCommandAttackSettingData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
