// Vexa.settings and the collections of the project's resources: "scenes", "objects", "images",
// "fonts", "texts", "movies", "bgms", "ses", "voices", "animations" and "portals", each answering
// "get" (a record of copies), "getIdByName" and "getIdList". Read-only but for an object's
// "operatable".
#pragma once

#include <jsapi.h>

namespace vexa {

class VexaResourceNatives {
public:
    static bool registerAll(JSContext* cx, JS::HandleObject vexa);
};

} // namespace vexa
