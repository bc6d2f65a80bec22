// The collections of a resource's parts on its record: an animation's "motions", a motion's
// "directions", a direction's "tracks", an object's "bullets" and "actions". Each carries the
// ids of its parents, read back from `this` on every call.
#pragma once

#include <jsapi.h>

namespace vexa {

class VexaNestedCollections {
public:
    // On a record whose id members are set ("animationId", "objectId").
    static bool defineOnAnimation(JSContext* cx, JS::HandleObject record);
    static bool defineOnObject(JSContext* cx, JS::HandleObject record);
};

} // namespace vexa
