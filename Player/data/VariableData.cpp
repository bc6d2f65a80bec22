/*
 * Makes variable records, either from JSON or from values given in code. The JSON path can also
 * yield a folder, and then returns before the variable's own members are read.
 */
#include "data/VariableData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void VariableData::readFields(Fields& in)
{
    in.field("initialValue", mInitialValue);
    in.field("toBeSaved", mToBeSaved);
    in.field("memo", mMemo);
}

VariableData* VariableData::create(const rapidjson::Value& json)
{
    return createRecord<VariableData>(json);
}

bool VariableData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    // Runs before readFields, which asks for neither id nor name.
    if (readFolderHead(*this, json))
        return true;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

VariableData* VariableData::create(unsigned int id, const std::string& name, double initialValue, bool toBeSaved, const std::string& memo)
{
    return createRecord<VariableData>(id, name, initialValue, toBeSaved, memo);
}

// Takes the values as they are and cannot fail. The texts are wrapped in new cocos2d strings, so
// the record does not depend on the caller's strings.
bool VariableData::init(unsigned int id, const std::string& name, double initialValue, bool toBeSaved, const std::string& memo)
{
    setId(id);
    setName(cocos2d::__String::create(name));
    setInitialValue(initialValue);
    setToBeSaved(toBeSaved);
    setMemo(cocos2d::__String::create(memo));
    return true;
}

} // namespace data
} // namespace vexa
