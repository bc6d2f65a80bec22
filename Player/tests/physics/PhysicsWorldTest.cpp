/*
 * Drives a headless physics scene step by step and checks what its world reports: where bodies
 * come to rest, which pairs meet, which contact events fire, what a ray hits and when a body
 * belongs to the world. A test places nodes with bodies, may hang a recorder on the scene first,
 * steps a set number of seconds and then reads positions, speeds and counters. Recorders are
 * locals of the test, so they unregister before the fixture resets the director and its scene.
 * Only the last test hands stepping to the director.
 */
#include "PhysicsSceneTest.h"

#include "base/CCEventDispatcher.h"
#include "physics/CCEventListenerPhysicsContact.h"
#include "physics/CCPhysicsContact.h"
#include "physics/CCPhysicsContactPreSolve.h"

#include <algorithm>
#include <functional>
#include <vector>

using namespace cocos2d;
using physics_test::ALL_BUT_HIGHEST;
using physics_test::LAYER_1;
using physics_test::LAYER_2;
using physics_test::PhysicsSceneTest;

namespace {

// Counts the contact events of the scene and answers begins from a list (true once it runs out).
class ContactRecorder {
public:
    // The callbacks capture this, so the recorder must stay at one address while the listener is
    // registered; copying is deleted for that, and the destructor takes the listener away.
    explicit ContactRecorder(Scene* scene)
    {
        auto* listener = EventListenerPhysicsContact::create();
        listener->onContactBegin = [this](PhysicsContact& contact) {
            normals.push_back(contact.getContactData()->normal);
            // The index is the count before this begin. With beginAnswers = {false} the first
            // begin reads entry 0 and is refused; the second finds 1 < 1 false and gets true.
            const bool answer = begins < static_cast<int>(beginAnswers.size()) ? beginAnswers[begins] : true;
            ++begins;
            // Runs after the normal, the answer and the count are settled, so a callback that
            // removes a node cannot change what was recorded for this begin.
            if (onBegin) {
                onBegin(contact);
            }
            return answer;
        };
        listener->onContactPreSolve = [this](PhysicsContact&, PhysicsContactPreSolve&) {
            ++preSolves;
            return true;
        };
        listener->onContactSeparate = [this](PhysicsContact&) { ++separates; };
        scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
        _listener = listener;
        _scene = scene;
    }
    ~ContactRecorder() { _scene->getEventDispatcher()->removeEventListener(_listener); }
    ContactRecorder(const ContactRecorder&) = delete;
    ContactRecorder& operator=(const ContactRecorder&) = delete;

    std::vector<bool> beginAnswers;
    std::function<void(PhysicsContact&)> onBegin;
    std::vector<Vec2> normals;
    int begins = 0;
    int preSolves = 0;
    int separates = 0;

private:
    EventListenerPhysicsContact* _listener;
    Scene* _scene;
};

PhysicsBody* ball(float radius = 10.0f)
{
    return PhysicsBody::createCircle(radius, PhysicsMaterial(1.0f, 0.0f, 0.5f));
}

} // namespace

TEST_F(PhysicsSceneTest, BodyFallsOntoAnEdgeAndRests)
{
    placeGround();
    Node* node = place(ball(10.0f), Vec2(0.0f, 60.0f));

    // The ball's centre falls from 60 to about 11. At 100 units per second squared those 49 units
    // take about 1 second, which leaves 2 seconds to come to rest.
    run(3.0f);

    // The ball's surface rests on the edge's one-point border.
    EXPECT_NEAR(node->getPositionY(), 11.0f, 0.5f);
    EXPECT_NEAR(node->getPositionX(), 0.0f, 0.01f);
    EXPECT_NEAR(node->getPhysicsBody()->getVelocity().length(), 0.0f, 0.5f);
}

TEST_F(PhysicsSceneTest, WorldAppliesTheFilterToEveryPair)
{
    struct Case {
        const char* name;
        int group;
        int category;
        int collision;
        bool rests;
        int begins;
    };
    // Groups 1 and -2 differ, so the masks decide in the first two cases: layer 1 against layer 1
    // shares a bit, layer 2 against layer 1 shares none. In the third both groups are -2, which
    // outranks the matching masks.
    const Case cases[] = {
        {"an object on the tile's layer rests on it", 1, LAYER_1, LAYER_1, true, 1},
        {"an object on another layer falls through unreported", 1, LAYER_2, LAYER_2, false, 0},
        {"a body of the tiles' negative group never meets them", -2, LAYER_1, LAYER_1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContactRecorder recorder(scene);
        Node* layer = Node::create();
        scene->addChild(layer);

        Node* tile = placeGround(layer);
        PhysicsBody* tileBody = tile->getPhysicsBody();
        tileBody->setGroup(-2);
        tileBody->setCategoryBitmask(LAYER_1);
        tileBody->setCollisionBitmask(LAYER_1);
        // Only the tile's contact mask is set, yet the first case expects a begin, so one side
        // asking is enough.
        tileBody->setContactTestBitmask(ALL_BUT_HIGHEST);
        PhysicsBody* body = ball();
        body->setGroup(c.group);
        body->setCategoryBitmask(c.category);
        body->setCollisionBitmask(c.collision);
        Node* node = place(body, Vec2(0.0f, 30.0f), layer);

        run(2.0f);

        // A ball that passes the edge falls freely for 2 seconds, about 200 units down from 30;
        // one that rests stays near 11. The sign of y tells them apart.
        EXPECT_EQ(node->getPositionY() > 0.0f, c.rests);
        EXPECT_EQ(recorder.begins, c.begins);
        layer->removeFromParent();
    }
}

TEST_F(PhysicsSceneTest, RefusedBeginLetsThePairPassUntilItSeparates)
{
    ContactRecorder recorder(scene);
    recorder.beginAnswers = {false};
    placeGround();
    PhysicsBody* body = ball(10.0f);
    body->setContactTestBitmask(ALL_BUT_HIGHEST);
    Node* node = place(body, Vec2(0.0f, 30.0f));

    run(2.0f);

    EXPECT_LT(node->getPositionY(), -20.0f) << "the refused pair passed through";
    EXPECT_EQ(recorder.begins, 1);
    // A refused pair is left out of solving, so no pre-solve is reported, though its separation
    // still is.
    EXPECT_EQ(recorder.preSolves, 0);
    EXPECT_EQ(recorder.separates, 1);

    // Touching again begins anew; this time the answer is yes.
    node->setPosition(0.0f, 30.0f);
    // The fall has built up a speed of about 200 downwards; without clearing it, the second
    // landing would not start from rest.
    body->setVelocity(Vec2::ZERO);
    run(2.0f);

    EXPECT_NEAR(node->getPositionY(), 11.0f, 0.5f);
    EXPECT_EQ(recorder.begins, 2);
    EXPECT_GT(recorder.preSolves, 0);
    EXPECT_EQ(recorder.separates, 1);
}

TEST_F(PhysicsSceneTest, ContactNormalPointsFromShapeAToShapeB)
{
    ContactRecorder recorder(scene);
    Node* ground = placeGround();
    PhysicsBody* body = ball();
    body->setContactTestBitmask(ALL_BUT_HIGHEST);
    place(body, Vec2(0.0f, 30.0f));
    PhysicsShape* groundShape = ground->getPhysicsBody()->getFirstShape();
    bool groundIsA = false;
    // Which shape becomes A is left to the engine, so it is noted during the contact. With the
    // ground as A the normal points up to the ball (y = 1), otherwise down (y = -1).
    recorder.onBegin = [&](PhysicsContact& contact) { groundIsA = contact.getShapeA() == groundShape; };

    run(1.0f);

    ASSERT_EQ(recorder.normals.size(), 1u);
    EXPECT_NEAR(recorder.normals[0].y, groundIsA ? 1.0f : -1.0f, 1e-4f);
}

TEST_F(PhysicsSceneTest, PreSolveAdjustsTheCollisionOfItsStep)
{
    auto* listener = EventListenerPhysicsContact::create();
    listener->onContactPreSolve = [](PhysicsContact&, PhysicsContactPreSolve& solve) {
        solve.setRestitution(1.0f);
        return true;
    };
    scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    placeGround();
    PhysicsBody* body = ball(); // no bounce of its own
    body->setContactTestBitmask(ALL_BUT_HIGHEST);
    place(body, Vec2(0.0f, 30.0f));

    // The speed is sampled after every step, since the end state alone could miss the bounce. The
    // ball drops 19 units and lands at about 62 units per second, so a full bounce clears 40 with
    // room to spare.
    float fastestRise = 0.0f;
    for (int i = 0; i < 60; ++i) {
        world->step(physics_test::STEP);
        fastestRise = std::max(fastestRise, body->getVelocity().y);
    }
    EXPECT_GT(fastestRise, 40.0f) << "the ball bounced back";
}

TEST_F(PhysicsSceneTest, BodyRemovedDuringAContactLeavesWhenTheStepEnds)
{
    ContactRecorder recorder(scene);
    placeGround();
    PhysicsBody* body = ball();
    body->setContactTestBitmask(ALL_BUT_HIGHEST);
    Node* node = place(body, Vec2(0.0f, 30.0f));
    recorder.onBegin = [node](PhysicsContact&) { node->removeFromParent(); };

    run(1.0f);

    EXPECT_EQ(recorder.begins, 1);
    EXPECT_EQ(recorder.separates, 1) << "leaving the world separates the pair";
    EXPECT_FALSE(world->getAllBodies().contains(body));
}

TEST_F(PhysicsSceneTest, RayReportsShapesNearestFirstUntilTheCallbackStops)
{
    // Three boxes 20 wide centred on x = 100, 200, 300. The nearest moves and the others are
    // static: Chipmunk looks through static shapes first.
    std::vector<PhysicsShape*> boxes;
    for (float x : {100.0f, 200.0f, 300.0f}) {
        PhysicsBody* body = PhysicsBody::createBox(Size(20.0f, 20.0f));
        body->setGravityEnable(false);
        body->setDynamic(x == 100.0f);
        place(body, Vec2(x, 0.0f));
        boxes.push_back(body->getFirstShape());
    }
    int tag = 7;

    struct Hit {
        PhysicsShape* shape;
        Vec2 contact;
        Vec2 normal;
        float fraction;
    };
    // Returns the hits in the order they are reported. The callback goes on while the count is
    // below stopAfter: with 2, the first hit gives 1 < 2 and continues, the second gives 2 < 2 and
    // ends the ray.
    auto cast = [&](int stopAfter) {
        std::vector<Hit> hits;
        world->rayCast(
            [&](PhysicsWorld&, const PhysicsRayCastInfo& info, void* data) {
                EXPECT_EQ(data, &tag);
                hits.push_back({info.shape, info.contact, info.normal, info.fraction});
                return static_cast<int>(hits.size()) < stopAfter;
            },
            Vec2(0.0f, 0.0f), Vec2(400.0f, 0.0f), &tag);
        return hits;
    };

    const std::vector<Hit> all = cast(99);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].shape, boxes[0]);
    EXPECT_EQ(all[1].shape, boxes[1]);
    EXPECT_EQ(all[2].shape, boxes[2]);
    // The box centred on 100 and 20 wide has its near face at 90; the normal there points back
    // along the ray, and 90 of 400 units give the fraction 0.225.
    EXPECT_NEAR(all[0].contact.x, 90.0f, 1e-3f);
    EXPECT_NEAR(all[0].normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(all[0].fraction, 90.0f / 400.0f, 1e-5f);

    const std::vector<Hit> stopped = cast(2);
    ASSERT_EQ(stopped.size(), 2u);
    EXPECT_EQ(stopped[1].shape, boxes[1]);

    // A ray that starts inside the first box reports it at its start.
    std::vector<Hit> inside;
    world->rayCast(
        [&](PhysicsWorld&, const PhysicsRayCastInfo& info, void*) {
            inside.push_back({info.shape, info.contact, info.normal, info.fraction});
            return false;
        },
        Vec2(100.0f, 0.0f), Vec2(400.0f, 0.0f), nullptr);
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(inside[0].shape, boxes[0]);
    EXPECT_EQ(inside[0].contact, Vec2(100.0f, 0.0f));
    EXPECT_EQ(inside[0].fraction, 0.0f);
}

TEST_F(PhysicsSceneTest, DisabledBodyStaysInTheWorldOutsideTheSimulation)
{
    PhysicsBody* body = ball();
    Node* node = place(body, Vec2(0.0f, 100.0f));
    body->setEnabled(false);

    run(1.0f);

    EXPECT_EQ(node->getPositionY(), 100.0f);
    EXPECT_TRUE(world->getAllBodies().contains(body));
    int hits = 0;
    // The ray runs straight through the ball's centre at y = 100, so no hit shows that the
    // disabled body is left out of ray casts too.
    world->rayCast(
        [&hits](PhysicsWorld&, const PhysicsRayCastInfo&, void*) {
            ++hits;
            return true;
        },
        Vec2(-50.0f, 100.0f), Vec2(50.0f, 100.0f), nullptr);
    EXPECT_EQ(hits, 0);

    body->setEnabled(true);
    run(1.0f);
    EXPECT_LT(node->getPositionY(), 100.0f);
}

TEST_F(PhysicsSceneTest, BodiesJoinAndLeaveWithTheirNodesAndTheDirectorSteps)
{
    world->setAutoStep(true);
    PhysicsBody* body = ball();
    // Keeps the body alive past its node and scene, because it is read again after the director's
    // reset.
    body->retain();
    Node* node = place(body, Vec2(0.0f, 100.0f));
    EXPECT_EQ(body->getWorld(), world);
    EXPECT_TRUE(world->getAllBodies().contains(body));

    Director::getInstance()->mainLoop(0.5f);
    EXPECT_FLOAT_EQ(body->getVelocity().y, 0.5f * physics_test::GRAVITY) << "the director steps an auto-stepping world";

    // Without this reference the node could be freed between leaving the scene and joining it
    // again.
    node->retain();
    node->removeFromParent();
    EXPECT_EQ(body->getWorld(), nullptr);
    EXPECT_FALSE(world->getAllBodies().contains(body));

    scene->addChild(node);
    node->release();
    EXPECT_EQ(body->getWorld(), world);

    // The world goes with its scene; the body outlives it.
    Director::getInstance()->reset();
    EXPECT_EQ(body->getWorld(), nullptr);
    body->release();
}
