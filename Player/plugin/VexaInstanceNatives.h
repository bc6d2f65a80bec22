// Vexa.objectInstances: the object instances of the running scene, found by instance id or by
// name, with their own switches and variables. Every call looks the instance up again in the
// scene that is current then; nothing keeps an instance alive for a script.
#pragma once

#include <jsapi.h>

namespace vexa {

class VexaInstanceNatives {
public:
    static bool registerAll(JSContext* cx, JS::HandleObject vexa);
};

} // namespace vexa
