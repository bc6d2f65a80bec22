/*
 * Builds, parses and splits boxed text. The formatting methods share one helper that measures
 * before it writes, and the static creators end in one of the two create overloads, which hand the
 * new object to the autorelease pool.
 */
#include "base/CCString.h"

#include "base/CCArray.h"
#include "platform/CCFileUtils.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace cocos2d {

std::string __String::format(const char* format, va_list args)
{
    va_list copy;
    // Measuring uses up an argument list, so it works on a copy and leaves args for the real
    // write.
    va_copy(copy, args);
    int needed = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // Zero means empty output and a negative value a formatting error; both give an empty string.
    if (needed <= 0) {
        return std::string();
    }
    // One extra byte for the terminator: "ab%d" with 7 needs 3 characters, so the buffer has 4 and
    // the result keeps 3.
    std::vector<char> buffer(static_cast<size_t>(needed) + 1);
    vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(needed));
}

__String* __String::create(const std::string& text)
{
    auto* object = new __String(text);
    object->autorelease();
    return object;
}

__String* __String::create(std::string&& text)
{
    auto* object = new __String(std::move(text));
    object->autorelease();
    return object;
}

__String* __String::createWithFormat(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    auto* object = create(format(fmt, args));
    va_end(args);
    return object;
}

__String* __String::createWithData(const unsigned char* data, size_t length)
{
    // The explicit length keeps zero bytes inside the data; null data gives an empty text whatever
    // the length.
    return create(data ? std::string(reinterpret_cast<const char*>(data), length) : std::string());
}

__String* __String::createWithContentsOfFile(const std::string& filename)
{
    return create(FileUtils::getInstance()->getStringFromFile(filename));
}

bool __String::initWithFormat(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    _string = format(fmt, args);
    va_end(args);
    return true;
}

void __String::appendWithFormat(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    _string += format(fmt, args);
    va_end(args);
}

int __String::compare(const char* text) const
{
    // Null compares as an empty text. The comparison stops at the first zero byte, unlike isEqual,
    // which compares the full contents.
    return strcmp(getCString(), text ? text : "");
}

int __String::intValue() const
{
    // Reads leading digits and ignores the rest: "12abc" gives 12, and text without a leading
    // number gives 0.
    return atoi(_string.c_str());
}

unsigned int __String::uintValue() const
{
    return static_cast<unsigned int>(strtoul(_string.c_str(), nullptr, 10));
}

float __String::floatValue() const
{
    return static_cast<float>(atof(_string.c_str()));
}

double __String::doubleValue() const
{
    return atof(_string.c_str());
}

bool __String::boolValue() const
{
    // The match is exact, so "FALSE" and "0.0" count as true.
    return !(_string.empty() || _string == "0" || _string == "false");
}

__Array* __String::componentsSeparatedByString(const char* separator) const
{
    __Array* result = __Array::create();
    const std::string sep = separator ? separator : "";
    // An empty separator would be found at every position without advancing, so the whole text
    // becomes the only piece.
    if (sep.empty()) {
        result->addObject(__String::create(_string));
        return result;
    }
    size_t start = 0;
    // Empty pieces are kept: "a,,b," split at "," gives "a", "", "b" and "".
    for (size_t found; (found = _string.find(sep, start)) != std::string::npos; start = found + sep.size()) {
        result->addObject(__String::create(_string.substr(start, found - start)));
    }
    result->addObject(__String::create(_string.substr(start)));
    return result;
}

bool __String::isEqual(const Ref* other) const
{
    // Null or an object of another type fails the cast and is unequal.
    const auto* text = dynamic_cast<const __String*>(other);
    return text && text->_string == _string;
}

__String* __String::clone() const
{
    return create(_string);
}

} // namespace cocos2d
