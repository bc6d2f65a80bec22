// The action commands and link conditions of an object instance record: each native builds the
// command's or condition's record from a settings object with the members of its project JSON
// and runs it on the instance's current action, as the action's own command list would.
#pragma once

#include <jsapi.h>

namespace vexa {

class VexaInstanceActions {
public:
    // Defines the "execCommand…" and "is…" natives on an instance record.
    static bool defineOn(JSContext* cx, JS::HandleObject record);
};

} // namespace vexa
