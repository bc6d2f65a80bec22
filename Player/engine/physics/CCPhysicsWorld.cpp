/*
 * Runs a scene's Chipmunk space and keeps it in line with the engine's bodies, shapes and joints.
 * Adding or removing something updates the world's own lists at once, while the matching change to
 * the space goes through whenUnlocked, which queues it if the space is busy. A step copies node
 * positions to the bodies, advances the space, runs the queue and then places the nodes. Contact
 * callbacks fire inside Chipmunk calls and reach the scene's listeners through sendContact, whose
 * answer goes back to Chipmunk for begin and pre-solve.
 */
#include "physics/CCPhysicsWorld.h"

#include "2d/CCScene.h"
#include "base/CCEventDispatcher.h"
#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsContact.h"
#include "physics/CCPhysicsContactPreSolve.h"
#include "physics/CCPhysicsHelper.h"
#include "physics/CCPhysicsJoint.h"
#include "physics/CCPhysicsShape.h"

#include <algorithm>

namespace cocos2d {

// Chipmunk's collision callbacks. An arbiter's user data notes that its pair's begin was sent,
// so that exactly those pairs get pre-solve and separate events.
struct PhysicsContactCallbacks {
    // Fetches the pair and tells whether both shapes still have a body. Callers must check the
    // answer before they use getBody().
    static bool shapesOf(const cpArbiter* arbiter, PhysicsShape*& a, PhysicsShape*& b)
    {
        cpShape* shapeA = nullptr;
        cpShape* shapeB = nullptr;
        cpArbiterGetShapes(arbiter, &shapeA, &shapeB);
        a = PhysicsShape::fromCPShape(shapeA);
        b = PhysicsShape::fromCPShape(shapeB);
        return a->getBody() && b->getBody();
    }

    static PhysicsContactData dataOf(const cpArbiter* arbiter)
    {
        PhysicsContactData data;
        const cpContactPointSet set = cpArbiterGetContactPointSet(arbiter);
        // The cap keeps the loop within the fixed points array.
        data.count = std::min(set.count, PhysicsContactData::POINT_MAX);
        for (int i = 0; i < data.count; ++i) {
            data.points[i] = physics::toVec2(set.points[i].pointA);
        }
        data.normal = physics::toVec2(set.normal);
        return data;
    }

    static PhysicsWorld& worldOf(cpDataPointer world) { return *static_cast<PhysicsWorld*>(world); }

    static cpBool begin(cpArbiter* arbiter, cpSpace*, cpDataPointer world)
    {
        PhysicsShape* a = nullptr;
        PhysicsShape* b = nullptr;
        // Returning false makes Chipmunk ignore the pair until it separates. The arbiter stays
        // unmarked, so separate sends nothing for it.
        if (!shapesOf(arbiter, a, b) || !a->getBody()->collidesWith(*b->getBody())) {
            return cpFalse;
        }
        if (!a->getBody()->reportsContactWith(*b->getBody())) {
            return cpTrue;
        }
        // Any non-null value would do as the mark. It is set before the event goes out, so a pair
        // whose begin is answered false still reports its separation.
        cpArbiterSetUserData(arbiter, arbiter);
        PhysicsContact contact(PhysicsContact::EventCode::BEGIN, a, b, dataOf(arbiter), nullptr);
        return worldOf(world).sendContact(contact);
    }

    static cpBool preSolve(cpArbiter* arbiter, cpSpace*, cpDataPointer world)
    {
        PhysicsShape* a = nullptr;
        PhysicsShape* b = nullptr;
        // Unmarked pairs return true, which lets them collide as usual without an event.
        if (!cpArbiterGetUserData(arbiter) || !shapesOf(arbiter, a, b)) {
            return cpTrue;
        }
        // Both objects live on the stack and the arbiter is only valid during the callback, so a
        // listener must not keep pointers to them.
        PhysicsContactPreSolve solve(arbiter);
        PhysicsContact contact(PhysicsContact::EventCode::PRESOLVE, a, b, dataOf(arbiter), &solve);
        return worldOf(world).sendContact(contact);
    }

    static void separate(cpArbiter* arbiter, cpSpace*, cpDataPointer world)
    {
        PhysicsShape* a = nullptr;
        PhysicsShape* b = nullptr;
        if (!cpArbiterGetUserData(arbiter)) {
            return;
        }
        // Chipmunk reuses arbiters of pairs that touch again soon.
        cpArbiterSetUserData(arbiter, nullptr);
        // The shapes have parted, so the event carries empty contact data and its answer is
        // ignored.
        if (shapesOf(arbiter, a, b)) {
            PhysicsContact contact(PhysicsContact::EventCode::SEPARATE, a, b, PhysicsContactData(), nullptr);
            worldOf(world).sendContact(contact);
        }
    }
};

// Any program that uses the physics side links this file, and so installs the hooks.
const bool PhysicsWorld::s_sceneHooksInstalled = (PhysicsWorld::installSceneHooks(), true);

void PhysicsWorld::installSceneHooks()
{
    Scene::PhysicsHooks hooks;
    // Written inside a member function, the lambda may call the private constructor.
    hooks.createWorld = [](Scene* scene) -> PhysicsWorld* { return new PhysicsWorld(*scene); };
    hooks.destroyWorld = [](PhysicsWorld* world) { delete world; };
    hooks.stepWorld = [](PhysicsWorld* world, float delta) { world->update(delta); };
    Scene::setPhysicsHooks(hooks);
}

PhysicsWorld::PhysicsWorld(Scene& scene) : _scene(scene), _space(cpSpaceNew())
{
    cpSpaceSetGravity(_space, cpv(0.0, -98.0));
    // The default handler serves pairs that have no handler of their own. Its userData is how the
    // static callbacks find this world.
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(_space);
    handler->beginFunc = PhysicsContactCallbacks::begin;
    handler->preSolveFunc = PhysicsContactCallbacks::preSolve;
    handler->separateFunc = PhysicsContactCallbacks::separate;
    handler->userData = this;
}

PhysicsWorld::~PhysicsWorld()
{
    // The scene is going: its listeners hear no separations of the bodies taken out here.
    _sendsContacts = false;
    // Joints, bodies and pending changes must be done before cpSpaceFree: the changes use the
    // space, and they hold references that they release only when they run.
    removeAllJoints();
    removeAllBodies();
    runPendingChanges();
    cpSpaceFree(_space);
}

void PhysicsWorld::addBody(PhysicsBody* body)
{
    if (!body || body->getWorld() == this) {
        return;
    }
    // A body is in one world at a time, so it leaves the old one first.
    if (body->getWorld()) {
        body->getWorld()->removeBody(body);
    }
    _bodies.pushBack(body);
    // The world is set before updateBody because applyBody reads it to decide on membership, and
    // the body takes its node's position before it enters the space.
    body->setWorld(this);
    body->syncFromNode();
    updateBody(body);
}

void PhysicsWorld::removeBody(PhysicsBody* body)
{
    if (!body || body->getWorld() != this) {
        return;
    }
    // Works on a copy, since destroying a joint may change the body's own list.
    const std::vector<PhysicsJoint*> joints = body->getJoints();
    for (PhysicsJoint* joint : joints) {
        joint->destroy();
    }
    // With the world cleared, applyBody finds the body unwanted and takes it out of the space. The
    // list's reference is dropped last; a queued change holds its own.
    body->setWorld(nullptr);
    updateBody(body);
    _bodies.eraseObject(body);
}

void PhysicsWorld::removeAllBodies()
{
    // removeBody erases from _bodies, so the loop needs a copy.
    const Vector<PhysicsBody*> bodies = _bodies;
    for (PhysicsBody* body : bodies) {
        removeBody(body);
    }
}

void PhysicsWorld::addJoint(PhysicsJoint* joint)
{
    // A joint that is destroyed or already in a world, this one included, is left alone.
    if (!joint || joint->isDestroyed() || joint->getWorld()) {
        return;
    }
    _joints.pushBack(joint);
    joint->setWorld(this);
    updateJoint(joint);
}

void PhysicsWorld::removeJoint(PhysicsJoint* joint)
{
    if (joint && joint->getWorld() == this) {
        joint->destroy();
    }
}

void PhysicsWorld::removeAllJoints()
{
    // Destroying a joint leads to dropJoint, which erases from _joints, hence the copy.
    const Vector<PhysicsJoint*> joints = _joints;
    for (PhysicsJoint* joint : joints) {
        joint->destroy();
    }
}

void PhysicsWorld::setGravity(const Vec2& gravity)
{
    cpSpaceSetGravity(_space, physics::toCp(gravity));
}

Vec2 PhysicsWorld::getGravity() const
{
    return physics::toVec2(cpSpaceGetGravity(_space));
}

void PhysicsWorld::setIterations(int iterations)
{
    // The solver needs at least one pass, so 0 or -3 becomes 1.
    cpSpaceSetIterations(_space, std::max(1, iterations));
}

int PhysicsWorld::getIterations() const
{
    return cpSpaceGetIterations(_space);
}

void PhysicsWorld::step(float delta)
{
    // Chipmunk cannot start a step within a step, so a call from a contact listener is dropped,
    // not queued.
    if (delta <= 0.0f || isLocked()) {
        return;
    }
    for (PhysicsBody* body : _bodies) {
        body->syncFromNode();
    }
    cpSpaceStep(_space, delta);
    // Queued changes run before the nodes are placed, so the space is up to date when node code
    // runs.
    runPendingChanges();
    // Placing a node runs its owner's code, which may change the list.
    const Vector<PhysicsBody*> bodies = _bodies;
    for (PhysicsBody* body : bodies) {
        // Code run for an earlier node may have taken this body out.
        if (body->getWorld() == this) {
            body->syncToNode();
        }
    }
}

void PhysicsWorld::update(float delta)
{
    if (_autoStep) {
        step(delta);
    }
}

void PhysicsWorld::rayCast(const PhysicsRayCastCallbackFunc& func, const Vec2& start, const Vec2& end, void* data)
{
    if (!func || start == end) {
        return;
    }
    struct Hit {
        PhysicsShape* shape;
        cpVect point;
        cpVect normal;
        cpFloat alpha;
    };
    // The space is locked during the query, so hits are only collected there. The callback runs
    // afterwards and can change the world directly.
    std::vector<Hit> hits;
    cpSpaceSegmentQuery(
        _space, physics::toCp(start), physics::toCp(end), 0.0, CP_SHAPE_FILTER_ALL,
        [](cpShape* shape, cpVect point, cpVect normal, cpFloat alpha, void* found) {
            static_cast<std::vector<Hit>*>(found)->push_back({PhysicsShape::fromCPShape(shape), point, normal, alpha});
        },
        &hits);
    // Chipmunk reports hits in no set order. The stable sort puts the nearest first and leaves
    // equal fractions as they came.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.alpha < b.alpha; });

    // The callback may take bodies out of the world; their shapes stay alive until the ray ends.
    Vector<PhysicsShape*> held;
    for (const Hit& hit : hits) {
        held.pushBack(hit.shape);
    }
    for (const Hit& hit : hits) {
        // An earlier callback may have removed this shape or its body, in which case the hit is
        // skipped.
        const PhysicsBody* body = hit.shape->getBody();
        if (!body || body->getWorld() != this) {
            continue;
        }
        PhysicsRayCastInfo info;
        info.shape = hit.shape;
        info.start = start;
        info.end = end;
        // Chipmunk reports a shape the ray starts in at fraction 0 with the end as its point.
        if (hit.alpha > 0.0) {
            info.contact = physics::toVec2(hit.point);
            info.normal = physics::toVec2(hit.normal);
        } else {
            info.contact = start;
        }
        // On a ray from (0, 0) to (100, 0), a shape entered at x = 25 has fraction 0.25.
        info.fraction = static_cast<float>(hit.alpha);
        info.data = data;
        if (!func(*this, info, data)) {
            break;
        }
    }
}

bool PhysicsWorld::isLocked() const
{
    return cpSpaceIsLocked(_space);
}

void PhysicsWorld::whenUnlocked(const std::function<void()>& change)
{
    if (isLocked()) {
        _pendingChanges.push_back(change);
    } else {
        change();
        // Taking shapes out sends separations, whose listeners may have asked for more.
        runPendingChanges();
    }
}

void PhysicsWorld::runPendingChanges()
{
    while (!_pendingChanges.empty()) {
        std::vector<std::function<void()>> changes;
        // A running change may queue another, which would invalidate the loop over the same
        // vector. The swap leaves the queue empty for newcomers, and the outer loop picks them up
        // in its next round.
        changes.swap(_pendingChanges);
        for (const auto& change : changes) {
            change();
        }
    }
}

void PhysicsWorld::updateBody(PhysicsBody* body)
{
    // The change captures a bare pointer and may run after the step, so this reference keeps the
    // body alive until then.
    body->retain();
    whenUnlocked([this, body] {
        applyBody(body);
        body->release();
    });
}

// Compares what should be in the space with what is, and changes only the difference, so repeated
// calls do no harm. A disabled body leaves the space but stays in _bodies.
void PhysicsWorld::applyBody(PhysicsBody* body)
{
    cpBody* chipmunkBody = body->getCPBody();
    const bool wanted = body->getWorld() == this && body->isEnabled();
    const bool inSpace = cpBodyGetSpace(chipmunkBody) == _space;
    if (!wanted && inSpace) {
        // Shapes go before their body; those not yet added are passed over.
        for (PhysicsShape* shape : body->getShapes()) {
            if (cpShapeGetSpace(shape->getCPShape()) == _space) {
                cpSpaceRemoveShape(_space, shape->getCPShape());
            }
        }
        cpSpaceRemoveBody(_space, chipmunkBody);
    }
    // Comes before the adds, so a new body enters the space with its kind already set.
    body->applyKind();
    if (wanted) {
        if (!inSpace) {
            cpSpaceAddBody(_space, chipmunkBody);
        }
        for (PhysicsShape* shape : body->getShapes()) {
            // For a body already in the space, this adds just the shapes it has gained since.
            if (!cpShapeGetSpace(shape->getCPShape())) {
                cpSpaceAddShape(_space, shape->getCPShape());
            }
        }
    }
    // Joints come last, so that each is judged by the body's new state.
    for (PhysicsJoint* joint : body->getJoints()) {
        if (joint->getWorld() == this) {
            applyJoint(joint);
        }
    }
}

// Releases a reference it never takes, so the caller must hand one over. The body is cleared only
// after the shape has left the space, since shapesOf needs it for the separation event.
void PhysicsWorld::dropShape(PhysicsShape* shape)
{
    whenUnlocked([this, shape] {
        if (cpShapeGetSpace(shape->getCPShape()) == _space) {
            cpSpaceRemoveShape(_space, shape->getCPShape());
        }
        shape->setBody(nullptr);
        shape->release();
    });
}

void PhysicsWorld::updateJoint(PhysicsJoint* joint)
{
    joint->retain();
    whenUnlocked([this, joint] {
        applyJoint(joint);
        joint->release();
    });
}

// Adds or removes the constraint only when its membership differs from what the joint wants;
// otherwise nothing happens.
void PhysicsWorld::applyJoint(PhysicsJoint* joint)
{
    cpConstraint* constraint = joint->getCPConstraint();
    const bool wanted = joint->getWorld() == this && joint->shouldAct();
    const bool inSpace = cpConstraintGetSpace(constraint) == _space;
    if (wanted && !inSpace) {
        cpSpaceAddConstraint(_space, constraint);
    } else if (!wanted && inSpace) {
        cpSpaceRemoveConstraint(_space, constraint);
    }
}

void PhysicsWorld::dropJoint(PhysicsJoint* joint)
{
    // Taken before the erase, which may drop the last other reference. The bodies are let go only
    // after applyJoint, as the constraint points to their Chipmunk bodies.
    joint->retain();
    _joints.eraseObject(joint);
    whenUnlocked([this, joint] {
        applyJoint(joint);
        joint->releaseBodies();
        joint->release();
    });
}

bool PhysicsWorld::sendContact(PhysicsContact& contact)
{
    EventDispatcher* dispatcher = _scene.getEventDispatcher();
    // True lets the collision go ahead, which is the right default when nobody can answer.
    if (!_sendsContacts || !dispatcher) {
        return true;
    }
    dispatcher->dispatchEvent(&contact);
    return contact._result;
}

} // namespace cocos2d
