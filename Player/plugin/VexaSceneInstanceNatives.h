// Vexa.sceneInstances: the running scene and its layers as the script objects of their nodes, so
// that a plug-in can change a layer. Both layer natives look in the scene current when they run.
#pragma once

#include <jsapi.h>

namespace vexa {

class VexaSceneInstanceNatives {
public:
    static bool registerAll(JSContext* cx, JS::HandleObject vexa);
};

} // namespace vexa
