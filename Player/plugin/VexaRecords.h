// The record objects the natives of Vexa hand out, and their members.
#pragma once

#include <jsapi.h>

#include <string>
#include <vector>

namespace vexa {

class VexaRecords {
public:
    // A new record of the kind's class, also held as the member of that name of `this`; every
    // call makes a new one and replaces the member, so asking twice does not fail. Null when
    // `this` is no object.
    static JSObject* create(JSContext* cx, const JS::CallArgs& args, const char* kind);

    // The integer member of `this` (a record's id); false when there is none of that kind.
    static bool thisInt(JSContext* cx, const JS::CallArgs& args, const char* name, int& out);

    // Store the result and stop the running script without an exception.
    static bool failNull(JS::CallArgs& args);
    static bool failInt(JS::CallArgs& args, int value);
    static bool failBool(JS::CallArgs& args, bool value);

    // A new array of the integers, in their order; null when it cannot be made.
    static JSObject* intArray(JSContext* cx, const std::vector<int>& values);

    static void setMember(JSContext* cx, JS::HandleObject record, const char* name, int value);
    static void setMember(JSContext* cx, JS::HandleObject record, const char* name, bool value);
    static void setMember(JSContext* cx, JS::HandleObject record, const char* name, const char* value);
};

} // namespace vexa
