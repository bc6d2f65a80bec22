/*
 * Checks the pin, spring, limit and groove joints by what they do to the bodies they tie, then the
 * rules joints share: collision between joined bodies, pairs that cannot move, and the end of a
 * joint. Each test places its bodies through nodes first, constructs the joint from those placed
 * bodies, hands it to the world, and steps. A shapeless static body mostly serves as the fixed
 * end, so any motion seen comes from the joint, gravity or a velocity set by the test.
 */
#include "PhysicsSceneTest.h"

#include "physics/CCPhysicsJointGroove.h"
#include "physics/CCPhysicsJointLimit.h"
#include "physics/CCPhysicsJointPin.h"
#include "physics/CCPhysicsJointSpring.h"

#include <algorithm>

using namespace cocos2d;
using physics_test::PhysicsSceneTest;

namespace {

// A static body without shapes, so that it touches nothing.
PhysicsBody* fixedBody()
{
    PhysicsBody* body = PhysicsBody::create();
    body->setDynamic(false);
    return body;
}

// The default material leaves the circle at the unit mass, so gravity moves it until a test
// switches that off.
PhysicsBody* weight()
{
    return PhysicsBody::createCircle(5.0f);
}

} // namespace

TEST_F(PhysicsSceneTest, PinHoldsTheSwingingBodyAtItsDistance)
{
    Node* fixed = place(fixedBody(), Vec2(0.0f, 100.0f));
    Node* bob = place(weight(), Vec2(50.0f, 100.0f));
    // The pivot is a world point, here the fixed body's own position. It lies 50 from the bob's
    // centre, and that distance must stay.
    world->addJoint(PhysicsJointPin::construct(fixed->getPhysicsBody(), bob->getPhysicsBody(), Vec2(0.0f, 100.0f)));

    // The bob swings back up, so its last position proves nothing; the lowest point is gathered on
    // the way.
    float lowest = bob->getPositionY();
    for (int i = 0; i < 120; ++i) {
        world->step(physics_test::STEP);
        lowest = std::min(lowest, bob->getPositionY());
        ASSERT_NEAR(bob->getPosition().distance(Vec2(0.0f, 100.0f)), 50.0f, 0.5f) << "step " << i;
    }
    // Hanging straight down would be 100 - 50 = 50, so anything below 60 is close to the bottom.
    EXPECT_LT(lowest, 60.0f) << "the bob swung down";
}

TEST_F(PhysicsSceneTest, SpringPullsTowardsItsRestLength)
{
    Node* fixed = place(fixedBody(), Vec2::ZERO);
    PhysicsBody* body = weight();
    // Under gravity the bob would also hang down, and the rest position would not be on the x
    // axis.
    body->setGravityEnable(false);
    Node* bob = place(body, Vec2(100.0f, 0.0f));
    auto* spring = PhysicsJointSpring::construct(fixed->getPhysicsBody(), body, Vec2::ZERO, Vec2::ZERO, 50.0f, 5.0f);
    EXPECT_FLOAT_EQ(spring->getRestLength(), 100.0f) << "it starts at the present distance";
    spring->setRestLength(40.0f);
    world->addJoint(spring);

    // With unit mass, stiffness 50 and damping 5 the bob overshoots, but the swing shrinks by
    // about exp(-2.5 t), so after five seconds hardly any of its first 60 units remains.
    run(5.0f);

    EXPECT_NEAR(bob->getPositionX(), 40.0f, 1.0f);
    EXPECT_NEAR(bob->getPositionY(), 0.0f, 1e-3f);
}

TEST_F(PhysicsSceneTest, LimitStopsTheFallAtItsLongestDistance)
{
    Node* fixed = place(fixedBody(), Vec2::ZERO);
    Node* bob = place(weight(), Vec2(0.0f, -10.0f));
    // The start distance of 10 lies between 0 and 30, so the bob falls freely for 20 units before
    // the joint holds it.
    auto* limit = PhysicsJointLimit::construct(fixed->getPhysicsBody(), bob->getPhysicsBody(), Vec2::ZERO, Vec2::ZERO,
                                               0.0f, 30.0f);
    world->addJoint(limit);

    run(2.0f);

    EXPECT_NEAR(bob->getPositionY(), -30.0f, 0.5f);
    EXPECT_EQ(limit->getMax(), 30.0f);
}

TEST_F(PhysicsSceneTest, GrooveKeepsTheAnchorOnItsSegment)
{
    Node* fixed = place(fixedBody(), Vec2::ZERO);
    PhysicsBody* body = weight();
    Node* bob = place(body, Vec2::ZERO);
    world->addJoint(PhysicsJointGroove::construct(fixed->getPhysicsBody(), body, Vec2(-100.0f, 0.0f),
                                                  Vec2(100.0f, 0.0f), Vec2::ZERO));
    // At 50 per second the bob would cover 150 in three seconds; the groove ends at 100, so it has
    // to be stopped there.
    body->setVelocity(Vec2(50.0f, 0.0f));

    run(3.0f);

    EXPECT_NEAR(bob->getPositionY(), 0.0f, 0.5f) << "gravity cannot pull it off the groove";
    EXPECT_NEAR(bob->getPositionX(), 100.0f, 0.5f) << "it stops at the groove's end";
}

TEST_F(PhysicsSceneTest, JoinedBodiesCollideOnlyWhenTheJointAllowsIt)
{
    for (bool collide : {true, false}) {
        SCOPED_TRACE(collide ? "collision on" : "collision off");
        // Both boxes hang under a layer of their own, so removing it clears the bodies and their
        // joint before the second round.
        Node* layer = Node::create();
        scene->addChild(layer);
        PhysicsBody* a = PhysicsBody::createBox(Size(20.0f, 20.0f));
        PhysicsBody* b = PhysicsBody::createBox(Size(20.0f, 20.0f));
        a->setGravityEnable(false);
        b->setGravityEnable(false);
        place(a, Vec2::ZERO, layer);
        place(b, Vec2(10.0f, 0.0f), layer); // half inside a
        // The range 0 to 100 leaves the joint slack at distance 10, so only the collision can part
        // the boxes.
        PhysicsJoint* limit = PhysicsJointLimit::construct(a, b, Vec2::ZERO, Vec2::ZERO, 0.0f, 100.0f);
        limit->setCollisionEnable(collide);
        world->addJoint(limit);

        run(0.5f);

        // Fully parted boxes are 20 apart and untouched ones stay at 10, so 15 tells the two
        // outcomes apart for either value of collide.
        EXPECT_EQ(a->getPosition().distance(b->getPosition()) > 15.0f, collide);
        layer->removeFromParent();
    }
}

TEST_F(PhysicsSceneTest, JointOfTwoImmovableBodiesRestsUntilOneCanMove)
{
    Node* fixed = place(fixedBody(), Vec2(0.0f, 50.0f));
    PhysicsBody* body = weight();
    // Neither side can now take an impulse: both inverse masses are 0, and a solver that divides
    // by their sum must skip the pair.
    body->setMass(PHYSICS_INFINITY);
    Node* bob = place(body, Vec2(0.0f, 50.0f));
    world->addJoint(PhysicsJointPin::construct(fixed->getPhysicsBody(), body, Vec2(0.0f, 50.0f)));

    run(0.5f);
    // Changed while the joint is already in the world, so the pin has to take effect without being
    // added again.
    body->setMass(1.0f);
    run(1.0f);

    EXPECT_NEAR(bob->getPositionY(), 50.0f, 0.5f) << "the pin holds the body that gravity now pulls";
}

TEST_F(PhysicsSceneTest, BodyLeavingTheWorldDestroysItsJoints)
{
    Node* fixed = place(fixedBody(), Vec2::ZERO);
    Node* bob = place(weight(), Vec2(0.0f, -20.0f));
    PhysicsJoint* pin = PhysicsJointPin::construct(fixed->getPhysicsBody(), bob->getPhysicsBody(), Vec2::ZERO);
    // The test's own reference keeps the pointer valid for the checks after the joint has been
    // destroyed; the release at the end balances it.
    pin->retain();
    world->addJoint(pin);
    ASSERT_EQ(fixed->getPhysicsBody()->getJoints().size(), 1u);

    // Disabling differs from leaving: the joint must survive a step with the body switched off.
    bob->getPhysicsBody()->setEnabled(false);
    world->step(physics_test::STEP);
    EXPECT_FALSE(pin->isDestroyed()) << "a disabled body keeps its joints";

    // Taking the node out of the scene takes its body out of the world, which must undo the joint
    // on every side: in the world's list, at the other body, and in the joint itself.
    bob->removeFromParent();

    EXPECT_TRUE(pin->isDestroyed());
    EXPECT_EQ(pin->getWorld(), nullptr);
    EXPECT_EQ(pin->getBodyA(), nullptr);
    EXPECT_TRUE(world->getAllJoints().empty());
    EXPECT_TRUE(fixed->getPhysicsBody()->getJoints().empty());
    // One more step shows that the world runs on with the joint gone.
    world->step(physics_test::STEP);
    pin->release();
}
