// The record objects the natives of Vexa hand out, and their members.
#pragma once

#include <jsapi.h>

#include <string>

namespace vexa {

class VexaRecords {
public:
    // A new record of the kind's class, also held as the member of that name of `this`; every
    // call makes a new one and replaces the member, so asking twice does not fail. Null when
    // `this` is no object.
    static JSObject* create(JSContext* cx, const JS::CallArgs& args, const char* kind);

    static void setMember(JSContext* cx, JS::HandleObject record, const char* name, int value);
    static void setMember(JSContext* cx, JS::HandleObject record, const char* name, bool value);
    static void setMember(JSContext* cx, JS::HandleObject record, const char* name, const char* value);
};

} // namespace vexa
