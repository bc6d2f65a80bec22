// The particle groups of the running scene: advanced each tick at the scene's effect speed,
// finished groups dropped, and removal, stop and visibility requests answered.
#pragma once

#include "base/CCArray.h"
#include "base/CCDictionary.h"
#include "base/CCRef.h"
#include "data/RecordMacros.h"
#include "particle/ParticleRenderTexture.h"
#include "math/Vec2.h"

namespace cocos2d {
class Node;
class RenderTexture;
} // namespace cocos2d

namespace vexa {

class ParticleGroup;
class ParticleRenderTexture;

class ParticleManager : public cocos2d::Ref {
public:
    static ParticleManager* getInstance();
    static void purge();

    VEXA_RETAIN(cocos2d::__Array, ParticleGroupList)
    // Scene layer ids whose particles stand still.
    VEXA_RETAIN(cocos2d::__Array, DisabledLayerIdList)
    // Whether a capture of the particles was asked for, and of which part of the picture.
    VEXA_VALUE(bool, Capture, false)
    VEXA_VALUE(int, CaptureOffset, -1)
    VEXA_VALUE(int, CaptureSize, -1)
    // The editor's particle preview: the particle layer ids it runs (integers, in order), the
    // outlines of its particles' boxes (draw nodes), whether they show, and the scene layer index.
    VEXA_RETAIN(cocos2d::__Array, LayerList)
    VEXA_RETAIN(cocos2d::__Array, BoundingBoxList)
    VEXA_VALUE(bool, ShowBox, false)
    VEXA_VALUE(int, LayerIndex, 0)

public:
    // Pictures of the window's size, made on first use so that runs without a window never make
    // them; null when the window has no size yet.
    ParticleRenderTexture* getRenderTexture();
    cocos2d::RenderTexture* getSceneLayerRenderTexture();
    void setCapture(int offset, int size);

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

private:
    data::Retained<ParticleRenderTexture> _renderTexture;
    data::Retained<cocos2d::RenderTexture> _sceneLayerRenderTexture;
};

} // namespace vexa
