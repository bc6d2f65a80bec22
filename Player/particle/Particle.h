// One emitter of a particle group: the engine's particle system set up from an emitter setting
// of an animation, played, paused, stopped and reset by its group, which drives its update.
#pragma once

#include "2d/CCParticleSystemQuad.h"
#include "data/AnimeParticleData.h"
#include "data/RecordMacros.h"

namespace vexa {

class Particle : public cocos2d::ParticleSystemQuad {
public:
    // An emitter of 128 particles, not set up.
    static Particle* create(uint32_t seed);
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

public:
    // The group drives the emitter: its own scheduled update never runs.
    void onEnter() override;
    void pause() override;

protected:
    Particle() = default;
    bool initWithAnimeParticleData(data::AnimeParticleData* setting);

private:
    // Emits the first burst at once (instant emit) or runs the system for one lifetime.
    void initialEmission();
    float emissionRateOfLife() const;
};

} // namespace vexa
