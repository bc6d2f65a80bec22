#pragma once

#include <string>
#include <vector>

namespace cocos2d {
class Node;
}

namespace vexa {

class PhysicsBase;
class Scene;

/**
 * The positions of the scene parts a physics simulation watches, as the editor takes them back:
 * a JSON array of {"scenePartId", "x", "y", "rotation"} in scene coordinates (y down) and
 * degrees; a rope gives its segments as "pointList" ({"idx" from 1, "x", "y"}), a placed object
 * the physics parts it carries as "physicsPartList".
 */
class PhysicsFeedback {
public:
    static std::string report(const Scene* scene, const std::vector<int>& scenePartIds);
    /** The report of every placed object and every physics part of the scene. */
    static std::string reportAll(const Scene* scene);
    /** The physics parts made from that scene part below root, in tree order (a rope's segments). */
    static std::vector<PhysicsBase*> partsOf(cocos2d::Node* root, int scenePartId);
};

} // namespace vexa
