/*
 * Implements the reference count with plain, unsynchronised arithmetic, and queues deferred
 * releases in the current pool.
 */
#include "base/CCRef.h"

#include "base/CCAutoreleasePool.h"

#include <cassert>

namespace cocos2d {

Ref::~Ref() = default;

void Ref::retain()
{
    assert(_referenceCount > 0 && "retain on a released object");
    ++_referenceCount;
}

void Ref::release()
{
    assert(_referenceCount > 0 && "release on a released object");
    if (--_referenceCount == 0) {
        delete this;
    }
}

Ref* Ref::autorelease()
{
    // The count does not drop here; the object stays usable until the pool is drained.
    PoolManager::getInstance()->getCurrentPool()->addObject(this);
    return this;
}

} // namespace cocos2d
