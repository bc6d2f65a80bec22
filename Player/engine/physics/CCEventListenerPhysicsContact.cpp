/*
 * Turns the custom event that carries a physics contact into calls to the three contact callbacks.
 * The answers of the begin and pre-solve callbacks are gathered in the contact itself, which is
 * how several listeners reach one verdict.
 */
#include "physics/CCEventListenerPhysicsContact.h"

#include "physics/CCPhysicsContact.h"

#include <new>

namespace cocos2d {

EventListenerPhysicsContact* EventListenerPhysicsContact::create()
{
    auto* listener = new (std::nothrow) EventListenerPhysicsContact();
    if (listener && listener->init()) {
        listener->autorelease();
        return listener;
    }
    delete listener;
    return nullptr;
}

bool EventListenerPhysicsContact::init()
{
    return EventListenerCustom::init(PhysicsContact::EVENT_NAME, [this](EventCustom* event) { onEvent(event); });
}

bool EventListenerPhysicsContact::checkAvailable()
{
    return onContactBegin || onContactPreSolve || onContactSeparate;
}

EventListenerPhysicsContact* EventListenerPhysicsContact::clone() const
{
    // The copy is built through create() so that its event handler captures the copy and not this
    // listener.
    EventListenerPhysicsContact* copy = create();
    if (copy) {
        copy->onContactBegin = onContactBegin;
        copy->onContactPreSolve = onContactPreSolve;
        copy->onContactSeparate = onContactSeparate;
    }
    return copy;
}

void EventListenerPhysicsContact::onEvent(EventCustom* event)
{
    // The cast is unchecked: events sent under this name must be PhysicsContact objects.
    auto& contact = *static_cast<PhysicsContact*>(event);
    switch (contact.getEventCode()) {
    case PhysicsContact::EventCode::BEGIN:
        if (onContactBegin) {
            // The callback stands first so that it runs even after another listener has said
            // false; that false still holds.
            contact._result = onContactBegin(contact) && contact._result;
        }
        break;
    case PhysicsContact::EventCode::PRESOLVE:
        if (onContactPreSolve) {
            contact._result = onContactPreSolve(contact, *contact._preSolve) && contact._result;
        }
        break;
    case PhysicsContact::EventCode::SEPARATE:
        if (onContactSeparate) {
            onContactSeparate(contact);
        }
        break;
    }
}

} // namespace cocos2d
