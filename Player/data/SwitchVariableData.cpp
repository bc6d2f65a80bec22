/*
 * Holds the loading code common to switch and variable definitions, with one init for JSON and one
 * for explicit values.
 */
#include "data/SwitchVariableData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"
#include "data/SwitchData.h"
#include "data/VariableData.h"

namespace vexa {
namespace data {

template <class Kind, class Value>
template <class Fields>
void SwitchVariableData<Kind, Value>::readFields(Fields& in)
{
    in.field("initialValue", mInitialValue);
    in.field("toBeSaved", mToBeSaved);
    in.field("memo", mMemo);
}

template <class Kind, class Value>
bool SwitchVariableData<Kind, Value>::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    // Hands over the record as its concrete Kind. When this returns true the record is finished,
    // and the initial value, save flag and memo stay at their presets.
    if (readFolderHead(static_cast<Kind&>(*this), json))
        return true;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

template <class Kind, class Value>
bool SwitchVariableData<Kind, Value>::init(unsigned int id, const std::string& name, Value initialValue, bool toBeSaved,
                                           const std::string& memo)
{
    setId(id);
    setName(cocos2d::__String::create(name));
    setInitialValue(initialValue);
    setToBeSaved(toBeSaved);
    setMemo(cocos2d::__String::create(memo));
    return true;
}

// Value decides the type that "initialValue" is read into: bool for switches, double for
// variables. The template bodies live in this source file, so a new pairing must be instantiated
// here too.
template class SwitchVariableData<SwitchData, bool>;
template class SwitchVariableData<VariableData, double>;

} // namespace data
} // namespace vexa
