/*
 * Checks how preview scenes are put into a running game: image, tileset and scene go out one after
 * the other, each only after the game has echoed the one before. The first two tests drive
 * PreviewSceneStaging alone with made-up echoes and ticks. The link tests connect a FakeLinkPeer
 * to a WebSocket server, let PlayerIf send and answer as the game would, and read the outcome from
 * a signal whose argument tells success from failure.
 */
#include "ProjectData.h"
#include "comm/WebSocket.h"
#include "quick/PlayerIf.h"
#include "quick/PreviewSceneStaging.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "FakeLinkPeer.h"
#include "MessageCapture.h"
#include "ProjectFolder.h"
#include "WaitFor.h"

namespace {

TEST(PreviewSceneStagingTest, OnlyAnEchoOfTheRecordJustSentMovesItOn)
{
    // Each pair is a record id and its JSON. The three ids differ, so an echo with the id of
    // another step cannot pass by accident.
    PreviewSceneStaging staging({ 1, "{\"i\":1}" }, { 2, "{\"t\":2}" }, { 3, "{\"s\":3}" });
    EXPECT_EQ(staging.imageMessage(), "{\"image\":[{\"setJson\":{\"imageId\":1,\"json\":{\"i\":1}}}]}");
    EXPECT_FALSE(staging.onSceneEcho(3)) << "a scene echo before the scene was sent completed it";
    EXPECT_EQ(staging.onTilesetEcho(2), QString()) << "the tileset echo came before the tileset was sent";
    EXPECT_EQ(staging.onImageEcho(5), QString()) << "another image's echo moved it on";
    EXPECT_EQ(staging.onImageEcho(1), "{\"tileset\":[{\"setJson\":{\"tilesetId\":2,\"json\":{\"t\":2}}}]}");
    // Created after the first valid echo, so it counts only the messages of echoes that come too
    // late: one for the repeated image echo here and a second for the repeated tileset echo below.
    MessageCapture capture;
    EXPECT_EQ(staging.onImageEcho(1), QString()) << "a repeated echo sent the tileset again";
    EXPECT_EQ(capture.count("tilesetData already deleted"), 1);
    EXPECT_EQ(staging.onTilesetEcho(2), "{\"scene\":[{\"setJson\":{\"sceneId\":3,\"json\":{\"s\":3}}}]}");
    EXPECT_EQ(staging.onTilesetEcho(2), QString());
    EXPECT_EQ(capture.count("tilesetData already deleted"), 2);
    EXPECT_FALSE(staging.onSceneEcho(4)) << "an echo of another scene completed it";
    EXPECT_TRUE(staging.onSceneEcho(3));
}

TEST(PreviewSceneStagingTest, GivesUpAtTheLimitCountedFromItsStart)
{
    PreviewSceneStaging staging({ 1, "{}" }, { 2, "{}" }, { 3, "{}" });
    // Uses up all but one of the allowed ticks, so the next tick has to give up even though an
    // image echo arrives just before it.
    for (int tick = 1; tick < PlayerIf::kStagingTicks; tick++)
        ASSERT_FALSE(staging.tick(PlayerIf::kStagingTicks)) << tick;
    staging.onImageEcho(1);
    EXPECT_TRUE(staging.tick(PlayerIf::kStagingTicks)) << "an echo restarted the clock";
}

class PreviewStagingLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder.writeJson(ProjectFolder::minimalJson());
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    }

    // Unwraps the newest message, shaped like {"image":[{"setJson":{...}}]}. If it belongs to
    // another group the result is an empty object, and the ids read from it are 0.
    QJsonObject sentRecord(const QString &group)
    {
        const QJsonObject message = QJsonDocument::fromJson(peer->last().toUtf8()).object();
        return message.value(group).toArray().first().toObject().value("setJson").toObject();
    }

    ProjectFolder folder;
    ProjectData project;
    WebSocket server { nullptr, 4343 };
    PlayerIf playerIf;
    // Stays empty until a test connects one, so a test can also begin without a game. Declared
    // last, it is destroyed before the server it is connected to.
    std::unique_ptr<FakeLinkPeer> peer;
};

TEST_F(PreviewStagingLinkTest, TheParticleSceneGoesInAsImageTilesetAndScene)
{
    peer = std::make_unique<FakeLinkPeer>(server);
    ASSERT_TRUE(peer->waitConnected());
    // The connection itself brings a first message, so the staging's image, tileset and scene are
    // messages 2, 3 and 4.
    ASSERT_TRUE(peer->waitReceived(1));
    QSignalSpy sent(&playerIf, &PlayerIf::particlePreviewSceneSended);

    playerIf.sendParticlePreviewScene();
    ASSERT_TRUE(peer->waitReceived(2));
    const QJsonObject image = sentRecord("image");
    EXPECT_EQ(image.value("imageId").toInt(), 99999999);
    EXPECT_EQ(image.value("json").toObject().value("horzDivCount").toInt(), 17);

    // An echo of any other scene, flushed for another reason, completes nothing.
    peer->reply("scene feedbackSetJson {\"sceneId\": 99999998}");
    // This echo carries the image's own id and is what releases the tileset as message 3.
    peer->reply("image feedbackSetJson {\"imageId\": 99999999}");
    ASSERT_TRUE(peer->waitReceived(3));
    EXPECT_EQ(sentRecord("tileset").value("tilesetId").toInt(), 99999999);
    peer->reply("tileset feedbackSetJson {\"tilesetId\": 99999999}");
    ASSERT_TRUE(peer->waitReceived(4));
    const QJsonObject scene = sentRecord("scene");
    EXPECT_EQ(scene.value("sceneId").toInt(), 99999998);
    const QJsonObject sceneJson = scene.value("json").toObject();
    // The scene names the tileset by id, which is why the tileset has to be in the game before the
    // scene arrives.
    EXPECT_EQ(sceneJson.value("tileset").toArray(), QJsonArray { 99999999 });
    // The backdrop's colour and the limits of one screen travel with the scene.
    const struct {
        const char *member;
        int value;
    } settings[] = { { "bgColorR", 173 }, { "bgColorG", 182 }, { "bgColorB", 193 }, { "limitAreaWidth", 640 },
                     { "limitAreaHeight", 480 }, { "limitCameraWidth", 640 }, { "limitCameraHeight", 480 } };
    for (const auto &setting : settings)
        EXPECT_EQ(sceneJson.value(setting.member).toInt(), setting.value) << setting.member;
    EXPECT_EQ(sent.count(), 0);

    // 99999999 is the id of the image and the tileset, while the scene has 99999998. Only the
    // second echo completes the staging.
    peer->reply("scene feedbackSetJson {\"sceneId\": 99999999}");
    peer->reply("scene feedbackSetJson {\"sceneId\": 99999998}");
    // The echoes travel through the socket, so the signal comes some time after reply() and has to
    // be waited for.
    ASSERT_TRUE(waitFor([&] { return sent.count() == 1; }));
    EXPECT_TRUE(sent.first().first().toBool());
}

TEST_F(PreviewStagingLinkTest, WithoutARuntimeOrObjectAStagingFailsAtOnce)
{
    QSignalSpy particle(&playerIf, &PlayerIf::particlePreviewSceneSended);
    QSignalSpy physics(&playerIf, &PlayerIf::objectPhysicsSimulationSceneSended);
    MessageCapture capture;
    // No peer is connected yet. The signal has already been counted when the call returns, so a
    // caller gets its failure without waiting for the ticks to run out.
    playerIf.sendParticlePreviewScene();
    ASSERT_EQ(particle.count(), 1);
    EXPECT_FALSE(particle.first().first().toBool());
    EXPECT_TRUE(capture.hasWarning("WebSocket is unavailable"));

    peer = std::make_unique<FakeLinkPeer>(server);
    ASSERT_TRUE(peer->waitConnected());
    // The link works by now and the minimal project holds no object 12345, so the failure can only
    // come from the object.
    playerIf.sendObjectPhysicsSimulationScene(12345);
    ASSERT_EQ(physics.count(), 1);
    EXPECT_FALSE(physics.first().first().toBool());
    EXPECT_TRUE(capture.hasWarning("objectData not found"));
}

TEST_F(PreviewStagingLinkTest, AStagingWithoutEchoesGivesUpAfterItsTicks)
{
    peer = std::make_unique<FakeLinkPeer>(server);
    ASSERT_TRUE(peer->waitConnected());
    QSignalSpy sent(&playerIf, &PlayerIf::particlePreviewSceneSended);
    playerIf.sendParticlePreviewScene();
    // Calls the timer's slot directly to avoid waiting in real time. The loop stops one tick short
    // of the limit, where nothing may be reported yet; the call after it reaches the limit and
    // reports failure exactly once.
    for (int tick = 1; tick < PlayerIf::kStagingTicks; tick++)
        playerIf.onTimerTimeout();
    EXPECT_EQ(sent.count(), 0);
    playerIf.onTimerTimeout();
    ASSERT_EQ(sent.count(), 1);
    EXPECT_FALSE(sent.first().first().toBool());
}

} // namespace
