#include "physics/PhysicsRopeParts.h"

#include <new>

namespace vexa {

PhysicsRopeParts* PhysicsRopeParts::create()
{
    auto* result = new (std::nothrow) PhysicsRopeParts();
    if (result && result->init()) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

} // namespace vexa
