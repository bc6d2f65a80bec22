// The particle groups of the running scene: advanced each tick at the scene's effect speed,
// finished groups dropped, and removal, stop and visibility requests answered.
#pragma once

#include "base/CCArray.h"
#include "base/CCDictionary.h"
#include "base/CCRef.h"
#include "data/RecordMacros.h"
#include "math/Vec2.h"

namespace cocos2d {
class Node;
}

namespace vexa {

class ParticleGroup;

class ParticleManager : public cocos2d::Ref {
public:
    static ParticleManager* getInstance();
    static void purge();

    VEXA_RETAIN(cocos2d::__Array, ParticleGroupList)
    // Scene layer ids whose particles stand still.
    VEXA_RETAIN(cocos2d::__Array, DisabledLayerIdList)

public:
    virtual bool init();
    // Makes a group (ParticleGroup::create with the same arguments) and lists it.
    ParticleGroup* addParticle(cocos2d::Node* followTarget, int sceneId, int sceneLayerId, int id,
                               const cocos2d::Vec2& adjustPosition, int connectionId, float duration300,
                               bool durationUnlimited, cocos2d::__Dictionary* particleList);
    void removeParticle(ParticleGroup* group);
    // The groups following the node with the id (-2 any): gone at once, or stopped.
    void removeParticlesOfFollowed(cocos2d::Node* node, int id);
    void stopEmitteParticlesOfFollowed(cocos2d::Node* node, int id, bool clear);
    void removeAllParticles();
    void setVisible(int sceneLayerId, bool visible);
    void update(float seconds);

protected:
    ParticleManager() = default;
};

} // namespace vexa
