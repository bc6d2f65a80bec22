/*
 * Computes the particles of an effect at a given time directly, without keeping any from the last
 * call. The constructor builds a table of lives and a table of seeds per emitter and sorts the
 * drawing order. particlesAt then walks that order; emitFrom asks fired which slots hold a living
 * particle, particleSeed picks its seed, and particle redraws its random values and evaluates
 * motion, turn, colour and size at its age. A sub-emitter goes through the same path once per
 * parent slot, starting where subOrigin places the parent's particle.
 */
#include "SsEffectRenderer.h"

#include "SsEffectRandom.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kSeedFactor = 7573;
constexpr double kEffectPi = 3.14159265358979323846;

double effectRadians(double degrees)
{
    return degrees * kEffectPi / 180;
}

// A colour drawn per channel between the two bounds.
std::array<int, 4> drawColor(const SsEffectColorRange &range, SsEffectRandom &random)
{
    std::array<int, 4> color {};
    for (size_t c = 0; c < 4; ++c) {
        const int low = std::min(range.low[c], range.high[c]);
        const int spread = std::abs(range.low[c] - range.high[c]);
        color[c] = low + static_cast<int>(random.draw() * spread);
    }
    return color;
}

} // namespace

// A particle's draws, in the order the format fixes whatever the order of the elements.
struct SsEffectRenderer::Draws {
    double direction = 0, speed = 0, acceleration = 0, speedChange = 0;
    SsVector2 offset;
    double rotation = 0, rotationAdd = 0;
    std::array<int, 4> initColor { 255, 255, 255, 255 }, endColor {};
    double sizeX = 1, sizeY = 1, scale = 1, endSizeX = 1, endSizeY = 1, endScale = 1;

    // A switched-off element takes no draw, so the order and the conditions both decide which
    // number a value gets. Moving a line, or drawing for an element that is off, changes how
    // existing effects look with the same seed.
    Draws(const SsEmitterBehavior &b, uint32_t seed)
    {
        SsEffectRandom random(seed);
        direction = random.draw();
        speed = b.speed.at(static_cast<float>(random.draw()));
        if (b.tangentialAcceleration)
            acceleration = b.acceleration.at(static_cast<float>(random.draw()));
        if (b.transSpeed)
            speedChange = b.speedChange.at(static_cast<float>(random.draw()));
        if (b.initPosition) {
            offset.x = b.offsetX.at(static_cast<float>(random.draw()));
            offset.y = b.offsetY.at(static_cast<float>(random.draw()));
        }
        if (b.initRotation) {
            rotation = b.rotation.at(static_cast<float>(random.draw()));
            rotationAdd = b.rotationAdd.at(static_cast<float>(random.draw()));
        }
        if (b.initColor)
            initColor = drawColor(b.initColorValue, random);
        if (b.transColor)
            endColor = drawColor(b.transColorValue, random);
        if (b.initSize) {
            sizeX = b.initSizeX.at(static_cast<float>(random.draw()));
            sizeY = b.initSizeY.at(static_cast<float>(random.draw()));
            scale = b.initScale.at(static_cast<float>(random.draw()));
        }
        if (b.transSize) {
            endSizeX = b.transSizeX.at(static_cast<float>(random.draw()));
            endSizeY = b.transSizeY.at(static_cast<float>(random.draw()));
            endScale = b.transScale.at(static_cast<float>(random.draw()));
        }
    }
};

// Keeps a reference to the effect, and its emitters hold pointers into effect.emitters, so the
// effect must outlive the renderer and its emitter list must not be resized.
SsEffectRenderer::SsEffectRenderer(const SsEffectFile &effect, uint32_t partSeed) : _effect(effect)
{
    for (const SsEffectEmitter &source : effect.emitters) {
        _emitters.push_back(makeEmitter(source, partSeed));
        Emitter &emitter = _emitters.back();
        // Needs the parent's length to be final, which holds because parents come first in the
        // list. A sub-emitter can start from the parent's last particle: 90 frames for the parent
        // and 60 of its own give 150.
        if (source.parent >= 0)
            emitter.length += _emitters[static_cast<size_t>(source.parent)].length;
        _length = std::max(_length, emitter.length);
        _infinite = _infinite || source.behavior.infinite;
        _drawOrder.push_back(static_cast<int>(_drawOrder.size()));
    }
    std::stable_sort(_drawOrder.begin(), _drawOrder.end(), [&](int a, int b) {
        return effect.emitters[static_cast<size_t>(a)].behavior.priority
               < effect.emitters[static_cast<size_t>(b)].behavior.priority;
    });
}

SsEffectRenderer::Emitter SsEffectRenderer::makeEmitter(const SsEffectEmitter &source, uint32_t partSeed) const
{
    const SsEmitterBehavior &b = source.behavior;
    Emitter emitter;
    emitter.source = &source;
    if (b.overwriteSeed)
        emitter.seed = static_cast<uint32_t>(b.seed) + kSeedFactor;
    else if (_effect.isLockRandSeed)
        emitter.seed = (static_cast<uint32_t>(_effect.lockRandSeed) + 1) * kSeedFactor;
    else
        emitter.seed = partSeed;
    emitter.count = b.maximumParticle;
    emitter.perEmission = std::max(1, b.attimeCreate);
    emitter.activeTime = b.lifetime + b.delay;
    // Frames until the slots have all had their turn, rounded to the nearest: 10 particles, 3 at a
    // time, every 2 frames give 6.67, so 7.
    emitter.cycle = static_cast<long long>(std::floor(static_cast<double>(b.maximumParticle) * b.interval
                                                      / emitter.perEmission + 0.5));
    // At least 64 entries, so fired can take a remainder by the size even with no particles.
    const size_t tableSize = std::max<size_t>(64, 8 * static_cast<size_t>(b.maximumParticle));
    SsEffectRandom lives(emitter.seed);
    emitter.lives.resize(tableSize);
    for (int &life : emitter.lives)
        life = static_cast<int>(b.lifespan.low + std::trunc((b.lifespan.high - b.lifespan.low) * lives.draw()));
    // A second generator from the same seed, so the seeds do not depend on how many lives were
    // drawn. With 0 particles the table is empty, and there is no slot to look into it.
    SsEffectRandom seeds(emitter.seed);
    emitter.seeds.resize(3 * static_cast<size_t>(b.maximumParticle));
    for (uint32_t &seed : emitter.seeds)
        seed = seeds.next();
    emitter.length = emitter.activeTime + b.lifespan.high;
    return emitter;
}

// The slot's firing at the time: false before its first, past the emitter's active time, or
// when its cycle is empty. The shift moves a sub-emitter's life table by its parent slot.
bool SsEffectRenderer::fired(const Emitter &emitter, int slot, double time, int shift, Firing *firing) const
{
    const SsEmitterBehavior &b = emitter.source->behavior;
    // Integer division groups the slots: with a delay of 10, an interval of 2 and 3 per emission,
    // slots 6 to 8 first fire at 10 + 2 * 2 = 14.
    const double first = b.delay + static_cast<double>(b.interval) * (slot / emitter.perEmission);
    if (time < first)
        return false;
    const size_t entry = static_cast<size_t>((slot + static_cast<long long>(kSeedFactor) * shift)
                                             % static_cast<long long>(emitter.lives.size()));
    const int life = emitter.lives[entry];
    // A slot waits for its particle to die before firing again, so a life longer than the cycle
    // stretches it. That is also why looking at the latest firing is enough.
    const long long cycle = std::max<long long>(emitter.cycle, life);
    if (cycle == 0)
        return false;
    // time is not before first here, so the cast rounds down. With first 10, cycle 50 and time
    // 137, passes is 2 and the birth is at 110.
    const long long passes = static_cast<long long>(time - first) / cycle;
    firing->birth = first + static_cast<double>(passes * cycle);
    firing->life = life;
    firing->id = slot + static_cast<int>(std::min<long long>(passes, 1 << 30));
    firing->alive = firing->birth <= time && time < firing->birth + life;
    return b.infinite || firing->birth < emitter.activeTime;
}

uint32_t SsEffectRenderer::particleSeed(const Emitter &emitter, int id, int parentId, int loop) const
{
    const uint32_t table = emitter.seeds[static_cast<size_t>(id) % emitter.seeds.size()];
    // With the file's seed locked, the loop is left out and repeats look alike; otherwise the pass
    // number shifts the seeds. The sum below wraps as unsigned.
    const uint32_t pass = _effect.isLockRandSeed ? 0 : static_cast<uint32_t>(loop);
    return table + emitter.seed + static_cast<uint32_t>(parentId) + pass;
}

SsVector2 SsEffectRenderer::position(const Emitter &emitter, const Draws &draws, double age, double life,
                                     SsVector2 origin) const
{
    const SsEmitterBehavior &b = emitter.source->behavior;
    const double u = life > 0 ? age / life : 0;
    // Adding 90 turns the file's 0, up, into the cosine's 0, right. The variance is the full
    // width: 45 spreads 22.5 degrees to either side.
    double direction = effectRadians(b.angle + 90) + effectRadians(b.angleVariance) * (draws.direction - 0.5);
    if (b.tangentialAcceleration && life > 0) {
        const double speed = draws.speed > 0 ? draws.speed : 0.1;
        direction += draws.acceleration / (3.14 * 0.2 * life * speed) * age;
    }
    const double dx = std::cos(direction), dy = std::sin(direction);
    // With trans_speed the distance is the speed reached by now times (age + 1) / 2: speed 4,
    // change 2, life 10 at age 5 gives (4 + 1) * 6 / 2 = 15.
    const double distance = b.transSpeed && life > 0 ? (draws.speed + draws.speedChange * age / life) * (age + 1) / 2
                                                     : draws.speed * age;
    double x = dx * distance, y = dy * distance;
    if (b.gravity) {
        x += 0.5 * b.gravityValue.x * age * age;
        y += 0.5 * b.gravityValue.y * age * age;
    }
    const double bornX = draws.offset.x + origin.x, bornY = draws.offset.y + origin.y;
    x += bornX;
    y += bornY;
    if (b.pointGravity) {
        const double gx = b.pointPosition.x, gy = b.pointPosition.y, power = b.pointPower;
        double wx = gx - bornX, wy = gy - bornY;
        double reach = std::hypot(wx, wy);
        if (reach > 0) {
            wx /= reach;
            wy /= reach;
        }
        if (power > 0) {
            if (reach == 0) {
                reach = 0.1;
                wx = 1;
                wy = 0;
            }
            // Rushes toward the point within about tau frames, then creeps onto it.
            const double tau = 0.9 * reach / power;
            // With reach 100 and power 3, tau is 30: at age 10 the pull moves the particle 30
            // units along the line, then covers a share of 0.5 + 0.1 * u of the way still left.
            // From age 30 on, pulled stays at 27 and the share grows with u alone.
            const double pulled = age < std::floor(tau) ? age : 0.9 * tau;
            x += wx * power * pulled;
            y += wy * power * pulled;
            const double along = pulled / tau;
            const double share = 0.9 * (1 - (1 - along) * (1 - along)) + 0.1 * u;
            x += (gx - x) * share;
            y += (gy - y) * share;
        } else {
            x += wx * power * age;
            y += wy * power * age;
        }
    }
    return { static_cast<float>(x), static_cast<float>(y) };
}

SsParticle SsEffectRenderer::particle(const Emitter &emitter, uint32_t seed, double age, double life,
                                      SsVector2 origin) const
{
    const SsEmitterBehavior &b = emitter.source->behavior;
    const Draws draws(b, seed);
    const double u = life > 0 ? age / life : 0;
    SsParticle particle;
    particle.position = position(emitter, draws, age, life, origin);
    double rotation = 0;
    if (b.initRotation) {
        const double add = draws.rotationAdd;
        const double end = life * b.endLifeTimePer / 100;
        if (!b.transRotation) {
            rotation = draws.rotation + add * age;
        } else if (end == 0) {
            rotation = draws.rotation + add * b.rotationFactor * age;
        } else {
            // The turn rate goes evenly from add to add * factor by end, then stays. With add 2,
            // factor 2 and end 20, at age 10 change is 0.1, the rate 3 and the turn (3 + 2) * 11 /
            // 2 - 2 = 25.5. Subtracting add makes the turn 0 at age 0.
            const double change = add * (b.rotationFactor - 1) / end;
            const double before = std::min(age, end), after = std::max(0.0, age - end);
            const double reached = add + change * before;
            rotation = draws.rotation + (reached + add) * (before + 1) / 2 - add + after * reached;
        }
    }
    if (b.turnToDirection) {
        // The top faces the way the particle goes: from where it is a frame on, back to here.
        const SsVector2 next = position(emitter, draws, age + 1, life, origin);
        // Moving straight up gives 270 here, and with the 90 below a full turn, so the image stays
        // upright.
        double back = std::atan2(particle.position.y - next.y, particle.position.x - next.x) * 180 / kEffectPi;
        if (back < 0)
            back += 360;
        rotation += back + 90 + b.turnRotation;
    }
    particle.rotation = static_cast<float>(rotation);
    std::array<int, 4> color = draws.initColor;
    if (b.transColor) {
        for (size_t c = 0; c < 4; ++c)
            color[c] = static_cast<int>(color[c] + (draws.endColor[c] - color[c]) * u);
    }
    if (b.colorFade) {
        const double in = b.fadeRange.low, out = b.fadeRange.high, percent = 100 * u;
        // The checks on in and out also keep the divisors above 0. With 25 to 75, the alpha is
        // multiplied by 0.4 at 10 percent of the life and likewise at 90.
        if (percent < in && in > 0)
            color[0] = static_cast<int>(color[0] * (1 - (in - percent) / in));
        else if (percent > out)
            color[0] = out >= 100 ? 0 : static_cast<int>(color[0] * (1 - std::min(1.0, (percent - out) / (100 - out))));
    }
    for (size_t c = 0; c < 4; ++c)
        particle.argb[c] = static_cast<uint8_t>(std::clamp(color[c], 0, 255));
    double sizeX = draws.sizeX, sizeY = draws.sizeY, scale = draws.scale;
    if (b.transSize) {
        sizeX += (draws.endSizeX - sizeX) * u;
        sizeY += (draws.endSizeY - sizeY) * u;
        scale += (draws.endScale - scale) * u;
    }
    particle.scale = { static_cast<float>(sizeX * scale), static_cast<float>(sizeY * scale) };
    return particle;
}

// Where a sub-emitter's particle starts: the parent's particle of that slot (in its first
// identity, whatever its pass) at the age the child was born, alive or not.
SsVector2 SsEffectRenderer::subOrigin(int parent, int slot, double age, int loop) const
{
    const Emitter &emitter = _emitters[static_cast<size_t>(parent)];
    const double life = emitter.lives[static_cast<size_t>(slot) % emitter.lives.size()];
    // Parent id 0 and the slot as id repeat the seed the parent's own particle has on its first
    // pass. The age is fixed by the child's birth, so the start stays put while the child lives.
    const Draws draws(emitter.source->behavior, particleSeed(emitter, slot, 0, loop));
    return position(emitter, draws, age, life, {});
}

void SsEffectRenderer::emitFrom(int index, double time, int shift, int parentSlot, int loop,
                            std::vector<SsParticle> *particles) const
{
    const Emitter &emitter = _emitters[static_cast<size_t>(index)];
    const int parent = emitter.source->parent;
    for (int slot = 0; slot < emitter.count; ++slot) {
        Firing firing;
        if (!fired(emitter, slot, time, shift, &firing) || !firing.alive || firing.life <= 0)
            continue;
        const SsVector2 origin = parent < 0 ? SsVector2 {} : subOrigin(parent, parentSlot, firing.birth, loop);
        const int parentId = parent < 0 ? 0 : parentSlot;
        SsParticle particle = this->particle(emitter, particleSeed(emitter, firing.id, parentId, loop),
                                             time - firing.birth, firing.life, origin);
        particle.emitter = index;
        if (particle.argb[0] > 0)
            particles->push_back(particle);
    }
}

void SsEffectRenderer::particlesAt(double time, int loop, std::vector<SsParticle> *particles) const
{
    particles->clear();
    if (time < 0)
        return;
    for (int index : _drawOrder) {
        const int parent = _effect.emitters[static_cast<size_t>(index)].parent;
        if (parent < 0) {
            emitFrom(index, time, 0, 0, loop, particles);
            continue;
        }
        // Once for every slot of the parent that has fired in its active time, alive or gone
        // (for an endless parent: alive), at the time since that firing.
        const Emitter &up = _emitters[static_cast<size_t>(parent)];
        for (int slot = 0; slot < up.count; ++slot) {
            Firing firing;
            if (!fired(up, slot, time, 0, &firing) || (up.source->behavior.infinite && !firing.alive))
                continue;
            // The sub-emitter's clock starts at the parent's firing: for a parent particle born at
            // 20, time 35 is 15 here. The slot serves both as the life table's shift and as a part
            // of the seed.
            emitFrom(index, time - firing.birth, slot, slot, loop, particles);
        }
    }
}
