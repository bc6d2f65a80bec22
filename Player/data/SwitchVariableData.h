// What switch and variable definitions share: an initial value of their own type, whether the
// value goes into saves, and a memo, in a folder tree. Each is a class of its own, so that a
// folder's children are records of the folder's kind.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>
#include <string>

namespace vexa {
namespace data {

template <class Kind, class Value>
class SwitchVariableData : public cocos2d::Ref {
public:
    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_VALUE(Value, InitialValue, Value())
    VEXA_VALUE(bool, ToBeSaved, false)
    VEXA_TEXT(Memo)
    VEXA_VALUE(bool, Folder, false)
    VEXA_RETAIN(cocos2d::__Dictionary, Children)

protected:
    SwitchVariableData() = default;
    virtual bool init(const rapidjson::Value& json);
    // A leaf definition with exactly these values, for the built-in ones.
    bool init(unsigned int id, const std::string& name, Value initialValue, bool toBeSaved, const std::string& memo);

    template <class Fields>
    void readFields(Fields& in);
};

} // namespace data
} // namespace vexa
