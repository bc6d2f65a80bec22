#pragma once

#include "base/CCEventListenerCustom.h"

#include <functional>

namespace cocos2d {

class PhysicsContact;
class PhysicsContactPreSolve;

/**
 * Hears the contacts of the physics world of its scene. Register it with the scene's event
 * dispatcher; with several listeners, a begin or pre-solve holds only when every one that
 * answers says true.
 */
class EventListenerPhysicsContact : public EventListenerCustom {
public:
    static EventListenerPhysicsContact* create();

    bool checkAvailable() override;
    EventListenerPhysicsContact* clone() const override;

    /** False: the pair passes through each other until it separates. */
    std::function<bool(PhysicsContact& contact)> onContactBegin;
    /** False: the pair passes through each other in this step. */
    std::function<bool(PhysicsContact& contact, PhysicsContactPreSolve& solve)> onContactPreSolve;
    std::function<void(PhysicsContact& contact)> onContactSeparate;

protected:
    EventListenerPhysicsContact() = default;
    bool init();

private:
    void onEvent(EventCustom* event);
};

} // namespace cocos2d
