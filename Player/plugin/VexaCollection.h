// The three natives every resource collection of Vexa answers, over one kind of record:
// "get"(id) a new record of copies, "getIdByName"(name) and "getIdList"().
//
// A Kind names its collection, record kind and id member and says where its records live:
//   using Record; using Parent;  collection, kind, idName (texts)
//   parentIds()  the names of the parent ids a nested collection carries (none at the top level);
//   recordIds()  those of them its records carry as well
//   bool parent(cx, args, Parent*& out)  the owner named by the ids on `this` (the project for a
//       top-level collection); false when such an id is no integer, out null when it is missing
//   Record* find(Parent*, int id); Record* findByName(Parent*, const std::string&)
//   void ids(Parent*, std::vector<int>&)
//   bool members(cx, record, Record*)  the record's own members
//   bool nested(cx, record, Record*)  the collections of its parts, made once its ids are set
#pragma once

#include "plugin/VexaRecords.h"

#include "scripting/js_manual_conversions.h"
#include "scripting/js_object_helpers.h"

#include <js/PropertyAndElement.h>

#include <string>
#include <vector>

namespace vexa {

template <class Kind>
class VexaCollection {
public:
    // Defines the collection on the owner (Vexa or a parent record) with its natives.
    // Defines the collection on the owner (Vexa, or the parent record whose ids it copies).
    static bool define(JSContext* cx, JS::HandleObject owner)
    {
        JS::RootedObject collection(cx, cocos2d::defineNamedObject(cx, owner, Kind::collection));
        return collection &&
               cocos2d::defineNatives(cx, collection, {{"get", &get}, {"getIdByName", &getIdByName}, {"getIdList", &getIdList}}) &&
               copyIds(cx, owner, collection, Kind::parentIds());
    }

private:
    // The named ids from one object to another; false when one of them is no integer.
    static bool copyIds(JSContext* cx, JS::HandleObject from, JS::HandleObject to, const std::vector<const char*>& names)
    {
        for (const char* name : names) {
            JS::RootedValue id(cx);
            if (!JS_GetProperty(cx, from, name, &id) || !id.isInt32())
                return false;
            VexaRecords::setMember(cx, to, name, id.toInt32());
        }
        return true;
    }

    static bool get(JSContext* cx, unsigned argc, JS::Value* vp)
    {
        JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
        typename Kind::Parent* parent = nullptr;
        if (args.length() < 1 || !args[0].isInt32() || !Kind::parent(cx, args, parent))
            return VexaRecords::failNull(args);
        typename Kind::Record* data = parent ? Kind::find(parent, args[0].toInt32()) : nullptr;
        if (!data) {
            args.rval().setNull();
            return true;
        }
        JS::RootedObject record(cx, VexaRecords::create(cx, args, Kind::kind));
        if (!record)
            return VexaRecords::failNull(args);
        JS::RootedObject self(cx, &args.thisv().toObject());
        VexaRecords::setMember(cx, record, "id", static_cast<int>(data->getId()));
        VexaRecords::setMember(cx, record, "name", data->getName());
        if (!copyIds(cx, self, record, Kind::recordIds()) || !Kind::members(cx, record, data))
            return VexaRecords::failNull(args);
        JS::RootedValue id(cx, JS::Int32Value(static_cast<int>(data->getId())));
        if (!JS_SetProperty(cx, record, Kind::idName, id) || !Kind::nested(cx, record, data))
            return VexaRecords::failNull(args);
        args.rval().setObject(*record);
        return true;
    }

    static bool getIdByName(JSContext* cx, unsigned argc, JS::Value* vp)
    {
        JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
        if (args.length() < 1)
            return VexaRecords::failNull(args);
        typename Kind::Parent* parent = nullptr;
        if (!args[0].isString() || !Kind::parent(cx, args, parent))
            return VexaRecords::failInt(args, -1);
        std::string name;
        cocos2d::jsval_to_std_string(cx, args[0], &name);
        typename Kind::Record* data = parent ? Kind::findByName(parent, name) : nullptr;
        args.rval().setInt32(data ? static_cast<int>(data->getId()) : -1);
        return true;
    }

    static bool getIdList(JSContext* cx, unsigned argc, JS::Value* vp)
    {
        JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
        typename Kind::Parent* parent = nullptr;
        std::vector<int> ids;
        if (Kind::parent(cx, args, parent) && parent)
            Kind::ids(parent, ids);
        JSObject* array = VexaRecords::intArray(cx, ids);
        if (!array)
            return false;
        args.rval().setObject(*array);
        return true;
    }
};

} // namespace vexa
