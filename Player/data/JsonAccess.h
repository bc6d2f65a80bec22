// Checked access to the project JSON. Every reader goes through these: a member that is missing
// or of another kind than the one asked for never reaches RapidJSON's typed getters.
#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

namespace cocos2d {
class __String;
}

namespace vexa {
namespace data {
namespace checked {

// The member, or null when object is not an object or has no such member.
const rapidjson::Value* find(const rapidjson::Value& object, const char* name);

// find for a record that looks up many names in one object (most of them often missing): the
// member names are taken apart once into their length and first bytes, so that a look-up
// compares two numbers per member. The first of two equal member names wins, as with find.
class MemberIndex {
public:
    const rapidjson::Value* find(const rapidjson::Value& object, const char* name);

private:
    static constexpr size_t kCapacity = 32;
    struct Entry {
        uint64_t prefix;
        rapidjson::SizeType length;
        const rapidjson::Value* name;
        const rapidjson::Value* value;
    };
    void build(const rapidjson::Value& object);

    Entry _entries[kCapacity];
    size_t _count = 0;
    bool _built = false;
    bool _indexed = false;
};
const rapidjson::Value* findArray(const rapidjson::Value& object, const char* name);
const rapidjson::Value* findObject(const rapidjson::Value& object, const char* name);

// Each conversion stores into out and answers true only when value holds that kind:
// integers are JSON integers (an unsigned one keeps its bits), reals any number, flags only
// true and false, bytes the low 8 bits of an integer, texts strings.
bool convert(const rapidjson::Value* value, int& out);
bool convert(const rapidjson::Value* value, unsigned& out);
bool convert(const rapidjson::Value* value, bool& out);
bool convert(const rapidjson::Value* value, double& out);
bool convert(const rapidjson::Value* value, float& out);
bool convert(const rapidjson::Value* value, unsigned char& out);
bool convert(const rapidjson::Value* value, std::string& out);

// The member's value; T{} (0, false, empty) when it is missing or of another kind.
template <class T>
T get(const rapidjson::Value& object, const char* name)
{
    T value{};
    convert(find(object, name), value);
    return value;
}

// The member's value when it is there and of the right kind; fallback otherwise.
template <class T>
T get(const rapidjson::Value& object, const char* name, T fallback)
{
    convert(find(object, name), fallback);
    return fallback;
}

bool has(const rapidjson::Value& object, const char* name);

// A new autoreleased string with the member's text; an empty text when it is not a string.
cocos2d::__String* text(const rapidjson::Value& object, const char* name);
cocos2d::__String* text(const rapidjson::Value* value);

// The settings member of an action command or link condition; an empty object when absent.
const rapidjson::Value& settings(const rapidjson::Value& record, const char* key);

// The value as compact JSON text ("null" for no value).
std::string compactText(const rapidjson::Value* value);

} // namespace checked
} // namespace data
} // namespace vexa
