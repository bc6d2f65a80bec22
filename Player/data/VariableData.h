// A variable definition of the project or of an object.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>
#include <string>

namespace vexa {
namespace data {

class VariableData : public cocos2d::Ref {
public:
    static VariableData* create(const rapidjson::Value& json);
    // A leaf definition with exactly these values, for the built-in system variables.
    static VariableData* create(unsigned int id, const std::string& name, double initialValue, bool toBeSaved, const std::string& memo);

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_VALUE(double, InitialValue, 0.0)
    VEXA_VALUE(bool, ToBeSaved, false)
    VEXA_TEXT(Memo)
    VEXA_VALUE(bool, Folder, false)
    VEXA_RETAIN(cocos2d::__Dictionary, Children)

protected:
    VariableData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(unsigned int id, const std::string& name, double initialValue, bool toBeSaved, const std::string& memo);
};

} // namespace data
} // namespace vexa
