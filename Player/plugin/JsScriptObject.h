// A JavaScript object as the data records read it (the settings a plug-in hands to a command or
// condition). Booleans read as 0/1 or false/true, integers as they are, floating values are
// truncated where an integer is read (one no int can hold is refused), null reads as 0 or false;
// an absent member or one of another kind leaves the record's default.
#pragma once

#include "data/ScriptObject.h"

#include <jsapi.h>

namespace vexa {

class JsScriptObject : public data::ScriptObject {
public:
    JsScriptObject(JSContext* cx, JSObject* object);

    // A script's number as an int, truncated; NaN, an infinity or a value past the int range is
    // refused (false) with a line in the execution log naming what it was for.
    static bool toInt(double value, const char* what, int& out);

    bool readInt(const char* name, int& out) const override;
    bool readBool(const char* name, bool& out) const override;
    bool readDouble(const char* name, double& out) const override;
    bool readText(const char* name, std::string& out) const override;
    bool readScriptText(const char* name, std::string& out) const override;
    std::unique_ptr<data::ScriptObject> property(const char* name) const override;
    bool isArray() const override;
    unsigned length() const override;
    std::unique_ptr<data::ScriptObject> element(unsigned index) const override;

private:
    bool member(const char* name, JS::MutableHandleValue out) const;

    JSContext* _cx;
    // Lives on the stack of the native that reads it, while the object is rooted by its caller.
    JS::RootedObject _object;
};

} // namespace vexa
