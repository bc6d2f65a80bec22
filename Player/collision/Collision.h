// A collision area read from a JSON value: a rect, a rectangle, a circle or an ellipse. It hands
// out its shape, and two areas of one kind blend into an in-between shape, forwards or backwards,
// as a keyframe pair would.
#pragma once

#include "collision/Shape.h"

#include "base/CCRef.h"

#include <rapidjson/fwd.h>

#include <vector>

namespace vexa {

class Collision : public cocos2d::Ref {
public:
    // The area of the value's "type" (a missing type or "none" counts as a rectangle); autoreleased,
    // null when it does not read.
    static Collision* create(const rapidjson::Value& json);
    // The index of the value's "type" text in "none", "rect", "circle", "ellipse"; 0 otherwise.
    static Shape::Type getType(const rapidjson::Value& json);
    // A new copy of the area's shape, owned by the caller; null for no shape, an ignored area or
    // one unchanged from the previous frame.
    static Shape* getShape(const Collision* collision);
    // The shape at b of a span a long from c1 (at 0) to c2 (at a), and from c2 back to c1; owned by
    // the caller. Null unless both are of one kind with a shape, and for a span of no length.
    static Shape* getLinear(const Collision* c1, const Collision* c2, float a, float b);
    static Shape* getReLinear(const Collision* c1, const Collision* c2, float a, float b);

    ~Collision() override = default;
    virtual bool init(const rapidjson::Value& json);
    virtual Shape::Type getType() const { return _type; }
    virtual bool getIgnored() const { return _ignored; }
    virtual void setIgnored(bool ignored) { _ignored = ignored; }
    virtual bool getSamePrevFrame() const { return _samePrevFrame; }
    virtual void setSamePrevFrame(bool same) { _samePrevFrame = same; }
    virtual void setType(Shape::Type type) { _type = type; }

protected:
    Collision() = default;
    // The numbers a blend runs over, in their order, and the shape they make; none for a rect.
    virtual std::vector<float> shapeValues() const { return {}; }
    virtual Shape* shapeOf(const std::vector<float>& /*values*/) const { return nullptr; }
    // A member's number, or the fallback when it is missing or no number.
    static float number(const rapidjson::Value& json, const char* key, float fallback = 0.0f);
    static bool hasAll(const rapidjson::Value& json, std::initializer_list<const char*> keys);

private:
    // The shape at b of the span from c1 to c2, or, backwards, from c2 to c1.
    static Shape* blend(const Collision* c1, const Collision* c2, float a, float b, bool backwards);

    bool _ignored = false;
    bool _samePrevFrame = false;
    Shape::Type _type = Shape::kTypeNone;
};

} // namespace vexa
