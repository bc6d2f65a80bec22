// Vexa.settings: the project's tile and screen sizes, taken when Vexa is made, and
// "playerCharacters", the object ids each of the four player slots can be.
#pragma once

#include <jsapi.h>

namespace vexa {

class VexaSettingsNatives {
public:
    static bool define(JSContext* cx, JS::HandleObject vexa);
};

} // namespace vexa
