// Action command: creates an instance of another object.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectCommandObjectCreateData : public ObjectCommandData {
public:
    static ObjectCommandObjectCreateData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandObjectCreateData* create(const ScriptObject* object);
    // A record for a script to fill through the setters: presets, no kind, not autoreleased (the
    // caller holds its one reference).
    static ObjectCommandObjectCreateData* createForScript();

    VEXA_VALUE(int, ObjectId, -1)
    VEXA_VALUE(int, CreatePosition, 0)
    VEXA_VALUE(bool, UseConnect, false)
    VEXA_VALUE(int, ConnectId, -1)
    VEXA_VALUE(int, AdjustX, 0)
    VEXA_VALUE(int, AdjustY, 0)
    VEXA_VALUE(double, Probability, 100.0)
    VEXA_VALUE(bool, ChildObject, false)
    VEXA_VALUE(bool, UseRotation, false)
    VEXA_VALUE(bool, LowerPriority, false)
    VEXA_VALUE(bool, GridMagnet, false)

protected:
    ObjectCommandObjectCreateData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
