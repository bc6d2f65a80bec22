#include "data/ListReading.h"

#include "base/CCConsole.h"
#include "data/FileNames.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace vexa {
namespace data {
namespace {

template <class T, class Make>
cocos2d::__Array* readValues(const rapidjson::Value* array, Make make)
{
    if (!array || !array->IsArray())
        return cocos2d::__Array::create();
    auto* result = cocos2d::__Array::createWithCapacity(array->Size());
    for (const auto& element : array->GetArray()) {
        T value{};
        checked::convert(&element, value);
        result->addObject(make(value));
    }
    return result;
}

} // namespace

cocos2d::__Array* readIntegers(const rapidjson::Value* array)
{
    return readValues<int>(array, [](int value) { return cocos2d::__Integer::create(value); });
}

void readIntegers(ListField<cocos2d::__Array>& list, const rapidjson::Value* array)
{
    if (!array || !array->IsArray() || array->Empty())
        list.resetEmpty();
    else
        list.reset(readIntegers(array));
}

cocos2d::__Array* readDoubles(const rapidjson::Value* array)
{
    return readValues<double>(array, [](double value) { return cocos2d::__Double::create(value); });
}

cocos2d::__Array* readFlags(const rapidjson::Value* array)
{
    return readValues<bool>(array, [](bool value) { return cocos2d::__Bool::create(value); });
}

cocos2d::__Array* readTexts(const rapidjson::Value* array)
{
    return readValues<std::string>(array, [](const std::string& value) { return cocos2d::__String::create(value); });
}

bool parseWholeNumber(const char* text, int& out)
{
    // strtoll alone would also take leading blanks and a plus sign.
    if (!text || !(std::isdigit(static_cast<unsigned char>(*text)) || *text == '-'))
        return false;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX)
        return false;
    out = static_cast<int>(value);
    return true;
}

int keyNumber(const char* text)
{
    int value = 0;
    parseWholeNumber(text, value);
    return value;
}

std::string projectPath(const std::string& projectFolder, const std::string& name)
{
    if (name.empty())
        return std::string();
    const std::string relative = fileNames::cleanRelativePath(name);
    if (!relative.empty())
        return projectFolder + relative;
    const std::string staged = fileNames::stagedFile(name);
    if (staged.empty())
        cocos2d::log("Refused a file name outside the project folder: %s", name.c_str());
    return staged;
}

cocos2d::__String* projectFile(const std::string& projectFolder, const rapidjson::Value& json, const char* name)
{
    return cocos2d::__String::create(projectPath(projectFolder, checked::get<std::string>(json, name)));
}

} // namespace data
} // namespace vexa
