// Collision areas read from JSON values, their shapes and the blend of two of a kind.
#include "collision/Circle.h"
#include "collision/Collision.h"
#include "collision/CollisionCircle.h"
#include "collision/CollisionRect.h"
#include "collision/CollisionRectangle.h"
#include "collision/Ellipse.h"
#include "collision/Rectangle.h"

#include "base/CCAutoreleasePool.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <memory>

namespace {

// Blended values are compared within this margin, while values read straight from the JSON are
// compared with Rect::equals.
constexpr float kAreaNear = 1e-4f;

// Tests get raw pointers from area() and never release them. What only the autorelease pool holds
// is destroyed when TearDown clears it.
class CollisionAreas : public ::testing::Test {
protected:
    // TearDown runs before the fixture's members are destroyed, so areas that only the pool holds
    // go while their documents still exist.
    void TearDown() override { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); }
    vexa::Collision* area(const char* json)
    {
        // Each document has its own heap block, so a growing vector moves only the pointers. A
        // second area() call in one test leaves the first document at its address.
        documents.emplace_back(std::make_unique<rapidjson::Document>());
        documents.back()->Parse(json);
        return vexa::Collision::create(*documents.back());
    }
    std::vector<std::unique_ptr<rapidjson::Document>> documents;
};

// A shape the caller owns, released at the end of the scope.
struct Owned {
    // Takes over the caller's reference without retaining. Build it in place and don't copy it:
    // each copy's destructor would release the same shape again.
    explicit Owned(vexa::Shape* shape) : shape(shape) {}
    ~Owned()
    {
        // A blend may return null. The failed ASSERT then leaves the test early, and this
        // destructor still runs.
        if (shape)
            shape->release();
    }
    vexa::Shape* shape;
};

} // namespace

// A missing type falls back to a rectangle, but an unknown or non-string one gives kTypeNone. Such
// an area is still a CollisionRectangle object, so test the type, not the class, to learn whether
// it has a shape.
TEST_F(CollisionAreas, EachTypeReadsItsValues)
{
    auto* rect = dynamic_cast<vexa::CollisionRectangle*>(area(R"({"type": "rect", "x": 10, "y": 20, "width": 30, "height": 40})"));
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->getType(), vexa::Shape::kTypeRectangle);
    EXPECT_TRUE(rect->getRectangle().getArea().equals(cocos2d::Rect(10, 20, 30, 40)));
    EXPECT_TRUE(rect->getRect().equals(cocos2d::Rect(10, 20, 30, 40)));

    auto* untyped = dynamic_cast<vexa::CollisionRectangle*>(area(R"({"x": 1})"));
    ASSERT_NE(untyped, nullptr) << "without a type, a rectangle";
    EXPECT_EQ(untyped->getType(), vexa::Shape::kTypeRectangle);
    vexa::Collision* triangle = area(R"({"type": "triangle"})");
    ASSERT_NE(dynamic_cast<vexa::CollisionRectangle*>(triangle), nullptr);
    EXPECT_EQ(triangle->getType(), vexa::Shape::kTypeNone);
    EXPECT_EQ(vexa::Collision::getShape(triangle), nullptr) << "an unknown type has no shape";

    auto* circle = dynamic_cast<vexa::CollisionCircle*>(area(R"({"type": "circle", "x": 5, "y": 5, "width": 3})"));
    ASSERT_NE(circle, nullptr);
    // A circle's width is its radius and x, y its centre: 5 - 3 = 2 for the origin and 2 * 3 = 6
    // for each side.
    EXPECT_TRUE(circle->getRect().equals(cocos2d::Rect(2, 2, 6, 6)));

    // The same circle as above with the flag set: the area is still created, but getShape hands
    // out nothing.
    vexa::Collision* ignored = area(R"({"type": "circle", "x": 5, "y": 5, "width": 3, "ignored": true})");
    EXPECT_TRUE(ignored->getIgnored());
    EXPECT_EQ(vexa::Collision::getShape(ignored), nullptr);
    EXPECT_EQ(area(R"({"type": 7, "x": "a"})")->getType(), vexa::Shape::kTypeNone) << "wrong types read as nothing";
}

// In a 200 by 100 size, 100 percent gives a width of 200 and 50 percent a height of 50. The y of 0
// is the top, so the bottom edge lies at 0 - 50 = -50.
TEST_F(CollisionAreas, RectsReadAsPercentagesFromTheTop)
{
    rapidjson::Document json;
    json.Parse(R"({"type": "rect", "x": 0, "y": 0, "width": 100, "height": 50})");
    vexa::CollisionRect* rect = vexa::CollisionRect::create(json);
    ASSERT_NE(rect, nullptr);
    EXPECT_TRUE(rect->GetCollisionRect(cocos2d::Size(200, 100)).equals(cocos2d::Rect(0, -50, 200, 50)));
    EXPECT_EQ(vexa::Collision::getShape(rect), nullptr) << "a plain rect has no shape to hand out";
}

// The third argument is the span and the fourth the place in it. Forwards, x = 0 + 10 * 3 / 10 =
// 3; backwards the blend starts from the second area, so x = 10 - 3 = 7. The ends 0 and 10 must
// give the areas' own values.
TEST_F(CollisionAreas, TwoAreasBlendForwardsAndBackwards)
{
    vexa::Collision* from = area(R"({"type": "rect", "x": 0, "y": 0, "width": 10, "height": 10})");
    vexa::Collision* to = area(R"({"type": "rect", "x": 10, "y": 0, "width": 10, "height": 10})");
    const struct {
        bool backwards;
        float b;
        float x;
    } cases[] = {{false, 3, 3}, {true, 3, 7}, {false, 0, 0}, {false, 10, 10}, {true, 0, 10}};
    for (const auto& item : cases) {
        // Both calls hand over a reference, so each result is wrapped in Owned, which releases it
        // at the end of the pass.
        Owned blended(item.backwards ? vexa::Collision::getReLinear(from, to, 10, item.b)
                                     : vexa::Collision::getLinear(from, to, 10, item.b));
        auto* rectangle = dynamic_cast<vexa::Rectangle*>(blended.shape);
        ASSERT_NE(rectangle, nullptr);
        EXPECT_NEAR(rectangle->getArea().origin.x, item.x, kAreaNear) << (item.backwards ? "back" : "forth") << item.b;
        EXPECT_NEAR(rectangle->getArea().size.width, 10, kAreaNear) << "equal values stay";
    }
    vexa::Collision* ignored = area(R"({"type": "rect", "x": 10, "ignored": true})");
    // The ignored end has x = 10, so a blend halfway would give 5. The expected 0 shows that the
    // first shape comes back unblended.
    Owned copy(vexa::Collision::getLinear(from, ignored, 10, 5));
    ASSERT_NE(dynamic_cast<vexa::Rectangle*>(copy.shape), nullptr) << "an ignored end gives the first shape";
    EXPECT_NEAR(static_cast<vexa::Rectangle*>(copy.shape)->getArea().origin.x, 0, kAreaNear);
    EXPECT_EQ(vexa::Collision::getLinear(ignored, from, 10, 5), nullptr) << "an ignored start gives nothing";
    EXPECT_EQ(vexa::Collision::getLinear(from, area(R"({"type": "circle", "width": 3})"), 10, 5), nullptr)
        << "areas of two kinds do not blend";
    EXPECT_EQ(vexa::Collision::getLinear(from, to, 0, 0), nullptr) << "a span of no length";
    // The kind is the first area's: a second one of an unknown type still blends, either way.
    vexa::Collision* untyped = area(R"({"type": "triangle", "x": 10, "y": 0, "width": 10, "height": 10})");
    for (const bool backwards : {false, true}) {
        Owned blended(backwards ? vexa::Collision::getReLinear(from, untyped, 10, 3)
                                : vexa::Collision::getLinear(from, untyped, 10, 3));
        ASSERT_NE(dynamic_cast<vexa::Rectangle*>(blended.shape), nullptr) << (backwards ? "back" : "forth");
        EXPECT_NEAR(static_cast<vexa::Rectangle*>(blended.shape)->getArea().origin.x, backwards ? 7 : 3, kAreaNear);
    }

    // One step of four is a quarter of the way: y = 0 + 8 / 4 = 2 and the radius is 2 + (4 - 2) /
    // 4 = 2.5.
    Owned circle(vexa::Collision::getLinear(area(R"({"type": "circle", "x": 0, "y": 0, "width": 2})"),
                                            area(R"({"type": "circle", "x": 0, "y": 8, "width": 4})"), 4, 1));
    ASSERT_NE(dynamic_cast<vexa::Circle*>(circle.shape), nullptr);
    EXPECT_NEAR(static_cast<vexa::Circle*>(circle.shape)->getCentre().y, 2, kAreaNear);
    EXPECT_NEAR(static_cast<vexa::Circle*>(circle.shape)->getRadius(), 2.5f, kAreaNear);
}
