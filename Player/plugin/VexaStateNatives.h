// Vexa.actionCommands, Vexa.controllers, Vexa.switches and Vexa.variables: the game-wide switches
// and variables of the running play, the controllers' operation keys, and creating and removing
// object instances from a plug-in.
//
// Like every native of Vexa: an integer argument must be of the engine's integer kind, a number
// may be integer or floating; a bad argument stores the stated result and stops the script
// without an exception.
#pragma once

#include <jsapi.h>

namespace vexa {

class VexaStateNatives {
public:
    // Registers the four sub-objects on Vexa, in that order.
    static bool registerAll(JSContext* cx, JS::HandleObject vexa);
};

} // namespace vexa
