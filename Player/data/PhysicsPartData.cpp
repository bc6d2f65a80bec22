/*
 * Turns the JSON of a part list into part records, each with a header and one shape record picked
 * by its type. A list is walked by addParts, which goes down into folders and puts each part that
 * create accepts into one dictionary under its priority. byPriority later reads that dictionary
 * back as an ordered array.
 */
#include "data/PhysicsPartData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"
#include "data/PhysicsAxisData.h"
#include "data/PhysicsDiskData.h"
#include "data/PhysicsExplosionData.h"
#include "data/PhysicsForceData.h"
#include "data/PhysicsPinData.h"
#include "data/PhysicsRectangleData.h"
#include "data/PhysicsRopeData.h"
#include "data/PhysicsSpringData.h"

namespace vexa {
namespace data {

template <class Fields>
void PhysicsPartData::readFields(Fields& in)
{
    in.required("id", mId);
    in.required("layerIndex", mLayerIndex);
    in.required("name", mName);
    in.required("priority", mPriority);
    in.optional("dispPriority", mDispPriority);
    in.required("type", mType);
}

PhysicsPartData* PhysicsPartData::create(const rapidjson::Value& json)
{
    return createRecord<PhysicsPartData>(json);
}

bool PhysicsPartData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    int partType = 0;
    // Read apart from the other fields because the member is a bool while the JSON value is
    // converted to an int: 0 gives false, any other number true. A failed conversion ends init
    // before a shape is built.
    if (!checked::convert(checked::find(json, "partType"), partType))
        return false;
    setPartType(partType != 0);
    // Must follow readFields, which fills the type used here. The result is not checked, so a part
    // of an unknown type is still made, with null physics data.
    setPhysicsData(createShape(getType(), json));
    return in.complete();
}

// Reads only the settings block that belongs to the type: type 2 reads "pin" and ignores a "rope"
// block beside it. The caller gets a plain Ref and has to use the type to know the class.
cocos2d::Ref* PhysicsPartData::createShape(int type, const rapidjson::Value& json)
{
    switch (type) {
    case Disk:
        return PhysicsDiskData::create(checked::settings(json, "disk"));
    case Rectangle:
        return PhysicsRectangleData::create(checked::settings(json, "rectangle"));
    case Pin:
        return PhysicsPinData::create(checked::settings(json, "pin"));
    case Rope:
        return PhysicsRopeData::create(checked::settings(json, "rope"));
    case Spring:
        return PhysicsSpringData::create(checked::settings(json, "spring"));
    case Axis:
        return PhysicsAxisData::create(checked::settings(json, "axis"));
    case Explosion:
        return PhysicsExplosionData::create(checked::settings(json, "explosion"));
    case Force:
        return PhysicsForceData::create(checked::settings(json, "force"));
    default:
        return nullptr;
    }
}

void PhysicsPartData::addParts(const rapidjson::Value* array, cocos2d::__Dictionary* parts)
{
    // Also ends the walk at a folder without a "children" array.
    if (!array)
        return;
    for (const auto& element : array->GetArray()) {
        // A folder makes no part itself; its children go into the same dictionary, so priorities
        // count across all folders. An element that makes no part is passed over and the walk goes
        // on.
        if (checked::get<bool>(element, "folder"))
            addParts(checked::findArray(element, "children"), parts);
        else if (PhysicsPartData* part = PhysicsPartData::create(element))
            putEntry(parts, part, part->getPriority());
    }
}

cocos2d::__Dictionary* PhysicsPartData::createListByPriority(const rapidjson::Value* array)
{
    auto* parts = cocos2d::__Dictionary::create();
    addParts(array, parts);
    return parts;
}

cocos2d::__Array* PhysicsPartData::byPriority(const cocos2d::__Dictionary* parts)
{
    auto* result = cocos2d::__Array::create();
    const int count = parts ? static_cast<int>(parts->count()) : 0;
    // The inclusive bound tolerates one gap: with priorities 0, 1 and 3 the count is 3, and key 3
    // is still reached.
    for (int key = 0; key <= count; ++key) {
        if (auto* part = entryAs<PhysicsPartData>(parts, key))
            result->addObject(part);
    }
    return result;
}

} // namespace data
} // namespace vexa
