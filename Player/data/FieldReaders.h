// The two sources a record's fields are read from, with one interface so that each record lists
// its fields once: JsonFields reads the project JSON, ScriptFields a plug-in's script object.
//   field:    JSON: a missing member reads as 0, false or empty; script: a missing one keeps the preset
//   optional: a missing member keeps the field's value
//   required: a missing member marks the record incomplete (JSON only)
#pragma once

#include "data/JsonAccess.h"
#include "data/RecordMacros.h"
#include "data/ScriptObject.h"

#include <string>

namespace vexa {
namespace data {

class JsonFields {
public:
    explicit JsonFields(const rapidjson::Value& source) : _source(source) {}

    template <class T>
    void field(const char* name, T& member)
    {
        if (!read(name, member))
            clear(member);
    }

    template <class T>
    void optional(const char* name, T& member)
    {
        read(name, member);
    }

    template <class T>
    void required(const char* name, T& member)
    {
        if (!read(name, member)) {
            clear(member);
            _complete = false;
        }
    }

    bool complete() const { return _complete; }
    const rapidjson::Value& source() const { return _source; }

private:
    template <class T>
    bool read(const char* name, T& member)
    {
        return checked::convert(_members.find(_source, name), member);
    }

    bool read(const char* name, Retained<cocos2d::__String>& member)
    {
        const rapidjson::Value* value = _members.find(_source, name);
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

    static void clear(Retained<cocos2d::__String>& member) { member.reset(checked::emptyText()); }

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
