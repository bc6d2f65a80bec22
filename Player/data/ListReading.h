// Reading JSON arrays into record containers. Elements whose record cannot be made are left out.
#pragma once

#include "data/JsonAccess.h"
#include "data/ListField.h"
#include "data/RecordLists.h"

#include <string>

namespace vexa {
namespace data {

// One record per element of array, stored under its id in JSON order (a later id replaces).
template <class T, class... Extra>
cocos2d::__Dictionary* readDictionary(const rapidjson::Value* array, const Extra&... extra)
{
    if (!array || !array->IsArray())
        return cocos2d::__Dictionary::create();
    auto* dictionary = cocos2d::__Dictionary::createWithCapacity(array->Size());
    for (const auto& element : array->GetArray()) {
        // A new record is never in the list yet: storing it drops an older one under its id.
        if (T* record = T::create(element, extra...)) {
            dictionary->setObject(record, static_cast<intptr_t>(static_cast<int>(record->getId())));
            keepOnlyInList(record);
        }
    }
    return dictionary;
}

// readDictionary into a list field; an absent or empty array leaves the list to be made when asked for.
template <class T, class... Extra>
void readList(ListField<cocos2d::__Dictionary>& list, const rapidjson::Value* array, const Extra&... extra)
{
    if (!array || !array->IsArray() || array->Empty())
        list.resetEmpty();
    else
        list.reset(readDictionary<T>(array, extra...));
}

// One record per element of array, appended in JSON order.
template <class T, class... Extra>
cocos2d::__Array* readArray(const rapidjson::Value* array, const Extra&... extra)
{
    if (!array || !array->IsArray())
        return cocos2d::__Array::create();
    auto* result = cocos2d::__Array::createWithCapacity(array->Size());
    for (const auto& element : array->GetArray()) {
        if (T* record = T::create(element, extra...))
            result->addObject(record);
    }
    return result;
}

// Plain values: an element of another kind reads as 0, 0.0 or false so that positions hold.
cocos2d::__Array* readIntegers(const rapidjson::Value* array);
// readIntegers into a list field; an absent or empty array leaves the list to be made when asked for.
void readIntegers(ListField<cocos2d::__Array>& list, const rapidjson::Value* array);
cocos2d::__Array* readDoubles(const rapidjson::Value* array);
cocos2d::__Array* readFlags(const rapidjson::Value* array);
cocos2d::__Array* readTexts(const rapidjson::Value* array);

// Parses text as a whole decimal int; false (out untouched) for anything else.
bool parseWholeNumber(const char* text, int& out);

// The integer a member name or key text gives; 0 when it is not a whole decimal int.
int keyNumber(const char* text);

// The project folder followed by name, a file name from project data, cleaned. A name that could
// lead outside the folder (absolute, a drive, climbing above it, a NUL byte) is refused and
// logged: the answer is then empty, as it is for no name, so nothing outside is ever opened. The
// one exception is a file in the staged folder of a test play (fileNames::stagedFile).
std::string projectPath(const std::string& projectFolder, const std::string& name);

// A new string: projectPath of the member's file name.
cocos2d::__String* projectFile(const std::string& projectFolder, const rapidjson::Value& json, const char* name);

// Id, name and folder flag of a folder-tree record. A folder also reads its children with the
// same extra arguments and answers true: it reads nothing else.
template <class T, class... Extra>
bool readFolderHead(T& record, const rapidjson::Value& json, const Extra&... extra)
{
    record.setId(checked::get<decltype(record.getId())>(json, "id"));
    record.setName(checked::text(json, "name"));
    record.setFolder(checked::get<bool>(json, "folder"));
    if (!record.getFolder())
        return false;
    record.setChildren(readDictionary<T>(checked::findArray(json, "children"), extra...));
    return true;
}

} // namespace data
} // namespace vexa
