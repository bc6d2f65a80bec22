// Plays one effect for one effect part. Nothing is stepped: the particles at an effect time are
// computed afresh from the emitters' seeds, so the same time always gives the same particles,
// whatever was shown before.
#ifndef SSEFFECTRENDERER_H
#define SSEFFECTRENDERER_H

#include "SsEffectFile.h"

#include <cstdint>
#include <vector>

struct SsParticle {
    int emitter = 0;     // in the effect's list
    SsVector2 position;  // in the effect's space, before the layout scale
    float rotation = 0;  // degrees
    SsVector2 scale { 1, 1 };
    std::array<uint8_t, 4> argb { 255, 255, 255, 255 };
};

class SsEffectRenderer {
public:
    // The part's seed gives the particles of effects whose seed is not fixed by the file.
    SsEffectRenderer(const SsEffectFile &effect, uint32_t partSeed);

    const SsEffectFile &effect() const { return _effect; }
    // Frames until the last particle of a pass is gone.
    double length() const { return _length; }
    // An emitter that never stops makes the whole effect endless.
    bool infinite() const { return _infinite; }
    // The particles alive at the effect time, in drawing order; the loop (a pass of an effect
    // that repeats) enters the seeds.
    void particlesAt(double time, int loop, std::vector<SsParticle> *particles) const;

private:
    struct Emitter {
        const SsEffectEmitter *source = nullptr;
        uint32_t seed = 0;
        int count = 0;       // particle slots
        int perEmission = 1;
        double activeTime = 0;
        long long cycle = 0;
        std::vector<int> lives; // the life table
        std::vector<uint32_t> seeds;
        double length = 0;
    };
    // One slot's current firing.
    struct Firing {
        double birth = 0;
        double life = 0;
        int id = 0;
        bool alive = false;
    };
    struct Draws;

    Emitter makeEmitter(const SsEffectEmitter &source, uint32_t partSeed) const;
    bool fired(const Emitter &emitter, int slot, double time, int shift, Firing *firing) const;
    uint32_t particleSeed(const Emitter &emitter, int id, int parentId, int loop) const;
    SsVector2 position(const Emitter &emitter, const Draws &draws, double age, double life, SsVector2 origin) const;
    SsParticle particle(const Emitter &emitter, uint32_t seed, double age, double life, SsVector2 origin) const;
    SsVector2 subOrigin(int parent, int slot, double age, int loop) const;
    void emitFrom(int index, double time, int shift, int parentSlot, int loop,
              std::vector<SsParticle> *particles) const;

    const SsEffectFile &_effect;
    std::vector<Emitter> _emitters;
    std::vector<int> _drawOrder;
    double _length = 0;
    bool _infinite = false;
};

#endif // SSEFFECTRENDERER_H
