// The functions of a scene record of Vexa.scenes over the scene's layers: their ids, a layer's id
// by its name and a layer's index (what Vexa.sceneInstances' getLayerByIndex takes). Each reads
// the scene again through this.sceneId.
#pragma once

#include <jsapi.h>

namespace vexa {

class VexaSceneRecordNatives {
public:
    static bool defineOn(JSContext* cx, JS::HandleObject record);
};

} // namespace vexa
