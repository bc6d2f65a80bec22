/*
 * Supplies the defaults a bare action inherits: already done, idle steps, and a target that stop
 * clears while the original stays.
 */
#include "2d/CCAction.h"

#include "2d/CCNode.h"

namespace cocos2d {

std::string Action::description() const
{
    return "<Action | Tag = " + std::to_string(_tag) + ">";
}

bool Action::isDone() const
{
    return true;
}

void Action::startWithTarget(Node* target)
{
    _originalTarget = _target = target;
}

void Action::stop()
{
    _target = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

} // namespace cocos2d
