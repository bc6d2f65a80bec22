/*
 * Makes the objects that natives return to scripts, fills in their members and reads ids back from
 * `this`. The fail helpers set a return value and give false, which a native passes on as its own
 * result.
 */
#include "plugin/VexaRecords.h"

#include "scripting/js_object_helpers.h"

#include <js/Array.h>
#include <js/PropertyAndElement.h>

namespace vexa {

JSObject* VexaRecords::create(JSContext* cx, const JS::CallArgs& args, const char* kind)
{
    if (!args.thisv().isObject())
        return nullptr;
    // Rooted, as are the record and the value, because creating an object can run the garbage
    // collector and move others. The result is a bare pointer that the caller must root before its
    // next allocation.
    JS::RootedObject self(cx, &args.thisv().toObject());
    JS::RootedObject record(cx, JS_NewObject(cx, cocos2d::getNamedClass(kind)));
    if (!record)
        return nullptr;
    JS::RootedValue value(cx, JS::ObjectValue(*record));
    JS_DefineProperty(cx, self, kind, value, JSPROP_ENUMERATE);
    return record;
}

bool VexaRecords::thisInt(JSContext* cx, const JS::CallArgs& args, const char* name, int& out)
{
    if (!args.thisv().isObject())
        return false;
    JS::RootedObject self(cx, &args.thisv().toObject());
    JS::RootedValue value(cx);
    // Doubles such as 1.5 and strings are refused, not converted. `out` keeps its old value on
    // failure.
    if (!JS_GetProperty(cx, self, name, &value) || !value.isInt32())
        return false;
    out = value.toInt32();
    return true;
}

bool VexaRecords::failNull(JS::CallArgs& args)
{
    args.rval().setNull();
    return false;
}

bool VexaRecords::failInt(JS::CallArgs& args, int value)
{
    args.rval().setInt32(value);
    return false;
}

bool VexaRecords::failBool(JS::CallArgs& args, bool value)
{
    args.rval().setBoolean(value);
    return false;
}

JSObject* VexaRecords::intArray(JSContext* cx, const std::vector<int>& values)
{
    JS::RootedObject array(cx, JS::NewArrayObject(cx, values.size()));
    // A failed allocation skips the loop and returns null; an empty vector gives an empty array.
    for (size_t i = 0; array && i < values.size(); ++i) {
        if (!JS_SetElement(cx, array, static_cast<uint32_t>(i), values[i]))
            return nullptr;
    }
    return array;
}

void VexaRecords::setMember(JSContext* cx, JS::HandleObject record, const char* name, int value)
{
    cocos2d::defineMember(cx, record, name, value);
}

void VexaRecords::setMember(JSContext* cx, JS::HandleObject record, const char* name, bool value)
{
    cocos2d::defineMember(cx, record, name, value);
}

void VexaRecords::setMember(JSContext* cx, JS::HandleObject record, const char* name, const char* value)
{
    // A null string becomes an empty one, so scripts can treat the member as a string.
    cocos2d::defineMember(cx, record, name, value ? value : "");
}

} // namespace vexa
