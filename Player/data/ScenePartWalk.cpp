/*
 * Sorts the parts of a JSON list into dictionaries that the caller supplies, creating each record
 * by its part type.
 */
#include "data/ScenePartWalk.h"

#include "data/JsonAccess.h"
#include "data/PhysicsPartData.h"
#include "data/RecordLists.h"
#include "data/ScenePartObjectData.h"
#include "data/ScenePartOthersData.h"

namespace vexa {
namespace data {
namespace scenePartWalk {

void read(const rapidjson::Value* parts, cocos2d::__Dictionary* objects, cocos2d::__Dictionary* physics,
    cocos2d::__Dictionary* others)
{
    // A missing list is no error: the dictionaries stay as they were.
    if (!parts || !parts->IsArray())
        return;
    for (const auto& part : parts->GetArray()) {
        if (checked::get<bool>(part, "folder")) {
            // The recursion passes on the same dictionaries, so object 7 inside folder 3 lands in
            // objects under 7 and folder 3 itself gets no entry.
            read(checked::findArray(part, "children"), objects, physics, others);
            continue;
        }
        switch (checked::get<int>(part, "partType")) {
        case ScenePartData::ObjectPart:
            // A part whose creation fails is skipped, and the walk goes on with the next.
            if (ScenePartObjectData* object = ScenePartObjectData::create(part))
                putEntry(objects, object, static_cast<int>(object->getId()));
            break;
        case ScenePartData::PhysicsPart:
            if (PhysicsPartData* physicsPart = PhysicsPartData::create(part))
                putEntry(physics, physicsPart, physicsPart->getId());
            break;
        case ScenePartData::OthersPart:
            if (ScenePartOthersData* other = ScenePartOthersData::create(part))
                putEntry(others, other, static_cast<int>(other->getId()));
            break;
        // Other types, PortalPart among them, are passed over.
        default:
            break;
        }
    }
}

} // namespace scenePartWalk
} // namespace data
} // namespace vexa
