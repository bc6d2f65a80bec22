/*
 * Runs actions without duration: a step ignores the frame time and sends progress 1 to update,
 * from which a CallFunc calls its function.
 */
#include "2d/CCActionInstant.h"

#include "base/ccMacros.h"

namespace cocos2d {

bool ActionInstant::isDone() const
{
    return true;
}

void ActionInstant::step(float)
{
    update(1.0f);
}

void ActionInstant::update(float) {}

CallFunc* CallFunc::create(const std::function<void()>& func)
{
    return createAutoreleased<CallFunc>([&func](CallFunc* action) { return action->initWithFunction(func); });
}

bool CallFunc::initWithFunction(const std::function<void()>& func)
{
    _function = func;
    return true;
}

void CallFunc::execute()
{
    // Calling an empty std::function would throw, so an action without one does nothing.
    if (_function) {
        _function();
    }
}

void CallFunc::update(float)
{
    execute();
}

CallFunc* CallFunc::clone() const
{
    return create(_function);
}

CallFunc* CallFunc::reverse() const
{
    return clone();
}

} // namespace cocos2d
