/*
 * Fills an input mapping either from project JSON or from another mapping. Both ways move the
 * shared key revision on, and only the JSON way converts the keyboard input to the runtime's
 * codes.
 */
#include "data/InputMapping.h"

#include "data/FieldReaders.h"
#include "data/KeyCodeTable.h"

namespace vexa {
namespace data {

template <class Fields>
void InputMapping::readFields(Fields& in)
{
    in.field("system", mSystem);
    in.field("keyId", mKeyId);
    in.field("custom1Input", mCustom1Input);
    in.field("custom2Input", mCustom2Input);
    in.field("diInput", mDiInput);
}

InputMapping* InputMapping::create(const rapidjson::Value& json)
{
    return createRecord<InputMapping>(json);
}

bool InputMapping::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    // readFields fills mKeyId without going through setKeyId, so the revision is moved on here;
    // otherwise lookups by key would miss the new mapping.
    ++sKeyRevision;
    setId(checked::get<unsigned int>(json, "id"));
    setPcInput(keyCodes::runtimeInput(checked::get<int>(json, "pcInput")));
    return in.complete();
}

InputMapping* InputMapping::create(const InputMapping* other)
{
    return createRecord<InputMapping>(other);
}

bool InputMapping::init(const InputMapping* other)
{
    if (!other)
        return false;
    copy(other);
    return true;
}

void InputMapping::copy(const InputMapping* other)
{
    setId(other->getId());
    setSystem(other->getSystem());
    setKeyId(other->getKeyId());
    setCustom1Input(other->getCustom1Input());
    setCustom2Input(other->getCustom2Input());
    setDiInput(other->getDiInput());
    // Already a runtime code, so it is not converted again: editor value 97 becomes 125, and a
    // second conversion would make that 153.
    setPcInput(other->getPcInput());
}

} // namespace data
} // namespace vexa
