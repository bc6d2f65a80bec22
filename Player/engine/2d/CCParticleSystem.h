#pragma once

#include "2d/CCNode.h"
#include "base/CCRandomGenerator.h"
#include "base/ccTypes.h"

#include <cstdint>
#include <vector>

namespace cocos2d {

class Texture2D;

// The live particles of a system, one array per value, indices 0 .. particle count - 1.
// Positions are relative to the particle's start position (where the emitter stood in world
// space when it was emitted). A subclass may read and change any value between steps.
struct ParticleData {
    std::vector<float> posx, posy;
    std::vector<float> startPosX, startPosY;
    // Where the particle stood before the latest step (its emission point for a new one).
    std::vector<float> prevPosX, prevPosY;
    std::vector<float> colorR, colorG, colorB, colorA;
    std::vector<float> deltaColorR, deltaColorG, deltaColorB, deltaColorA;
    std::vector<float> size, deltaSize;
    std::vector<float> rotation, deltaRotation;
    // Seconds left; a particle at 0 or less is removed in the next step.
    std::vector<float> timeToLive;
    // A free counter for subclasses; 0 for a new particle unless ParticleSystem::initParticle
    // is overridden.
    std::vector<int> counter;

    struct {
        std::vector<float> dirX, dirY; // velocity, points per second
        std::vector<float> radialAccel, tangentialAccel;
    } modeA;
    struct {
        std::vector<float> angle;            // radians
        std::vector<float> degreesPerSecond; // in radians per second, despite the name
        std::vector<float> radius, deltaRadius;
    } modeB;

    void resize(int count);
    // Moves particle `from` into slot `to` (a dead particle's place).
    void copyParticle(int to, int from);
};

// A particle emitter: emits particles at a rate for a duration and moves them in gravity mode
// (velocity, gravity, radial and tangential acceleration) or radius mode (circling the source
// with a changing radius). Every start value has a variance: value + variance × r with r
// uniform in [-1, 1), drawn from the system's own seedable generator.
class ParticleSystem : public Node {
public:
    enum class Mode { GRAVITY, RADIUS };

    static constexpr float DURATION_INFINITY = -1.0f;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1.0f;
    static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1.0f;

    virtual bool initWithTotalParticles(int numberOfParticles);

    // --- running ------------------------------------------------------------------------
    // Starts emitting from the beginning; live particles are dropped.
    virtual void resetSystem();
    // Stops emitting; live particles run out.
    virtual void stopSystem();
    // Whether the system still emits (not stopped, duration not over).
    virtual bool isActive() const { return _isActive; }
    // Not active and no particle left.
    virtual bool isFinish() const { return !_isActive && _particleCount == 0; }
    virtual bool isFull() const { return _particleCount == _totalParticles; }
    // Pausing emission keeps the live particles moving but emits nothing new.
    virtual void pauseEmissions() { _paused = true; }
    virtual void resumeEmissions() { _paused = false; }
    virtual bool isPaused() const { return _paused; }
    // Removes the system from its parent once it has finished.
    virtual void setAutoRemoveOnFinish(bool value) { _isAutoRemoveOnFinish = value; }
    virtual bool isAutoRemoveOnFinish() const { return _isAutoRemoveOnFinish; }

    void onEnter() override;
    void onExit() override;
    // One step: emission, then motion, colour, size and spin of every live particle.
    void update(float dt) override;
    // Turns the particles into what draw shows; called at the end of every step.
    virtual void updateParticleQuads() {}

    // The generator of every random value; a seed replays the same particles.
    void setRandomSeed(uint32_t seed) { _random.seed(seed); }
    RandomGenerator& getRandomGenerator() { return _random; }

    // --- settings -----------------------------------------------------------------------
    virtual void setTotalParticles(int total);
    virtual int getTotalParticles() const { return _totalParticles; }
    virtual int getParticleCount() const { return _particleCount; }
    ParticleData& getParticleData() { return _particleData; }

    virtual void setEmitterMode(Mode mode) { _emitterMode = mode; }
    virtual Mode getEmitterMode() const { return _emitterMode; }
    // Seconds of emission, or DURATION_INFINITY.
    virtual void setDuration(float duration) { _duration = duration; }
    virtual float getDuration() const { return _duration; }
    virtual void setEmissionRate(float rate) { _emissionRate = rate; }
    virtual float getEmissionRate() const { return _emissionRate; }
    // Seconds since emission started.
    float getElapsed() const { return _elapsed; }
    void setElapsed(float elapsed) { _elapsed = elapsed; }

    virtual void setSourcePosition(const Vec2& position) { _sourcePosition = position; }
    virtual const Vec2& getSourcePosition() const { return _sourcePosition; }
    virtual void setPosVar(const Vec2& variance) { _posVar = variance; }
    virtual const Vec2& getPosVar() const { return _posVar; }

    virtual void setLife(float life) { _life = life; }
    virtual float getLife() const { return _life; }
    virtual void setLifeVar(float variance) { _lifeVar = variance; }
    virtual float getLifeVar() const { return _lifeVar; }
    // Degrees counter-clockwise from +x.
    virtual void setAngle(float angle) { _angle = angle; }
    virtual float getAngle() const { return _angle; }
    virtual void setAngleVar(float variance) { _angleVar = variance; }
    virtual float getAngleVar() const { return _angleVar; }

    virtual void setStartSize(float size) { _startSize = size; }
    virtual float getStartSize() const { return _startSize; }
    virtual void setStartSizeVar(float variance) { _startSizeVar = variance; }
    virtual float getStartSizeVar() const { return _startSizeVar; }
    // START_SIZE_EQUAL_TO_END_SIZE keeps the start size.
    virtual void setEndSize(float size) { _endSize = size; }
    virtual float getEndSize() const { return _endSize; }
    virtual void setEndSizeVar(float variance) { _endSizeVar = variance; }
    virtual float getEndSizeVar() const { return _endSizeVar; }
    // Spin in degrees, clockwise.
    virtual void setStartSpin(float spin) { _startSpin = spin; }
    virtual float getStartSpin() const { return _startSpin; }
    virtual void setStartSpinVar(float variance) { _startSpinVar = variance; }
    virtual float getStartSpinVar() const { return _startSpinVar; }
    virtual void setEndSpin(float spin) { _endSpin = spin; }
    virtual float getEndSpin() const { return _endSpin; }
    virtual void setEndSpinVar(float variance) { _endSpinVar = variance; }
    virtual float getEndSpinVar() const { return _endSpinVar; }

    // Components 0 to 1; each particle's colour is clamped to that range.
    virtual void setStartColor(const Color4F& color) { _startColor = color; }
    virtual const Color4F& getStartColor() const { return _startColor; }
    virtual void setStartColorVar(const Color4F& variance) { _startColorVar = variance; }
    virtual const Color4F& getStartColorVar() const { return _startColorVar; }
    virtual void setEndColor(const Color4F& color) { _endColor = color; }
    virtual const Color4F& getEndColor() const { return _endColor; }
    virtual void setEndColorVar(const Color4F& variance) { _endColorVar = variance; }
    virtual const Color4F& getEndColorVar() const { return _endColorVar; }

    // Gravity mode.
    virtual void setGravity(const Vec2& gravity) { _modeA.gravity = gravity; }
    virtual const Vec2& getGravity() const { return _modeA.gravity; }
    virtual void setSpeed(float speed) { _modeA.speed = speed; }
    virtual float getSpeed() const { return _modeA.speed; }
    virtual void setSpeedVar(float variance) { _modeA.speedVar = variance; }
    virtual float getSpeedVar() const { return _modeA.speedVar; }
    virtual void setTangentialAccel(float accel) { _modeA.tangentialAccel = accel; }
    virtual float getTangentialAccel() const { return _modeA.tangentialAccel; }
    virtual void setTangentialAccelVar(float variance) { _modeA.tangentialAccelVar = variance; }
    virtual float getTangentialAccelVar() const { return _modeA.tangentialAccelVar; }
    virtual void setRadialAccel(float accel) { _modeA.radialAccel = accel; }
    virtual float getRadialAccel() const { return _modeA.radialAccel; }
    virtual void setRadialAccelVar(float variance) { _modeA.radialAccelVar = variance; }
    virtual float getRadialAccelVar() const { return _modeA.radialAccelVar; }

    // Radius mode.
    virtual void setStartRadius(float radius) { _modeB.startRadius = radius; }
    virtual float getStartRadius() const { return _modeB.startRadius; }
    virtual void setStartRadiusVar(float variance) { _modeB.startRadiusVar = variance; }
    virtual float getStartRadiusVar() const { return _modeB.startRadiusVar; }
    // START_RADIUS_EQUAL_TO_END_RADIUS keeps the start radius.
    virtual void setEndRadius(float radius) { _modeB.endRadius = radius; }
    virtual float getEndRadius() const { return _modeB.endRadius; }
    virtual void setEndRadiusVar(float variance) { _modeB.endRadiusVar = variance; }
    virtual float getEndRadiusVar() const { return _modeB.endRadiusVar; }
    // Degrees per second, counter-clockwise.
    virtual void setRotatePerSecond(float degrees) { _modeB.rotatePerSecond = degrees; }
    virtual float getRotatePerSecond() const { return _modeB.rotatePerSecond; }
    virtual void setRotatePerSecondVar(float variance) { _modeB.rotatePerSecondVar = variance; }
    virtual float getRotatePerSecondVar() const { return _modeB.rotatePerSecondVar; }

    // --- look ---------------------------------------------------------------------------
    virtual void setTexture(Texture2D* texture);
    virtual Texture2D* getTexture() const { return _texture; }
    virtual void setBlendFunc(const BlendFunc& blendFunc);
    virtual const BlendFunc& getBlendFunc() const { return _blendFunc; }
    // Additive: source colour added to what is below (destination factor one).
    virtual void setBlendAdditive(bool additive);
    virtual bool isBlendAdditive() const;
    void setOpacityModifyRGB(bool modify) override { _opacityModifyRGB = modify; }
    bool isOpacityModifyRGB() const override { return _opacityModifyRGB; }

protected:
    ParticleSystem();
    ~ParticleSystem() override;

    // Emits one particle; false when the system is full.
    bool addParticle();
    // Sets the start values of the new particle at `index` from the settings.
    virtual void initParticle(int index);
    // Where particles start now: the node's origin in world space.
    Vec2 currentPosition() const;
    void updateBlendFunc();

    ParticleData _particleData;
    int _totalParticles = 0;
    int _particleCount = 0;
    bool _isActive = true;
    bool _paused = false;
    bool _isAutoRemoveOnFinish = false;
    float _elapsed = 0.0f;
    double _emitCounter = 0.0;
    float _duration = DURATION_INFINITY;
    float _emissionRate = 0.0f;
    Mode _emitterMode = Mode::GRAVITY;

    Vec2 _sourcePosition;
    Vec2 _posVar;
    float _life = 0.0f, _lifeVar = 0.0f;
    float _angle = 0.0f, _angleVar = 0.0f;
    float _startSize = 0.0f, _startSizeVar = 0.0f;
    float _endSize = 0.0f, _endSizeVar = 0.0f;
    float _startSpin = 0.0f, _startSpinVar = 0.0f;
    float _endSpin = 0.0f, _endSpinVar = 0.0f;
    Color4F _startColor{0, 0, 0, 0}, _startColorVar{0, 0, 0, 0};
    Color4F _endColor{0, 0, 0, 0}, _endColorVar{0, 0, 0, 0};

    struct {
        Vec2 gravity;
        float speed = 0.0f, speedVar = 0.0f;
        float tangentialAccel = 0.0f, tangentialAccelVar = 0.0f;
        float radialAccel = 0.0f, radialAccelVar = 0.0f;
    } _modeA;
    struct {
        float startRadius = 0.0f, startRadiusVar = 0.0f;
        float endRadius = 0.0f, endRadiusVar = 0.0f;
        float rotatePerSecond = 0.0f, rotatePerSecondVar = 0.0f;
    } _modeB;

    Texture2D* _texture = nullptr;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    bool _blendAdditive = false;
    bool _opacityModifyRGB = false;
    RandomGenerator _random;
};

} // namespace cocos2d
