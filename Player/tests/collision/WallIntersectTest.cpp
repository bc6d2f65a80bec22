// The sides on which two areas meet, folded into wall bits.
#include "collision/ObjectWallIntersect.h"

#include "base/CCAutoreleasePool.h"

#include <gtest/gtest.h>

namespace {

// Takes two opposite corners, not a corner and a size. With y growing upwards the corners run
// clockwise from the top left, so the side from 0 to 1 is the top.
vexa::Vertex4 quad(float x0, float y0, float x1, float y1)
{
    vexa::Vertex4 q;
    q[0] = cocos2d::Vec2(x0, y1); // top left
    q[1] = cocos2d::Vec2(x1, y1);
    q[2] = cocos2d::Vec2(x1, y0);
    q[3] = cocos2d::Vec2(x0, y0);
    return q;
}

// Each test gets two empty lists, one per area, which getWallIntersect fills with the sides that
// meet. bitsA and bitsB fold them into one number: 1 up, 2 left, 4 right, 8 down.
class WallIntersectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        listA = cocos2d::__Array::create();
        listB = cocos2d::__Array::create();
    }
    void TearDown() override { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); }
    int bitsA() const { return vexa::ObjectWallIntersect::getWallBit(listA); }
    int bitsB() const { return vexa::ObjectWallIntersect::getWallBit(listB); }
    cocos2d::__Array* listA = nullptr;
    cocos2d::__Array* listB = nullptr;
};

TEST_F(WallIntersectTest, CrossingSidesAndSpansAreRecordedPerArea)
{
    EXPECT_TRUE(vexa::ObjectWallIntersect::getWallIntersect(quad(0, 0, 1, 1), quad(0.5f, 0.25f, 1.5f, 0.75f), listA, listB));
    EXPECT_EQ(bitsA(), 4) << "a's right side runs into b";
    // The top and bottom of b cross a's right side at x 1. Its left side at x 0.5 crosses nothing
    // but lies within a, and so it is added by the span: 1 + 8 + 2 = 11.
    EXPECT_EQ(bitsB(), 11) << "b's up, down and (by the span) left sides";
    // The lists are emptied between calls so that the sides of the first pair are not folded into
    // the second result.
    listA->removeAllObjects();
    listB->removeAllObjects();
    vexa::ObjectWallIntersect::getWallIntersect(quad(0, 0, 4, 4), quad(3, -1, 5, 5), listA, listB);
    // The left side of b at x 3 cuts the top and bottom of a, and a's right side at x 4 lies
    // within b, which gives 1 + 8 + 4 = 13.
    EXPECT_EQ(bitsA(), 13);
    EXPECT_EQ(bitsB(), 2);
}

TEST_F(WallIntersectTest, ContainedAreasMeetOnAllSidesExceptInTheRectangleForm)
{
    // No sides cross when one area lies inside the other, yet all four are recorded for both.
    vexa::ObjectWallIntersect::getWallIntersect(quad(0, 0, 10, 10), quad(2, 2, 4, 4), listA, listB);
    EXPECT_EQ(bitsA(), 15);
    EXPECT_EQ(bitsB(), 15);
    listA->removeAllObjects();
    listB->removeAllObjects();
    // The rectangle form returns true here but records no side, so its result and its lists have
    // to be read separately.
    EXPECT_TRUE(vexa::ObjectWallIntersect::getWallIntersect(cocos2d::Rect(0, 0, 10, 10), cocos2d::Rect(2, 2, 2, 2),
                                                           listA, listB));
    EXPECT_EQ(listA->count(), 0);
    EXPECT_FALSE(vexa::ObjectWallIntersect::getWallIntersect(cocos2d::Rect(0, 0, 1, 1), cocos2d::Rect(5, 5, 1, 1),
                                                            listA, listB));
    EXPECT_TRUE(vexa::ObjectWallIntersect::getWallIntersect(cocos2d::Rect(0, 0, 1, 1), cocos2d::Rect(1, 0, 1, 1),
                                                           nullptr, listB))
        << "touching edges overlap; a null list skips its pass";
}

} // namespace

// getWallBits gives the bits without building lists. The expected values come from
// getWallIntersect itself, so a change to one of the two that the other does not follow fails
// here.
TEST_F(WallIntersectTest, TheBitsAloneAreThoseOfTheRecordedSides)
{
    struct Case {
        vexa::Vertex4 a, b;
    };
    const Case cases[] = {
        {quad(0, 0, 1, 1), quad(0.5f, 0.25f, 1.5f, 0.75f)}, // crossing and a span
        {quad(0, 0, 4, 4), quad(3, -1, 5, 5)},
        {quad(0, 0, 10, 10), quad(2, 2, 4, 4)},             // contained
        {quad(0, 0, 4, 4), quad(4, 0, 8, 4)},               // sharing an edge
        {quad(0, 0, 1, 1), quad(5, 5, 6, 6)},               // apart
        {quad(-2, -2, 2, 2), quad(-1, -3, 1, 3)},           // a crossing at the origin reads as none
    };
    for (const Case& c : cases) {
        listA->removeAllObjects();
        listB->removeAllObjects();
        vexa::ObjectWallIntersect::getWallIntersect(c.a, c.b, listA, listB);
        int a = 0, b = 0, aOnly = 0;
        // The caller works out whether the areas touch and passes it in, so one result serves both
        // calls.
        const bool touching = vexa::Vertex4::intersectsVertex4(c.a, c.b);
        vexa::ObjectWallIntersect::getWallBits(c.a, c.b, &a, &b, touching);
        // Leaving out b's bits must not change those of a, which is checked against the full call
        // below.
        vexa::ObjectWallIntersect::getWallBits(c.a, c.b, &aOnly, nullptr, touching);
        EXPECT_EQ(a, bitsA()) << c.a.getRect().origin.x << " " << c.b.getRect().origin.x;
        EXPECT_EQ(b, bitsB()) << c.a.getRect().origin.x << " " << c.b.getRect().origin.x;
        EXPECT_EQ(aOnly, a) << "a null one is skipped";
    }
}
