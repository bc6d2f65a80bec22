#include "plugin/VexaRecords.h"

#include "scripting/js_object_helpers.h"

#include <js/PropertyAndElement.h>

namespace vexa {

JSObject* VexaRecords::create(JSContext* cx, const JS::CallArgs& args, const char* kind)
{
    if (!args.thisv().isObject())
        return nullptr;
    JS::RootedObject self(cx, &args.thisv().toObject());
    JS::RootedObject record(cx, JS_NewObject(cx, cocos2d::getNamedClass(kind)));
    if (!record)
        return nullptr;
    JS::RootedValue value(cx, JS::ObjectValue(*record));
    JS_DefineProperty(cx, self, kind, value, JSPROP_ENUMERATE);
    return record;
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
    cocos2d::defineMember(cx, record, name, value ? value : "");
}

} // namespace vexa
