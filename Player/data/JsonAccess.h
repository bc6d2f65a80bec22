// Checked access to the project JSON. Every reader goes through these: a member that is missing
// or of another kind than the one asked for never reaches RapidJSON's typed getters.
#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <string>

namespace cocos2d {
class __String;
}

namespace vexa {
namespace data {
namespace checked {

// The member, or null when object is not an object or has no such member; the first of two
// equal member names wins. Inline so that the length of a literal name is known when compiled.
inline const rapidjson::Value* find(const rapidjson::Value& object, const char* name, size_t length)
{
    if (!object.IsObject())
        return nullptr;
    for (auto member = object.MemberBegin(); member != object.MemberEnd(); ++member) {
        if (member->name.GetStringLength() == length && std::memcmp(member->name.GetString(), name, length) == 0)
            return &member->value;
    }
    return nullptr;
}

inline const rapidjson::Value* find(const rapidjson::Value& object, const char* name)
{
    return find(object, name, std::strlen(name));
}

// find for a record that looks up many names in one object (most of them often missing). The
// member names are hashed once, by their length and end bytes: into a mask of the hashes present,
// so that most missing names are known missing at once, and for objects of a middling size into
// a small open table, so that a look-up compares about one name. The first of two equal member
// names wins, as with find.
class MemberIndex {
public:
    explicit MemberIndex(const rapidjson::Value& object);

    // False when the object surely has no member so named. Inlined where a record names its
    // fields: for a literal name the bit is worked out when compiling.
    __attribute__((always_inline)) bool mayHave(const char* name, size_t length) const
    {
        return (_hashes >> slotOf(name, length)) & 1;
    }

    const rapidjson::Value* find(const rapidjson::Value& object, const char* name, size_t length) const
    {
        if (!_members)
            return checked::find(object, name, length);
        for (unsigned slot = slotOf(name, length);; slot = (slot + 1) % kSlots) {
            const unsigned entry = _slots[slot];
            if (entry == 0)
                return nullptr;
            const auto& member = _members[entry - 1];
            if (member.name.GetStringLength() == length && std::memcmp(member.name.GetString(), name, length) == 0)
                return &member.value;
        }
    }

private:
    // Objects of fewer or more members are searched along: for a few names the table costs more
    // to fill than it saves (on the clock), and it stays at most half full.
    static constexpr size_t kFewest = 5;
    static constexpr size_t kCapacity = 32;
    static constexpr unsigned kSlots = 64;

    static unsigned slotOf(const char* name, size_t length)
    {
        const unsigned first = length > 0 ? static_cast<unsigned char>(name[0]) : 0;
        const unsigned last = length > 0 ? static_cast<unsigned char>(name[length - 1]) : 0;
        return static_cast<unsigned>(length * 5 + first * 3 + last) % kSlots;
    }

    std::uint64_t _hashes = 0;
    const rapidjson::Value::Member* _members = nullptr;
    unsigned char _slots[kSlots];
};
inline const rapidjson::Value* findArray(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = find(object, name);
    return value && value->IsArray() ? value : nullptr;
}

inline const rapidjson::Value* findObject(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = find(object, name);
    return value && value->IsObject() ? value : nullptr;
}

// Each conversion stores into out and answers true only when value holds that kind:
// integers are JSON integers (an unsigned one keeps its bits), reals any number, flags only
// true and false, bytes the low 8 bits of an integer, texts strings. Inline: every field read ends
// in one.
inline bool convert(const rapidjson::Value* value, int& out)
{
    if (!value)
        return false;
    if (value->IsInt())
        out = value->GetInt();
    else if (value->IsUint())
        out = static_cast<int>(value->GetUint());
    else
        return false;
    return true;
}

inline bool convert(const rapidjson::Value* value, unsigned& out)
{
    int bits = 0;
    if (!convert(value, bits))
        return false;
    out = static_cast<unsigned>(bits);
    return true;
}

// An enumeration reads as the integer it stands for; a number it does not name is kept as it is.
template <class E, std::enable_if_t<std::is_enum<E>::value, int> = 0>
bool convert(const rapidjson::Value* value, E& out)
{
    std::underlying_type_t<E> number {};
    if (!convert(value, number))
        return false;
    out = static_cast<E>(number);
    return true;
}

inline bool convert(const rapidjson::Value* value, bool& out)
{
    if (!value || !value->IsBool())
        return false;
    out = value->GetBool();
    return true;
}

inline bool convert(const rapidjson::Value* value, double& out)
{
    if (!value || !value->IsNumber())
        return false;
    out = value->GetDouble();
    return true;
}

inline bool convert(const rapidjson::Value* value, float& out)
{
    double number = 0.0;
    if (!convert(value, number))
        return false;
    out = static_cast<float>(number);
    return true;
}

inline bool convert(const rapidjson::Value* value, unsigned char& out)
{
    int number = 0;
    if (!convert(value, number))
        return false;
    out = static_cast<unsigned char>(number & 0xff);
    return true;
}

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

inline bool has(const rapidjson::Value& object, const char* name)
{
    return find(object, name) != nullptr;
}

// A string with the member's text that the caller does not own; an empty text when it is not a
// string. Texts are never changed once read, so every empty one is the same shared object, and
// equal ones are one while a SharedTexts lives.
cocos2d::__String* text(const rapidjson::Value* value);
inline cocos2d::__String* text(const rapidjson::Value& object, const char* name)
{
    return text(find(object, name));
}

// The one shared empty text.
cocos2d::__String* emptyText();

// The settings member of an action command or link condition; an empty object when absent.
const rapidjson::Value& emptyObject();
inline const rapidjson::Value& settings(const rapidjson::Value& record, const char* key)
{
    const rapidjson::Value* value = find(record, key);
    return value ? *value : emptyObject();
}

// The value as compact JSON text ("null" for no value).
std::string compactText(const rapidjson::Value* value);

} // namespace checked
} // namespace data
} // namespace vexa
