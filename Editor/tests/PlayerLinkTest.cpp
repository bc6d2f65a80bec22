/*
 * Drives the editor's side of the player link: a fake runtime connects to a real WebSocket server
 * and sends reply lines or binary frames, and the tests read what reached the project, the image
 * items and the runtime itself. Commands leave as JSON text, while replies come in as a target, a
 * verb and mostly a body. Traffic is asynchronous, so a test waits for a message count, a signal
 * or a settled scene id before it checks state. The last tests need no peer and cover which
 * program is chosen, its environment and the refusal to start without a link.
 */
#include "ProjectData.h"
#include "UndoRedo.h"
#include "comm/SharedMemory.h"
#include "comm/WebSocket.h"
#include "quick/PlayerIf.h"
#include "quick/PlayerImageItem.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "FakeLinkPeer.h"
#include "MessageCapture.h"
#include "ProjectFolder.h"
#include "SignalCounter.h"
#include "WaitFor.h"

namespace {

// Compared as a whole string with what the peer received, so the blanks after the colons count as
// much as the values.
const QString kStartScene = "{\"system\": [{\"startScene\": -1}]}";

QString loadProjectText(const QString &path)
{
    return "{\"system\": [{\"loadProject\": \"" + path + "\"}]}";
}

// One open project, the link's server and frame memory, as the editor has them while it runs.
class PlayerLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder.writeJson(ProjectFolder::minimalJson());
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
        // The project learns of runtimes coming and going through this connection alone; without
        // it no load would follow a second runtime and no reset the last one leaving.
        QObject::connect(&server, &WebSocket::connectionCountChanged, &project, &ProjectData::onConnectionCountChanged);
    }

    // A peer that is connected and has heard the frame memory's name.
    std::unique_ptr<FakeLinkPeer> connectPeer()
    {
        // The helper returns a value, so it can use EXPECT but not ASSERT, which needs a void
        // function. Message 1 is the frame memory's name, which is why the tests count their own
        // messages from 2.
        auto peer = std::make_unique<FakeLinkPeer>(server);
        EXPECT_TRUE(peer->waitConnected());
        EXPECT_TRUE(peer->waitReceived(1));
        return peer;
    }

    // Replies are read in order: once this one arrived, every earlier one has been handled.
    void settle(FakeLinkPeer &peer, int sceneId)
    {
        // The scene id must differ from the one the project already holds, or the wait ends before
        // the reply is read. That is why tests that settle several times count up: 1, 2, 3. A
        // failed ASSERT here leaves just this helper, and the test goes on.
        peer.reply(QString("system feedbackSceneInfo {\"sceneId\": %1}").arg(sceneId));
        ASSERT_TRUE(waitFor([&] { return project.getPlayerSceneId() == sceneId; }));
    }

    // Members are destroyed in reverse order: the frame memory and the server go before the
    // project, and the folder with its files goes last.
    ProjectFolder folder;
    ProjectData project;
    WebSocket server { nullptr, 4242 };
    // The process id in the key gives test processes that run at the same time a memory of their
    // own.
    SharedMemory memory { nullptr, 0x50000000u + static_cast<quint32>(QCoreApplication::applicationPid()) };
};

TEST_F(PlayerLinkTest, ANewRuntimeHearsTheFrameMemoryFirstAndThenThePreviewData)
{
    auto first = connectPeer();
    EXPECT_EQ(first->received(), QStringList { "{\"system\": [{\"setSharedMemory\": \"" + memory.name() + "\"}]}" })
        << "a runtime of a direct start is sent nothing more";

    project.startPlayer({ { "startScene", false } });
    const QString testFile = folder.file("data/test.json");
    ASSERT_TRUE(first->waitReceived(2));
    EXPECT_EQ(first->last(), loadProjectText(testFile));
    EXPECT_EQ(project.playerEmptyDataFilename(), folder.file("data/empty.json"));

    auto second = connectPeer();
    ASSERT_TRUE(second->waitReceived(2));
    EXPECT_EQ(second->received().first(), first->received().first()) << "the frame memory's name is not first";
    EXPECT_EQ(second->received().at(1), loadProjectText(testFile));
    // The second runtime raises the count from 1 to 2 and the load goes to both, so the first peer
    // now holds three messages: the memory's name and two loads.
    ASSERT_TRUE(first->waitReceived(3)) << "every change of the count above 0 sends the load again";
    EXPECT_EQ(first->last(), loadProjectText(testFile));
}

TEST_F(PlayerLinkTest, ThePreviewStartWritesAnEmptyProjectOfTheProjectsSizes)
{
    auto peer = connectPeer();
    // The capture has to exist before the start, since the line it looks for is logged while the
    // empty project is written.
    MessageCapture log;
    project.startPlayer({ { "startScene", false }, { "screenSettings", 0 } });
    ASSERT_TRUE(peer->waitReceived(2));
    const QStringList members = log.debugLines().filter("ProjectData::emptyProjectJson");
    ASSERT_EQ(members.size(), 1);
    for (const char *name : { "gameIcon", "windowMagnification", "transitionPortalList", "animParticleImageList" })
        EXPECT_TRUE(members.first().contains(name)) << "the log names the member " << name;

    const QJsonObject test = QJsonDocument::fromJson(folder.read("data/test.json")).object();
    EXPECT_EQ(test.value("screenWidth").toInt(), 640);
    EXPECT_EQ(test.value("screenSettings").toInt(), 0);
    const QByteArray emptyText = folder.read("data/empty.json");
    QJsonParseError error;
    const QJsonObject empty = QJsonDocument::fromJson(emptyText, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << emptyText.left(400).toStdString();
    // The empty project is expected to have exactly this many members, so a member added to or
    // taken from its writer changes this number too.
    EXPECT_EQ(empty.size(), 41);
    EXPECT_EQ(empty.value("playerCount").toInt(), 1);
    EXPECT_EQ(empty.value("screenSettings").toInt(), 0);
    EXPECT_EQ(empty.value("gameType").toInt(), -1);
    EXPECT_EQ(empty.value("tileWidth").toInt(), 16);
    EXPECT_EQ(empty.value("screenHeight").toInt(), 480);
    EXPECT_TRUE(empty.value("sceneList").toArray().isEmpty());
    EXPECT_EQ(empty.value("actionProgramSetting").toObject().value("autoApart"), true)
            << "the action-program settings are a new record's";
    // These two checks read the raw bytes because a QJsonObject sorts its keys: the parsed form
    // could show neither the order of the members nor the missing blanks after the commas.
    EXPECT_TRUE(emptyText.startsWith("{\"gameIcon\": \"\",\"gameIconSrcFilename\": \"\","));
    EXPECT_TRUE(emptyText.contains("\"magnifyWindow\":false,\"windowMagnification\":2,"));
}

TEST_F(PlayerLinkTest, ADirectStartAnswersEachProjectReportWithTheStartScene)
{
    auto peer = connectPeer();
    project.startPlayer({ { "startScene", true } });
    ASSERT_TRUE(peer->waitReceived(2));
    EXPECT_TRUE(project.playerEmptyDataFilename().isEmpty());
    EXPECT_FALSE(QFile::exists(folder.file("data/empty.json")));

    // Bodies are UTF-8: a path with Japanese folder names arrives whole.
    const QString path = QString::fromUtf8("/home/ユーザー/ゲーム/data/test.json");
    // The path is not the file this start wrote, and the start scene is still sent: in a direct
    // start it is enough that the report names a project.
    peer->reply("system feedbackInfo {\"previewMode\": \"scene\", \"projectFilename\": \"" + path + "\"}");
    ASSERT_TRUE(peer->waitReceived(3));
    EXPECT_EQ(project.getPlayerProjectFilename(), path);
    EXPECT_EQ(project.getPlayerPreviewMode(), "scene");
    EXPECT_EQ(peer->last(), kStartScene);

    // Without projectFilename the report changes the preview mode and nothing else is asked for.
    // The settle makes sure it has been handled before the messages are counted.
    peer->reply("system feedbackInfo {\"previewMode\": \"object\"}");
    settle(*peer, 3);
    EXPECT_EQ(project.getPlayerPreviewMode(), "object");
    EXPECT_EQ(peer->received().size(), 3) << "a report without the project asked for a scene";
}

TEST_F(PlayerLinkTest, ASampleGamePlaysFromItsOwnDataWithoutASave)
{
    auto peer = connectPeer();
    // A preview start comes first, and it does not ask for the start scene. The kStartScene at the
    // end therefore shows that the sample's start replaced that choice.
    project.startPlayer({ { "startScene", false } });
    ASSERT_TRUE(peer->waitReceived(2));
    // The test writes no file here, as the load needs just the name to pass on.
    const QString sample = folder.base() + "/Sample/data/project.json";
    project.startPlayerForSampleGame(sample);
    ASSERT_TRUE(peer->waitReceived(3));
    EXPECT_EQ(peer->last(), loadProjectText(sample));
    peer->reply("system feedbackInfo {\"projectFilename\": \"" + sample + "\"}");
    ASSERT_TRUE(peer->waitReceived(4));
    EXPECT_EQ(peer->last(), kStartScene) << "a sample game does not start at its first scene";
}

TEST_F(PlayerLinkTest, ReplyLinesSetTheReportedStateOnlyWhenItChanges)
{
    auto peer = connectPeer();
    // The scene, tileset, image and physics reports are heard through this object, the object echo
    // and the finish message through the project. The spies must be in place before the first
    // reply, or early signals would be missed.
    PlayerIf playerIf;
    QSignalSpy sceneIds(&project, &ProjectData::playerSceneIdChanged);
    QSignalSpy objectEchoes(&project, &ProjectData::playerObjectSetJsonChanged);
    QSignalSpy sceneEchoes(&playerIf, &PlayerIf::playerSceneSetJsonChanged);
    QSignalSpy tilesetEchoes(&playerIf, &PlayerIf::playerTilesetSetJsonChanged);
    QSignalSpy imageEchoes(&playerIf, &PlayerIf::playerImageSetJsonChanged);
    QSignalSpy physics(&playerIf, &PlayerIf::playerPhysicsFeedback);
    QSignalSpy finished(&project, &ProjectData::particleFinished);

    peer->reply("system feedbackSceneInfo {\"sceneId\": 2}");
    peer->reply("system feedbackSceneInfo {\"sceneId\": 2}");
    peer->reply("object feedbackInstanceInfo {\"instanceId\": 7}");
    peer->reply("object feedbackActionInfo {\"objectId\": 4, \"actionId\": 5, \"linkId\": 6}");
    peer->reply("object feedbackSetJson {\"objectId\": 4}");
    peer->reply("scene feedbackSetJson {\"sceneId\": 2}");
    peer->reply("tileset feedbackSetJson {\"tilesetId\": 8}");
    peer->reply("image feedbackSetJson {\"imageId\": 9}");
    peer->reply("scene feedbackPhysics [{\"scenePartId\": 1}]");
    peer->reply("particle finished ");
    peer->reply("particle finished");
    // A body that does not parse leaves the ids of the earlier action report, 4, 5 and 6, as they
    // were.
    peer->reply("object feedbackActionInfo not json");
    settle(*peer, 3);

    // The two changes are -1 to 2 and, by the settle, 2 to 3; the repeated report of scene 2 adds
    // none.
    EXPECT_EQ(sceneIds.count(), 2) << "the same scene reported twice changed twice";
    EXPECT_EQ(project.getPlayerInstanceId(), 7);
    EXPECT_EQ(project.getPlayerObjectId(), 4) << "an instance report without an object changed the object";
    EXPECT_EQ(project.getPlayerActionId(), 5);
    EXPECT_EQ(project.getPlayerLinkId(), 6);
    ASSERT_EQ(objectEchoes.count(), 1);
    EXPECT_EQ(objectEchoes.first().first().toInt(), 4);
    ASSERT_EQ(sceneEchoes.count(), 1);
    EXPECT_EQ(sceneEchoes.first().first().toInt(), 2);
    EXPECT_EQ(tilesetEchoes.count(), 1);
    EXPECT_EQ(imageEchoes.count(), 1);
    ASSERT_EQ(physics.count(), 1);
    // The physics body is handed on as the text that came in, blank included, not parsed and
    // written anew.
    EXPECT_EQ(physics.first().first().toString(), "[{\"scenePartId\": 1}]");
    EXPECT_EQ(finished.count(), 1) << "only the exact text is the finish message";
}

TEST_F(PlayerLinkTest, TheLastRuntimeLeavingResetsWhatItReported)
{
    auto peer = connectPeer();
    peer->reply("object feedbackActionInfo {\"objectId\": 4, \"actionId\": 5, \"linkId\": 6}");
    peer->reply("system feedbackInfo {\"previewMode\": \"object\"}");
    settle(*peer, 2);
    // Made after the reports have settled, so that the counters see the reset alone. No instance
    // was ever reported: its id is still -1, and the reset must not signal it, while the object
    // goes from 4 to -1 and signals once.
    SignalCounter instanceChanges(&project, &ProjectData::playerInstanceIdChanged);
    SignalCounter objectChanges(&project, &ProjectData::playerObjectIdChanged);
    SignalCounter connectionChanges(&project, &ProjectData::connectionCountChanged);

    peer->socket().close();
    // The closing reaches the server through the event loop, so the values are read after the
    // count's signal has come.
    ASSERT_TRUE(waitFor([&] { return connectionChanges.count() == 1; }));
    EXPECT_EQ(project.getPlayerSceneId(), -1);
    EXPECT_EQ(project.getPlayerObjectId(), -1);
    EXPECT_EQ(project.getPlayerActionId(), -1);
    EXPECT_EQ(project.getPlayerLinkId(), -1);
    EXPECT_EQ(project.getPlayerPreviewMode(), "");
    EXPECT_EQ(objectChanges.count(), 1);
    EXPECT_EQ(instanceChanges.count(), 0) << "a value already at its start was signalled";
}

// The preview's load waits only for a load that was asked for: once the editor forgets what the
// game holds (the object view does so when shown), the next preview asks again instead of waiting
// for a report that never comes.
TEST_F(PlayerLinkTest, AForgottenProjectIsLoadedAgainByTheNextStart)
{
    auto peer = connectPeer();
    project.startPlayer({ { "startScene", false } });
    ASSERT_TRUE(peer->waitReceived(2));
    const QString testFile = folder.file("data/test.json");
    EXPECT_TRUE(project.isPlayerProjectLoading());
    // The load waits for test.json by name. A report of empty.json sets the reported project but
    // leaves the wait open; the report of test.json below ends it.
    peer->reply("system feedbackInfo {\"previewMode\": \"scene\", \"projectFilename\": \""
                + folder.file("data/empty.json") + "\"}");
    settle(*peer, 1);
    EXPECT_TRUE(project.isPlayerProjectLoading()) << "the start-up project ended the load";
    peer->reply("system feedbackInfo {\"previewMode\": \"scene\", \"projectFilename\": \"" + testFile + "\"}");
    settle(*peer, 2);
    EXPECT_TRUE(project.isPlayerProjectLoaded());
    EXPECT_FALSE(project.isPlayerProjectLoading());

    // An empty name means that nothing is known of what the game holds. It has to clear both
    // states: neither loaded, nor loading, until the next start asks again.
    project.setPlayerProjectFilename(QString());
    EXPECT_FALSE(project.isPlayerProjectLoaded());
    EXPECT_FALSE(project.isPlayerProjectLoading()) << "a load nobody asked for would be waited for";
    project.startPlayer({ { "startScene", false } });
    // The third message is the new load. Had the earlier one still counted as held or pending, the
    // start would have sent nothing and this wait would fail.
    ASSERT_TRUE(peer->waitReceived(3));
    EXPECT_EQ(peer->last(), loadProjectText(testFile));
    EXPECT_TRUE(project.isPlayerProjectLoading());
    peer->reply("system feedbackInfo {\"previewMode\": \"scene\", \"projectFilename\": \"" + testFile + "\"}");
    settle(*peer, 3);
    EXPECT_TRUE(project.isPlayerProjectLoaded());
}

// A game left running while another project opens belongs to the old one: it is sent away, and
// the link starts over, so that the new project's preview starts its own game.
TEST_F(PlayerLinkTest, OpeningAnotherProjectEndsTheGameAndStartsTheLinkOver)
{
    auto peer = connectPeer();
    project.startPlayer({ { "startScene", false } });
    ASSERT_TRUE(peer->waitReceived(2));
    peer->reply("system feedbackInfo {\"previewMode\": \"object\", \"projectFilename\": \""
                + folder.file("data/test.json") + "\"}");
    settle(*peer, 2);
    ASSERT_TRUE(project.isPlayerProjectLoaded());
    // Leaves one change of the old project unsent, so that the check at the end can tell whether
    // opening another project forgets it.
    project.setPlayerObjectDataDirty(1);
    SignalCounter connectionChanges(&project, &ProjectData::connectionCountChanged);

    ProjectFolder other("Other");
    other.writeJson(ProjectFolder::minimalJson());
    ASSERT_TRUE(project.loadProject(other.projectFile())) << project.getError().toStdString();
    // Read straight after loadProject with no wait between: the count must already be 0 when the
    // load returns. The socket itself closes later, through the event loop, and so gets a waitFor.
    EXPECT_EQ(project.getConnectionCount(), 0) << "the old project's game is still linked";
    EXPECT_EQ(connectionChanges.count(), 1);
    EXPECT_FALSE(project.isPlayerProjectLoaded()) << "the old project's data counts as the new one's";
    EXPECT_FALSE(project.isPlayerProjectLoading());
    EXPECT_EQ(project.getPlayerProjectFilename(), QString());
    EXPECT_EQ(project.getPlayerPreviewMode(), QString());
    EXPECT_EQ(project.getPlayerSceneId(), -1);
    EXPECT_TRUE(project.playerDataFilename().isEmpty());
    EXPECT_FALSE(project.getPlayerObjectDataDirty());
    EXPECT_TRUE(waitFor([&] { return peer->socket().state() == QAbstractSocket::UnconnectedState; }))
        << "the old game's connection stayed open";
}

TEST_F(PlayerLinkTest, CaptureAnswersShowOnlyFramesThatLieInTheMemory)
{
    auto peer = connectPeer();
    PlayerImageItem item;
    QSignalSpy captures(&project, &ProjectData::particleFeedbackCaptureReceived);
    const uchar pixels[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };
    // Two pixels of four bytes go in at offset 64. The line then names width 2, height 1 and
    // offset 64, and pixel 1, 0 is read from bytes 68 to 71, which hold 5, 6, 7, 8 as red, green,
    // blue and alpha.
    std::copy(pixels, pixels + 8, memory.data(64));

    peer->reply("particle feedbackCaptureInfo 2 1 64 ");
    ASSERT_TRUE(waitFor([&] { return captures.count() == 1; }));
    ASSERT_EQ(item.image().size(), QSize(2, 1));
    EXPECT_EQ(item.image().pixelColor(1, 0), QColor(5, 6, 7, 8));
    EXPECT_EQ(item.implicitWidth(), 2);

    // A refused line gives no signal to wait for. The settle shows that it was read, and the count
    // of 1 that it was passed over.
    peer->reply("particle feedbackCaptureInfo 2 1 64");
    settle(*peer, 1);
    EXPECT_EQ(captures.count(), 1) << "a line without the last blank was taken";

    // A frame as wide as the widest screen the settings allow is shown.
    ASSERT_GE(memory.size(), 64 + 8192 * 4);
    peer->reply("particle feedbackCaptureInfo 8192 1 64 ");
    ASSERT_TRUE(waitFor([&] { return captures.count() == 2; }));
    EXPECT_EQ(item.image().size(), QSize(8192, 1));
    // Puts the small frame back, as the refused cases below are recognised by its size and its
    // second pixel staying on show.
    peer->reply("particle feedbackCaptureInfo 2 1 64 ");
    ASSERT_TRUE(waitFor([&] { return captures.count() == 3; }));

    const qint64 size = memory.size();
    struct Case {
        QString line;
        const char *what;
    };
    // A frame that starts in the memory but does not fit keeps the frame shown.
    const Case refused[] = {
        { QString("2 1 %1 ").arg(size - 4), "a frame running past the end" },
        { "100000 100000 0 ", "sides beyond the cap" },
        { "4294967296 1 0 ", "a width beyond 32 bits" },
    };
    for (const Case &c : refused) {
        const int before = captures.count();
        peer->reply("particle feedbackCaptureInfo " + c.line);
        // The capture signal comes for a refused frame as well, so it tells that the line was
        // handled, not that the item changed.
        ASSERT_TRUE(waitFor([&] { return captures.count() > before; })) << c.what;
        EXPECT_EQ(item.image().size(), QSize(2, 1)) << c.what << " replaced the frame shown";
        EXPECT_EQ(item.image().pixelColor(1, 0), QColor(5, 6, 7, 8)) << c.what;
    }
    // An offset outside the memory gives no frame: the item shows nothing until the next one.
    const Case outside[] = {
        { "2 1 -8 ", "a negative offset" },
        { QString("4096 4096 %1 ").arg(size), "an offset at the end" },
    };
    for (const Case &c : outside) {
        const int shown = captures.count();
        // Each case first shows a frame again, since the case before left the item empty and an
        // image that is already null would prove nothing.
        peer->reply("particle feedbackCaptureInfo 2 1 64 ");
        ASSERT_TRUE(waitFor([&] { return captures.count() > shown; })) << c.what;
        ASSERT_FALSE(item.image().isNull());
        const int before = captures.count();
        peer->reply("particle feedbackCaptureInfo " + c.line);
        ASSERT_TRUE(waitFor([&] { return captures.count() > before; })) << c.what;
        EXPECT_TRUE(item.image().isNull()) << c.what << " kept the frame shown";
    }
}

TEST_F(PlayerLinkTest, BinaryFramesNeedEveryPixelTheyAnnounce)
{
    auto peer = connectPeer();
    PlayerImageItem shown;
    PlayerImageItem hidden;
    hidden.setVisible(false);
    QSignalSpy captures(&project, &ProjectData::particleFeedbackCaptureReceived);

    // A binary frame carries its pixels itself, right after the blank that ends the header: 1 by 1
    // needs four bytes. The length is given so that the array holds exactly those.
    peer->replyBinary(QByteArray("particle feedbackCapture 1 1 ") + QByteArray("\x09\x08\x07\xff", 4));
    ASSERT_TRUE(waitFor([&] { return captures.count() == 1; }));
    EXPECT_EQ(shown.image().pixelColor(0, 0), QColor(9, 8, 7, 255));
    EXPECT_TRUE(hidden.image().isNull()) << "a hidden item was given the frame";

    // A 2 by 2 frame needs 16 bytes and 15 come. The signal is still sent, but the item keeps its
    // 1 by 1 frame.
    peer->replyBinary(QByteArray("particle feedbackCapture 2 2 ") + QByteArray(15, '\x01'));
    ASSERT_TRUE(waitFor([&] { return captures.count() == 2; }));
    EXPECT_EQ(shown.image().size(), QSize(1, 1)) << "a frame short of pixels was shown";

    // Neither header is complete: the first has no sizes, the second lacks the blank after them.
    // Both are dropped without a capture signal, so the count stays at 2.
    peer->replyBinary("particle feedbackCapture");
    peer->replyBinary("particle feedbackCapture 2 2");
    // A frame of another prefix, even one of the same length, is not a capture.
    peer->replyBinary(QByteArray("particle feedbackCapturX 1 1 ") + QByteArray("\x01\x02\x03\xff", 4));
    peer->replyBinary(QByteArray("scene feedbackPhysicsXXXX 1 1 ") + QByteArray("\x01\x02\x03\xff", 4));
    settle(*peer, 5);
    EXPECT_EQ(captures.count(), 2);
    EXPECT_EQ(shown.image().pixelColor(0, 0), QColor(9, 8, 7, 255)) << "a frame of another prefix was shown";
}

TEST_F(PlayerLinkTest, CaptureRequestsTakeSlotsOfTheScreenSize)
{
    auto peer = connectPeer();
    project.setScreenWidth(1280);
    project.setScreenHeight(720);
    // A frame takes 1280 * 720 * 4 = 3686400 bytes and the memory has two slots of that size.
    // Requests take turns, so the third returns to offset 0 while the frame before it lies
    // untouched in the other slot.
    for (int expected : { 0, 3686400, 0 }) {
        const int count = peer->received().size();
        project.requestParticleCapture();
        ASSERT_TRUE(peer->waitReceived(count + 1));
        EXPECT_EQ(peer->last(), QString("{\"particle\": [{\"requestCapture\": {\"feedbackWay\": \"sharedMemory\", "
                                        "\"offset\": %1, \"size\": 3686400}}]}").arg(expected));
    }
    EXPECT_EQ(memory.size(), 7372800);
    project.setScreenWidth(1920);
    project.setScreenHeight(1080);
    project.requestParticleCapture();
    // The request itself fits the memory to the new screen, before any answer: 1920 * 1080 * 4 =
    // 8294400 bytes a slot, twice that in all.
    EXPECT_EQ(memory.size(), 16588800);
    EXPECT_EQ(memory.data(memory.size()), nullptr);
    EXPECT_EQ(memory.data(-1), nullptr);
    EXPECT_NE(memory.data(0), nullptr);
}

TEST_F(PlayerLinkTest, DirtyDataIsSentOnlyToARuntimeAndThenForgotten)
{
    // The project has no object 77. The id can wait in the dirty set all the same, because records
    // are looked up when the set is sent.
    project.setPlayerObjectDataDirty(77);
    project.sendObjectDirtyDataToPlayer();
    EXPECT_EQ(project.getPlayerObjectDirtyList(), QVariantList { 77 }) << "the set went without a runtime";

    auto peer = connectPeer();
    MessageCapture capture;
    // With a runtime linked the set is emptied even though no record was found: the message goes
    // out with an empty list, and the returned list names no id as sent.
    EXPECT_EQ(project.sendObjectDirtyDataToPlayer(), QVariantList {}) << "a record the editor lacks counts as sent";
    ASSERT_TRUE(peer->waitReceived(2));
    EXPECT_EQ(peer->last(), "{\"object\":[]}");
    EXPECT_TRUE(capture.hasWarning("objectData not found"));
    EXPECT_FALSE(project.getPlayerObjectDataDirty());

    project.setPlayerSceneDataDirty(5);
    // Marking the same scene twice keeps one entry, so a record would not be sent twice.
    project.setPlayerSceneDataDirty(5);
    EXPECT_EQ(project.getPlayerSceneDirtyList(), QVariantList { 5 });
    project.startPlayer({ { "startScene", true } });
    EXPECT_FALSE(project.getPlayerSceneDataDirty()) << "the test data holds every change";
}

TEST_F(PlayerLinkTest, AMessageBeyondTheCapEndsTheConnection)
{
    auto peer = connectPeer();
    // One byte over the cap, as each x is a single byte in UTF-8. The connection is given up, not
    // just the message, so the count falls to 0.
    peer->reply(QString(int(WebSocket::kMaxMessageSize) + 1, 'x'));
    ASSERT_TRUE(waitFor([&] { return server.connectionCount() == 0; })) << "the oversized message was taken";
}

TEST_F(PlayerLinkTest, AStartThatCannotWriteItsDataSaysSoAndStartsNothing)
{
    auto peer = connectPeer();
    QSignalSpy failed(&project, &ProjectData::playerStartFailed);
    // Every write now reports failure. The start has to stop there: the signal names the file, and
    // the peer's count stays at 1, the memory's name.
    project.setFileWriter([](const QString &, const QByteArray &) { return false; });
    project.startPlayer({ { "startScene", true } });
    ASSERT_EQ(failed.count(), 1);
    EXPECT_TRUE(failed.first().first().toString().contains("test.json"));
    // Settling gives a load sent by mistake time to show up before the messages are counted.
    settle(*peer, 4);
    EXPECT_EQ(peer->received().size(), 1) << "a load was sent for data that was never written";
}

TEST(PlayerProgramTest, OnlyTheInstalledRuntimeOrTheUsersChoiceIsStarted)
{
    QTemporaryDir dir;
    const QString projectFolder = dir.path() + "/project";
    QDir().mkpath(projectFolder);
    auto makeProgram = [](const QString &path, bool executable) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(executable ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
        return path;
    };
    const QString installed = makeProgram(dir.path() + "/player", true);
    const QString chosen = makeProgram(dir.path() + "/chosen", true);
    // This program can be run like the two before it, so its refusal below comes from its place
    // inside the project folder alone.
    const QString shipped = makeProgram(projectFolder + "/player.exe", true);
    const QString plain = makeProgram(dir.path() + "/plain", false);
    const QString missing = dir.path() + "/missing";

    EXPECT_EQ(ProjectData::playerProgram(installed, chosen, projectFolder), installed);
    EXPECT_EQ(ProjectData::playerProgram(missing, chosen, projectFolder), chosen);
    EXPECT_EQ(ProjectData::playerProgram(missing, shipped, projectFolder), QString())
        << "a program a project brought was chosen";
    // The same file by a detour through the parent folder: the text of the path differs, and the
    // place it leads to still decides.
    EXPECT_EQ(ProjectData::playerProgram(missing, projectFolder + "/../project/player.exe", projectFolder), QString());
    // The file exists but may not be executed, and no choice is given, so the answer is empty, the
    // same as for a missing program.
    EXPECT_EQ(ProjectData::playerProgram(plain, QString(), projectFolder), QString());
    EXPECT_EQ(ProjectData::playerProgram(missing, QString(), projectFolder), QString());
}

// A runtime the editor starts hears the link and the one folder besides the project's where the
// files not saved yet wait; without that folder it is told none, whatever the editor inherited.
TEST(PlayerStartTest, TheRuntimesEnvironmentNamesTheLinkAndTheStagedFolder)
{
    // Stands for a value the editor inherited. The environment for the runtime has to leave it out
    // while no UndoRedo is alive.
    qputenv("TESSAL_STAGED_FOLDER", "/somewhere/else");
    QProcessEnvironment environment = ProjectData::playerEnvironment(4321, "00ff");
    EXPECT_EQ(environment.value("TESSAL_LINK_PORT"), "4321");
    EXPECT_EQ(environment.value("TESSAL_LINK_TOKEN"), "00ff");
    EXPECT_FALSE(environment.contains("TESSAL_STAGED_FOLDER")) << "a folder the editor did not name was passed on";
    {
        UndoRedo undoRedo;
        ASSERT_TRUE(undoRedo.isTemporaryDirAvailable());
        // Asked anew, since the environment is built at the call: with UndoRedo alive its
        // temporary folder takes the place of the inherited value.
        environment = ProjectData::playerEnvironment(4321, "00ff");
        EXPECT_EQ(environment.value("TESSAL_STAGED_FOLDER"), undoRedo.getTemporaryDirPath());
    }
    // The variable belongs to the whole process and would otherwise reach the tests that run after
    // this one.
    qunsetenv("TESSAL_STAGED_FOLDER");
}

TEST(PlayerStartTest, WithoutAListeningLinkNoRuntimeIsStarted)
{
    // The test depends on no server being alive, so one left over from another test stops it here
    // instead of letting a player start.
    ASSERT_EQ(WebSocket::instance(), nullptr);
    ProjectData project;
    QSignalSpy failed(&project, &ProjectData::playerStartFailed);
    // Refusal shows in two ways: the return value, and one signal whose text must not be empty.
    EXPECT_FALSE(project.execPlayer());
    ASSERT_EQ(failed.count(), 1);
    EXPECT_FALSE(failed.first().first().toString().isEmpty());
}

} // namespace
