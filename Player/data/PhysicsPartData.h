// A physics part of a scene or an object: a body, joint or force field record behind a common
// header. Missing required members make no part.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class PhysicsPartData : public cocos2d::Ref {
public:
    static PhysicsPartData* create(const rapidjson::Value& json);

    enum EnumPhysicsType { Disk = 0, Rectangle = 1, Pin = 2, Rope = 3, Spring = 4, Axis = 5, Explosion = 6, Force = 7 };

    // The parts of a part list (folders walked through), keyed by their priority: the editor
    // numbers them 0, 1, 2 ..., and of two with one priority the later replaces the earlier.
    static cocos2d::__Dictionary* createListByPriority(const rapidjson::Value* array);
    // A new array of the parts under the keys 0 to the part count, in key order; a part whose
    // priority lies outside that range is not among them.
    static cocos2d::__Array* byPriority(const cocos2d::__Dictionary* parts);

    VEXA_VALUE(int, Id, 0)
    VEXA_VALUE(bool, PartType, false)
    VEXA_VALUE(int, LayerIndex, 0)
    VEXA_TEXT(Name)
    VEXA_VALUE(int, Priority, 0)
    VEXA_VALUE(int, DispPriority, 0)
    VEXA_VALUE(int, Type, 0)
    VEXA_RETAIN(cocos2d::Ref, PhysicsData)

protected:
    PhysicsPartData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    static cocos2d::Ref* createShape(int type, const rapidjson::Value& json);
    static void addParts(const rapidjson::Value* array, cocos2d::__Dictionary* parts);
};

} // namespace data
} // namespace vexa
