// One operation key: a logical game input with its name.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Pairs an unsigned id with a name. A key can be made from JSON, from another key or from loose
// values, and copy() overwrites an existing key with the values of another.
class OperationKey : public cocos2d::Ref {
public:
    static OperationKey* create(const rapidjson::Value& json);
    static OperationKey* create(const OperationKey* other);
    static OperationKey* create(int id, const char* name);

    // other must not be null; the init() overload that takes a key checks this before it calls
    // copy().
    void copy(const OperationKey* other);

    // The start value is the largest 32-bit unsigned number, so an unfilled key is not mistaken
    // for id 0.
    VEXA_VALUE(unsigned int, Id, 4294967295u)
    VEXA_TEXT(Name)

protected:
    OperationKey() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const OperationKey* other);
    bool init(int id, const char* name);
};

} // namespace data
} // namespace vexa
