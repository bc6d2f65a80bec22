// Action command: this object locks (marks) other objects.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// The selection and comparison settings lie side by side without nesting, so a reader of this
// record has to look at the type values to know which of the others matter.
class ObjectCommandObjectLockData : public ObjectCommandData {
public:
    // Takes the whole command; init finds the objectLock member itself.
    static ObjectCommandObjectLockData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandObjectLockData* create(const ScriptObject* object);

    // The values after the name are presets. UseType starts at 2 while the other type values start
    // at 0, so a script that leaves it out gets 2.
    VEXA_VALUE(bool, LockTouchedObject, false)
    VEXA_VALUE(bool, LockViewportLightObject, false)
    VEXA_VALUE(bool, LockObjectOnScreen, false)
    VEXA_VALUE(int, ObjectTypeByType, 0)
    VEXA_VALUE(int, ObjectType, 0)
    VEXA_VALUE(int, ObjectId, -1)
    VEXA_VALUE(int, UseType, 2)
    VEXA_VALUE(int, SwitchId, -1)
    VEXA_VALUE(int, SwitchCondition, 0)
    VEXA_VALUE(int, VariableId, -1)
    VEXA_VALUE(int, CompareVariableOperator, 0)
    VEXA_VALUE(int, CompareValueType, 0)
    VEXA_VALUE(double, CompareValue, 0.0)
    VEXA_VALUE(int, CompareVariableObjectId, -1)
    VEXA_VALUE(int, CompareVariableId, -1)
    VEXA_VALUE(int, CompareVariableQualifierId, -1)

protected:
    ObjectCommandObjectLockData() = default;
    bool init(const rapidjson::Value& json) override;

    // Instantiated only in the .cpp file, where its body is.
    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
