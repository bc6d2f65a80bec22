/*
 * Writes the places of physics parts and placed objects as JSON text for the editor. report takes
 * the ids one by one: a placed object with the id wins, otherwise the loose physics parts below
 * the scene are searched, and an id that matches neither gets no entry. reportAll gathers the ids
 * itself and hands them to report, so both go through the same lookup. Parts have their node
 * positions converted to scene coordinates, while an object's own position is written as it
 * stands.
 */
#include "testplay/PhysicsFeedback.h"

#include "object/Object.h"
#include "physics/PhysicsBase.h"
#include "physics/PhysicsRopeParts.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <functional>
#include <map>
#include <set>

namespace vexa {

namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// The scene's own physics parts below node of that scene part. Objects below node, and the
// parts objects carry, are passed by: those are numbered by the object's own parts.
void collectParts(cocos2d::Node* node, int scenePartId, std::vector<PhysicsBase*>& out)
{
    // Depth first, a part before those below it. This order becomes the order of a rope's points,
    // so changing the walk would renumber them.
    for (cocos2d::Node* child : node->getChildren()) {
        // Skips the object's whole subtree, not just the object's own node.
        if (dynamic_cast<Object*>(child))
            continue;
        auto* part = dynamic_cast<PhysicsBase*>(child);
        // A part with a root object is carried by that object, even if its node hangs outside the
        // object's subtree, so the check is needed besides the skip above.
        if (part && !part->getRootObject() && part->getScenePartsId() == scenePartId)
            out.push_back(part);
        collectParts(child, scenePartId, out);
    }
}

// Where the node stands in its scene, in the scene's own coordinates.
cocos2d::Vec2 scenePosition(const cocos2d::Node* node, const Scene* scene)
{
    // A node's position is relative to its parent, so the parent converts it. Going up to world
    // space and back down into the nearest SceneLayer cancels whatever moves or scales the nodes
    // above that layer.
    cocos2d::Vec2 position = node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition())
                                               : node->getPosition();
    for (const cocos2d::Node* up = node->getParent(); up; up = up->getParent()) {
        if (dynamic_cast<const SceneLayer*>(up)) {
            position = up->convertToNodeSpace(position);
            break;
        }
    }
    return Scene::getPositionSceneFromCocos2d(position, scene);
}

// Writes only members: the caller opens and closes the JSON object, which lets writeObject add the
// part list to the same one.
void writePose(JsonWriter& out, int scenePartId, const cocos2d::Vec2& at, float rotation)
{
    out.Key("scenePartId");
    out.Int(scenePartId);
    out.Key("x");
    out.Double(at.x);
    out.Key("y");
    out.Double(at.y);
    out.Key("rotation");
    out.Double(rotation);
}

// One entry for the segments of one scene part: a rope's points, else the part's pose.
void writeParts(JsonWriter& out, int scenePartId, const std::vector<PhysicsBase*>& parts, const Scene* scene)
{
    out.StartObject();
    // The first part decides the form for the whole list, so parts must not be empty. report
    // checks this, and writeObject only makes a list when it has a part to put in it.
    if (dynamic_cast<PhysicsRopeParts*>(parts.front())) {
        out.Key("scenePartId");
        out.Int(scenePartId);
        out.Key("pointList");
        out.StartArray();
        int index = 0;
        for (PhysicsBase* segment : parts) {
            const cocos2d::Vec2 at = scenePosition(segment, scene);
            out.StartObject();
            out.Key("idx");
            out.Int(++index);
            out.Key("x");
            out.Double(at.x);
            out.Key("y");
            out.Double(at.y);
            out.EndObject();
        }
        out.EndArray();
    } else {
        writePose(out, scenePartId, scenePosition(parts.front(), scene), parts.front()->getRotation());
    }
    out.EndObject();
}

// With several objects of the same id, the first in the scene's list is taken.
Object* placedObject(const Scene* scene, int scenePartId)
{
    cocos2d::__Array* objects = scene->getObjectAll(0);
    for (ssize_t i = 0; i < objects->count(); ++i) {
        auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
        if (static_cast<int>(object->getScenePartsId()) == scenePartId)
            return object;
    }
    return nullptr;
}

void writeObject(JsonWriter& out, int scenePartId, Object* object, const Scene* scene)
{
    out.StartObject();
    // An object keeps its place in scene coordinates itself.
    writePose(out, scenePartId, object->getPosition(), object->getRotation());
    // Grouping by id turns a rope's segments into one entry. The entries come out by ascending id,
    // the segments within one in the order of the carried list.
    std::map<int, std::vector<PhysicsBase*>> byPart;
    cocos2d::__Array* carried = object->getPhysicsPartsList();
    for (ssize_t i = 0; carried && i < carried->count(); ++i) {
        auto* part = static_cast<PhysicsBase*>(carried->getObjectAtIndex(i));
        byPart[part->getScenePartsId()].push_back(part);
    }
    out.Key("physicsPartList");
    out.StartArray();
    for (const auto& entry : byPart)
        writeParts(out, entry.first, entry.second, scene);
    out.EndArray();
    out.EndObject();
}

} // namespace

std::string PhysicsFeedback::reportAll(const Scene* scene)
{
    // A set, because each segment of a rope brings the same id: five segments of part 7 add 7
    // once, and report then collects all five again. It also sorts the ids.
    std::set<int> ids;
    if (scene) {
        cocos2d::__Array* objects = scene->getObjectAll(0);
        for (ssize_t i = 0; i < objects->count(); ++i)
            ids.insert(static_cast<int>(static_cast<Object*>(objects->getObjectAtIndex(i))->getScenePartsId()));
        // Skips the same nodes as collectParts. The two must stay in step, or an id gathered here
        // could find no part in report.
        std::function<void(cocos2d::Node*)> walk = [&](cocos2d::Node* node) {
            for (cocos2d::Node* child : node->getChildren()) {
                if (dynamic_cast<Object*>(child))
                    continue;
                auto* part = dynamic_cast<PhysicsBase*>(child);
                if (part && !part->getRootObject())
                    ids.insert(part->getScenePartsId());
                walk(child);
            }
        };
        walk(const_cast<Scene*>(scene));
    }
    return report(scene, std::vector<int>(ids.begin(), ids.end()));
}

std::vector<PhysicsBase*> PhysicsFeedback::partsOf(cocos2d::Node* root, int scenePartId)
{
    std::vector<PhysicsBase*> parts;
    if (root)
        collectParts(root, scenePartId, parts);
    return parts;
}

std::string PhysicsFeedback::report(const Scene* scene, const std::vector<int>& scenePartIds)
{
    rapidjson::StringBuffer buffer;
    JsonWriter out(buffer);
    out.StartArray();
    for (int id : scenePartIds) {
        // Without a scene the result is an empty array, still valid JSON.
        if (!scene)
            break;
        if (Object* object = placedObject(scene, id)) {
            writeObject(out, id, object, scene);
            continue;
        }
        const std::vector<PhysicsBase*> parts = partsOf(const_cast<Scene*>(scene), id);
        if (!parts.empty())
            writeParts(out, id, parts, scene);
    }
    out.EndArray();
    return buffer.GetString();
}

} // namespace vexa
