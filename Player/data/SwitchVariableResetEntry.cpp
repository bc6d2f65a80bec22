/*
 * Builds a reset entry from project JSON or from a script object, with one readFields serving both
 * readers so that the field names stay the same for each.
 */
#include "data/SwitchVariableResetEntry.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void SwitchVariableResetEntry::readFields(Fields& in)
{
    in.field("swtch", mSwtch);
    in.field("objectId", mObjectId);
    in.field("itemId", mItemId);
}

SwitchVariableResetEntry* SwitchVariableResetEntry::create(const rapidjson::Value& json)
{
    return createRecord<SwitchVariableResetEntry>(json);
}

bool SwitchVariableResetEntry::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

SwitchVariableResetEntry* SwitchVariableResetEntry::create(const ScriptObject* object)
{
    return createRecord<SwitchVariableResetEntry>(object);
}

bool SwitchVariableResetEntry::init(const ScriptObject* object)
{
    ScriptFields in(object);
    readFields(in);
    // Unlike the JSON path, this does not ask the reader whether it was complete, so a script
    // object that lacks fields still yields an entry.
    return true;
}

} // namespace data
} // namespace vexa
