/*
 * Builds a switch definition in one of two ways. From JSON, init reads the folder head and then,
 * for a record that is not finished by it, the value, the save flag and the memo. From explicit
 * values, the other init stores the arguments directly and reads no JSON.
 */
#include "data/SwitchData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void SwitchData::readFields(Fields& in)
{
    in.field("initialValue", mInitialValue);
    in.field("toBeSaved", mToBeSaved);
    in.field("memo", mMemo);
}

SwitchData* SwitchData::create(const rapidjson::Value& json)
{
    return createRecord<SwitchData>(json);
}

bool SwitchData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    if (readFolderHead(*this, json))
        return true;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

SwitchData* SwitchData::create(unsigned int id, const std::string& name, bool initialValue, bool toBeSaved, const std::string& memo)
{
    return createRecord<SwitchData>(id, name, initialValue, toBeSaved, memo);
}

// Folder and Children are not touched, so they keep their presets. There is nothing to reject
// here, and the result is true for every input.
bool SwitchData::init(unsigned int id, const std::string& name, bool initialValue, bool toBeSaved, const std::string& memo)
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
