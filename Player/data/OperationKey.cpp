/*
 * Builds operation keys from a JSON object, from another key, or from an id and a name. Each
 * create() hands its arguments to createRecord, and the init() overload with the same parameters
 * fills the fields.
 */
#include "data/OperationKey.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void OperationKey::readFields(Fields& in)
{
    in.field("id", mId);
    in.field("name", mName);
}

OperationKey* OperationKey::create(const rapidjson::Value& json)
{
    return createRecord<OperationKey>(json);
}

bool OperationKey::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

OperationKey* OperationKey::create(const OperationKey* other)
{
    return createRecord<OperationKey>(other);
}

OperationKey* OperationKey::create(int id, const char* name)
{
    return createRecord<OperationKey>(id, name);
}

bool OperationKey::init(const OperationKey* other)
{
    // This check has to come before copy(), which dereferences other at once.
    if (!other)
        return false;
    copy(other);
    return true;
}

bool OperationKey::init(int id, const char* name)
{
    // The cast wraps negative ids: with a 32-bit unsigned int, -1 becomes 4294967295, the value Id
    // starts with.
    setId(static_cast<unsigned int>(id));
    // A null name becomes an empty text, because a std::string must not be built from a null
    // pointer.
    setName(cocos2d::__String::create(name ? name : ""));
    return true;
}

void OperationKey::copy(const OperationKey* other)
{
    setId(other->getId());
    setName(cocos2d::__String::create(other->getName()));
}

} // namespace data
} // namespace vexa
