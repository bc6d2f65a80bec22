/*
 * Wraps a predicate as an action, with a flag that lets execute reuse the last answer until update
 * clears it.
 */
#include "IfCallFunc.h"

#include "base/ccMacros.h"

namespace vexa {

IfCallFunc* IfCallFunc::create(const std::function<bool()>& func)
{
    return cocos2d::createAutoreleased<IfCallFunc>([&func](IfCallFunc* action) { return action->initWithFunction(func); });
}

bool IfCallFunc::initWithFunction(const std::function<bool()>& func)
{
    _func = func;
    _result = false;
    _executed = false;
    return true;
}

// The copy shares no kept answer, because create runs initWithFunction, which resets both fields.
IfCallFunc* IfCallFunc::clone() const { return create(_func); }

IfCallFunc* IfCallFunc::reverse() const { return clone(); }

void IfCallFunc::update(float /*time*/) { _executed = false; }

bool IfCallFunc::execute()
{
    if (!_func || _executed)
        return _result;
    _result = _func();
    _executed = true;
    return _result;
}

} // namespace vexa
