/*
 * Checks which bodies collide or report contacts, how mass and moment follow from shapes or fixed
 * values, and how a body and its node move each other. The filter and mass tests need no world:
 * they build bodies inside a local autorelease pool and read the results straight back. The motion
 * tests use the fixture's scene and world, where a body is placed through a node and then stepped.
 * Node rotation counts clockwise in degrees, while angular velocity counts counterclockwise in
 * radians, so signs flip between the two.
 */
#include "PhysicsSceneTest.h"

#include "base/CCAutoreleasePool.h"
#include "physics/CCPhysicsShapeBox.h"
#include "physics/CCPhysicsShapeCircle.h"

#include <cmath>
#include <functional>

using namespace cocos2d;
using physics_test::ALL_BUT_HIGHEST;
using physics_test::GRAVITY;
using physics_test::LAYER_1;
using physics_test::LAYER_2;
using physics_test::PhysicsSceneTest;

namespace {

// The shift is done on an unsigned value because 1 << 31 does not fit a signed int. The cast keeps
// the bit pattern, so only the sign bit is set and the mask is a negative number.
constexpr int LAYER_32 = static_cast<int>(1u << 31);
constexpr float PI = 3.14159265f;

// The body is autoreleased, so a caller needs a live pool and must not release it. With
// contactTest left at 0 the body asks for no contact reports, which the collision cases don't look
// at.
PhysicsBody* filteredBody(int group, int category, int collision, int contactTest = 0)
{
    PhysicsBody* body = PhysicsBody::create();
    body->setGroup(group);
    body->setCategoryBitmask(category);
    body->setCollisionBitmask(collision);
    body->setContactTestBitmask(contactTest);
    return body;
}

} // namespace

TEST(PhysicsFilter, DecidesWhichBodiesCollide)
{
    // While it lives, this pool is the current one and takes every body made below; its destructor
    // releases them when the test ends, so no body pointer may outlive the function.
    AutoreleasePool pool;
    struct Case {
        const char* name;
        int groupA, categoryA, collisionA;
        int groupB, categoryB, collisionB;
        bool collides;
    };
    // Equal groups other than 0 decide alone: positive collides, negative does not. Otherwise each
    // body's category must share a bit with the other's collision mask. In the "both ways" case
    // B's category LAYER_2 is in A's mask LAYER_1 | LAYER_2, but A's category LAYER_1 is not in
    // B's mask LAYER_2, so the pair passes through.
    const Case cases[] = {
        {"objects share the positive group 1 whatever their masks", 1, 0, 0, 1, 0, 0, true},
        {"rope parts of group 3 meet though their layers differ", 3, LAYER_1, LAYER_1, 3, LAYER_2, LAYER_2, true},
        {"tiles share the negative group -2 despite matching masks", -2, LAYER_1, LAYER_1, -2, LAYER_1, LAYER_1, false},
        {"an object and a tile of one layer", 1, LAYER_1, LAYER_1, -2, LAYER_1, LAYER_1, true},
        {"an object and a tile of different layers", 1, LAYER_2, LAYER_2, -2, LAYER_1, LAYER_1, false},
        {"a part and a slope of one layer", 2, LAYER_1, LAYER_1, -3, LAYER_1, LAYER_1, true},
        {"an object before its layer masks are set, against a part", 1, 0, 0, 2, LAYER_1, LAYER_1, false},
        {"a fixed node of group -1 without masks", -1, 0, 0, 3, LAYER_1, LAYER_1, false},
        {"masks must match both ways", 0, LAYER_1, LAYER_1 | LAYER_2, 0, LAYER_2, LAYER_2, false},
        {"the default filter", 0, ~0, ~0, 0, ~0, ~0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsBody* a = filteredBody(c.groupA, c.categoryA, c.collisionA);
        PhysicsBody* b = filteredBody(c.groupB, c.categoryB, c.collisionB);
        // Asked from both sides, since the answer must not depend on which body of the pair comes
        // first.
        EXPECT_EQ(a->collidesWith(*b), c.collides);
        EXPECT_EQ(b->collidesWith(*a), c.collides);
    }
}

TEST(PhysicsFilter, ReportsContactsWhenEitherSideAsks)
{
    AutoreleasePool pool;
    struct Case {
        const char* name;
        int categoryA, contactTestA;
        int categoryB, contactTestB;
        bool reports;
    };
    // One match is enough here, unlike the collision rule: either category may meet the other's
    // contact mask. The layer-32 body is reported against LAYER_1 because its own mask contains
    // LAYER_1, although the other's mask lacks bit 31. Two layer-32 bodies find no shared bit on
    // either side.
    const Case cases[] = {
        {"both ask for every layer but the highest", LAYER_1, ALL_BUT_HIGHEST, LAYER_1, ALL_BUT_HIGHEST, true},
        {"only one side asks", LAYER_1, 0, LAYER_1, LAYER_1, true},
        {"the asking side names other categories", LAYER_1, 0, LAYER_2, LAYER_2, false},
        {"a layer-32 body against one that asks", LAYER_32, ALL_BUT_HIGHEST, LAYER_1, ALL_BUT_HIGHEST, true},
        {"two layer-32 bodies asking for all but their bit", LAYER_32, ALL_BUT_HIGHEST, LAYER_32, ALL_BUT_HIGHEST,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Group 0 and a full collision mask are the same for both bodies, so only category and
        // contact mask vary between the cases.
        PhysicsBody* a = filteredBody(0, c.categoryA, ~0, c.contactTestA);
        PhysicsBody* b = filteredBody(0, c.categoryB, ~0, c.contactTestB);
        EXPECT_EQ(a->reportsContactWith(*b), c.reports);
        EXPECT_EQ(b->reportsContactWith(*a), c.reports);
    }
}

TEST(PhysicsBodyMass, ComesFromShapesUnlessFixed)
{
    AutoreleasePool pool;
    struct Case {
        const char* name;
        // A function rather than a ready body, so the calls of a case run inside the loop under
        // its trace name.
        std::function<PhysicsBody*()> make;
        float mass;
        float moment;
    };
    // Moments are about the body's origin. For the first box the mass is 3 * 2 * 4 = 24 and the
    // moment 24 * (4 + 16) / 12 = 40. The flat box at the end has no area, yet keeps the unit mass
    // and gets an infinite moment, so it does not spin.
    const Case cases[] = {
        {"density times area, moment of a solid box",
         [] { return PhysicsBody::createBox(Size(2.0f, 4.0f), PhysicsMaterial(3.0f, 0.5f, 0.5f)); }, 24.0f,
         24.0f * (4.0f + 16.0f) / 12.0f},
        {"a fixed mass spread over a shape added later, about the body's origin",
         [] {
             PhysicsBody* body = PhysicsBody::create();
             // The mass is fixed while the body has no shape yet, and the shape takes it over. The
             // box alone has 4 * 8 / 12, about 2.67; its centre lies 3 from the origin, which adds
             // 4 * 3 * 3 = 36.
             body->setMass(4.0f);
             body->addShape(PhysicsShapeBox::create(Size(2.0f, 2.0f), PHYSICSSHAPE_MATERIAL_DEFAULT, Vec2(3.0f, 0.0f)));
             return body;
         },
         4.0f, 4.0f * 8.0f / 12.0f + 4.0f * 9.0f},
        {"rebuilt shapes keep the fixed mass",
         [] {
             PhysicsBody* body = PhysicsBody::createBox(Size(2.0f, 2.0f), PhysicsMaterial(5.0f, 0.5f, 0.5f));
             // Density would give 5 * 4 = 20. The fixed 4 replaces it and survives the removal of
             // the shapes, so the circle of radius 1 ends with the moment 4 * 0.5 = 2.
             body->setMass(4.0f);
             body->removeAllShapes();
             body->addShape(PhysicsShapeCircle::create(1.0f));
             return body;
         },
         4.0f, 4.0f * 0.5f},
        {"the mass is shared by the shapes' own masses",
         [] {
             PhysicsBody* body = PhysicsBody::create();
             body->addShape(PhysicsShapeCircle::create(1.0f, PhysicsMaterial(1.0f, 0.5f, 0.5f), Vec2(-2.0f, 0.0f)));
             body->addShape(PhysicsShapeCircle::create(1.0f, PhysicsMaterial(3.0f, 0.5f, 0.5f), Vec2(2.0f, 0.0f)));
             // Both circles have the same area, so densities 1 and 3 split the mass of 8 into 2
             // and 6. Each adds its own 0.5 and the squared distance 4 per unit of mass: 9 + 27 =
             // 36.
             body->setMass(8.0f);
             return body;
         },
         8.0f, 2.0f * (0.5f + 4.0f) + 6.0f * (0.5f + 4.0f)},
        {"a fixed moment stays",
         [] {
             PhysicsBody* body = PhysicsBody::createCircle(1.0f);
             body->setMoment(7.0f);
             // A larger shape would raise a computed moment, but the value set by hand must win.
             body->addShape(PhysicsShapeCircle::create(5.0f));
             return body;
         },
         1.0f, 7.0f},
        {"no density gives the unit mass",
         [] { return PhysicsBody::createCircle(2.0f); }, 1.0f, 2.0f},
        {"zero and negative masses are refused",
         [] {
             PhysicsBody* body = PhysicsBody::createCircle(2.0f);
             // Refused values leave the old ones in place: mass 1 and, for radius 2, moment 1 *
             // 0.5 * 4 = 2.
             body->setMass(0.0f);
             body->setMass(-3.0f);
             body->setMoment(0.0f);
             return body;
         },
         1.0f, 2.0f},
        {"an infinite mass has an infinite moment",
         [] {
             PhysicsBody* body = PhysicsBody::createBox(Size(2.0f, 2.0f));
             body->setMass(PHYSICS_INFINITY);
             return body;
         },
         PHYSICS_INFINITY, PHYSICS_INFINITY},
        {"a flat box has no moment of its own",
         [] { return PhysicsBody::createBox(Size(0.0f, 28.0f)); }, 1.0f, PHYSICS_INFINITY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsBody* body = c.make();
        // Infinity minus infinity is NaN, so a tolerance means nothing here and infinite values
        // get their own check.
        if (std::isinf(c.mass)) {
            EXPECT_TRUE(std::isinf(body->getMass()));
        } else {
            EXPECT_NEAR(body->getMass(), c.mass, 1e-4f);
        }
        if (std::isinf(c.moment)) {
            EXPECT_TRUE(std::isinf(body->getMoment()));
        } else {
            EXPECT_NEAR(body->getMoment(), c.moment, 1e-3f);
        }
    }
}

TEST_F(PhysicsSceneTest, MotionFollowsTheBodysSwitchesAndFrame)
{
    struct Case {
        const char* name;
        float nodeRotation;
        // Runs once, after the body is in the world and its node turned; eachStep runs before each
        // of the 60 steps.
        std::function<void(PhysicsBody*)> setUp;
        std::function<void(PhysicsBody*)> eachStep;
        Vec2 velocity;
        float angularVelocity;
    };
    const auto none = [](PhysicsBody*) {};
    // The steps add up to one second, so an acceleration shows directly as the final velocity. At
    // 90 degrees clockwise the body's x axis points down, which is why a push along +x ends as a
    // negative y velocity. A force of 10 on the unit mass gives 10; if forces piled up from step
    // to step, the result would be many times larger.
    const Case cases[] = {
        {"gravity pulls", 0.0f, none, none, Vec2(0.0f, GRAVITY), 0.0f},
        {"gravity switched off", 0.0f, [](PhysicsBody* b) { b->setGravityEnable(false); }, none, Vec2::ZERO, 0.0f},
        {"linear damping 1 leaves 1/e after a second", 0.0f,
         [](PhysicsBody* b) {
             b->setGravityEnable(false);
             b->setLinearDamping(1.0f);
             b->setVelocity(Vec2(10.0f, 0.0f));
         },
         none, Vec2(10.0f / std::exp(1.0f), 0.0f), 0.0f},
        {"the angular velocity limit caps the spin", 0.0f,
         [](PhysicsBody* b) {
             b->setGravityEnable(false);
             b->setAngularVelocityLimit(2.0f);
             b->setAngularVelocity(10.0f);
         },
         none, Vec2::ZERO, 2.0f},
        {"disabled rotation stops the spin", 0.0f,
         [](PhysicsBody* b) {
             b->setGravityEnable(false);
             b->setAngularVelocity(3.0f);
             // Comes after the spin is set, so the switch has to clear a velocity that is already
             // there.
             b->setRotationEnable(false);
         },
         none, Vec2::ZERO, 0.0f},
        {"a force applied every step acts once per step, in the body's frame", 90.0f,
         [](PhysicsBody* b) { b->setGravityEnable(false); },
         [](PhysicsBody* b) { b->applyForce(Vec2(10.0f, 0.0f)); }, Vec2(0.0f, -10.0f), 0.0f},
        {"an impulse in the body's frame", 90.0f,
         [](PhysicsBody* b) {
             b->setGravityEnable(false);
             b->applyImpulse(Vec2(5.0f, 0.0f));
         },
         none, Vec2(0.0f, -5.0f), 0.0f},
        {"a torque applied every step", 0.0f,
         [](PhysicsBody* b) {
             b->setGravityEnable(false);
             // Torque 1 over moment 2 for one second gives 0.5 radians per second.
             b->setMoment(2.0f);
         },
         [](PhysicsBody* b) { b->applyTorque(1.0f); }, Vec2::ZERO, 0.5f},
        {"reset forces drop what was gathered", 0.0f,
         [](PhysicsBody* b) { b->setGravityEnable(false); },
         [](PhysicsBody* b) {
             b->applyForce(Vec2(10.0f, 0.0f));
             b->applyTorque(1.0f);
             b->resetForces();
         },
         Vec2::ZERO, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsBody* body = PhysicsBody::createCircle(1.0f);
        Node* node = place(body, Vec2::ZERO);
        // Must precede setUp: the impulse case applies its push there, in the frame the body has
        // at that moment.
        node->setRotation(c.nodeRotation);
        c.setUp(body);
        for (int i = 0; i < 60; ++i) {
            c.eachStep(body);
            world->step(physics_test::STEP);
        }
        EXPECT_NEAR(body->getVelocity().x, c.velocity.x, 0.01f);
        EXPECT_NEAR(body->getVelocity().y, c.velocity.y, 0.01f);
        EXPECT_NEAR(body->getAngularVelocity(), c.angularVelocity, 0.01f);
        // Every case starts at the origin, where a body left behind would collide with the next
        // one.
        node->removeFromParent();
    }
}

TEST_F(PhysicsSceneTest, BodyTakesItsNodesPlacementThroughTheParents)
{
    Node* parent = Node::create();
    parent->setPosition(100.0f, 50.0f);
    parent->setRotation(90.0f);
    scene->addChild(parent);
    PhysicsBody* body = PhysicsBody::createBox(Size(10.0f, 10.0f));
    // No step runs in this test, so the getters have to follow the node's current transform. The
    // node's (10, 0) turns with the parent into (0, -10), giving (100, 40), and the rotations add
    // up to 90 + 15 = 105.
    Node* node = place(body, Vec2(10.0f, 0.0f), parent);
    node->setRotation(15.0f);

    // Turned 90 degrees clockwise, the parent's x axis points down.
    EXPECT_NEAR(body->getPosition().x, 100.0f, 1e-3f);
    EXPECT_NEAR(body->getPosition().y, 40.0f, 1e-3f);
    EXPECT_NEAR(body->getRotation(), 105.0f, 1e-3f);

    parent->setPosition(100.0f, 150.0f);
    EXPECT_NEAR(body->getPosition().y, 140.0f, 1e-3f) << "a parent's move carries the body";

    node->setRotation(0.0f);
    // The node is still turned 90 degrees by its parent, so the offset (0, 5) becomes (5, 0) in
    // the world and moves x, not y.
    body->setPositionOffset(Vec2(0.0f, 5.0f));
    EXPECT_NEAR(body->getPosition().x, 105.0f, 1e-3f) << "the offset turns with the node";
    EXPECT_NEAR(body->getPosition().y, 140.0f, 1e-3f);
}

TEST_F(PhysicsSceneTest, StepPlacesTheNodeInItsParentsSpace)
{
    Node* parent = Node::create();
    parent->setPosition(100.0f, 50.0f);
    parent->setRotation(90.0f);
    scene->addChild(parent);
    PhysicsBody* body = PhysicsBody::createBox(Size(10.0f, 10.0f));
    body->setGravityEnable(false);
    Node* node = place(body, Vec2(10.0f, 0.0f), parent);
    node->setRotation(15.0f);
    body->setVelocity(Vec2(10.0f, 0.0f));
    // The negative sign makes the node's rotation grow, from 15 to 105 degrees.
    body->setAngularVelocity(-PI / 2.0f); // a quarter turn clockwise per second

    run(1.0f);

    // The body goes from (100, 40) to (110, 40). Seen from the parent at (100, 50) that is (10,
    // -10), which the inverse quarter turn maps to (10, 10) for the node.
    EXPECT_NEAR(body->getPosition().x, 110.0f, 1e-2f);
    EXPECT_NEAR(node->getPosition().x, 10.0f, 1e-2f);
    EXPECT_NEAR(node->getPosition().y, 10.0f, 1e-2f);
    EXPECT_NEAR(node->getRotation(), 105.0f, 1e-2f);

    // A node moved between steps takes its body along.
    node->setPosition(0.0f, 0.0f);
    // Both velocities must be cleared first, or the step would carry body and node off the place
    // just set.
    body->setVelocity(Vec2::ZERO);
    body->setAngularVelocity(0.0f);
    world->step(physics_test::STEP);
    EXPECT_NEAR(body->getPosition().x, 100.0f, 1e-2f);
    EXPECT_NEAR(body->getPosition().y, 50.0f, 1e-2f);
    // Compared without a tolerance: a position written back through the turned parent could pick
    // up rounding errors.
    EXPECT_EQ(node->getPosition(), Vec2::ZERO) << "a resting body leaves its node alone";
}

TEST_F(PhysicsSceneTest, InfiniteMassMovesByItsVelocityAndPushesOthers)
{
    placeGround();
    PhysicsBody* pusher = PhysicsBody::createBox(Size(20.0f, 20.0f));
    // The body stays dynamic; only its mass makes it immovable by forces, so the velocity set next
    // is kept.
    pusher->setMass(PHYSICS_INFINITY);
    pusher->setVelocity(Vec2(50.0f, 0.0f));
    Node* pusherNode = place(pusher, Vec2(0.0f, 11.0f));
    Node* ballNode = place(PhysicsBody::createCircle(10.0f), Vec2(30.0f, 11.0f));

    run(1.0f);

    EXPECT_NEAR(pusherNode->getPositionX(), 50.0f, 1e-2f);
    EXPECT_NEAR(pusherNode->getPositionY(), 11.0f, 1e-3f) << "neither gravity nor the ground moves it";
    // At the end the pusher's front is at 50 + 10 = 60. The ball started at 30, so 55 is out of
    // reach without a push, and the bound still leaves room for some overlap.
    EXPECT_GT(ballNode->getPositionX(), 55.0f) << "the ball was pushed ahead";
}
