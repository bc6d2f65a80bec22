#pragma once

#include <jsapi.h>

#include <string>

namespace cocos2d {

/**
 * A script value as UTF-8 text: a string as it is, null as the empty text, anything else in the
 * engine's own text form (numbers as the engine prints them, booleans as "true"/"false").
 * False (and out unchanged) when the conversion throws.
 */
bool jsval_to_std_string(JSContext* cx, JS::HandleValue value, std::string* out);

/** A new script string from UTF-8 text; malformed bytes become U+FFFD. */
bool std_string_to_jsval(JSContext* cx, const std::string& text, JS::MutableHandleValue out);

} // namespace cocos2d
