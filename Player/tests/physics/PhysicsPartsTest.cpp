// The physics parts on their own: filters, bodies, rope segments, the axis motor, the rays of
// explosions and forces.
#include "../PhysicsPartJson.h"

#include "physics/PhysicsAxis.h"
#include "physics/PhysicsBase.h"
#include "physics/PhysicsDisk.h"
#include "physics/PhysicsExprosion.h"
#include "physics/PhysicsRectangle.h"
#include "physics/PhysicsRopeParts.h"

#include "base/CCAutoreleasePool.h"
#include "base/CCInteger.h"
#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsShapeCircle.h"
#include "physics/CCPhysicsShapePolygon.h"

#include <gtest/gtest.h>

#include <cmath>

using test_support::physicsPart;
using test_support::physicsPartJson;

namespace {

constexpr float kNear = 1e-3f;

// Clears the pool after each test, so parts, bodies and arrays made by create() can be used as
// plain pointers throughout a test but not beyond it.
class PhysicsParts : public ::testing::Test {
protected:
    void TearDown() override { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); }
};

// The array is autoreleased and retains its numbers, so callers can pass the result straight on
// without releasing anything.
cocos2d::__Array* integers(std::initializer_list<int> values)
{
    cocos2d::__Array* list = cocos2d::__Array::create();
    for (int value : values)
        list->addObject(cocos2d::__Integer::create(value));
    return list;
}

// Builds an explosion's record from JSON. The fixed text ends with a comma, so range must supply
// at least one member, without a leading comma; the callers put the four range settings there.
// Returns null if the part is not read or its data is of another type.
vexa::data::PhysicsExplosionData* explosionRecord(int duration300, double strength, const std::string& range)
{
    const std::string json = physicsPartJson(
        5, 6,
        R"("rotateAccordingToConnectedObject": false, "enableBySwitch": false, "useVerificationKey": false,
           "strength": )" + std::to_string(strength) +
            R"(, "direction": 0, "connectId": 0, "connectX": 0, "connectY": 0, "duration300": )" +
            std::to_string(duration300) +
            R"(, "effectiveDistance": 100, "effectiveInfinite": false, "switchId": 0, "switchObjectId": 0,
           "switchQualifierId": 0, "keyId": 0, )" + range);
    vexa::data::PhysicsPartData* part = physicsPart(json);
    return part ? dynamic_cast<vexa::data::PhysicsExplosionData*>(part->getPhysicsData()) : nullptr;
}

} // namespace

TEST_F(PhysicsParts, LayerMasksAndNonCollisionTags)
{
    // Layer n sets bit n - 1, so 3 gives 4 and 32 gives the sign bit. Past 32 the bits start over:
    // 33 gives 1 again.
    const struct {
        int layerId;
        int mask;
    } masks[] = {{1, 1}, {3, 4}, {32, static_cast<int>(1u << 31)}, {33, 1}};
    for (const auto& item : masks)
        EXPECT_EQ(vexa::PhysicsBase::layerMask(item.layerId), item.mask) << "layer " << item.layerId;
    // Here group n sets bit n, not n - 1 as for layers: 2 + 8 = 10. An empty list and a null one
    // both mean no group.
    EXPECT_EQ(vexa::PhysicsBase::nonCollisionTag(integers({1, 3})), 10);
    EXPECT_EQ(vexa::PhysicsBase::nonCollisionTag(integers({})), 0);
    EXPECT_EQ(vexa::PhysicsBase::nonCollisionTag(nullptr), 0);
    EXPECT_EQ(vexa::PhysicsBase::nonCollisionTag(integers({33})), 2) << "a group of 33 sets bit 1";
}

TEST_F(PhysicsParts, TiledImagesCoverThePartWithWholeTiles)
{
    // Counts are rounded up so that no strip stays bare: 100 / 40 = 2.5 gives 3 columns, 50 / 40 =
    // 1.25 gives 2 rows.
    const auto grid = vexa::PhysicsBase::tileGrid(cocos2d::Size(100, 50), cocos2d::Size(40, 40));
    EXPECT_EQ(grid.first, 3);
    EXPECT_EQ(grid.second, 2);
    const auto none = vexa::PhysicsBase::tileGrid(cocos2d::Size(100, 50), cocos2d::Size(0, 40));
    // Only the product is checked, so it is enough if one of the two counts is 0.
    EXPECT_EQ(none.first * none.second, 0) << "an empty picture tiles nothing";
}

TEST_F(PhysicsParts, DisksAndRectanglesGetTheirBodiesMassesAndMoments)
{
    using test_support::physicsBodyJson;
    auto* round = vexa::PhysicsDisk::create(physicsPart(physicsPartJson(1, 0, physicsBodyJson(0, 0, 100, 100, 2))),
                                            nullptr, 3);
    ASSERT_NE(round, nullptr);
    cocos2d::PhysicsBody* body = round->getPhysicsBody();
    ASSERT_NE(body, nullptr);
    auto* circle = dynamic_cast<cocos2d::PhysicsShapeCircle*>(body->getFirstShape());
    ASSERT_NE(circle, nullptr) << "equal diameters make a circle";
    EXPECT_NEAR(circle->getRadius(), 50.0f, kNear);
    // A solid disk of mass 2 and radius 50: 0.5 * 2 * 2500.
    EXPECT_NEAR(body->getMoment(), 2500.0f, kNear);
    EXPECT_EQ(body->getGroup(), vexa::PhysicsBase::kPartGroup);
    // Layer 3 gives mask 4 for category and collision alike, so outside the group rule parts meet
    // only things of their own layer.
    EXPECT_EQ(body->getCategoryBitmask(), 4);
    EXPECT_EQ(body->getCollisionBitmask(), 4);
    // Every bit but the highest, so two parts on layer 32 don't ask for each other's contacts.
    EXPECT_EQ(body->getContactTestBitmask(), 0x7fffffff);
    EXPECT_EQ(round->getName(), "Disk");
    EXPECT_EQ(round->getLayerId(), 3);

    auto* oval = vexa::PhysicsDisk::create(physicsPart(physicsPartJson(1, 0, physicsBodyJson(0, 0, 100, 60, 0))),
                                           nullptr, 1);
    ASSERT_NE(oval, nullptr);
    auto* polygon = dynamic_cast<cocos2d::PhysicsShapePolygon*>(oval->getPhysicsBody()->getFirstShape());
    ASSERT_NE(polygon, nullptr) << "unequal diameters make a 36-corner polygon";
    EXPECT_EQ(polygon->getPointsCount(), vexa::PhysicsDisk::CIRCLE_POINT_MAX);
    // A recorded mass of 0 must not reach the body as it is, since a body refuses a mass that is
    // not positive; it gets a small one instead.
    EXPECT_NEAR(oval->getPhysicsBody()->getMass(), 0.01f, 1e-6f) << "mass 0 weighs 0.01";

    auto* box = vexa::PhysicsRectangle::create(
        physicsPart(physicsPartJson(2, 1, physicsBodyJson(0, 0, 30, 40, 3, R"(, "nonCollisionGroup": [1, 3])"))),
        nullptr, 1);
    ASSERT_NE(box, nullptr);
    // The sum of the squared sides is divided by 3: 3 * (900 + 1600) / 3 = 2500. That is four
    // times the moment of a solid box, which divides by 12, and rope segments follow the same
    // formula.
    EXPECT_NEAR(box->getPhysicsBody()->getMoment(), 2500.0f, kNear);
    EXPECT_EQ(box->getPhysicsBody()->getTag(), 10);
    EXPECT_EQ(box->getName(), "Rectangle");

    // The record's kind is checked against the class, and a mismatch gives null rather than a part
    // with the wrong shape. The rectangle is asked the same in reverse.
    EXPECT_EQ(vexa::PhysicsDisk::create(physicsPart(physicsPartJson(3, 1, physicsBodyJson(0, 0, 9, 9, 1))), nullptr, 1),
              nullptr)
        << "a rectangle's record makes no disk";
    EXPECT_EQ(vexa::PhysicsRectangle::create(physicsPart(physicsPartJson(3, 0, physicsBodyJson(0, 0, 9, 9, 1))),
                                             nullptr, 1),
              nullptr);
}

TEST_F(PhysicsParts, RopeSegmentsLengthenAndWeighByTheirIndex)
{
    using test_support::physicsRopeJson;
    vexa::data::PhysicsPartData* rope = physicsPart(physicsPartJson(4, 3, physicsRopeJson(6, 2, 9)));
    auto* segment = vexa::PhysicsRopeParts::create(rope, nullptr, 1, 3);
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(segment->getName(), "RopeParts_3");
    EXPECT_EQ(segment->getContentSize(), cocos2d::Size(6, 0));
    // A new segment has the rope's width but no height, and so no body until its length is added.
    EXPECT_EQ(segment->getPhysicsBody(), nullptr);
    EXPECT_EQ(segment->getScenePartsId(), 4);

    auto* fresh = vexa::PhysicsRopeParts::create(rope, nullptr, 1, 11);
    // Adding 20 to a height of 0 gives 28, so 8 come on top of the length asked for. The body
    // appears with this call.
    fresh->addContentSizeH(20);
    EXPECT_EQ(fresh->getContentSize(), cocos2d::Size(6, 28));
    ASSERT_NE(fresh->getPhysicsBody(), nullptr);
    // Before any rearranging, a segment weighs 0.1 per unit of area: 6 * 28 * 0.1 = 16.8. The
    // moment is 16.8 * (36 + 784) / 3 = 4592.
    EXPECT_NEAR(fresh->getPhysicsBody()->getMass(), 16.8f, kNear);
    EXPECT_NEAR(fresh->getPhysicsBody()->getMoment(), 4592.0f, 0.01f);
    EXPECT_EQ(fresh->getPhysicsBody()->getGroup(), vexa::PhysicsBase::kRopeGroup);
    fresh->reArangeMass();
    EXPECT_NEAR(fresh->getPhysicsBody()->getMass(), 16.8f, kNear) << "index 11 of 9 points keeps the mass";

    // The factors match 10 divided by the index in whole numbers, so 3 gives 3 and 4 gives 2, with
    // index 0 counted like 1. Index 2 then weighs 5 * 6 * 28 = 840, and the first segments are the
    // heaviest.
    const struct {
        int idx;
        float areas;
    } weights[] = {{0, 10}, {1, 10}, {2, 5}, {3, 3}, {4, 2}};
    for (const auto& item : weights) {
        auto* part = vexa::PhysicsRopeParts::create(rope, nullptr, 1, item.idx);
        // The length has to come first, because the mass belongs to a body that does not exist
        // before it.
        part->addContentSizeH(20);
        part->reArangeMass();
        EXPECT_NEAR(part->getPhysicsBody()->getMass(), item.areas * 6 * 28, kNear) << "index " << item.idx;
    }
}

TEST_F(PhysicsParts, TheAxisMotorTurnsBrakesAndReverses)
{
    using test_support::physicsAxisJson;
    auto* right = vexa::PhysicsAxis::create(physicsPart(physicsPartJson(5, 5, physicsAxisJson(2, true, false))),
                                            nullptr, 1);
    auto* reversed = vexa::PhysicsAxis::create(physicsPart(physicsPartJson(5, 5, physicsAxisJson(2, true, true))),
                                               nullptr, 1);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(reversed, nullptr);
    // With rotation switched on in its record, the motor is running as soon as it is made, before
    // any update.
    EXPECT_FALSE(right->getIsIdle());
    // Clockwise is negative, so the motor to the right drives with -96 and the reversed one with
    // 96. Braking pushes back with half of that, but only while the axis turns the motor's own
    // way: at -1 the right motor gives 48. At rest or turning against the motor, the full driving
    // torque applies even with the brake on.
    const struct {
        vexa::PhysicsAxis* axis;
        bool braking;
        float angularVelocity;
        float torque;
    } cases[] = {
        {right, false, 0.0f, -96.0f},   {reversed, false, 0.0f, 96.0f}, {right, true, -1.0f, 48.0f},
        {right, true, 0.0f, -96.0f},    {right, true, 1.0f, -96.0f},    {reversed, true, 1.0f, -48.0f},
    };
    for (const auto& item : cases) {
        // Set anew for each case because the cases share two axes, and a brake left on would leak
        // into the next one.
        item.axis->setIsBraking(item.braking);
        EXPECT_NEAR(item.axis->motorTorque(item.angularVelocity), item.torque, kNear)
            << (item.axis == right ? "right" : "reversed") << " braking " << item.braking << " at "
            << item.angularVelocity;
    }

    auto* idle = vexa::PhysicsAxis::create(physicsPart(physicsPartJson(5, 5, physicsAxisJson(2, false, false))),
                                           nullptr, 1);
    auto* body = cocos2d::PhysicsBody::createCircle(5);
    // The motor gets a body to turn, so staying idle can only come from its settings and not from
    // a missing target.
    idle->setAxisUpperTarget(body);
    for (int i = 0; i < 3; ++i)
        idle->update(1.0f / 60.0f);
    EXPECT_TRUE(idle->getIsIdle()) << "without rotation, switches or keys the motor never starts";
}

TEST_F(PhysicsParts, RaysSpreadOverFansAndBands)
{
    // The direction counts clockwise from up and the ray angle counterclockwise from the right, so
    // the result is 90 minus the direction, with one full turn added if that is negative. 180
    // gives -90 and then 270. The turn is added only once: 500 gives -410 and then -50, so callers
    // must accept negative angles.
    const struct {
        double direction;
        int angle;
    } angles[] = {{0, 90}, {90, 0}, {180, 270}, {270, 180}, {450, 0}, {500, -50}};
    for (const auto& item : angles)
        EXPECT_EQ(vexa::PhysicsForceBase::rayAngle(item.direction, 0.0f), item.angle) << item.direction;
    // The target's rotation is subtracted too; 90 - 30.5 is 59.5, and the whole number returned is
    // 60.
    EXPECT_EQ(vexa::PhysicsForceBase::rayAngle(0, 30.5f), 60) << "the target's turn turns the rays";

    const auto fan = vexa::PhysicsForceBase::fanRays(cocos2d::Vec2::ZERO, 90, 90, 10);
    // One ray per degree with both edges included, so a fan of 90 has 91 rays, from 45 to 135
    // degrees.
    ASSERT_EQ(fan.size(), 91u);
    EXPECT_NEAR(fan.front().end.x, 10 * std::cos(45 * 3.1415927f / 180), kNear);
    EXPECT_NEAR(fan.back().end.x, 10 * std::cos(135 * 3.1415927f / 180), kNear);
    const auto full = vexa::PhysicsForceBase::fanRays(cocos2d::Vec2::ZERO, 0, 360, 10);
    ASSERT_EQ(full.size(), 361u);
    // A full circle also keeps both edges, so the rays at -180 and 180 coincide and that direction
    // is covered twice.
    EXPECT_NEAR(full.front().end.distance(full.back().end), 0.0f, kNear) << "first and last point the same way";

    // Rays lie one unit apart, and a band of width w has w + 1 of them. The first offset is half
    // the width in whole numbers, so an odd width is not centred: 3 starts at 1 and ends at -2.
    // Width 0 still gives one ray, a negative width none.
    const struct {
        int width;
        std::vector<float> offsets;
    } bands[] = {{10, {5, 4, 3, 2, 1, 0, -1, -2, -3, -4, -5}}, {3, {1, 0, -1, -2}}, {0, {0}}, {-1, {}}};
    for (const auto& item : bands) {
        // Rays to the right: the offsets run along y.
        const auto rays = vexa::PhysicsForceBase::bandRays(cocos2d::Vec2::ZERO, 0, item.width, 10);
        // Stops the test on a wrong count, since the loop below indexes the expected offsets by
        // ray.
        ASSERT_EQ(rays.size(), item.offsets.size()) << "band " << item.width;
        for (size_t i = 0; i < rays.size(); ++i) {
            EXPECT_NEAR(rays[i].start.y, item.offsets[i], kNear) << "band " << item.width << " ray " << i;
            EXPECT_NEAR(rays[i].end.x, 10.0f, kNear);
        }
    }
}

TEST_F(PhysicsParts, AnExplosionRampsToFullStrengthAndStops)
{
    const std::string fan = R"("rangeType": 0, "limitDirectionRange": true, "fanAngle": 90, "bandWidth": 0)";
    auto* slow = vexa::PhysicsExprosion::create(explosionRecord(300, 90, fan), nullptr, 1);
    ASSERT_NE(slow, nullptr);
    EXPECT_TRUE(slow->getIsFan());
    EXPECT_EQ(slow->getName(), "explosion");
    slow->update(1.0f / 60.0f);
    EXPECT_TRUE(slow->getIsActive()) << "without a trigger it goes off in its first update";
    // The first update only sets it off; time starts to count with the next one.
    EXPECT_NEAR(slow->rampRatio(), 0.0f, kNear);
    slow->update(1.0f / 60.0f);
    EXPECT_NEAR(slow->rampRatio(), 5.0f / 300.0f, kNear);
    // Each update of 1/60 second adds 5 of the 300 units. One counted update came before, so these
    // 59 bring the sum to 60 * 5 = 300.
    for (int i = 0; i < 59; ++i)
        slow->update(1.0f / 60.0f);
    EXPECT_NEAR(slow->rampRatio(), 1.0f, kNear);
    EXPECT_FALSE(slow->getIsActive()) << "it ends after the frame at full strength";
    slow->update(1.0f / 60.0f);
    EXPECT_FALSE(slow->getIsActive()) << "an explosion without trigger goes off only once";

    auto* once = vexa::PhysicsExprosion::create(explosionRecord(0, 90, fan), nullptr, 1);
    once->update(1.0f / 60.0f);
    // A duration of 0 leaves nothing to divide by, so the ratio must be 1 from the start and the
    // push happens within this single update.
    EXPECT_NEAR(once->rampRatio(), 1.0f, kNear);
    EXPECT_FALSE(once->getIsActive()) << "duration 0 pushes once at full strength";

    const std::string band = R"("rangeType": 1, "limitDirectionRange": true, "fanAngle": 0, "bandWidth": 10)";
    // Range type 1 is a band only while the direction range is limited; without the limit the same
    // type counts as a fan.
    EXPECT_FALSE(vexa::PhysicsExprosion::create(explosionRecord(0, 1, band), nullptr, 1)->getIsFan());
    const std::string unlimited = R"("rangeType": 1, "limitDirectionRange": false, "fanAngle": 0, "bandWidth": 10)";
    EXPECT_TRUE(vexa::PhysicsExprosion::create(explosionRecord(0, 1, unlimited), nullptr, 1)->getIsFan())
        << "an unlimited band is a full fan";
}

TEST_F(PhysicsParts, SetRotationFromTwoPointsLaysTheYAxisAlongTheLine)
{
    auto* part = vexa::PhysicsBase::create();
    // The part's own y axis ends up pointing from the second point back to the first: for a line
    // going up, -180 turns it down. The raw value is compared, not the direction, so 0 in place of
    // 360 would fail although both look the same.
    const struct {
        cocos2d::Vec2 from, to;
        float rotation;
    } cases[] = {{{0, 0}, {0, 10}, -180.0f}, {{0, 0}, {10, 0}, -90.0f}, {{0, 10}, {0, 0}, 360.0f}};
    for (const auto& item : cases) {
        part->setRotationFromTwoVec(item.from, item.to);
        EXPECT_NEAR(part->getRotation(), item.rotation, kNear);
    }
}

TEST(PhysicsForceAreaDrawing, FansAndCirclesBecomeArcsOneDegreeApartClosedByTheCentre)
{
    struct Case {
        int angle;
        std::vector<size_t> sizes;
        int firstDegree;
        bool centreLast;
    };
    // The first arc point lies half the angle before the direction 90, and the end point is left
    // out: 90 degrees give 90 arc points from 45 to 134, plus the centre. A sector wider than 180
    // degrees would not be convex as one polygon, so 270 comes as 180 points and then 90 points
    // with the centre.
    const Case cases[] = {
        {360, {360}, 90 - 180, false}, // a circle: no centre
        {90, {91}, 90 - 45, true},
        {0, {2}, 90, true},            // at least one arc point
        {270, {180, 91}, 90 - 135, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const auto polygons = vexa::PhysicsBase::forceAreaPolygons(90, c.angle, 10);
        // Must hold before the polygons are indexed below, or a short result would be read past
        // its end.
        ASSERT_EQ(polygons.size(), c.sizes.size());
        for (size_t i = 0; i < polygons.size(); ++i)
            EXPECT_EQ(polygons[i].size(), c.sizes[i]);
        const float first = static_cast<float>(c.firstDegree) * 3.1415927f / 180.0f;
        EXPECT_NEAR(polygons[0][0].x, 10.0f * std::cos(first), 1e-4f);
        EXPECT_NEAR(polygons[0][0].y, 10.0f * std::sin(first), 1e-4f);
        EXPECT_EQ(polygons.back().back() == cocos2d::Vec2::ZERO, c.centreLast);
    }
    // A wide fan's second piece goes on where the first half ends.
    const auto wide = vexa::PhysicsBase::forceAreaPolygons(0, 270, 10);
    // The first piece starts at 0 - 135 and takes 180 degrees, so the second one begins at 45.
    EXPECT_NEAR(wide[1][0].x, 10.0f * std::cos(45.0f * 3.1415927f / 180.0f), 1e-4f);
}
