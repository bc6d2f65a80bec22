// The two sources a record's fields are read from, with one interface so that each record lists
// its fields once: JsonFields reads the project JSON, ScriptFields a plug-in's script object.
//   field:    JSON: a missing member reads as 0, false or empty; script: a missing one keeps the preset
//   optional: a missing member keeps the field's value
//   required: a missing member marks the record incomplete (JSON only)
#pragma once

#include "data/JsonAccess.h"
#include "data/RecordMacros.h"
#include "data/ScriptObject.h"

#include <cstring>
#include <string>
#include <type_traits>

namespace vexa {
namespace data {

// A member name given as a literal has its length known when compiling; one held in a pointer
// (a table of names) is measured.
class JsonFields {
    template <class Name>
    using IfPointer = std::enable_if_t<std::is_pointer<std::remove_reference_t<Name>>::value, int>;

public:
    explicit JsonFields(const rapidjson::Value& source) : _source(source), _members(source) {}

    // With a literal name, whether the object can have the member is one bit test worked out when
    // compiling; a member it surely lacks is settled right here, the look-up is made out of line.
    template <size_t N, class T>
    __attribute__((always_inline)) void field(const char (&name)[N], T& member)
    {
        if (_members.mayHave(name, N - 1))
            field(name, N - 1, member);
        else
            clear(member);
    }

    template <class Name, class T, IfPointer<Name> = 0>
    void field(Name&& name, T& member)
    {
        field(name, std::strlen(name), member);
    }

    template <size_t N, class T>
    __attribute__((always_inline)) void optional(const char (&name)[N], T& member)
    {
        if (_members.mayHave(name, N - 1))
            optional(name, N - 1, member);
    }

    template <class Name, class T, IfPointer<Name> = 0>
    void optional(Name&& name, T& member)
    {
        optional(name, std::strlen(name), member);
    }

    template <size_t N, class T>
    __attribute__((always_inline)) void required(const char (&name)[N], T& member)
    {
        if (_members.mayHave(name, N - 1)) {
            required(name, N - 1, member);
        } else {
            clear(member);
            _complete = false;
        }
    }

    template <class Name, class T, IfPointer<Name> = 0>
    void required(Name&& name, T& member)
    {
        required(name, std::strlen(name), member);
    }

    bool complete() const { return _complete; }
    const rapidjson::Value& source() const { return _source; }

private:
    template <class T>
    __attribute__((noinline)) void field(const char* name, size_t length, T& member)
    {
        if (!read(_members.find(_source, name, length), member))
            clear(member);
    }

    template <class T>
    __attribute__((noinline)) void optional(const char* name, size_t length, T& member)
    {
        read(_members.find(_source, name, length), member);
    }

    template <class T>
    __attribute__((noinline)) void required(const char* name, size_t length, T& member)
    {
        if (!read(_members.find(_source, name, length), member)) {
            clear(member);
            _complete = false;
        }
    }

    template <class T>
    static bool read(const rapidjson::Value* value, T& member)
    {
        return checked::convert(value, member);
    }

    static bool read(const rapidjson::Value* value, Retained<cocos2d::__String>& member)
    {
        if (!value || !value->IsString())
            return false;
        member.reset(checked::text(value));
        return true;
    }

    template <class T>
    static void clear(T& member)
    {
        member = T{};
    }

    __attribute__((noinline)) static void clear(Retained<cocos2d::__String>& member)
    {
        member.reset(checked::emptyText());
    }

    const rapidjson::Value& _source;
    checked::MemberIndex _members;
    bool _complete = true;
};

class ScriptFields {
public:
    // A null object leaves every field at its preset.
    explicit ScriptFields(const ScriptObject* object) : _object(object) {}

    template <class T>
    void field(const char* name, T& member)
    {
        if (_object)
            read(name, member);
    }

    template <class T>
    void optional(const char* name, T& member)
    {
        field(name, member);
    }

    template <class T>
    void required(const char* name, T& member)
    {
        field(name, member);
    }

    bool complete() const { return true; }

private:
    void read(const char* name, int& member) { _object->readInt(name, member); }
    void read(const char* name, bool& member) { _object->readBool(name, member); }
    void read(const char* name, double& member) { _object->readDouble(name, member); }

    void read(const char* name, Retained<cocos2d::__String>& member)
    {
        std::string content;
        if (_object->readText(name, content))
            member.reset(cocos2d::__String::create(content));
    }

    const ScriptObject* _object;
};

} // namespace data
} // namespace vexa
