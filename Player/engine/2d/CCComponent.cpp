/*
 * Gives each hook and update an empty body, so a subclass overrides only what it needs; the base
 * init always succeeds.
 */
#include "2d/CCComponent.h"

#include "base/ccMacros.h"

namespace cocos2d {

Component* Component::create()
{
    return createAutoreleased<Component>([](Component* object) { return object->init(); });
}

Component::~Component() = default;

bool Component::init()
{
    return true;
}

void Component::update(float) {}
void Component::onEnter() {}
void Component::onExit() {}
void Component::onAdd() {}
void Component::onRemove() {}

} // namespace cocos2d
