// One emitter of a particle group: the engine's particle system set up from an emitter setting
// of an animation, played, paused, stopped and reset by its group, which drives its update.
#pragma once

#include "2d/CCParticleSystemQuad.h"
#include "collision/NodeEdges.h"
#include "data/AnimeParticleData.h"
#include "data/RecordMacros.h"

namespace vexa {

class Slope;

class Particle : public cocos2d::ParticleSystemQuad {
public:
    // An emitter set up from the setting; none when the engine system cannot be made.
    static Particle* create(uint32_t seed, data::AnimeParticleData* setting);

    virtual void play();
    // With clear the live particles vanish at once; without it they run out.
    virtual void stop(bool clear);
    virtual void reset();
    VEXA_VALUE(int, Id, -1)
    VEXA_VALUE(int, TextureId, -9999)
    VEXA_VALUE(bool, Paused, false)
    VEXA_VALUE(bool, Stopped, false)
    VEXA_VALUE(int, Duration300, 300)
    VEXA_VALUE(bool, Loop, false)
    VEXA_VALUE(bool, InstantEmit, false)
    VEXA_VALUE(bool, PreviousEmit, false)
    VEXA_VALUE(float, GravityDirection, 0.0f)
    // The setting's gravity; the engine's gravity vector is made from it and the direction.
    VEXA_VALUE(float, GravityValue, 9.8f)
    VEXA_VALUE(bool, IsPlaySe, false)
    VEXA_VALUE(int, PlaySeId, -1)
    VEXA_VALUE(bool, IsPlayVoice, false)
    VEXA_VALUE(int, PlayVoiceId, -1)
    VEXA_VALUE(int, SceneLayerId, 0)
    // Hit checks against the walls of objects, slopes and tiles: bounce by the repulsion (or slide at 0),
    // and vanish after the given number of touches.
    VEXA_VALUE(bool, IsCheck, false)
    VEXA_VALUE(float, Repulsion, 0.0f)
    VEXA_VALUE(bool, TouchBound, false)
    VEXA_VALUE(bool, TouchDisappear, false)
    VEXA_VALUE(int, DisappearCount, 0)

public:
    // The group drives the emitter: its own scheduled update never runs.
    void onEnter() override;
    void pause() override;
    // The engine's step, then the hit check; nothing while paused.
    void update(float seconds) override;

protected:
    Particle() = default;
    bool initWithAnimeParticleData(data::AnimeParticleData* setting);

private:
    // Emits the first burst at once (instant emit) or runs the system for one lifetime.
    void initialEmission();
    float emissionRateOfLife() const;
    // New particles start with the touches they may take.
    void initParticle(int index) override;
    void checkCollision(float seconds);
    // The first wall the particle meets marching from prev to cur, in 1-pixel steps; false without.
    bool calcCollision(const cocos2d::Vec2& prev, const cocos2d::Vec2& cur, float size,
                       const cocos2d::Vec2& velocity, cocos2d::Vec2& contact, cocos2d::Vec2& newVelocity) const;
    bool hitSlope(Slope* slope, const Segment& step, float size, const cocos2d::Vec2& velocity, cocos2d::Vec2& contact,
                  cocos2d::Vec2& newVelocity) const;
    void updateParticleData(int index, const cocos2d::Vec2& contact, const cocos2d::Vec2& newVelocity);
};

} // namespace vexa
