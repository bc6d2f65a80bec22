/*
 * Wraps the SpiderMonkey calls that put objects, natives and members on a script object. Named
 * classes come from a process-wide map that gains one entry for each new name. The typed
 * defineMember overloads turn their value into a rooted script value and pass it on to the
 * overload that takes a handle, where the property is defined.
 */
#include "scripting/js_object_helpers.h"

#include "scripting/js_manual_conversions.h"

#include <js/PropertyAndElement.h>

#include <map>
#include <memory>

namespace cocos2d {

namespace {

struct NamedClass {
    explicit NamedClass(const std::string& className) : name(className)
    {
        // Points into the string beside it, so the object must not move; the map below therefore
        // holds it by pointer.
        jsClass.name = name.c_str();
    }
    std::string name;
    JSClass jsClass = {};
};

} // namespace

const JSClass* getNamedClass(const std::string& name)
{
    // The engine keeps pointers to classes for as long as objects of them live: never freed.
    static auto* classes = new std::map<std::string, std::unique_ptr<NamedClass>>();
    // Indexing inserts an empty pointer for a new name, which the test below fills; the same name
    // later yields the same address.
    auto& entry = (*classes)[name];
    if (!entry)
        entry = std::make_unique<NamedClass>(name);
    return &entry->jsClass;
}

JSObject* defineNamedObject(JSContext* cx, JS::HandleObject parent, const char* name, const char* className)
{
    return JS_DefineObject(cx, parent, name, getNamedClass(className ? className : name), kScriptObjectAttributes);
}

bool defineNatives(JSContext* cx, JS::HandleObject object, std::initializer_list<std::pair<const char*, JSNative>> natives)
{
    // Stops at the first failure; natives defined before it stay on the object.
    for (const auto& native : natives) {
        if (!JS_DefineFunction(cx, object, native.first, native.second, 0, 0))
            return false;
    }
    return true;
}

bool defineMember(JSContext* cx, JS::HandleObject object, const char* name, JS::HandleValue value, unsigned attributes)
{
    return JS_DefineProperty(cx, object, name, value, attributes);
}

bool defineMember(JSContext* cx, JS::HandleObject object, const char* name, int value, unsigned attributes)
{
    JS::RootedValue v(cx, JS::Int32Value(value));
    return defineMember(cx, object, name, v, attributes);
}

bool defineMember(JSContext* cx, JS::HandleObject object, const char* name, double value, unsigned attributes)
{
    JS::RootedValue v(cx, JS::DoubleValue(value));
    return defineMember(cx, object, name, v, attributes);
}

bool defineMember(JSContext* cx, JS::HandleObject object, const char* name, bool value, unsigned attributes)
{
    JS::RootedValue v(cx, JS::BooleanValue(value));
    return defineMember(cx, object, name, v, attributes);
}

bool defineMember(JSContext* cx, JS::HandleObject object, const char* name, const std::string& value,
                  unsigned attributes)
{
    // Rooted because the converted string belongs to the garbage collector and defining the
    // property can allocate. A failed conversion skips the definition.
    JS::RootedValue v(cx);
    return std_string_to_jsval(cx, value, &v) && defineMember(cx, object, name, v, attributes);
}

bool defineMember(JSContext* cx, JS::HandleObject object, const char* name, const char* value, unsigned attributes)
{
    // Null becomes an empty string. The explicit std::string selects the overload above; passing
    // the bare pointer would call this one again without end.
    return defineMember(cx, object, name, std::string(value ? value : ""), attributes);
}

} // namespace cocos2d
