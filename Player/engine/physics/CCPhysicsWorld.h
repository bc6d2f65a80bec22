#pragma once

#include "base/CCVector.h"
#include "math/Vec2.h"

#include <functional>
#include <vector>

struct cpSpace;

namespace cocos2d {

class PhysicsBody;
class PhysicsContact;
class PhysicsJoint;
class PhysicsShape;
class PhysicsWorld;
class Scene;

/** One shape crossed by a ray. */
struct PhysicsRayCastInfo {
    PhysicsShape* shape = nullptr;
    Vec2 start;
    Vec2 end;
    /** Where the ray enters the shape. */
    Vec2 contact;
    /** The shape's surface normal there. */
    Vec2 normal;
    /** How far along the ray the contact lies, 0 at the start and 1 at the end. */
    float fraction = 0.0f;
    void* data = nullptr;
};

/** Answers true to go on to the next shape, false to stop the ray. */
using PhysicsRayCastCallbackFunc = std::function<bool(PhysicsWorld& world, const PhysicsRayCastInfo& info, void* data)>;

/**
 * The simulation of a scene made with physics (Scene::createWithPhysics / initWithPhysics); the
 * scene owns it. Bodies join it while their nodes are in the running scene. With auto-step on
 * (the default) the director steps it once per frame by the frame time; with it off, the owner
 * calls step.
 *
 * Contacts: the world sends PhysicsContact events through the scene's event dispatcher to
 * EventListenerPhysicsContact listeners, for pairs that pass the filter of PhysicsBody and whose
 * contact-test masks ask for them: begin when two shapes start touching, pre-solve at every step
 * they touch, separate when they part or one of them leaves. A begin that any listener answers
 * false makes the pair pass through each other, without pre-solve events, until it separates;
 * touching again begins anew. A pre-solve answered false lets them pass in that step only.
 * Changes made from a contact listener (bodies, shapes, joints added or removed) take effect in
 * the simulation when the step ends.
 */
class PhysicsWorld {
public:
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /**
     * Lets Scene make, step and delete worlds (Scene::setPhysicsHooks). Done at start-up; call it
     * again after something else replaced the scene's hooks.
     */
    static void installSceneHooks();

    Scene& getScene() const { return _scene; }

    /** Bodies join and leave with their nodes; these serve bodies without a node too. */
    void addBody(PhysicsBody* body);
    /** Also destroys the body's joints. */
    void removeBody(PhysicsBody* body);
    void removeAllBodies();
    /** In the order they joined. */
    const Vector<PhysicsBody*>& getAllBodies() const { return _bodies; }

    void addJoint(PhysicsJoint* joint);
    /** Destroys the joint. */
    void removeJoint(PhysicsJoint* joint);
    void removeAllJoints();
    const Vector<PhysicsJoint*>& getAllJoints() const { return _joints; }

    /** Points per second squared; (0, -98) by default. */
    void setGravity(const Vec2& gravity);
    Vec2 getGravity() const;
    /** Solver iterations per step (10 by default). */
    void setIterations(int iterations);
    int getIterations() const;
    void setAutoStep(bool autoStep) { _autoStep = autoStep; }
    bool isAutoStep() const { return _autoStep; }

    /**
     * Advances the simulation by delta seconds: bodies whose nodes moved are moved, the space
     * steps (contact events on the way), then the nodes of moving bodies are placed where their
     * bodies went. Does nothing for delta <= 0 or when called from a contact listener.
     */
    void step(float delta);
    /** The director's per-frame call: steps when auto-step is on. */
    void update(float delta);

    /**
     * Reports the shapes the segment from start to end crosses, nearest first, one call each
     * until the callback answers false. A shape the start lies in comes first, with the start as
     * its contact, fraction 0 and no normal. Bodies are where the last step left them or where a
     * call on them last placed them.
     */
    void rayCast(const PhysicsRayCastCallbackFunc& func, const Vec2& start, const Vec2& end, void* data);

private:
    friend class PhysicsBody;
    friend class PhysicsJoint;

    explicit PhysicsWorld(Scene& scene);
    static const bool s_sceneHooksInstalled;

    bool isLocked() const;
    /** Runs the change now, or after the step when the space is busy stepping. */
    void whenUnlocked(const std::function<void()>& change);
    void runPendingChanges();

    /** Brings the body's Chipmunk side (kind, mass, membership of the space) in line with it. */
    void updateBody(PhysicsBody* body);
    void applyBody(PhysicsBody* body);
    /** Takes a shape that left its body out of the space. */
    void dropShape(PhysicsShape* shape);
    void updateJoint(PhysicsJoint* joint);
    void applyJoint(PhysicsJoint* joint);
    /** Called by a joint being destroyed. */
    void dropJoint(PhysicsJoint* joint);

    friend struct PhysicsContactCallbacks;
    /** Sends the contact event to the scene's listeners; their answer (true without listeners). */
    bool sendContact(PhysicsContact& contact);

    Scene& _scene;
    cpSpace* _space = nullptr;
    Vector<PhysicsBody*> _bodies;
    Vector<PhysicsJoint*> _joints;
    bool _autoStep = true;
    bool _sendsContacts = true;
    std::vector<std::function<void()>> _pendingChanges;
};

} // namespace cocos2d
