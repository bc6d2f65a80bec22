// The emitters of one particle animation shown together in one scene layer, at a scene position
// or following a node (an object, optionally one of its connection points), for a limited or an
// unlimited time.
#pragma once

#include "2d/CCNode.h"
#include "base/CCArray.h"
#include "base/CCDictionary.h"
#include "data/RecordMacros.h"
#include "renderer/CCGLProgramState.h"

namespace vexa {

class SceneLayer;

class ParticleGroup : public cocos2d::Node {
public:
    enum PARTICLE_PROC_TYPE { kProcPlay = 0, kProcStop = 1, kProcPause = 2, kProcReset = 3 };

    // followTarget may be none; adjustPosition is in scene coordinates (an offset from the
    // target's position when following); connectionId above 0 follows that connection point.
    static ParticleGroup* create(cocos2d::Node* followTarget, int sceneId, int sceneLayerId, int id,
                                 const cocos2d::Vec2& adjustPosition, int connectionId, float duration300,
                                 bool durationUnlimited, cocos2d::__Dictionary* particleList);

    virtual bool init(cocos2d::Node* followTarget, int sceneId, int sceneLayerId, int id,
                      const cocos2d::Vec2& adjustPosition, int connectionId, float duration300,
                      bool durationUnlimited, cocos2d::__Dictionary* particleList);
    VEXA_VALUE(int, Id, -1)
    VEXA_RETAIN(cocos2d::__Array, LayerList)
    VEXA_VALUE(float, Duration300, 0.0f)
    VEXA_VALUE(bool, IsDurationUnlimited, false)
    VEXA_VALUE(int, SceneId, -1)
    VEXA_VALUE(int, SceneLayerId, -1)
    VEXA_RETAIN(cocos2d::Node, FollowTarget)
    VEXA_VALUE(cocos2d::Vec2, FollowAdjustPos, cocos2d::Vec2::ZERO)
    VEXA_VALUE(int, ConnectionId, -1)
    VEXA_VALUE(cocos2d::Vec2, PositionOffset, cocos2d::Vec2::ZERO)
    VEXA_RETAIN(cocos2d::GLProgramState, ShaderStateAfterimage)

public:
    // seconds already scaled by the effect speed.
    void update(float seconds) override;
    void changeProccess(int kind, bool flag);
    bool isStopped() const;
    bool isUnlimited() const;
    // Takes every emitter out of its parent and empties the list.
    void remove();
    // Hides every emitter and ends every particle's life.
    void deleteParticle();
    void setVisible(bool visible) override;
    // After-images: the emitters draw through the particle after-image program, made once, whose
    // colour and alpha the two setters change (nothing before it exists).
    void setShaderAfterimage();
    void setAfterimageColor(const cocos2d::Color4B& color);
    void setAfterimageAlpha(float alpha);

protected:
    ParticleGroup() = default;

private:
    // Where the emitters stand in display coordinates; false when the connection point they
    // follow is missing this tick.
    bool followedPosition(cocos2d::Vec2& position) const;
    SceneLayer* targetLayer() const;
};

} // namespace vexa
