/*
 * Simulates a pool of particles and keeps the blend factors that suit their texture. Particle
 * state lies in parallel arrays, with the living ones packed into the first _particleCount slots,
 * so setTotalParticles has to size the arrays before anything is emitted. Each update turns the
 * passed time into births through addParticle and initParticle, then ages and moves the living,
 * and finally calls updateParticleQuads. Births store start values and rates of change, which the
 * update loop only adds up. Entering the scene starts these updates and leaving it stops them.
 */
#include "2d/CCParticleSystem.h"

#include "base/ccMacros.h"
#include "renderer/CCTexture2D.h"

#include <algorithm>
#include <cmath>

namespace cocos2d {

namespace {

// Variance can push a colour channel out of range: 0.9 varied by 0.3 may reach 1.2, which becomes
// 1.
float clamp01(float value)
{
    return std::min(1.0f, std::max(0.0f, value));
}

// Change per second that takes `from` to `to` over a life; a particle without life keeps its value.
float perSecond(float from, float to, float life)
{
    // Going from 1 to 0 over 2 seconds gives -0.5 per second; the test also avoids dividing by a
    // zero life.
    return life > 0.0f ? (to - from) / life : 0.0f;
}

} // namespace

// Living particles keep their values when the arrays grow. The list of arrays must match the one
// in copyParticle, so a new per-particle field belongs in both.
void ParticleData::resize(int count)
{
    const auto n = static_cast<size_t>(count);
    for (std::vector<float>* values :
         {&posx, &posy, &startPosX, &startPosY, &prevPosX, &prevPosY, &colorR, &colorG, &colorB, &colorA,
          &deltaColorR, &deltaColorG, &deltaColorB, &deltaColorA, &size, &deltaSize, &rotation, &deltaRotation,
          &timeToLive, &modeA.dirX, &modeA.dirY, &modeA.radialAccel, &modeA.tangentialAccel, &modeB.angle,
          &modeB.degreesPerSecond, &modeB.radius, &modeB.deltaRadius}) {
        values->resize(n);
    }
    counter.resize(n);
}

// An array left out here would leave the moved particle with the dead one's value for that field.
void ParticleData::copyParticle(int to, int from)
{
    const auto t = static_cast<size_t>(to);
    const auto f = static_cast<size_t>(from);
    for (std::vector<float>* values :
         {&posx, &posy, &startPosX, &startPosY, &prevPosX, &prevPosY, &colorR, &colorG, &colorB, &colorA,
          &deltaColorR, &deltaColorG, &deltaColorB, &deltaColorA, &size, &deltaSize, &rotation, &deltaRotation,
          &timeToLive, &modeA.dirX, &modeA.dirY, &modeA.radialAccel, &modeA.tangentialAccel, &modeB.angle,
          &modeB.degreesPerSecond, &modeB.radius, &modeB.deltaRadius}) {
        (*values)[t] = (*values)[f];
    }
    counter[t] = counter[f];
}

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem()
{
    CC_SAFE_RELEASE(_texture);
}

bool ParticleSystem::initWithTotalParticles(int numberOfParticles)
{
    if (!Node::init() || numberOfParticles < 0)
        return false;
    setTotalParticles(numberOfParticles);
    _isActive = true;
    return true;
}

void ParticleSystem::setTotalParticles(int total)
{
    // A smaller total drops the particles in the highest slots, since the living count may never
    // exceed the array length.
    _totalParticles = std::max(0, total);
    _particleData.resize(_totalParticles);
    _particleCount = std::min(_particleCount, _totalParticles);
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    // After the actions, so a system moved by an action emits from where it now stands.
    scheduleUpdateWithPriority(1);
}

// Particles, elapsed time and the emission counter are left alone, so entering again carries on
// from the same state.
void ParticleSystem::onExit()
{
    unscheduleUpdate();
    Node::onExit();
}

// Setting the count to zero is enough to drop the particles; the old array values stay until new
// births overwrite them.
void ParticleSystem::resetSystem()
{
    _isActive = true;
    _elapsed = 0.0f;
    _emitCounter = 0.0;
    _particleCount = 0;
}

// Ends births only. Living particles keep moving in update until their time runs out.
void ParticleSystem::stopSystem()
{
    _isActive = false;
    _emitCounter = 0.0;
}

// The node's own origin in world space, not its anchor point.
Vec2 ParticleSystem::currentPosition() const
{
    return convertToWorldSpace(Vec2::ZERO);
}

bool ParticleSystem::addParticle()
{
    if (isFull())
        return false;
    // The first free slot is the one just past the living, so the count grows only after it is
    // filled.
    initParticle(_particleCount);
    ++_particleCount;
    return true;
}

void ParticleSystem::initParticle(int index)
{
    ParticleData& p = _particleData;
    const auto i = static_cast<size_t>(index);
    // Each call draws anew: a value of 10 with variance 3 lands between 7 and 13.
    auto vary = [this](float value, float variance) { return value + variance * _random.randomMinus1To1(); };

    // A life of zero is allowed; such a particle is removed in its first step.
    const float life = std::max(0.0f, vary(_life, _lifeVar));
    p.timeToLive[i] = life;

    p.posx[i] = vary(_sourcePosition.x, _posVar.x);
    p.posy[i] = vary(_sourcePosition.y, _posVar.y);
    p.prevPosX[i] = p.posx[i];
    p.prevPosY[i] = p.posy[i];
    const Vec2 start = currentPosition();
    p.startPosX[i] = start.x;
    p.startPosY[i] = start.y;

    const Color4F startColor(clamp01(vary(_startColor.r, _startColorVar.r)), clamp01(vary(_startColor.g, _startColorVar.g)),
                             clamp01(vary(_startColor.b, _startColorVar.b)), clamp01(vary(_startColor.a, _startColorVar.a)));
    const Color4F endColor(clamp01(vary(_endColor.r, _endColorVar.r)), clamp01(vary(_endColor.g, _endColorVar.g)),
                           clamp01(vary(_endColor.b, _endColorVar.b)), clamp01(vary(_endColor.a, _endColorVar.a)));
    p.colorR[i] = startColor.r;
    p.colorG[i] = startColor.g;
    p.colorB[i] = startColor.b;
    p.colorA[i] = startColor.a;
    p.deltaColorR[i] = perSecond(startColor.r, endColor.r, life);
    p.deltaColorG[i] = perSecond(startColor.g, endColor.g, life);
    p.deltaColorB[i] = perSecond(startColor.b, endColor.b, life);
    p.deltaColorA[i] = perSecond(startColor.a, endColor.a, life);

    const float startSize = std::max(0.0f, vary(_startSize, _startSizeVar));
    p.size[i] = startSize;
    if (_endSize == START_SIZE_EQUAL_TO_END_SIZE) {
        p.deltaSize[i] = 0.0f;
    } else {
        p.deltaSize[i] = perSecond(startSize, std::max(0.0f, vary(_endSize, _endSizeVar)), life);
    }

    const float startSpin = vary(_startSpin, _startSpinVar);
    p.rotation[i] = startSpin;
    p.deltaRotation[i] = perSecond(startSpin, vary(_endSpin, _endSpinVar), life);

    // Direction of flight in gravity mode, place on the circle in radius mode. Only the current
    // mode's fields are written; the other mode's keep whatever the slot held.
    const float angle = CC_DEGREES_TO_RADIANS(vary(_angle, _angleVar));
    if (_emitterMode == Mode::GRAVITY) {
        const float speed = vary(_modeA.speed, _modeA.speedVar);
        p.modeA.dirX[i] = std::cos(angle) * speed;
        p.modeA.dirY[i] = std::sin(angle) * speed;
        p.modeA.radialAccel[i] = vary(_modeA.radialAccel, _modeA.radialAccelVar);
        p.modeA.tangentialAccel[i] = vary(_modeA.tangentialAccel, _modeA.tangentialAccelVar);
    } else {
        const float startRadius = vary(_modeB.startRadius, _modeB.startRadiusVar);
        const float endRadius = _modeB.endRadius == START_RADIUS_EQUAL_TO_END_RADIUS
            ? startRadius
            : vary(_modeB.endRadius, _modeB.endRadiusVar);
        p.modeB.radius[i] = startRadius;
        p.modeB.deltaRadius[i] = perSecond(startRadius, endRadius, life);
        p.modeB.angle[i] = angle;
        // Holds radians per second despite its name, to match the angle it is added to: 180
        // degrees is stored as about 3.14.
        p.modeB.degreesPerSecond[i] = CC_DEGREES_TO_RADIANS(vary(_modeB.rotatePerSecond, _modeB.rotatePerSecondVar));
        // Radius mode places the particle on its circle from the first step on.
        p.posx[i] = -std::cos(angle) * startRadius;
        p.posy[i] = -std::sin(angle) * startRadius;
        p.prevPosX[i] = p.posx[i];
        p.prevPosY[i] = p.posy[i];
    }
    p.counter[i] = 0;
}

void ParticleSystem::update(float dt)
{
    if (_isActive) {
        // Time spent paused or full is not added to the counter, so no burst of births follows.
        // Living particles still move and _elapsed still grows.
        if (!_paused && _emissionRate > 0.0f && _particleCount < _totalParticles) {
            _emitCounter += dt;
            // Rates and steps given in float (n / t particles over t seconds) land a hair below
            // whole counts; a ten-thousandth of a particle of slack keeps them whole.
            const double due = std::floor(_emitCounter * _emissionRate + 1e-4);
            const int count = static_cast<int>(std::min(due, static_cast<double>(_totalParticles - _particleCount)));
            for (int i = 0; i < count; ++i)
                addParticle();
            // Only the time paid for by births is taken off: at 10 per second, 0.25 seconds gives
            // 2 particles and leaves 0.05. The slack can make this slightly negative, hence the
            // floor at zero.
            _emitCounter = std::max(0.0, _emitCounter - count / static_cast<double>(_emissionRate));
        }
        // Checked after the births, so the step that passes the duration still emits.
        _elapsed += dt;
        if (_duration != DURATION_INFINITY && _duration < _elapsed)
            stopSystem();
    }

    ParticleData& p = _particleData;
    int index = 0;
    while (index < _particleCount) {
        const auto i = static_cast<size_t>(index);
        p.timeToLive[i] -= dt;
        if (p.timeToLive[i] <= 0.0f) {
            // The last particle takes the dead one's place.
            --_particleCount;
            if (index != _particleCount)
                p.copyParticle(index, _particleCount);
            // The index stays put because the slot now holds a particle not yet stepped. With 5
            // living and slot 1 dead, particle 4 moves to slot 1 and is handled next.
            continue;
        }
        p.prevPosX[i] = p.posx[i];
        p.prevPosY[i] = p.posy[i];
        if (_emitterMode == Mode::GRAVITY) {
            Vec2 radial;
            const Vec2 pos(p.posx[i], p.posy[i]);
            // At the exact origin there is no outward direction, so only gravity acts.
            if (pos.x != 0.0f || pos.y != 0.0f)
                radial = pos.getNormalized();
            // The outward direction turned a quarter counterclockwise: at (10, 0) a tangential
            // acceleration of 5 gives (0, 5).
            const Vec2 tangential(-radial.y * p.modeA.tangentialAccel[i], radial.x * p.modeA.tangentialAccel[i]);
            const Vec2 accel = radial * p.modeA.radialAccel[i] + tangential + _modeA.gravity;
            // Velocity changes before position, so this step's acceleration already counts in the
            // move.
            p.modeA.dirX[i] += accel.x * dt;
            p.modeA.dirY[i] += accel.y * dt;
            p.posx[i] += p.modeA.dirX[i] * dt;
            p.posy[i] += p.modeA.dirY[i] * dt;
        } else {
            p.modeB.angle[i] += p.modeB.degreesPerSecond[i] * dt;
            p.modeB.radius[i] += p.modeB.deltaRadius[i] * dt;
            // Angle 0 with radius 50 gives (-50, 0). The position is rebuilt from angle and
            // radius, so the source position has no effect in this mode.
            p.posx[i] = -std::cos(p.modeB.angle[i]) * p.modeB.radius[i];
            p.posy[i] = -std::sin(p.modeB.angle[i]) * p.modeB.radius[i];
        }
        p.colorR[i] += p.deltaColorR[i] * dt;
        p.colorG[i] += p.deltaColorG[i] * dt;
        p.colorB[i] += p.deltaColorB[i] * dt;
        p.colorA[i] += p.deltaColorA[i] * dt;
        p.size[i] = std::max(0.0f, p.size[i] + p.deltaSize[i] * dt);
        p.rotation[i] += p.deltaRotation[i] * dt;
        ++index;
    }

    updateParticleQuads();

    if (_isAutoRemoveOnFinish && isFinish() && _parent) {
        unscheduleUpdate();
        // Kept alive until the frame ends: the scheduler may still be inside this call.
        retain();
        autorelease();
        removeFromParent();
    }
}

void ParticleSystem::setTexture(Texture2D* texture)
{
    if (texture == _texture)
        return;
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(_texture);
    _texture = texture;
    // This replaces any pair given to setBlendFunc, so a custom pair must be set after the
    // texture.
    updateBlendFunc();
}

void ParticleSystem::setBlendFunc(const BlendFunc& blendFunc)
{
    _blendFunc = blendFunc;
    // Only the destination factor decides whether the pair counts as additive; a later
    // updateBlendFunc builds its pair from this flag.
    _blendAdditive = blendFunc.dst == BlendFunc::ADDITIVE.dst;
}

void ParticleSystem::setBlendAdditive(bool additive)
{
    _blendAdditive = additive;
    updateBlendFunc();
}

bool ParticleSystem::isBlendAdditive() const
{
    return _blendAdditive;
}

void ParticleSystem::updateBlendFunc()
{
    // Premultiplied textures get premultiplied vertex colours, so their source factor is one.
    const bool premultiplied = _texture && _texture->hasPremultipliedAlpha();
    _opacityModifyRGB = premultiplied;
    if (_blendAdditive) {
        // Source factor one (from the blending-off pair) with premultiplied colours.
        _blendFunc = {premultiplied ? BlendFunc::DISABLE.src : BlendFunc::ADDITIVE.src, BlendFunc::ADDITIVE.dst};
    } else {
        _blendFunc = premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    }
}

} // namespace cocos2d
