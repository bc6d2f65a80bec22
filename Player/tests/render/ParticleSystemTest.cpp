/*
 * Steps particle systems by hand and compares their counts, particle arrays, quads and drawn
 * pixels with values worked out in the tests. The helpers build either a system without variance,
 * whose motion can be computed, or a varied one for replay and range checks. Two subclasses
 * override initParticle, one to look at fresh particles and one to add state of its own. The tests
 * call update themselves, so simulated time is the number of steps times the step length. The last
 * test also renders through GL and checks the resulting colours.
 */
#include "RenderFixtures.h"

#include "2d/CCParticleSystemQuad.h"
#include "2d/CCSprite.h"
#include "base/CCRandomGenerator.h"
#include "renderer/CCTexture2D.h"

#include <cmath>
#include <functional>

using namespace cocos2d;
using render_test::GLRenderTest;
using render_test::NullRenderTest;

namespace {

constexpr float kStep = 1.0f / 60.0f;

// A gravity-mode system without any variance: every particle is predictable.
ParticleSystemQuad* plainSystem(int total, float rate, float life)
{
    ParticleSystemQuad* system = ParticleSystemQuad::createWithTotalParticles(total);
    system->setEmissionRate(rate);
    system->setLife(life);
    // Equal start and end colours keep the colour constant over a particle's life.
    system->setStartColor(Color4F(1, 1, 1, 1));
    system->setEndColor(Color4F(1, 1, 1, 1));
    system->setStartSize(4);
    // This constant is a marker, not a size: the particle keeps its start size of 4 for its whole
    // life.
    system->setEndSize(ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
    return system;
}

// Lets a test look at every particle right after its start values were set.
class InspectedParticles : public ParticleSystemQuad {
public:
    static InspectedParticles* create(int total)
    {
        auto* system = new InspectedParticles();
        system->initWithTotalParticles(total);
        // The autorelease pool takes over the reference from new, so a caller who needs the system
        // for longer must retain it or add it to a parent.
        system->autorelease();
        return system;
    }

    // Gets the particle arrays and the slot just filled. It may be empty, and it is set after
    // create, so it sees only particles emitted from then on.
    std::function<void(ParticleData&, size_t)> onEmit;

protected:
    void initParticle(int index) override
    {
        // The base class has to run first, or the callback would see what the slot held before.
        ParticleSystemQuad::initParticle(index);
        if (onEmit)
            onEmit(_particleData, static_cast<size_t>(index));
    }
};

// Every setting with a variance, in the mode given.
void configureVaried(ParticleSystem* system, ParticleSystem::Mode mode, uint32_t seed)
{
    system->setRandomSeed(seed);
    system->setEmitterMode(mode);
    system->setEmissionRate(100);
    system->setLife(1);
    system->setLifeVar(0.5f);
    system->setAngle(90);
    system->setAngleVar(30);
    system->setPosVar(Vec2(10, 5));
    system->setStartSize(8);
    system->setStartSizeVar(4);
    system->setEndSize(2);
    system->setEndSizeVar(1);
    system->setStartSpin(0);
    system->setStartSpinVar(90);
    system->setEndSpin(180);
    system->setEndSpinVar(90);
    system->setStartColor(Color4F(0.5f, 0.5f, 0.5f, 1));
    // A variance of 0.8 around 0.5 reaches from -0.3 to 1.3, and alpha up to 1.5, so colours stay
    // within 0 to 1 only if they are clamped. StartValuesStayWithinTheirVariances relies on this
    // overshoot.
    system->setStartColorVar(Color4F(0.8f, 0.8f, 0.8f, 0.5f));
    system->setEndColor(Color4F(1, 0, 0, 0));
    system->setEndColorVar(Color4F(0.2f, 0.2f, 0.2f, 0.2f));
    // The settings of both modes are given whatever the mode: speed, gravity and accelerations
    // shape gravity mode, while the radii and the rotation below shape radius mode.
    system->setSpeed(100);
    system->setSpeedVar(20);
    system->setGravity(Vec2(0, -50));
    system->setRadialAccel(10);
    system->setRadialAccelVar(5);
    system->setTangentialAccel(-10);
    system->setTangentialAccelVar(5);
    system->setStartRadius(40);
    system->setStartRadiusVar(10);
    system->setEndRadius(0);
    system->setEndRadiusVar(5);
    system->setRotatePerSecond(180);
    system->setRotatePerSecondVar(45);
}

// At 100 particles a second the 50 slots fill in about half a second, so longer runs also go
// through particles dying and their slots being used again.
ParticleSystemQuad* variedSystem(ParticleSystem::Mode mode, uint32_t seed)
{
    ParticleSystemQuad* system = ParticleSystemQuad::createWithTotalParticles(50);
    configureVaried(system, mode, seed);
    return system;
}

// Advances the system by steps * dt seconds; 30 steps of the default length are half a second.
void run(ParticleSystem* system, int steps, float dt = kStep)
{
    for (int i = 0; i < steps; ++i)
        system->update(dt);
}

// The values a replay must reproduce.
std::vector<float> snapshot(ParticleSystem* system)
{
    ParticleData& p = system->getParticleData();
    std::vector<float> values;
    // Only the first getParticleCount() entries are live. Values are listed in slot order, seven
    // for each particle, so two snapshots are equal only if the counts and the slots match too.
    for (int i = 0; i < system->getParticleCount(); ++i) {
        values.insert(values.end(), {p.posx[i], p.posy[i], p.size[i], p.rotation[i], p.colorR[i], p.colorA[i],
                                     p.timeToLive[i]});
    }
    return values;
}

// Counts touches in the free per-particle counter and lets a "wall" at y = 20 stop particles,
// as a subclass with hit checks does.
class WallParticles : public ParticleSystemQuad {
public:
    static WallParticles* create(int total)
    {
        auto* system = new WallParticles();
        system->initWithTotalParticles(total);
        system->autorelease();
        return system;
    }

    void update(float dt) override
    {
        // The base class moves the particles first, so the loop below can compare each new
        // position with the previous one.
        ParticleSystemQuad::update(dt);
        ParticleData& p = _particleData;
        for (int i = 0; i < _particleCount; ++i) {
            // Only the step that crosses the wall counts. A particle going from 10 to 20 is
            // caught; in a following step its previous position would already be 20, so it would
            // not be counted twice.
            if (p.posy[i] >= 20.0f && p.prevPosY[i] < 20.0f) {
                p.posy[i] = 20.0f;
                p.modeA.dirY[i] = 0.0f;
                // The counter holds the touches left. At zero the lifetime is cleared, and the
                // base class removes the particle in its next update.
                if (--p.counter[i] == 0)
                    p.timeToLive[i] = 0.0f;
            }
        }
        // The loop may have changed positions after the base update, so the quads are built again
        // to match them.
        updateParticleQuads();
    }

protected:
    void initParticle(int index) override
    {
        ParticleSystemQuad::initParticle(index);
        // Slots are reused, and a stopped particle leaves 0 in its counter. Without this reset the
        // next particle there would count down past 0 and never be removed by the wall.
        _particleData.counter[static_cast<size_t>(index)] = 1;
    }
};

} // namespace

TEST(RandomGeneratorTest, SameSeedSameSequenceAndValuesStayInRange)
{
    RandomGenerator a(7);
    RandomGenerator b(7);
    RandomGenerator c(8);
    bool differs = false;
    for (int i = 0; i < 10000; ++i) {
        const float x = a.random01();
        EXPECT_EQ(x, b.random01());
        // Single draws of different seeds may coincide, so one difference among the 10000 is
        // enough.
        differs = differs || x != c.random01();
        ASSERT_GE(x, 0.0f);
        ASSERT_LT(x, 1.0f);
        const int n = a.randomInt(-3, 3);
        // The result is not needed, but b must draw as often as a, or the next comparison of the
        // two would be out of step.
        b.randomInt(-3, 3);
        ASSERT_GE(n, -3);
        ASSERT_LE(n, 3);
    }
    EXPECT_TRUE(differs);
    // The standard 32-bit Mersenne Twister: its first draw for the seed 5489 is 3499211612.
    RandomGenerator standard(5489);
    // The float is made from the top 24 bits of the draw: 3499211612 >> 8 is 13668795, and divided
    // by 2^24 that gives about 0.8147. A float holds 24 bits exactly, so even the largest draw
    // stays below 1.
    EXPECT_EQ(standard.random01(), static_cast<float>(3499211612u >> 8) / 16777216.0f);
    EXPECT_EQ(a.randomInt(5, 5), 5);
    // An upside-down range gives its first argument.
    EXPECT_EQ(a.randomInt(5, 2), 5);
}

using ParticleSystemTest = NullRenderTest;

TEST_F(ParticleSystemTest, SameSeedReplaysTheSameParticlesInBothModes)
{
    for (ParticleSystem::Mode mode : {ParticleSystem::Mode::GRAVITY, ParticleSystem::Mode::RADIUS}) {
        ParticleSystemQuad* first = variedSystem(mode, 1234);
        ParticleSystemQuad* second = variedSystem(mode, 1234);
        ParticleSystemQuad* other = variedSystem(mode, 4321);
        run(first, 90);
        run(second, 90);
        run(other, 90);
        // Two empty snapshots would be equal as well, so the comparison needs live particles to
        // mean anything.
        ASSERT_GT(first->getParticleCount(), 10);
        EXPECT_EQ(snapshot(first), snapshot(second)) << "mode " << static_cast<int>(mode);
        EXPECT_NE(snapshot(first), snapshot(other)) << "mode " << static_cast<int>(mode);
    }
}

TEST_F(ParticleSystemTest, StartValuesStayWithinTheirVariances)
{
    for (ParticleSystem::Mode mode : {ParticleSystem::Mode::GRAVITY, ParticleSystem::Mode::RADIUS}) {
        InspectedParticles* system = InspectedParticles::create(50);
        configureVaried(system, mode, 99);
        int seen = 0;
        system->onEmit = [&](ParticleData& p, size_t i) {
            ++seen;
            // Life is 1 ± 0.5. The callback runs before the emission step is taken off, so the
            // lower bound holds exactly.
            EXPECT_GE(p.timeToLive[i], 0.5f);
            EXPECT_LE(p.timeToLive[i], 1.5f);
            for (float component : {p.colorR[i], p.colorG[i], p.colorB[i], p.colorA[i]}) {
                EXPECT_GE(component, 0.0f);
                EXPECT_LE(component, 1.0f);
            }
            EXPECT_GE(p.size[i], 4.0f);
            EXPECT_LE(p.size[i], 12.0f);
            EXPECT_GE(p.rotation[i], -90.0f);
            EXPECT_LE(p.rotation[i], 90.0f);
            if (mode == ParticleSystem::Mode::GRAVITY) {
                // modeA's direction is a full velocity, so its length is the speed, 100 ± 20, and
                // its angle the emission angle, 90 ± 30 degrees. The small tolerances cover
                // rounding in the trigonometry.
                const float speed = std::hypot(p.modeA.dirX[i], p.modeA.dirY[i]);
                EXPECT_GE(speed, 80.0f - 1e-3f);
                EXPECT_LE(speed, 120.0f + 1e-3f);
                const float direction = std::atan2(p.modeA.dirY[i], p.modeA.dirX[i]) * 57.29578f;
                EXPECT_GE(direction, 60.0f - 1e-2f);
                EXPECT_LE(direction, 120.0f + 1e-2f);
                // The system stands at the origin, so the position is just the random offset.
                EXPECT_LE(std::fabs(p.posx[i]), 10.0f);
                EXPECT_LE(std::fabs(p.posy[i]), 5.0f);
            } else {
                EXPECT_GE(p.modeB.radius[i], 30.0f);
                EXPECT_LE(p.modeB.radius[i], 50.0f);
                // Despite its name the field holds radians a second; converted to degrees it is
                // 180 ± 45.
                const float degrees = p.modeB.degreesPerSecond[i] * 57.29578f;
                EXPECT_GE(degrees, 135.0f - 1e-2f);
                EXPECT_LE(degrees, 225.0f + 1e-2f);
            }
        };
        run(system, 30);
        // Half a second at 100 a second gives about 50 particles. The bound leaves room for
        // rounding but fails if the callback hardly ran.
        EXPECT_GE(seen, 40);
    }
}

TEST_F(ParticleSystemTest, GravityModeMovesByVelocityAndGravity)
{
    // At 1000 a second a particle is due every millisecond, so the first step fills the only slot;
    // a life of 10 seconds outlasts the run.
    ParticleSystemQuad* system = plainSystem(1, 1000, 10);
    system->setAngle(0);
    system->setSpeed(60);
    system->setGravity(Vec2(0, -120));
    system->update(kStep); // emits and moves the particle one step
    ParticleData& p = system->getParticleData();
    ASSERT_EQ(system->getParticleCount(), 1);
    float x = 0, y = 0, vy = 0;
    // The velocity changes before the position does, and the expected values must follow that
    // order. After the first step vy is -2 and y is -2 / 60. After 60 steps y is -(1 + 2 + ... +
    // 60) / 30 = -61, where the continuous formula gives -60.
    vy += -120 * kStep;
    x += 60 * kStep;
    y += vy * kStep;
    for (int i = 0; i < 59; ++i) {
        system->update(kStep);
        vy += -120 * kStep;
        x += 60 * kStep;
        y += vy * kStep;
    }
    EXPECT_NEAR(p.posx[0], x, 1e-3f);
    EXPECT_NEAR(p.posy[0], y, 1e-3f);
    EXPECT_NEAR(p.posx[0], 60.0f, 1e-3f);
    EXPECT_NEAR(p.posy[0], -61.0f, 0.1f); // -g t^2 / 2 with the step's half-step lead
    // The previous position lags the current one by exactly one step.
    EXPECT_NEAR(p.prevPosX[0], x - 60 * kStep, 1e-3f);
}

TEST_F(ParticleSystemTest, RadiusModeCirclesTheSourceWithAChangingRadius)
{
    ParticleSystemQuad* system = plainSystem(1, 1000, 1);
    system->setEmitterMode(ParticleSystem::Mode::RADIUS);
    system->setAngle(0);
    system->setStartRadius(50);
    system->setEndRadius(10);
    system->setRotatePerSecond(90);
    run(system, 30); // half a second after the first emission step
    ParticleData& p = system->getParticleData();
    ASSERT_EQ(system->getParticleCount(), 1);
    const float elapsed = 30 * kStep;
    // The radius shrinks from 50 to 10 over a life of one second, so after half a second it is 50
    // - 40 * 0.5 = 30.
    EXPECT_NEAR(std::hypot(p.posx[0], p.posy[0]), 50 - 40 * elapsed, 1e-3f);
    EXPECT_NEAR(p.modeB.angle[0], 1.5707963f * elapsed, 1e-4f);
    // Angle 0 starts on the left of the source (position = -(cos, sin) × radius).
    EXPECT_NEAR(std::atan2(p.posy[0], p.posx[0]) * 57.29578f, -180 + 90 * elapsed, 1e-2f);
}

TEST_F(ParticleSystemTest, EmitsAtItsRateUntilTheDurationEnds)
{
    ParticleSystemQuad* system = plainSystem(100, 10, 5);
    system->setDuration(1.0f);
    run(system, 9, 0.1f);
    EXPECT_EQ(system->getParticleCount(), 9);
    EXPECT_TRUE(system->isActive());
    // Two steps take the time to about 1.1 seconds, clearly past the duration even if the summed
    // steps of 0.1 are slightly off. Only one more particle fits in before the end.
    run(system, 2, 0.1f);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 10);
    run(system, 5, 0.1f);
    EXPECT_EQ(system->getParticleCount(), 10) << "nothing emitted after the duration";
    // A system is finished only when it is inactive and its last particle is gone; ten are still
    // alive here.
    EXPECT_FALSE(system->isFinish());
    // Six more seconds outlast the particles' life of five.
    run(system, 60, 0.1f);
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_TRUE(system->isFinish());
}

TEST_F(ParticleSystemTest, AllParticlesAtOnceWithATinyStep)
{
    // The interval between particles is 0.00001 / 64 seconds, so all 64 fall due within a single
    // step and rounding must not lose the last one.
    ParticleSystemQuad* system = plainSystem(64, 64 / 0.00001f, 1);
    system->update(0.00001f);
    EXPECT_EQ(system->getParticleCount(), 64);
}

TEST_F(ParticleSystemTest, PausedEmissionKeepsParticlesMovingAndResetStopAndFull)
{
    ParticleSystemQuad* system = plainSystem(5, 10, 10);
    system->setSpeed(10);
    run(system, 3, 0.1f);
    ASSERT_EQ(system->getParticleCount(), 3);
    system->pauseEmissions();
    EXPECT_TRUE(system->isPaused());
    const float before = system->getParticleData().posx[0];
    run(system, 3, 0.1f);
    EXPECT_EQ(system->getParticleCount(), 3);
    // Speed 10 for 0.3 seconds moves the particle 3 points along x, the direction of the unchanged
    // angle.
    EXPECT_NEAR(system->getParticleData().posx[0], before + 3.0f, 1e-4f);
    system->resumeEmissions();
    // Two slots are still free, and ten steps at one particle each are more than enough to fill
    // them.
    run(system, 10, 0.1f);
    EXPECT_TRUE(system->isFull());

    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 5) << "stopping lets live particles run out";
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(system->getElapsed(), 0.0f);
}

TEST_F(ParticleSystemTest, FinishedSystemRemovesItselfWhenAsked)
{
    Node* parent = Node::create();
    ParticleSystemQuad* kept = plainSystem(2, 10, 0.2f);
    ParticleSystemQuad* removed = plainSystem(2, 10, 0.2f);
    for (ParticleSystemQuad* system : {kept, removed}) {
        system->setDuration(0.2f);
        parent->addChild(system);
    }
    removed->setAutoRemoveOnFinish(true);
    // One second covers the 0.2 seconds of emission and the 0.2 seconds of life that follow.
    run(kept, 10, 0.1f);
    run(removed, 10, 0.1f);
    EXPECT_TRUE(kept->isFinish());
    EXPECT_EQ(kept->getParent(), parent);
    // The parent has let go of the system, but the autorelease pool still holds it, so it can be
    // read here.
    EXPECT_EQ(removed->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 1);
}

TEST_F(ParticleSystemTest, SubclassReadsAndWritesPerParticleState)
{
    WallParticles* system = WallParticles::create(10);
    system->setEmissionRate(10);
    system->setLife(5);
    system->setStartSize(2);
    system->setEndSize(ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
    system->setAngle(90);
    system->setSpeed(100);
    system->setStartColor(Color4F(1, 1, 1, 1));
    system->setEndColor(Color4F(1, 1, 1, 1));
    // One particle a step, each rising 10 points a step: the second step after its emission it
    // reaches the wall, uses its one touch and is removed in the next step. Later particles take
    // the dead ones' slots with their own counters.
    run(system, 6, 0.1f);
    ParticleData& p = system->getParticleData();
    // Particles move in the step that emits them: 10 after the first, 20 after the second, gone in
    // the third. After six steps only the fifth, at the wall, and the sixth, at 10, are left.
    ASSERT_EQ(system->getParticleCount(), 2);
    for (int i = 0; i < 2; ++i) {
        // The position tells which of the two particles this is, so the checks do not depend on
        // slot order.
        const bool touched = p.posy[i] >= 20.0f;
        EXPECT_EQ(p.counter[i], touched ? 0 : 1) << "particle " << i;
        EXPECT_EQ(p.timeToLive[i] <= 0.0f, touched) << "particle " << i;
        EXPECT_EQ(p.modeA.dirY[i], touched ? 0.0f : 100.0f);
    }
}

TEST_F(ParticleSystemTest, DrawsOneQuadPerParticleWithItsBlending)
{
    Texture2D* texture = render_test::solidTexture(4, 4, Color4B(255, 255, 255, 255));
    ParticleSystemQuad* system = plainSystem(3, 10, 5);
    system->setTexture(texture);
    run(system, 3, 0.1f);
    ASSERT_EQ(system->getParticleCount(), 3);

    struct Case {
        bool additive;
        BlendFunc expected;
    };
    const bool premultiplied = texture->hasPremultipliedAlpha();
    // A premultiplied texture already has alpha in its colours, so its additive case takes the
    // source factor ONE from DISABLE instead of multiplying by alpha again.
    const Case cases[] = {
        {false, premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED},
        {true, BlendFunc{premultiplied ? BlendFunc::DISABLE.src : BlendFunc::ADDITIVE.src, BlendFunc::ADDITIVE.dst}},
    };
    for (const Case& c : cases) {
        system->setBlendAdditive(c.additive);
        EXPECT_EQ(system->isBlendAdditive(), c.additive);
        EXPECT_EQ(system->getBlendFunc(), c.expected);
        device->setRecording(true);
        drawNode(system);
        ASSERT_FALSE(device->getDraws().empty());
        const auto& draw = device->getDraws().back();
        // Three particles, each a quad of two triangles with three indices: 3 * 2 * 3 = 18.
        EXPECT_EQ(draw.indexCount, 18u);
        EXPECT_EQ(draw.blend.src, c.expected.src);
        EXPECT_EQ(draw.blend.dst, c.expected.dst);
        device->setRecording(false);
        device->setRecording(true);
    }
    // The additive flag must also follow a blend function set directly.
    system->setBlendFunc(BlendFunc::ADDITIVE);
    EXPECT_TRUE(system->isBlendAdditive());
    system->setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_FALSE(system->isBlendAdditive());
}

TEST_F(ParticleSystemTest, QuadsFollowSizeSpinAndStayWhereEmittedWhenTheSystemMoves)
{
    ParticleSystemQuad* system = plainSystem(1, 10, 5);
    system->setStartSize(10);
    system->setStartSpin(90);
    // Equal start and end spins hold the rotation at 90 degrees.
    system->setEndSpin(90);
    system->update(0.1f);
    // A copy, so the second update below does not change it.
    const V3F_C4B_T2F_Quad quad = system->getQuads()[0];
    // A quarter turn clockwise puts the top-left corner at the top right.
    EXPECT_NEAR(quad.tl.vertices.x, 5.0f, 1e-4f);
    // Size 10 puts the unturned corner at (-5, 5); turned clockwise it lands on (5, 5).
    EXPECT_NEAR(quad.tl.vertices.y, 5.0f, 1e-4f);
    EXPECT_NEAR(quad.br.vertices.x, -5.0f, 1e-4f);
    EXPECT_NEAR(quad.br.vertices.y, -5.0f, 1e-4f);

    system->setPosition(Vec2(30, 0));
    system->update(0.01f);
    // Quads are relative to the system, so a particle that stays put in the world shifts by -30
    // when the system moves by 30: 5 - 30 = -25.
    EXPECT_NEAR(system->getQuads()[0].tl.vertices.x, 5.0f - 30.0f, 1e-3f);
}

TEST_F(GLRenderTest, AdditiveParticleAddsItsColourToWhatIsBelow)
{
    Scene* scene = startScene();
    Sprite* background = Sprite::createWithTexture(render_test::solidTexture(kSize, kSize, Color4B(100, 0, 0, 255)));
    background->setPosition(Vec2(32, 32));
    scene->addChild(background);

    ParticleSystemQuad* system = plainSystem(1, 10, 5);
    system->setTexture(render_test::solidTexture(4, 4, Color4B(255, 255, 255, 255)));
    system->setStartSize(16);
    system->setStartColor(Color4F(0, 0.5f, 0.25f, 1));
    system->setEndColor(Color4F(0, 0.5f, 0.25f, 1));
    system->setBlendAdditive(true);
    system->setPosition(Vec2(32, 32));
    scene->addChild(system);
    // A tenth of a second at ten a second emits the one particle before the scene is drawn.
    system->update(0.1f);

    const std::vector<unsigned char> pixels = renderScene(scene);
    // The sum for each channel: red 100 + 0, green 0 + 0.5 * 255, rounded to 128, blue 0 + 0.25 *
    // 255, rounded to 64. Alpha is capped at 255.
    render_test::expectColor(render_test::pixelAt(pixels, kSize, 32, 32), {100, 128, 64, 255});
    // The particle covers only 24 to 40 on both axes, so this pixel shows the plain background.
    render_test::expectColor(render_test::pixelAt(pixels, kSize, 10, 10), {100, 0, 0, 255});
}
