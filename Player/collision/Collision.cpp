/*
 * Builds collision areas from JSON and turns one area, or a pair of them, into a shape. A subclass
 * lists its numbers through shapeValues and rebuilds a shape from such a list through shapeOf, so
 * getShape and blend need no knowledge of the kind. Both give null for a first area that is
 * ignored, unchanged or of no type.
 */
#include "collision/Collision.h"

#include "collision/CollisionCircle.h"
#include "collision/CollisionEllipse.h"
#include "collision/CollisionRectangle.h"

#include <rapidjson/document.h>

#include <cstring>
#include <typeinfo>

namespace vexa {

Collision* Collision::create(const rapidjson::Value& json)
{
    switch (json.IsObject() ? getType(json) : Shape::kTypeNone) {
    case Shape::kTypeCircle:
        return CollisionCircle::create(json);
    case Shape::kTypeEllipse:
        return CollisionEllipse::create(json);
    default:
        return CollisionRectangle::create(json);
    }
}

Shape::Type Collision::getType(const rapidjson::Value& json)
{
    if (!json.IsObject() || !json.HasMember("type") || !json["type"].IsString())
        return Shape::kTypeNone;
    // The index is cast straight to Shape::Type, so this order must match the enumerators.
    const char* names[] = {"none", "rect", "circle", "ellipse"};
    for (int i = 0; i < 4; ++i) {
        if (std::strcmp(json["type"].GetString(), names[i]) == 0)
            return static_cast<Shape::Type>(i);
    }
    return Shape::kTypeNone;
}

float Collision::number(const rapidjson::Value& json, const char* key, float fallback)
{
    if (!json.IsObject() || !json.HasMember(key) || !json[key].IsNumber())
        return fallback;
    return static_cast<float>(json[key].GetDouble());
}

bool Collision::hasAll(const rapidjson::Value& json, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        if (!json.IsObject() || !json.HasMember(key))
            return false;
    }
    return true;
}

bool Collision::init(const rapidjson::Value& json)
{
    const auto isTrue = [&json](const char* key) {
        return json.IsObject() && json.HasMember(key) && json[key].IsBool() && json[key].GetBool();
    };
    _ignored = isTrue("ignored");
    if (json.IsObject() && json.HasMember("samePrevFrame"))
        _samePrevFrame = isTrue("samePrevFrame");
    _type = Shape::kTypeRectangle;
    // A missing type leaves a rectangle, but "none", an unknown text or a value that is no string
    // sets the none type, and getShape then returns null although create built a rectangle object.
    if (json.IsObject() && json.HasMember("type"))
        _type = getType(json);
    return true;
}

Shape* Collision::getShape(const Collision* collision)
{
    if (!collision || collision->getType() == Shape::kTypeNone || collision->getIgnored() ||
        collision->getSamePrevFrame())
        return nullptr;
    return collision->shapeOf(collision->shapeValues());
}

Shape* Collision::blend(const Collision* c1, const Collision* c2, float a, float b, bool backwards)
{
    // The kind and what is missing are c1's to decide, whichever way the span runs.
    if (!c1 || !c2 || c1->getType() == Shape::kTypeNone || c1->getIgnored() || c1->getSamePrevFrame())
        return nullptr;
    // The lists are matched by position, so both areas must be of exactly the same class for their
    // numbers to mean the same.
    if (typeid(*c1) != typeid(*c2))
        return nullptr;
    // With nothing to blend toward, c1's shape is held. This precedes the length test, so it holds
    // even when a is 0.
    if (c2->getIgnored() || c2->getSamePrevFrame())
        return getShape(c1);
    // The blend divides by a.
    if (a == 0.0f)
        return nullptr;
    const std::vector<float> p = c1->shapeValues();
    const std::vector<float> q = c2->shapeValues();
    std::vector<float> r(p.size());
    for (size_t i = 0; i < p.size() && i < q.size(); ++i) {
        const float from = backwards ? q[i] : p[i];
        const float to = backwards ? p[i] : q[i];
        // From 10 to 20 with a = 4 and b = 1, forwards gives (3 * 10 + 20) / 4 = 12.5 and
        // backwards (3 * 20 + 10) / 4 = 17.5. Equal ends are copied, which spares them rounding.
        r[i] = p[i] == q[i] ? q[i] : ((a - b) * from + to * b) / a;
    }
    return c1->shapeOf(r);
}

Shape* Collision::getLinear(const Collision* c1, const Collision* c2, float a, float b)
{
    return blend(c1, c2, a, b, false);
}

Shape* Collision::getReLinear(const Collision* c1, const Collision* c2, float a, float b)
{
    return blend(c1, c2, a, b, true);
}

} // namespace vexa
