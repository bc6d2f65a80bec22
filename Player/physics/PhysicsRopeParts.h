// One segment of a rope: a physics part that never collides with the body it is told to ignore
// (a part or object its segment overlapped when the rope was made).
#pragma once

#include "physics/CCPhysicsBody.h"
#include "physics/PhysicsBase.h"

namespace vexa {

class PhysicsRopeParts : public PhysicsBase {
public:
    static PhysicsRopeParts* create();

    VEXA_RETAIN(cocos2d::PhysicsBody, IgnoreBody)

protected:
    PhysicsRopeParts() = default;
};

} // namespace vexa
