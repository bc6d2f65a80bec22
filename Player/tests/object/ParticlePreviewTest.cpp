// The editor's particle preview in the running scene: emitters made from the parameters sent by
// layer id in the order of the running layers, edits shown at once, pause and resume, the end
// reported once, the particle picture sent along, and the particles' boxes outlined.
#include "../scene/FixtureGame.h"

#include "GameManager.h"
#include "particle/Particle.h"
#include "particle/ParticleGroup.h"
#include "particle/ParticleManager.h"
#include "scene/Camera.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"
#include "testplay/ParticlePreview.h"

#include "2d/CCDrawNode.h"
#include "base/CCInteger.h"
#include "base/base64.h"
#include "renderer/CCTextureCache.h"

#include <rapidjson/document.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

using namespace scenetest;

namespace {

rapidjson::Document json(const std::string& text)
{
    rapidjson::Document document;
    document.Parse(text.c_str());
    EXPECT_FALSE(document.HasParseError()) << text;
    return document;
}

// One emitter's parameters as the editor sends them: a stream upward from the screen's centre.
std::string emitterJson(int volume, const std::string& extra = "")
{
    return R"({"playSe": false, "loop": true, "emitVolume": )" + std::to_string(volume) +
           R"(, "lifetime300": 300, "speed": 20, "direction": 0, "startSize": 6, "endSize": 6,
              "startAlpha": 255, "endAlpha": 255, "startR": 255, "endR": 255, "x": 320, "y": 180)" + extra + "}";
}

class ParticlePreviewTest : public SceneTest {
protected:
    void SetUp() override
    {
        GameParts game;
        // Scene 2 is three screens wide and two high.
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "A", "tile": {}}, "layer2": {"name": "B", "tile": {}})") +
                      ", " +
                      sceneJson(2, R"("layer1": {"name": "A", "tile": {}})", "[]",
                                R"("horzScreenCount": 3, "vertScreenCount": 2, "limitCameraX": 0, "limitCameraY": 0,
                                   "limitCameraWidth": 1920, "limitCameraHeight": 720)") +
                      "]";
        loadGame(game);
        ASSERT_NE(buildScene(1), nullptr);
        GameManager::getInstance()->setCurrentScene(_scene);
    }
    void TearDown() override
    {
        preview.stop();
        // The preview's state lives in the manager: each case starts from a fresh one.
        vexa::ParticleManager::purge();
        GameManager::getInstance()->setCurrentScene(nullptr);
        SceneTest::TearDown();
    }
    void send(const std::string& layers, const std::string& parameters)
    {
        preview.setLayers(json(layers));
        preview.setParameters(json(parameters));
    }
    vexa::Particle* emitter(int index) const
    {
        vexa::ParticleGroup* group = preview.getGroup();
        return group && index < group->getLayerList()->count()
                   ? static_cast<vexa::Particle*>(group->getLayerList()->getObjectAtIndex(index))
                   : nullptr;
    }
    int emitterCount() const { return preview.getGroup() ? static_cast<int>(preview.getGroup()->getLayerList()->count()) : 0; }
    // Ticks of the scene with the preview's frame step after each, as the link runs it.
    int ticksReportingTheEnd(int count)
    {
        int ends = 0;
        for (int i = 0; i < count; ++i) {
            tick(_scene, 1);
            ends += preview.update() ? 1 : 0;
        }
        return ends;
    }

    vexa::ParticlePreview preview;
};

TEST_F(ParticlePreviewTest, TheRunningLayersPlayInTheirOrderOnTheChosenLayerAndAnEditShowsAtOnce)
{
    preview.setLayerIndex(1);
    send("[5, 3, 9]", R"({"3": )" + emitterJson(30) + R"(, "5": )" + emitterJson(10) + "}");
    EXPECT_EQ(preview.getGroup(), nullptr) << "nothing plays before start";
    preview.start();
    ASSERT_EQ(emitterCount(), 2) << "layer 9 has no parameters";
    EXPECT_EQ(emitter(0)->getTotalParticles(), 10) << "layer 5 first, as the running list says";
    EXPECT_EQ(emitter(1)->getTotalParticles(), 30);
    EXPECT_EQ(emitter(0)->getParent(), _scene->getSceneLayer(2)) << "layer index 1 is the second layer";
    EXPECT_EQ(ticksReportingTheEnd(30), 0);
    EXPECT_GT(emitter(1)->getParticleCount(), 0) << "the emitters run";
    // Display coordinates: the scene's top-left corner is (0, 360).
    EXPECT_EQ(emitter(0)->getPosition() + emitter(0)->getSourcePosition(), cocos2d::Vec2(320.0f, 180.0f));

    // An edit carries only what changed; the rest stays as sent before.
    preview.setParameters(json(R"({"3": {"emitVolume": 40}})"));
    ASSERT_EQ(emitterCount(), 2);
    EXPECT_EQ(emitter(1)->getTotalParticles(), 40);
    EXPECT_FLOAT_EQ(emitter(1)->getStartSize(), 6.0f);
    preview.setLayers(json("[3]"));
    ASSERT_EQ(emitterCount(), 1);
    EXPECT_EQ(emitter(0)->getTotalParticles(), 40);

    // The running layers and the layer index are the particle manager's, not a copy of them.
    vexa::ParticleManager* manager = vexa::ParticleManager::getInstance();
    ASSERT_EQ(manager->getLayerList()->count(), 1);
    EXPECT_EQ(static_cast<cocos2d::__Integer*>(manager->getLayerList()->getObjectAtIndex(0))->getValue(), 3);
    manager->setLayerIndex(0);
    preview.setParameters(json(R"({"3": {"emitVolume": 41}})"));
    ASSERT_EQ(emitterCount(), 1);
    EXPECT_EQ(emitter(0)->getParent(), _scene->getSceneLayer(1)) << "the manager's layer index holds";

    preview.stop();
    EXPECT_EQ(preview.getGroup(), nullptr);
    EXPECT_EQ(vexa::ParticleManager::getInstance()->getParticleGroupList()->count(), 0);
    EXPECT_EQ(ticksReportingTheEnd(5), 0) << "a stop the editor asked for is not reported back";
}

TEST_F(ParticlePreviewTest, InASceneLargerThanTheScreenTheEmittersStandWhereTheCameraLooks)
{
    ASSERT_NE(buildScene(2), nullptr);
    GameManager::getInstance()->setCurrentScene(_scene);
    vexa::Camera* camera = _scene->getCamera();
    ASSERT_NE(camera, nullptr);
    attachEngineCamera(camera);
    // The view's centre at (1000, 500) of the scene: its top-left corner at (680, 320).
    camera->setTargetFixedPosition(cocos2d::Vec2(1000, 500), true);
    tick(_scene, 2);
    ASSERT_FLOAT_EQ(camera->getCameraCenterPos().x, 1000.0f) << "the camera moved";
    ASSERT_NEAR(camera->getCameraCenterPos().y, 720.0f - 500.0f, 1.0f);

    send("[1]", R"({"1": )" + emitterJson(10) + "}");
    preview.start();
    ASSERT_EQ(emitterCount(), 1);
    // The parameters' (320, 180) from the view's corner: (1000, 500) of the scene, at the view's centre.
    const cocos2d::Vec2 shown = emitter(0)->getPosition() + emitter(0)->getSourcePosition();
    EXPECT_EQ(shown, camera->getCameraCenterPos());
    ticksReportingTheEnd(3);
    EXPECT_EQ(emitter(0)->getPosition() + emitter(0)->getSourcePosition(), shown) << "the emitters stay put";
}

TEST_F(ParticlePreviewTest, APausedPreviewStandsStillAndResumesWhereItWas)
{
    send("[1]", R"({"1": )" + emitterJson(60) + "}");
    preview.start();
    ticksReportingTheEnd(20);
    preview.pause();
    vexa::ParticleGroup* paused = preview.getGroup();
    const int count = emitter(0)->getParticleCount();
    const cocos2d::Vec2 first(emitter(0)->getParticleData().posx[0], emitter(0)->getParticleData().posy[0]);
    ticksReportingTheEnd(20);
    EXPECT_EQ(emitter(0)->getParticleCount(), count);
    EXPECT_EQ(cocos2d::Vec2(emitter(0)->getParticleData().posx[0], emitter(0)->getParticleData().posy[0]), first);
    preview.start();
    EXPECT_EQ(preview.getGroup(), paused) << "start resumes a paused preview";
    ticksReportingTheEnd(20);
    EXPECT_GT(emitter(0)->getParticleCount(), count);

    // An edit made while paused shows when the preview is resumed: it plays from its start.
    preview.pause();
    preview.setParameters(json(R"({"1": {"emitVolume": 7}})"));
    EXPECT_EQ(preview.getGroup(), paused);
    preview.start();
    ASSERT_NE(preview.getGroup(), paused);
    EXPECT_EQ(emitter(0)->getTotalParticles(), 7);
}

TEST_F(ParticlePreviewTest, APreviewThatRunsOutIsReportedOnce)
{
    // Half a second of emitting, particles living a second.
    send("[1]", R"({"1": )" + emitterJson(20, R"(, "loop": false, "duration300": 150)") + "}");
    preview.start();
    EXPECT_EQ(ticksReportingTheEnd(60), 0);
    EXPECT_EQ(ticksReportingTheEnd(120), 1);
    EXPECT_EQ(preview.getGroup(), nullptr);
    EXPECT_EQ(ticksReportingTheEnd(10), 0);

    // Nothing to run ends at once; so does a scene's end.
    send("[]", "{}");
    preview.start();
    EXPECT_EQ(ticksReportingTheEnd(2), 1);
    send("[1]", R"({"1": {"loop": true}})");
    preview.start();
    vexa::ParticleManager::getInstance()->removeAllParticles();
    EXPECT_EQ(ticksReportingTheEnd(2), 1);
}

TEST_F(ParticlePreviewTest, TheParticlePictureComesAlongAndBoxesOutlineTheParticles)
{
    const std::string file = tempFolder() + "/particle.png";
    writeWhitePng(file);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    char* base64 = nullptr;
    cocos2d::base64Encode(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned int>(bytes.size()),
                          &base64);
    send("[1, 2]", R"({"1": )" + emitterJson(20, std::string(R"(, "templateId": ")") + base64 + "\"") +
                       R"(, "2": )" + emitterJson(20, R"(, "templateId": "not a picture")") + "}");
    std::free(base64);
    preview.start();
    ASSERT_EQ(emitterCount(), 2);
    cocos2d::Texture2D* sent = cocos2d::TextureCache::getInstance()->getTextureForKey("particlePreview/1");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(emitter(0)->getTexture(), sent);
    EXPECT_EQ(sent->getPixelsWide(), 8);
    EXPECT_EQ(emitter(1)->getTexture(), cocos2d::TextureCache::getInstance()->getTextureForKey("boundingbox"))
        << "a picture that does not decode leaves the built-in one";

    ticksReportingTheEnd(10);
    EXPECT_EQ(preview.getBoxes(), nullptr) << "no boxes unless asked for";
    preview.setShowBox(true);
    EXPECT_TRUE(vexa::ParticleManager::getInstance()->getShowBox());
    ticksReportingTheEnd(1);
    ASSERT_NE(preview.getBoxes(), nullptr);
    EXPECT_EQ(vexa::ParticleManager::getInstance()->getBoundingBoxList()->count(), 1);
    EXPECT_EQ(preview.getBoxes()->getParent(), _scene->getSceneLayer(1));
    const int particles = emitter(0)->getParticleCount() + emitter(1)->getParticleCount();
    ASSERT_GT(particles, 0);
    EXPECT_EQ(preview.getBoxes()->getVertexCount() % static_cast<size_t>(particles), 0u);
    EXPECT_GT(preview.getBoxes()->getVertexCount(), 0u);
    preview.setShowBox(false);
    EXPECT_EQ(preview.getBoxes()->getParent(), nullptr);
}

} // namespace
