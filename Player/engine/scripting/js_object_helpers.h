#pragma once

#include <jsapi.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace cocos2d {

// Attributes of the objects that natives hand out: the object itself cannot be replaced or
// deleted; its members cannot be deleted.
constexpr unsigned kScriptObjectAttributes = JSPROP_ENUMERATE | JSPROP_READONLY | JSPROP_PERMANENT;
constexpr unsigned kScriptMemberAttributes = JSPROP_ENUMERATE | JSPROP_PERMANENT;

/** A class that carries only its name; made on first use and shared by every object of that name. */
const JSClass* getNamedClass(const std::string& name);

/**
 * A new object of the named class (no prototype) defined as parent[name] with
 * kScriptObjectAttributes; the class name defaults to the property name. Null on failure.
 */
JSObject* defineNamedObject(JSContext* cx, JS::HandleObject parent, const char* name,
                            const char* className = nullptr);

/** Defines natives on an object, each with no declared arguments and no flags. */
bool defineNatives(JSContext* cx, JS::HandleObject object, std::initializer_list<std::pair<const char*, JSNative>> natives);

/** Defines a member with the given attributes. */
bool defineMember(JSContext* cx, JS::HandleObject object, const char* name, JS::HandleValue value,
                  unsigned attributes = kScriptMemberAttributes);
bool defineMember(JSContext* cx, JS::HandleObject object, const char* name, int value,
                  unsigned attributes = kScriptMemberAttributes);
bool defineMember(JSContext* cx, JS::HandleObject object, const char* name, double value,
                  unsigned attributes = kScriptMemberAttributes);
bool defineMember(JSContext* cx, JS::HandleObject object, const char* name, bool value,
                  unsigned attributes = kScriptMemberAttributes);
bool defineMember(JSContext* cx, JS::HandleObject object, const char* name, const std::string& value,
                  unsigned attributes = kScriptMemberAttributes);
// Without it a text literal would be taken as a bool.
bool defineMember(JSContext* cx, JS::HandleObject object, const char* name, const char* value,
                  unsigned attributes = kScriptMemberAttributes);

} // namespace cocos2d
