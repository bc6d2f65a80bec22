#include "particle/Particle.h"

#include "GameManager.h"
#include "audio/AudioManager.h"
#include "data/ProjectData.h"
#include "renderer/CCImage.h"
#include "renderer/CCTextureCache.h"

#include <cmath>
#include <vector>

namespace vexa {

namespace {

constexpr float kInstantStep = 0.00001f;
constexpr int kBuiltInSize = 16;
const char* const kBuiltInKey = "boundingbox";

float radians(double degrees) { return static_cast<float>(degrees * M_PI / 180.0); }

cocos2d::Color4F colour(int r, int g, int b, int a)
{
    return cocos2d::Color4F(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

// The particle image of the id, or the built-in white square when the project has none.
cocos2d::Texture2D* particleTexture(int imageId)
{
    cocos2d::TextureCache* cache = cocos2d::TextureCache::getInstance();
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    data::AnimParticleImageData* image = project ? project->getParticleImageData(imageId) : nullptr;
    if (image && *image->getFilename()) {
        // Read again: the file may have changed since a texture of that name was cached.
        cache->removeTextureForKey(image->getFilename());
        if (cocos2d::Texture2D* texture = cache->addImage(image->getFilename()))
            return texture;
    }
    if (cocos2d::Texture2D* cached = cache->getTextureForKey(kBuiltInKey))
        return cached;
    std::vector<unsigned char> white(kBuiltInSize * kBuiltInSize * 4, 255);
    auto* pixels = new (std::nothrow) cocos2d::Image();
    if (!pixels)
        return nullptr;
    cocos2d::Texture2D* texture = nullptr;
    if (pixels->initWithRawData(white.data(), white.size(), kBuiltInSize, kBuiltInSize, 8))
        texture = cache->addImage(pixels, kBuiltInKey);
    pixels->release();
    return texture;
}

} // namespace

Particle* Particle::create(uint32_t seed)
{
    auto* particle = new (std::nothrow) Particle();
    if (particle && particle->initWithTotalParticles(128)) {
        particle->setRandomSeed(seed);
        particle->autorelease();
        return particle;
    }
    delete particle;
    return nullptr;
}

Particle* Particle::create(uint32_t seed, data::AnimeParticleData* setting)
{
    auto* particle = new (std::nothrow) Particle();
    if (particle && setting) {
        particle->setRandomSeed(seed);
        if (particle->initWithAnimeParticleData(setting)) {
            particle->autorelease();
            return particle;
        }
    }
    delete particle;
    return nullptr;
}

float Particle::emissionRateOfLife() const
{
    const float life = getLife() > 0.0f ? getLife() : 1.0f;
    return static_cast<float>(getTotalParticles()) / life;
}

bool Particle::initWithAnimeParticleData(data::AnimeParticleData* s)
{
    if (!initWithTotalParticles(static_cast<int>(s->getEmitVolume())))
        return false;
    setIsPlaySe(s->getPlaySe());
    setPlaySeId(s->getPlaySeId());
    setIsPlayVoice(s->getPlayVoice());
    setPlayVoiceId(s->getPlayVoiceId());
    setLoop(s->getLoop());
    setDuration300(s->getDuration300());
    setDuration(s->getLoop() ? DURATION_INFINITY : static_cast<float>(s->getDuration300()) / 300.0f);
    setLife(static_cast<float>(s->getLifetime300()) / 300.0f);
    setLifeVar(static_cast<float>(s->getLifetimeDispersion() / 300.0));
    setEmissionRate(emissionRateOfLife());
    setInstantEmit(s->getInstantEmit());
    setPreviousEmit(s->getPreviousEmit());
    const bool rotation = s->getEmitterMode() == 1;
    setEmitterMode(rotation ? Mode::RADIUS : Mode::GRAVITY);
    float angle = static_cast<float>((rotation ? -90.0 : 90.0) - s->getDirection());
    setAngleVar(static_cast<float>(s->getDirectionDispersion()));
    setStartSize(static_cast<float>(s->getStartSize()));
    setStartSizeVar(static_cast<float>(s->getStartSizeDispersion()));
    setEndSize(static_cast<float>(s->getEndSize()));
    setEndSizeVar(static_cast<float>(s->getEndSizeDispersion()));
    setStartSpin(static_cast<float>(s->getStartRotation()));
    setStartSpinVar(static_cast<float>(s->getStartRotationDispersion()));
    setEndSpin(static_cast<float>(s->getEndRotation()));
    setEndSpinVar(static_cast<float>(s->getEndRotationDispersion()));
    setBlendAdditive(s->getAddMode());
    if (rotation) {
        setStartRadius(static_cast<float>(s->getStartRotationWidth()));
        setStartRadiusVar(static_cast<float>(s->getStartRotationWidthDispersion()));
        float endRadius = static_cast<float>(s->getEndRotationWidth());
        // A negative end radius runs the circle the other way round.
        if (endRadius < 0.0f) {
            angle = std::fmod(angle + 180.0f, 360.0f);
            endRadius = -endRadius;
        }
        setEndRadius(endRadius);
        setEndRadiusVar(static_cast<float>(s->getEndRotationWidthDispersion()));
        setRotatePerSecond(static_cast<float>(s->getRotations() * 360.0));
        setRotatePerSecondVar(static_cast<float>(s->getRotationsDispersion()));
    } else {
        const float g = radians(90.0 - s->getGravityDirection());
        setGravity(cocos2d::Vec2(std::cos(g), std::sin(g)) * static_cast<float>(s->getGravity()));
        setGravityDirection(static_cast<float>(s->getGravityDirection()));
        setGravityValue(static_cast<float>(s->getGravity()));
        setSpeed(static_cast<float>(s->getSpeed()));
        setSpeedVar(static_cast<float>(s->getSpeedDispersion()));
        setTangentialAccel(static_cast<float>(s->getTangentAccel()));
        setTangentialAccelVar(static_cast<float>(s->getTangentAccelDispersion()));
        setRadialAccel(static_cast<float>(s->getNormalAccel()));
        setRadialAccelVar(static_cast<float>(s->getNormalAccelDispersion()));
    }
    setAngle(angle);
    setSourcePosition(cocos2d::Vec2(static_cast<float>(s->getX()), static_cast<float>(-s->getY())));
    setPosVar(cocos2d::Vec2(static_cast<float>(s->getXDispersion()), static_cast<float>(s->getYDispersion())));
    setStartColor(colour(s->getStartR(), s->getStartG(), s->getStartB(), s->getStartAlpha()));
    setStartColorVar(colour(s->getStartRDispersion(), s->getStartGDispersion(), s->getStartBDispersion(),
                            s->getStartAlphaDispersion()));
    setEndColor(colour(s->getEndR(), s->getEndG(), s->getEndB(), s->getEndAlpha()));
    setEndColorVar(
        colour(s->getEndRDispersion(), s->getEndGDispersion(), s->getEndBDispersion(), s->getEndAlphaDispersion()));
    setTextureId(s->getTemplateId());
    setTexture(particleTexture(s->getTemplateId()));
    setAutoRemoveOnFinish(!s->getLoop());
    pauseEmissions();
    return true;
}

void Particle::onEnter()
{
    ParticleSystemQuad::onEnter();
    unscheduleUpdate();
}

void Particle::play()
{
    setPaused(false);
    if (getStopped()) {
        setStopped(false);
        reset();
    }
}

void Particle::pause()
{
    if (!getStopped() && !getPaused())
        setPaused(true);
}

void Particle::stop(bool clear)
{
    setPaused(false);
    if (getStopped())
        return;
    if (clear) {
        setStopped(true);
        resetSystem();
    }
    stopSystem();
}

void Particle::reset()
{
    if (getStopped() || getPaused())
        return;
    setEmissionRate(emissionRateOfLife());
    resetSystem();
    if (getPreviousEmit() || getInstantEmit())
        initialEmission();
    if (getIsPlaySe() && getPlaySeId() != -1)
        AudioManager::getInstance()->playSe(getPlaySeId());
    if (getIsPlayVoice() && getPlayVoiceId() != -1)
        AudioManager::getInstance()->playVoice(getPlayVoiceId());
}

void Particle::initialEmission()
{
    const float duration = getDuration();
    const bool wasPaused = isPaused();
    setDuration(DURATION_INFINITY);
    resumeEmissions();
    ParticleSystemQuad::update(0.0f);
    const float rate = getEmissionRate();
    if (getInstantEmit()) {
        setEmissionRate(static_cast<float>(getTotalParticles()) / kInstantStep);
        ParticleSystemQuad::update(kInstantStep);
        setEmissionRate(getLoop() ? rate : kInstantStep);
    } else if (rate > 0.0f) {
        for (int i = 0; i < getTotalParticles(); ++i)
            ParticleSystemQuad::update(1.0f / rate);
    }
    setDuration(duration);
    setElapsed(0.0f);
    if (wasPaused)
        pauseEmissions();
}

} // namespace vexa
