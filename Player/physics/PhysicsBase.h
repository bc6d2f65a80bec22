// A physics part placed in a scene or carried by an object (disk, rectangle, rope segment, pin,
// spring, ...): what the world's contact rules read of it. Its body is attached to this node.
#pragma once

#include "2d/CCNode.h"
#include "data/RecordMacros.h"

namespace vexa {

class PhysicsBase : public cocos2d::Node {
public:
    static PhysicsBase* create();

    // The scene layer whose world layer the part's body is on.
    VEXA_VALUE(int, LayerId, 0)
    // The scene part the part was made from; the segments of one rope share it.
    VEXA_VALUE(int, ScenePartsId, -1)
    // Set when a contact with the part begins.
    VEXA_VALUE(bool, IsContacting, false)

protected:
    PhysicsBase() = default;
};

} // namespace vexa
