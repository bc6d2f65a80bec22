/*
 * Fills the custom event that carries one contact to the listeners; the contact data is copied
 * into it, while shapes and pre-solve object stay borrowed pointers.
 */
#include "physics/CCPhysicsContact.h"

namespace cocos2d {

const char* const PhysicsContact::EVENT_NAME = "PhysicsContactEvent";

PhysicsContact::PhysicsContact(EventCode eventCode, PhysicsShape* shapeA, PhysicsShape* shapeB,
                               const PhysicsContactData& contactData, PhysicsContactPreSolve* preSolve)
    : EventCustom(EVENT_NAME),
      _eventCode(eventCode),
      _shapeA(shapeA),
      _shapeB(shapeB),
      _contactData(contactData),
      _preSolve(preSolve)
{
}

} // namespace cocos2d
