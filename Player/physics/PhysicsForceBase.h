// What explosions and forces share: they follow a connected target, and act on the bodies of
// their layer by casting rays across a fan of directions or a band of parallel rays.
#pragma once

#include "data/PhysicsForceBaseData.h"
#include "physics/PhysicsBase.h"

#include <functional>
#include <vector>

namespace cocos2d {
class PhysicsShape;
struct PhysicsRayCastInfo;
} // namespace cocos2d

namespace vexa {

class PhysicsForceBase : public PhysicsBase {
public:
    // One frame's rays of one part, handed to every ray cast.
    struct ForceData {
        int layerId = 0;
        // The fan angle in degrees, or the band width: the strength is shared out over it.
        int range = 0;
        // The unit direction of the push of the ray being cast.
        cocos2d::Vec2 direction;
        float strength = 0.0f;
        float distance = 0.0f;
        // False makes the push weaken with distance.
        bool constantForce = true;
        // A node whose body the rays pass through.
        cocos2d::Node* ignoreTarget = nullptr;
    };
    struct Ray {
        cocos2d::Vec2 start;
        cocos2d::Vec2 end;
        // The ray's unit direction.
        cocos2d::Vec2 direction;
    };

    ~PhysicsForceBase() override;
    void clear() override;

    // The angle of the rays in whole degrees counter-clockwise from +x, for a direction in degrees
    // clockwise from up (450 gives 0, 500 gives -50), turned by the target's turn when asked.
    static int rayAngle(double direction, float targetTurn);
    // The rays from the position: a fan of angle + 1 rays one degree apart around the ray angle,
    // or width + 1 parallel rays across a band; range is the fan angle or the band width.
    static std::vector<Ray> fanRays(const cocos2d::Vec2& position, int angle, int fanAngle, float length);
    static std::vector<Ray> bandRays(const cocos2d::Vec2& position, int angle, int bandWidth, float length);
    // The push at the contact in the frame of the body (the engine pushes in body coordinates).
    static void localPush(cocos2d::PhysicsBody* body, const cocos2d::Vec2& contact, const cocos2d::Vec2& direction,
                          cocos2d::Vec2& localPoint, cocos2d::Vec2& localDirection);

    // The node the part follows, its offset from the node's position in the node's unturned frame
    // and the node's rotation when the part was attached.
    cocos2d::Node* getConnectedTarget() const { return _connectedTarget.get(); }
    void setConnectedTarget(cocos2d::Node* target) { _connectedTarget.reset(target); }
    VEXA_VALUE(bool, IsFan, false)
    VEXA_VALUE(cocos2d::Vec2, ConnectedAnchor, cocos2d::Vec2::ZERO)
    VEXA_VALUE(float, ConnectedInitAngle, 0.0f)
    VEXA_VALUE(float, ForceDistance, 0.0f)

protected:
    PhysicsForceBase() = default;
    // The start of both kinds' init: name, layer, range kind and ray length.
    void initForce(data::PhysicsForceBaseData* record, const std::string& name, data::SceneData* sceneData, int layerId,
                   double distance, bool infinite);
    // Moves the part with its connected target.
    void followConnectedTarget();
    // The rays of this frame; range is set to the fan angle or band width.
    std::vector<Ray> frameRays(data::PhysicsForceBaseData* record, int& range) const;
    // Whether any switch the setting names is on; none found does not count.
    bool anySwitchOn(int switchId, int objectId, int qualifierId) const;
    void castRay(const Ray& ray, const std::function<bool(const cocos2d::PhysicsRayCastInfo&)>& onHit) const;

private:
    data::Retained<cocos2d::Node> _connectedTarget;
};

} // namespace vexa
