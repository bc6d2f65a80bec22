/*
 * Turns an emitter setting into a running cocos2d-x particle system whose particles can hit walls.
 * Creation copies the setting into the engine's properties and leaves emission paused; play() on a
 * stopped emitter clears that flag and runs reset(), which restarts the system, emits any opening
 * burst and starts the sounds. Each update() runs the engine's step first and then, when hit
 * checks are on, marches the particles inside the scene along their last move, rewriting position
 * and motion on a hit. Paused and Stopped are this class's own flags, separate from the engine's
 * emission pause and active state.
 */
#include "particle/Particle.h"

#include "GameManager.h"
#include "audio/AudioManager.h"
#include "collision/NodeEdges.h"
#include "collision/Slope.h"
#include "data/ProjectData.h"
#include "data/Tile.h"
#include "object/Object.h"
#include "renderer/CCImage.h"
#include "renderer/CCTextureCache.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"
#include "scene/Tile.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vexa {

namespace {

// Seconds of the single step that emits an instant burst; it also serves as a near-zero emission
// rate, about one particle in 100,000 seconds.
constexpr float kInstantStep = 0.00001f;
constexpr float kRepulsionScale = 1.5f;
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
    // Reached when the project has no such image, its file name is empty or loading failed. The
    // square is built once and then found under its key.
    if (cocos2d::Texture2D* cached = cache->getTextureForKey(kBuiltInKey))
        return cached;
    std::vector<unsigned char> white(kBuiltInSize * kBuiltInSize * 4, 255);
    auto* pixels = new (std::nothrow) cocos2d::Image();
    if (!pixels)
        return nullptr;
    cocos2d::Texture2D* texture = nullptr;
    if (pixels->initWithRawData(white.data(), white.size(), kBuiltInSize, kBuiltInSize, 8))
        texture = cache->addImage(pixels, kBuiltInKey);
    // Gives up the reference that new created, whether or not a texture was made.
    pixels->release();
    return texture;
}

} // namespace

// The emitter comes back autoreleased, so a caller that keeps it must retain it. A null setting or
// a failed init deletes the half-made object and gives null.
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

// The rate that fills the system in exactly one lifetime: 100 particles living 2 seconds give 50
// per second. A life of 0 or less counts as 1 second, which avoids dividing by zero.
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
    // Times ending in 300 count 300 units to the second, so 450 becomes 1.5 seconds. A looping
    // emitter ignores its duration.
    setDuration(s->getLoop() ? DURATION_INFINITY : static_cast<float>(s->getDuration300()) / 300.0f);
    setLife(static_cast<float>(s->getLifetime300()) / 300.0f);
    setLifeVar(static_cast<float>(s->getLifetimeDispersion() / 300.0));
    // Must follow the particle total and setLife, since the rate is computed from both.
    setEmissionRate(emissionRateOfLife());
    setInstantEmit(s->getInstantEmit());
    setPreviousEmit(s->getPreviousEmit());
    const bool rotation = s->getEmitterMode() == 1;
    // Set before the radius or gravity values below, because the engine's setters for those assert
    // that the matching mode is active.
    setEmitterMode(rotation ? Mode::RADIUS : Mode::GRAVITY);
    // The engine measures angles counterclockwise from the right, the setting clockwise from the
    // top: in gravity mode direction 0 becomes 90 (up) and direction 90 becomes 0 (right).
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
            // With direction 0 and an end radius of -50, the angle goes from -90 to 90 and the
            // radius to 50.
            angle = std::fmod(angle + 180.0f, 360.0f);
            endRadius = -endRadius;
        }
        setEndRadius(endRadius);
        setEndRadiusVar(static_cast<float>(s->getEndRotationWidthDispersion()));
        // Turns per second become degrees per second, so 0.5 gives 180.
        setRotatePerSecond(static_cast<float>(s->getRotations() * 360.0));
        setRotatePerSecondVar(static_cast<float>(s->getRotationsDispersion()));
    } else {
        // Same clockwise-from-top convention as the emission angle: direction 180 gives -90
        // degrees, a vector pointing straight down.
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
    // The setting's y grows downward and the engine's upward, hence the minus sign. The dispersion
    // below is a spread to both sides and needs no flip.
    setSourcePosition(cocos2d::Vec2(static_cast<float>(s->getX()), static_cast<float>(-s->getY())));
    setPosVar(cocos2d::Vec2(static_cast<float>(s->getXDispersion()), static_cast<float>(s->getYDispersion())));
    setStartColor(colour(s->getStartR(), s->getStartG(), s->getStartB(), s->getStartAlpha()));
    setStartColorVar(colour(s->getStartRDispersion(), s->getStartGDispersion(), s->getStartBDispersion(),
                            s->getStartAlphaDispersion()));
    setEndColor(colour(s->getEndR(), s->getEndG(), s->getEndB(), s->getEndAlpha()));
    setEndColorVar(
        colour(s->getEndRDispersion(), s->getEndGDispersion(), s->getEndBDispersion(), s->getEndAlphaDispersion()));
    setIsCheck(s->getCheck());
    setTouchBound(s->getTouchBound());
    setRepulsion(static_cast<float>(s->getRepulsion()) * kRepulsionScale);
    setTouchDisappear(s->getTouchDisappear());
    setDisappearCount(s->getDisappearCount());
    setTextureId(s->getTemplateId());
    setTexture(particleTexture(s->getTemplateId()));
    // A one-shot emitter leaves its parent by itself once its last particle dies, so whoever still
    // uses it after that needs its own reference.
    setAutoRemoveOnFinish(!s->getLoop());
    // Nothing is emitted until resumeEmissions() is called; initialEmission() lifts this pause
    // only for its own burst.
    pauseEmissions();
    return true;
}

void Particle::initParticle(int index)
{
    ParticleSystemQuad::initParticle(index);
    // The counter falls by one per touch in updateParticleData().
    getParticleData().counter[static_cast<size_t>(index)] = getDisappearCount();
}

void Particle::update(float seconds)
{
    if (getPaused())
        return;
    // The engine's step comes first because the hit check needs the positions before and after the
    // move.
    ParticleSystemQuad::update(seconds);
    if (getIsCheck() && getParticleCount() > 0)
        checkCollision(seconds);
}

// Tests each particle's last move and corrects those that hit something. Particles now outside the
// scene rectangle are skipped, so walls out there have no effect on them.
void Particle::checkCollision(float seconds)
{
    Scene* scene = GameManager::getInstance()->getCurrentScene();
    if (!scene)
        return;
    const cocos2d::Rect sceneRect(0.0f, 0.0f, scene->getSceneSize().x, scene->getSceneSize().y);
    cocos2d::ParticleData& p = getParticleData();
    bool moved = false;
    for (int index = 0; index < getParticleCount(); ++index) {
        const auto i = static_cast<size_t>(index);
        const cocos2d::Vec2 start(p.startPosX[i], p.startPosY[i]);
        // Stored positions are relative to the particle's start position; adding it puts both ends
        // of the move in the coordinates the walls are tested in.
        const cocos2d::Vec2 cur = start + cocos2d::Vec2(p.posx[i], p.posy[i]);
        const cocos2d::Vec2 prev = start + cocos2d::Vec2(p.prevPosX[i], p.prevPosY[i]);
        if (!sceneRect.containsPoint(cur))
            continue;
        const cocos2d::Vec2 movement = cur - prev;
        // Gravity mode stores a velocity per particle. Radius mode stores only angle and radius,
        // so the velocity is derived from the move, or is zero when no time has passed.
        const cocos2d::Vec2 velocity = getEmitterMode() == Mode::GRAVITY
                                           ? cocos2d::Vec2(p.modeA.dirX[i], p.modeA.dirY[i])
                                           : (seconds > 0.0f ? movement / seconds : cocos2d::Vec2::ZERO);
        cocos2d::Vec2 contact, newVelocity;
        if (calcCollision(prev, cur, p.size[i], velocity, contact, newVelocity)) {
            updateParticleData(index, contact, newVelocity);
            moved = true;
        }
    }
    if (moved)
        updateParticleQuads();
}

// Candidate tiles and slopes are gathered once for the whole move, then tested at growing
// distances from prev. The nearest step with a hit wins; within one step objects come before
// slopes and slopes before tiles. Without a layer or project nothing is hit.
bool Particle::calcCollision(const cocos2d::Vec2& prev, const cocos2d::Vec2& cur, float size,
                             const cocos2d::Vec2& velocity, cocos2d::Vec2& contact, cocos2d::Vec2& newVelocity) const
{
    Scene* scene = GameManager::getInstance()->getCurrentScene();
    SceneLayer* layer = scene ? scene->getSceneLayer(getSceneLayerId()) : nullptr;
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    if (!layer || !project)
        return false;
    const cocos2d::Vec2 movement = cur - prev;
    const float length = movement.length();
    const cocos2d::Vec2 unit = movement.getNormalized();
    // The swept box of the whole move, for the tiles it may meet.
    const cocos2d::Vec2 low(std::min(prev.x, cur.x) - size, std::min(prev.y, cur.y) - size);
    const cocos2d::Vec2 high(std::max(prev.x, cur.x) + size, std::max(prev.y, cur.y) + size);
    std::vector<Tile*> tiles = layer->getCollisionTileList(low, high, movement);
    cocos2d::__Array* slopes = layer->getCollisionSlopeList(low, high, movement);
    const float tileWidth = static_cast<float>(project->getTileWidth());
    const float tileHeight = static_cast<float>(project->getTileHeight());
    const float sceneHeight = scene->getSceneSize().y;
    cocos2d::__Array* objects = layer->getObjectList();
    // A move of 2.5 pixels is tested at distances 0, 1 and 2; a particle that did not move is not
    // tested at all.
    for (int k = 0; static_cast<float>(k) < length; ++k) {
        const Segment step{prev, prev + unit * static_cast<float>(k)};
        for (ssize_t o = 0; objects && o < objects->count(); ++o) {
            auto* object = static_cast<Object*>(objects->getObjectAtIndex(o));
            // Disabled objects and objects without this area node do not block particles.
            cocos2d::Node* walls = object->getDisabled() ? nullptr : object->getAreaNode(0);
            if (!walls)
                continue;
            const NodeCorners corners = getNodeCorners(walls);
            // 15 has all four low bits set, so no side of the object is masked out, whereas a tile
            // passes its own wall bits.
            if (hitCircleEdges(getCornerEdges(corners), step, size, 15, getRepulsion(), velocity, contact, newVelocity,
                               true))
                return true;
        }
        for (ssize_t n = 0; n < slopes->count(); ++n) {
            if (hitSlope(static_cast<Slope*>(slopes->getObjectAtIndex(n)), step, size, velocity, contact, newVelocity))
                return true;
        }
        // The map's own tiles (never limit tiles), of any tileset type.
        for (const Tile* tile : tiles) {
            const int bits = tile->getType() == Tile::kTypeLimitTile ? 0 : tile->getWallBit();
            if (bits == 0)
                continue;
            const float x = static_cast<float>(tile->getTileX()) * tileWidth;
            // Rows count down from the top while y grows upward. In a scene 480 high with tiles of
            // 32, row 0 has its bottom edge at 448 and its top at 480.
            const float y = sceneHeight - static_cast<float>(tile->getTileY() + 1) * tileHeight;
            const NodeCorners corners{{x + tileWidth, y + tileHeight}, {x, y + tileHeight}, {x + tileWidth, y}, {x, y},
                                      {x + tileWidth * 0.5f, y + tileHeight * 0.5f}};
            if (hitCircleEdges(getCornerEdges(corners), step, size, bits, getRepulsion(), velocity, contact,
                               newVelocity, true))
                return true;
        }
    }
    return false;
}

// Treats the slope as at most two directed edges, one for each side it blocks. A slope passable
// from both sides leaves no edge to test.
bool Particle::hitSlope(Slope* slope, const Segment& step, float size, const cocos2d::Vec2& velocity,
                        cocos2d::Vec2& contact, cocos2d::Vec2& newVelocity) const
{
    Scene* scene = GameManager::getInstance()->getCurrentScene();
    const cocos2d::Vec2 left = Scene::getPositionCocos2dFromScene(slope->getStartPoint(), scene);
    const cocos2d::Vec2 right = Scene::getPositionCocos2dFromScene(slope->getEndPoint(), scene);
    // From above the left-to-right side meets a falling particle, from below the other side; a
    // side the slope may be passed through from is left out.
    std::vector<CornerEdge> sides;
    if (!slope->getPassableFromUpper())
        sides.push_back(CornerEdge{left, right, 1});
    if (!slope->getPassableFromLower())
        sides.push_back(CornerEdge{right, left, 1});
    return hitCircleEdges(sides, step, size, 1, getRepulsion(), velocity, contact, newVelocity, true);
}

// Moves the particle to the contact point and counts the touch. Its motion is then changed in the
// terms of the emitter mode, or halted when it does not bounce.
void Particle::updateParticleData(int index, const cocos2d::Vec2& contact, const cocos2d::Vec2& newVelocity)
{
    cocos2d::ParticleData& p = getParticleData();
    const auto i = static_cast<size_t>(index);
    // Back to a position relative to the particle's start, the form in which the engine stores it.
    const cocos2d::Vec2 position = contact - cocos2d::Vec2(p.startPosX[i], p.startPosY[i]);
    p.posx[i] = position.x;
    p.posy[i] = position.y;
    --p.counter[i];
    if (getEmitterMode() == Mode::GRAVITY) {
        const cocos2d::Vec2 velocity = getTouchBound() ? newVelocity : cocos2d::Vec2::ZERO;
        p.modeA.dirX[i] = velocity.x;
        p.modeA.dirY[i] = velocity.y;
    } else {
        p.modeB.radius[i] = position.length();
        float degrees = std::atan2(position.y, position.x) * 180.0f / static_cast<float>(M_PI);
        // In radius mode the engine places a particle at minus cosine and minus sine of its angle,
        // so the angle must point the opposite way. Position (10, 0) has angle 0 and is stored as
        // 180 degrees; without the half turn the particle would jump across the centre.
        degrees += degrees >= 0.0f ? 180.0f : -180.0f;
        p.modeB.angle[i] = radians(degrees);
        // A bounce reverses the rotation and scales it. A repulsion setting of 0.5 is held as
        // 0.75, so a speed of 90 becomes -67.5.
        p.modeB.degreesPerSecond[i] = getTouchBound() ? p.modeB.degreesPerSecond[i] * -getRepulsion() : 0.0f;
    }
    // With a count of 2 the first touch leaves 1 and the second ends the particle; the engine
    // drops it in its next step.
    if (getTouchDisappear() && p.counter[i] == 0)
        p.timeToLive[i] = 0.0f;
}

void Particle::onEnter()
{
    ParticleSystemQuad::onEnter();
    // Must come after the base call, which schedules the update. Left scheduled, the emitter would
    // be stepped by the engine as well as by its group.
    unscheduleUpdate();
}

// A paused emitter simply carries on; only a stopped one starts afresh.
void Particle::play()
{
    setPaused(false);
    if (getStopped()) {
        // Cleared before reset(), which returns at once while the emitter is stopped.
        setStopped(false);
        reset();
    }
}

// Only sets the flag that update() tests, so the particles freeze in place. A stopped emitter
// cannot be paused.
void Particle::pause()
{
    if (!getStopped() && !getPaused())
        setPaused(true);
}

// Without clear, Stopped stays false while the remaining particles live out their time; the group
// sets it later.
void Particle::stop(bool clear)
{
    setPaused(false);
    if (getStopped())
        return;
    if (clear) {
        setStopped(true);
        // Ends the live particles but also reactivates the system, so stopSystem() has to follow
        // it.
        resetSystem();
    }
    stopSystem();
}

void Particle::reset()
{
    if (getStopped() || getPaused())
        return;
    // Restores the normal rate, which an earlier instant burst may have left near zero.
    setEmissionRate(emissionRateOfLife());
    // Must precede the initial emission, because it ends every live particle.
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
    // An endless duration keeps the steps below from stopping the system; the real one is put back
    // afterwards.
    setDuration(DURATION_INFINITY);
    resumeEmissions();
    ParticleSystemQuad::update(0.0f);
    const float rate = getEmissionRate();
    if (getInstantEmit()) {
        // For 100 particles the rate becomes 10,000,000 per second, so one step of 0.00001 seconds
        // emits all 100. Afterwards a looping emitter returns to its normal rate and a one-shot
        // emits practically nothing more.
        setEmissionRate(static_cast<float>(getTotalParticles()) / kInstantStep);
        ParticleSystemQuad::update(kInstantStep);
        setEmissionRate(getLoop() ? rate : kInstantStep);
    } else if (rate > 0.0f) {
        // One particle per step: 100 particles at 50 per second take 100 steps of 0.02 seconds, or
        // 2 seconds of run-up.
        for (int i = 0; i < getTotalParticles(); ++i)
            ParticleSystemQuad::update(1.0f / rate);
    }
    setDuration(duration);
    // The time spent on the burst must not count against the duration.
    setElapsed(0.0f);
    if (wasPaused)
        pauseEmissions();
}

} // namespace vexa
