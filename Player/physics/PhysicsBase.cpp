#include "physics/PhysicsBase.h"

#include <new>

namespace vexa {

PhysicsBase* PhysicsBase::create()
{
    auto* result = new (std::nothrow) PhysicsBase();
    if (result && result->init()) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

} // namespace vexa
