// Effect parts: the particles of the format's own sample effects (their parameters written out
// here) land where the format's formulas put them, whatever frame was shown before; the seeds,
// sub-emitters and the effect's playback keys; and what reaches the renderer.
#include "SsKitFixture.h"

#include "SsAnimeDecoder.h"
#include "SsCellMapList.h"
#include "SsProject.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sskit;

namespace {

constexpr double kPi = 3.14159265358979323846;

// One pack whose part "fx" (at the origin) plays the effect; the keys are the part's own.
struct EffectPlay {
    Folder folder;
    std::unique_ptr<SsProject> project;
    SsAnimeDecoder decoder;

    // The part is shown from frame 0 unless the keys give its HIDE themselves.
    static std::string shownFromTheStart(const std::string &keys)
    {
        return keys.find("tag=\"HIDE\"") == std::string::npos ? attribute("HIDE", { { 0, "0" } }) : "";
    }

    void load(const std::string &nodes, const std::string &keys = "", const std::string &data = "")
    {
        folder.writeImage("image.png", 16, 16, { 0xff0000ff, 0x00ff00ff, 0x0000ffff, 0xffffffff });
        folder.write("map.ssce", cellMap("map", "image.png", cell("c", "0 0", "8 8")));
        folder.write("fx.ssee", effect("fx", nodes, data));
        folder.write("pack.ssae",
                     pack("pack", { "map.ssce" },
                          part("root", 0, -1, "null") + part("fx", 1, 0, "effect", "<refEffectName>fx</refEffectName>"),
                          anime("a", partAnime("fx", shownFromTheStart(keys) + keys), settings(30, 400))));
        folder.write("test.sspj", sskit::project({ "map.ssce" }, { "pack.ssae" }, { "fx.ssee" }));
        std::string error;
        project = loadSsProject(folder.path("test.sspj"), &error);
        ASSERT_TRUE(project) << error;
        auto *list = new SsCellMapList;
        const SsAnimePack &p = project->animeList[0];
        list->set(project.get(), &p);
        decoder.setAnimation(&p.model, &p.animeList[0], list, project.get());
    }
    const std::vector<SsParticle> &at(int frame)
    {
        decoder.nowPlatTime = static_cast<float>(frame);
        decoder.update(0);
        return decoder.partStates()[1].particles;
    }
};

std::string emitter(const BasicFields &fields, const std::string &more = "")
{
    return emitterNode("e", 1, 0, "c", basic(fields) + more) + particleNode(2, 1);
}

double degreesOf(const SsParticle &particle)
{
    double angle = std::atan2(particle.position.y, particle.position.x) * 180 / kPi;
    return angle < 0 ? angle + 360 : angle;
}

} // namespace

// Gravity_x: one particle a frame for 30 frames, each rising at 5 px a frame for its 30 frames
// of life and pulled right at 1 px/frame²: at age t it is at (t²/2, 5t).
TEST(SsEffectTest, ParticlesLandWhereTheFormulasPutThemAtAnyFrameInAnyOrder)
{
    BasicFields fields;
    fields.maximumParticle = 50;
    fields.lifetime = 30;
    EffectPlay play;
    play.load(emitter(fields, element("Gravity", "<Gravity>1 0</Gravity>")));
    const auto expectOldest = [&](int frame, size_t count, float x, float y) {
        const std::vector<SsParticle> particles = play.at(frame);
        ASSERT_EQ(particles.size(), count) << "frame " << frame;
        EXPECT_NEAR(particles.front().position.x, x, 1e-3) << "frame " << frame;
        EXPECT_NEAR(particles.front().position.y, y, 1e-3) << "frame " << frame;
    };
    expectOldest(20, 21, 200, 100);
    expectOldest(29, 30, 420.5f, 145);
    expectOldest(58, 1, 420.5f, 145); // the last, born at 29, at age 29
    EXPECT_TRUE(play.at(59).empty());
    // Backward and forward again: nothing carries over from the frames shown before.
    expectOldest(20, 21, 200, 100);
    expectOldest(0, 1, 0, 0);
    expectOldest(20, 21, 200, 100);
}

// The directions the fact sheet computes from the generator, the seed table and the draw order:
// three particles at frame 0 in any direction at 5 px a frame, seen at frame 10.
TEST(SsEffectTest, FixedSeedsGiveTheSameDirectionsEveryTime)
{
    BasicFields fields;
    fields.maximumParticle = 50;
    fields.attimeCreate = 3;
    fields.angleVariance = 360;
    const struct {
        const char *what;
        std::string more, data;
        double angles[3];
    } rows[] = {
        { "its own seed 0", element("OverWriteSeed", "<Seed>0</Seed>"), "", { 106.80, 125.27, 66.80 } },
        { "its own seed 20", element("OverWriteSeed", "<Seed>20</Seed>"), "", { 149.69, 30.60, 295.91 } },
        { "the effect's locked seed 15", "", "<lockRandSeed>15</lockRandSeed><isLockRandSeed>1</isLockRandSeed>",
          { 15.65, 94.92, 244.03 } },
    };
    for (const auto &row : rows) {
        EffectPlay play;
        play.load(emitter(fields, row.more), "", row.data);
        const std::vector<SsParticle> particles = play.at(10);
        ASSERT_EQ(particles.size(), 3u) << row.what;
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(degreesOf(particles[i]), row.angles[i], 0.01) << row.what << " particle " << i;
            EXPECT_NEAR(std::hypot(particles[i].position.x, particles[i].position.y), 50, 1e-3) << row.what;
        }
    }
}

// Behaviours without randomness, each at a few ages: a point pulling a still particle, speed
// changing over the life, rotation slowing after half the life, a fade-out, and no particles
// at all from an emitter that never emits or particles that never live.
TEST(SsEffectTest, BehavioursFollowTheirFormulas)
{
    struct Probe {
        int frame;
        float x, y, rotation, alpha;
    };
    BasicFields still;
    still.speed = "0 0";
    BasicFields rising;
    BasicFields growing;
    growing.speed = "0 0";
    const struct {
        const char *what;
        BasicFields fields;
        std::string elements;
        std::vector<Probe> probes;
    } rows[] = {
        { "point gravity toward (300, 0)", still,
          element("add_pointgravity", "<Position>300 0</Position><Power>100</Power>"),
          { { 0, 0, 0, 0, 255 }, { 1, 209.31f, 0, 0, 255 }, { 2, 294.17f, 0, 0, 255 }, { 29, 299.30f, 0, 0, 255 } } },
        { "speed from 0 to 20", [] { BasicFields f; f.speed = "0 0"; return f; }(),
          element("trans_speed", range("Speed", "20 20")),
          { { 10, 0, 36.667f, 0, 255 }, { 20, 0, 140, 0, 255 }, { 29, 0, 290, 0, 255 } } },
        { "rotation 5 a frame, slowing to -3 times by half the life", rising,
          element("init_rotation", range("Rotation", "0 0") + range("RotationAdd", "5 5"))
              + element("trans_rotation", "<RotationFactor>-3</RotationFactor><EndLifeTimePer>50</EndLifeTimePer>"),
          { { 1, 0, 5, 3.667f, 255 }, { 10, 0, 50, -23.333f, 255 }, { 20, 0, 100, -160, 255 } } },
        { "fading out over the second half", still, element("trans_colorfade", range("disprange", "0 50")),
          { { 15, 0, 0, 0, 255 }, { 20, 0, 0, 0, 170 }, { 25, 0, 0, 0, 84 }, { 29, 0, 0, 0, 16 } } },
        { "an emitter that emits for no frame", [] { BasicFields f; f.lifetime = 0; return f; }(), "", {} },
        { "particles of no life", [] { BasicFields f; f.lifespan = "0 0"; return f; }(), "", {} },
    };
    for (const auto &row : rows) {
        EffectPlay play;
        play.load(emitter(row.fields, row.elements));
        if (row.probes.empty()) {
            for (int frame : { 0, 1, 15, 40 })
                EXPECT_TRUE(play.at(frame).empty()) << row.what << " at " << frame;
        }
        for (const Probe &probe : row.probes) {
            const std::vector<SsParticle> particles = play.at(probe.frame);
            ASSERT_EQ(particles.size(), 1u) << row.what << " at " << probe.frame;
            EXPECT_NEAR(particles[0].position.x, probe.x, 0.01) << row.what << " at " << probe.frame;
            EXPECT_NEAR(particles[0].position.y, probe.y, 0.01) << row.what << " at " << probe.frame;
            EXPECT_NEAR(particles[0].rotation, probe.rotation, 0.01) << row.what << " at " << probe.frame;
            EXPECT_EQ(particles[0].argb[0], probe.alpha) << row.what << " at " << probe.frame;
        }
    }
}

// SubEmitter_LifeTime: parents born at 0 and 5 rise at 5 px a frame; each sends a child left
// every frame for 30 frames from where it was at the child's birth. At frame 29 the first
// parent's trail runs from (-145, 0) to (0, 145); the children outlive their parents, and the
// last is gone after frame 63.
TEST(SsEffectTest, SubEmittersStartWhereTheirParentWas)
{
    BasicFields parents;
    parents.maximumParticle = 20;
    parents.interval = 5;
    parents.lifetime = 10;
    BasicFields children;
    children.maximumParticle = 100;
    children.lifetime = 30;
    children.angle = 90;
    EffectPlay play;
    play.load(emitterNode("parent", 1, 0, "c", basic(parents)) + particleNode(2, 1)
              + emitterNode("child", 3, 2, "c", basic(children)) + particleNode(4, 3));
    const std::vector<SsParticle> &frame29 = play.at(29);
    std::vector<SsParticle> first;
    for (const SsParticle &p : frame29) {
        if (p.emitter == 1 && std::fabs(p.position.y - p.position.x - 145) < 1e-3)
            first.push_back(p);
    }
    ASSERT_EQ(first.size(), 30u) << "one child a frame from the first parent";
    EXPECT_NEAR(first.front().position.x, -145, 1e-3);
    EXPECT_NEAR(first.back().position.y, 145, 1e-3);
    EXPECT_FALSE(play.at(63).empty());
    EXPECT_TRUE(play.at(64).empty());
}

// The effect time follows the key in force: start 30 at speed 2 from frame 10 shows effect time
// 30 + 2 (f - 10); one particle a frame for 20 frames, each living 30: 19 alive at time 30,
// none from time 49 on.
TEST(SsEffectTest, TheEffectKeySetsTheEffectTime)
{
    BasicFields fields;
    fields.maximumParticle = 20;
    fields.lifetime = 20;
    EffectPlay play;
    play.load(emitter(fields), attribute("EFCT", { { 10, "<startTime>30</startTime><speed>2</speed><independent>0</independent>" } }));
    EXPECT_EQ(play.at(5).size(), 6u) << "before the key the effect time is the frame";
    EXPECT_EQ(play.at(10).size(), 19u);
    EXPECT_EQ(play.at(19).size(), 1u) << "effect time 48";
    EXPECT_TRUE(play.at(20).empty()) << "effect time 50";
}

// An independent effect counts only the frames its part is shown: hidden for frames 5 to 9, at
// frame 14 it shows what it shows at frame 9 when never hidden, and nothing while hidden.
TEST(SsEffectTest, AnIndependentEffectWaitsWhileItsPartIsHidden)
{
    BasicFields fields;
    fields.maximumParticle = 40;
    fields.lifetime = 40;
    const std::string independent = attribute("EFCT", { { 0, "<startTime>0</startTime><speed>1</speed><independent>1</independent>" } });
    EffectPlay shown, paused;
    shown.load(emitter(fields), independent);
    paused.load(emitter(fields), independent + attribute("HIDE", { { 0, "0" }, { 5, "1" }, { 10, "0" } }));
    EXPECT_TRUE(paused.at(7).empty()) << "hidden";
    const std::vector<SsParticle> expected = shown.at(9), got = paused.at(14);
    ASSERT_EQ(got.size(), expected.size());
    ASSERT_FALSE(got.empty());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_FLOAT_EQ(got[i].position.x, expected[i].position.x) << i;
        EXPECT_FLOAT_EQ(got[i].position.y, expected[i].position.y) << i;
    }
}

// The particles reach the renderer at the part's place in the order, with the part's stencil
// use, each with its emitter's blend and texture; the layout scale moves them without
// resizing them.
TEST(SsEffectTest, ParticlesAreDrawnAsSpritesOfTheirCell)
{
    BasicFields fields;
    fields.speed = "0 0";
    EffectPlay play;
    play.load(emitterNode("e", 1, 0, "c", basic(fields) + element("init_position", range("OffsetX", "40 40")), "Add")
                  + particleNode(2, 1),
              attribute("POSY", { { 0, "10" } }), "<layoutScaleX>50</layoutScaleX>");
    play.at(3);
    DrawCalls recording;
    SsCurrentRenderer::set(&recording);
    play.decoder.draw();
    SsCurrentRenderer::set(nullptr);
    const std::vector<std::string> expected = { "clip fx", "add", "texture 0 c", "sprite" };
    EXPECT_EQ(recording.calls, expected);
    ASSERT_EQ(recording.sprites.size(), 1u);
    const SsSprite &sprite = recording.sprites[0];
    EXPECT_FLOAT_EQ(sprite.matrix.m[12], 20) << "40 at half the layout";
    EXPECT_FLOAT_EQ(sprite.matrix.m[13], 10) << "the part's own position";
    EXPECT_FLOAT_EQ(sprite.width, 8);
    EXPECT_FLOAT_EQ(sprite.uv2.x, 0.5f);
}
