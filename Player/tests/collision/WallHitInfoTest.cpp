// Wall area records: bounds pulled in by one float step, rounded centres, reset limits and the
// union of a group.
#include "collision/WallHitInfoGroup.h"

#include "base/CCAutoreleasePool.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The corners go round the rectangle from (x, y), first along x and then along y, so corners 0 and
// 2 are opposite.
vexa::Vertex4 box(float x, float y, float w, float h)
{
    vexa::Vertex4 quad;
    quad[0] = cocos2d::Vec2(x, y);
    quad[1] = cocos2d::Vec2(x + w, y);
    quad[2] = cocos2d::Vec2(x + w, y + h);
    quad[3] = cocos2d::Vec2(x, y + h);
    return quad;
}

// The group comes from create and belongs to the autorelease pool. Clearing the pool after a test
// frees it, so the pointer is good for one test and SetUp makes a new group.
class WallHitInfoTest : public ::testing::Test {
protected:
    void SetUp() override { group = vexa::WallHitInfoGroup::create(nullptr); }
    void TearDown() override { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); }
    vexa::WallHitInfoGroup* group = nullptr;
};

TEST_F(WallHitInfoTest, BoundsArePulledInAndCentresRoundDown)
{
    group->addWallHitInfo(box(10, 20, 32, 32));
    const vexa::WallHitInfo& info = group->getWallHitInfo(0);
    EXPECT_LT(info.boundMax.x, 42.0f);
    EXPECT_GT(info.boundMax.x, 41.99f);
    // The centre is taken from the pulled-in bounds: the middle of 10 and just under 42 is just
    // under 26, and rounding down gives 25 instead of 26.
    EXPECT_EQ(info.center, cocos2d::Vec2(25.0f, 35.0f));
    EXPECT_EQ(info.size, cocos2d::Size(32, 32));

    group->addWallHitInfo(box(-3, -3, 2, 2));
    const vexa::WallHitInfo& negative = group->getWallHitInfo(1);
    EXPECT_LT(negative.boundMax.x, -0.9999998f) << "a far edge below zero moves outwards";
    EXPECT_GT(negative.boundMax.x, -1.0f);
    EXPECT_EQ(negative.center, cocos2d::Vec2(-2.0f, -2.0f));

    // With no width, pulling the far edge in would put it below the near one at 5, so it is held
    // there.
    group->addWallHitInfo(box(5, 5, 0, 4));
    EXPECT_EQ(group->getWallHitInfo(2).boundMax.x, 5.0f) << "never below the near edge";
    EXPECT_THROW(group->getWallHitInfo(3), std::out_of_range);
}

TEST_F(WallHitInfoTest, ResetLimitsAndAdjustment)
{
    group->addWallHitInfo(box(0, 0, 10, 10));
    // This is a copy, so the changes below do not reach the group's own record.
    vexa::WallHitInfo info = group->getWallHitInfo(0);
    EXPECT_FLOAT_EQ(info.hitLeft, -10000.0f);
    EXPECT_FLOAT_EQ(info.wallMaxX, -10000.0f);
    EXPECT_NEAR(info.wallMaxY, info.boundMax.y - 10000.0f, 1e-3f) << "wallMaxY starts from the top, not the bottom";
    const vexa::WallHitInfo before = info;
    info.adjustHit();
    EXPECT_EQ(info.hitLeft, before.hitLeft) << "a fresh record already encloses its centre";
    // The centre of this box is (4, 4), so a left limit of 8 and an upper limit of 2 both lie on
    // the wrong side of it. adjustHit moves each back to the centre.
    info.hitLeft = 8.0f;
    info.hitUp = 2.0f;
    info.adjustHit();
    EXPECT_EQ(info.hitLeft, info.center.x);
    EXPECT_EQ(info.hitUp, info.center.y);
}

TEST_F(WallHitInfoTest, TheGroupKeepsTheUnionOfItsAreas)
{
    group->remove();
    EXPECT_EQ(group->getRect(), cocos2d::Rect::ZERO);
    group->addWallHitInfo(box(0, 0, 10, 10));
    group->addWallHitInfo(box(20, 5, 10, 10));
    group->addWallHitInfo(box(-5, -5, 2, 2));
    vexa::WallHitInfoGroup* all = vexa::WallHitInfoGroup::create(nullptr);
    all->addWallHitInfo(std::vector<vexa::Vertex4>{box(0, 0, 10, 10), box(20, 5, 10, 10), box(-5, -5, 2, 2)});
    // The union runs from -5 to 30 in x and from -5 to 15 in y.
    EXPECT_EQ(group->getRect(), cocos2d::Rect(-5, -5, 35, 20));
    EXPECT_EQ(all->getRect(), group->getRect());
    // getWallHitInfo hands out the record itself, so its bounds can be changed from outside. The
    // next add must not take the -100 into the union.
    group->getWallHitInfo(0).boundMin = cocos2d::Vec2(-100, -100);
    group->addWallHitInfo(box(0, 0, 1, 1));
    EXPECT_EQ(group->getRect(), cocos2d::Rect(-5, -5, 35, 20)) << "the union comes from the corners";
    group->remove();
    EXPECT_EQ(group->getWallHitInfoListCount(), 0);
}

} // namespace
