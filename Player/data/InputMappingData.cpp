/*
 * Loads the project's input mappings and operation keys into two dictionaries that are then looked
 * up and counted by id. The operation keys are gathered in a local dictionary, built-in ones first
 * and the project's own after them, before the record takes it over.
 */
#include "data/InputMappingData.h"

#include "data/DataEnvironment.h"
#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

InputMappingData* InputMappingData::create(const rapidjson::Value& json)
{
    return createRecord<InputMappingData>(json);
}

// Only a value that is not an object is refused. When operationKeyList is missing or not an array,
// the built-in keys alone remain.
bool InputMappingData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    setInputMappingList(readDictionary<InputMapping>(checked::findArray(json, "inputMappingList")));
    auto* keys = cocos2d::__Dictionary::create();
    addBuiltInKeys(keys);
    if (const rapidjson::Value* list = checked::findArray(json, "operationKeyList")) {
        for (const auto& element : list->GetArray()) {
            // An element that yields no key is skipped and the rest still load. A project key with
            // id 3 is put under the same number as the built-in X, and after it.
            if (OperationKey* key = OperationKey::create(element))
                putEntry(keys, key, static_cast<int>(key->getId()));
        }
    }
    setOperationKeyList(keys);
    return true;
}

void InputMappingData::addBuiltInKeys(cocos2d::__Dictionary* keys)
{
    // The ids are the numbers the keys are looked up by, so they must stay fixed; they jump from
    // 20 to 26.
    static const struct {
        int id;
        const char* name;
    } builtInKeys[] = {
        { 1, "A" }, { 2, "B" }, { 3, "X" }, { 4, "Y" }, { 5, "R1" }, { 6, "R2" }, { 7, "L1" }, { 8, "L2" },
        { 9, "Up" }, { 10, "Down" }, { 11, "Left" }, { 12, "Right" },
        { 13, "Left stick(Up)" }, { 14, "Left stick(Down)" }, { 15, "Left stick(Left)" }, { 16, "Left stick(Right)" },
        { 17, "Right stick(Up)" }, { 18, "Right stick(Down)" }, { 19, "Right stick(Left)" }, { 20, "Right stick(Right)" },
        { 26, "OK" }, { 27, "CANCEL" },
    };
    // Names are translated while loading, so the environment must be current before a record is
    // created.
    const DataEnvironment& environment = DataEnvironment::current();
    for (const auto& key : builtInKeys)
        putEntry(keys, OperationKey::create(key.id, environment.translate(key.name)), key.id);
}

InputMapping* InputMappingData::getInputMapping(int id) const
{
    return entryAs<InputMapping>(getInputMappingList(), id);
}

OperationKey* InputMappingData::getOperationKey(int id) const
{
    return entryAs<OperationKey>(getOperationKeyList(), id);
}

int InputMappingData::getInputMappingCount() const
{
    return entryCount(getInputMappingList());
}

int InputMappingData::getOperationKeyCount() const
{
    return entryCount(getOperationKeyList());
}

} // namespace data
} // namespace vexa
