/*
 * Turns the members of a JavaScript object into C++ values, so that a data record can fill itself
 * from a script's settings. Each reader fetches its value through member() and picks the
 * conversion by the value's type, reporting false when none fits. Nested objects and array
 * elements come back as further readers, so a record can walk down a whole tree of settings.
 */
#include "plugin/JsScriptObject.h"

#include "IntConversion.h"
#include "debug/DebugExecuteLogWindow.h"
#include "debug/DebugManager.h"
#include "scripting/js_manual_conversions.h"

#include <js/Array.h>
#include <js/PropertyAndElement.h>

#include <cmath>

namespace vexa {

JsScriptObject::JsScriptObject(JSContext* cx, JSObject* object) : _cx(cx), _object(cx, object) {}

// For example 3.9 gives 3, while 3000000000 is past the int range: it is logged, and out keeps the
// value the caller put there.
bool JsScriptObject::toInt(double value, const char* what, int& out)
{
    const std::optional<int> whole = IntConversion::truncate(value);
    if (!whole) {
        DebugManager::getInstance()->getDebugExecuteLogWindow()->appendExecutionLog(
            "Plug-in value %s = %g is not a number an int can hold: ignored.", what, value);
        return false;
    }
    out = *whole;
    return true;
}

// An absent member and one set to undefined look the same to the readers. Null passes, and each
// reader decides what it means.
bool JsScriptObject::member(const char* name, JS::MutableHandleValue out) const
{
    return _object && JS_GetProperty(_cx, _object, name, out) && !out.isUndefined();
}

bool JsScriptObject::readInt(const char* name, int& out) const
{
    JS::RootedValue value(_cx);
    if (!member(name, &value))
        return false;
    if (value.isBoolean())
        out = value.toBoolean() ? 1 : 0;
    else if (value.isInt32())
        out = value.toInt32();
    else if (value.isDouble())
        return toInt(value.toDouble(), name, out);
    else if (value.isNull())
        out = 0;
    else
        return false;
    return true;
}

bool JsScriptObject::readBool(const char* name, bool& out) const
{
    JS::RootedValue value(_cx);
    if (!member(name, &value))
        return false;
    // A number other than zero counts as true, so 0.5 is true here although readInt truncates it
    // to 0.
    if (value.isBoolean())
        out = value.toBoolean();
    else if (value.isNumber())
        out = value.toNumber() != 0.0;
    else if (value.isNull())
        out = false;
    else
        return false;
    return true;
}

bool JsScriptObject::readDouble(const char* name, double& out) const
{
    JS::RootedValue value(_cx);
    if (!member(name, &value))
        return false;
    if (value.isBoolean())
        out = value.toBoolean() ? 1.0 : 0.0;
    else if (value.isNumber())
        out = value.toNumber();
    else if (value.isNull())
        out = 0.0;
    else
        return false;
    return true;
}

bool JsScriptObject::readText(const char* name, std::string& out) const
{
    JS::RootedValue value(_cx);
    // Objects and arrays are refused before the conversion, which would otherwise turn them into
    // text such as "[object Object]".
    if (!member(name, &value) || value.isObject())
        return false;
    return cocos2d::jsval_to_std_string(_cx, value, &out);
}

bool JsScriptObject::readScriptText(const char* name, std::string& out) const
{
    JS::RootedValue value(_cx);
    if (!member(name, &value) || value.isObject() || value.isUndefined())
        return false;
    // The bindings' own text of the value: a number as the engine writes it, null as nothing.
    return cocos2d::jsval_to_std_string(_cx, value, &out);
}

std::unique_ptr<data::ScriptObject> JsScriptObject::property(const char* name) const
{
    JS::RootedValue value(_cx);
    if (!member(name, &value) || !value.isObject())
        return nullptr;
    return std::make_unique<JsScriptObject>(_cx, &value.toObject());
}

bool JsScriptObject::isArray() const
{
    bool array = false;
    // The call's own result only says that the check worked; the answer is in the out parameter,
    // so both must be true.
    return _object && JS::IsArrayObject(_cx, _object, &array) && array;
}

unsigned JsScriptObject::length() const
{
    uint32_t count = 0;
    return isArray() && JS::GetArrayLength(_cx, _object, &count) ? count : 0;
}

// Null also for an element that is no object: [5, {}] has length 2, but element(0) is null.
std::unique_ptr<data::ScriptObject> JsScriptObject::element(unsigned index) const
{
    JS::RootedValue value(_cx);
    if (!isArray() || !JS_GetElement(_cx, _object, index, &value) || !value.isObject())
        return nullptr;
    return std::make_unique<JsScriptObject>(_cx, &value.toObject());
}

} // namespace vexa
