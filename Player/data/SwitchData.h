// A switch definition of the project or of an object.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>
#include <string>

namespace vexa {
namespace data {

class SwitchData : public cocos2d::Ref {
public:
    static SwitchData* create(const rapidjson::Value& json);
    // A leaf definition with exactly these values, for the built-in system switchs.
    static SwitchData* create(unsigned int id, const std::string& name, bool initialValue, bool toBeSaved, const std::string& memo);

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_VALUE(bool, InitialValue, false)
    VEXA_VALUE(bool, ToBeSaved, false)
    VEXA_TEXT(Memo)
    VEXA_VALUE(bool, Folder, false)
    VEXA_RETAIN(cocos2d::__Dictionary, Children)

protected:
    SwitchData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(unsigned int id, const std::string& name, bool initialValue, bool toBeSaved, const std::string& memo);
};

} // namespace data
} // namespace vexa
