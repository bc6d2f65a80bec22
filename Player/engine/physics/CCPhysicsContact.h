#pragma once

#include "base/CCEventCustom.h"
#include "math/Vec2.h"

namespace cocos2d {

class PhysicsContactPreSolve;
class PhysicsShape;

/** Where two shapes touch. */
struct PhysicsContactData {
    static constexpr int POINT_MAX = 2;
    /** Contact points on shape A's surface, in world coordinates. */
    Vec2 points[POINT_MAX];
    int count = 0;
    /** Unit normal pointing from shape A towards shape B. */
    Vec2 normal;
};

/**
 * The event the PhysicsWorld sends about two touching shapes (see PhysicsWorld for when). It
 * lives for the dispatch only.
 */
class PhysicsContact : public EventCustom {
public:
    enum class EventCode { BEGIN, PRESOLVE, SEPARATE };

    /** The custom event name the contact listeners hear. */
    static const char* const EVENT_NAME;

    EventCode getEventCode() const { return _eventCode; }
    PhysicsShape* getShapeA() const { return _shapeA; }
    PhysicsShape* getShapeB() const { return _shapeB; }
    /** A separation has no points. */
    const PhysicsContactData* getContactData() const { return &_contactData; }

private:
    friend class EventListenerPhysicsContact;
    friend class PhysicsWorld;
    friend struct PhysicsContactCallbacks;

    PhysicsContact(EventCode eventCode, PhysicsShape* shapeA, PhysicsShape* shapeB,
                   const PhysicsContactData& contactData, PhysicsContactPreSolve* preSolve);

    EventCode _eventCode;
    PhysicsShape* _shapeA;
    PhysicsShape* _shapeB;
    PhysicsContactData _contactData;
    PhysicsContactPreSolve* _preSolve;
    // The listeners' answers to a begin or pre-solve, joined by AND.
    bool _result = true;
};

} // namespace cocos2d
