#include "ProjectData.h"
#include "comm/SharedMemory.h"
#include "comm/WebSocket.h"
#include "quick/PlayerIf.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ProjectFolder.h"
#include "SignalCounter.h"
#include "WaitFor.h"

namespace {

const QString kRuntimeProgram = QStringLiteral(TESSAL_PLAYER_PROGRAM);
const QString kStarterSample = QString(EDITOR_SOURCE_DIR) + "/../samples/Starter";

// The sample project open in the editor, with the link's server, and the runtime program
// started on it as the editor starts it: headless, with the link's port and token.
class PlayerRuntimeLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFileInfo(kRuntimeProgram).isExecutable())
            GTEST_SKIP() << "the runtime is not built";
        folder.copyFrom(kStarterSample);
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
        QObject::connect(&server, &WebSocket::connectionCountChanged, &project, &ProjectData::onConnectionCountChanged);
    }

    void TearDown() override
    {
        if (runtime.state() != QProcess::NotRunning) {
            runtime.kill();
            runtime.waitForFinished();
        }
    }

    void startRuntime(const QString &editorProcessId, int frames)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TESSAL_LINK_PORT", QString::number(server.port()));
        environment.insert("TESSAL_LINK_TOKEN", server.newLaunchToken());
        environment.insert("TESSAL_PLAYER_FRAMES", QString::number(frames));
        environment.insert("SDL_VIDEODRIVER", "offscreen");
        environment.insert("SDL_AUDIODRIVER", "dummy");
        environment.insert("XDG_DATA_HOME", dataHome.path());
        runtime.setProcessEnvironment(environment);
        runtime.setProcessChannelMode(QProcess::ForwardedChannels);
        runtime.start(kRuntimeProgram, { editorProcessId, folder.file("data/project.json"), "en_US" });
        ASSERT_TRUE(runtime.waitForStarted());
    }

    ProjectFolder folder;
    QTemporaryDir dataHome;
    ProjectData project;
    WebSocket server { nullptr, 4545 };
    SharedMemory memory { nullptr, 0x60000000u + static_cast<quint32>(QCoreApplication::applicationPid()) };
    QProcess runtime;
};

TEST_F(PlayerRuntimeLinkTest, ALinkedRuntimeLoadsStartsScenesAndEchoesData)
{
    startRuntime(QString::number(QCoreApplication::applicationPid()), 100000);
    ASSERT_TRUE(waitFor([&] { return project.getConnectionCount() == 1; })) << "the runtime never connected";
    const QString projectFile = folder.file("data/project.json");
    ASSERT_TRUE(waitFor([&] { return project.getPlayerProjectFilename() == projectFile; }));
    // The editor answered the report with the start scene; the game's first scene comes back.
    ASSERT_TRUE(waitFor([&] { return project.getPlayerSceneId() >= 0; })) << "no scene was reported";
    const int sceneId = project.getPlayerSceneId();

    QSignalSpy sceneChanges(&project, &ProjectData::playerSceneIdChanged);
    project.sendMessageToPlayer(QString("{\"system\":[{\"startScene\":%1}]}").arg(sceneId));
    ASSERT_TRUE(waitFor([&] { return sceneChanges.count() >= 2 && project.getPlayerSceneId() == sceneId; }))
        << "the restarted scene was not reported as left and entered again";

    // Data that cannot be read leaves the game as it is and is not reported as loaded.
    project.setPlayerProjectFilename(QString());
    folder.write("data/broken.json", "{\"sceneList\": [");
    project.sendMessageToPlayer("{\"system\": [{\"loadProject\": \"" + folder.file("data/broken.json") + "\"}]}");
    project.sendMessageToPlayer("{\"system\": [{\"setPreviewMode\": \"object\"}]}");
    ASSERT_TRUE(waitFor([&] { return project.getPlayerPreviewMode() == "object"; }));
    EXPECT_EQ(project.getPlayerProjectFilename(), QString()) << "unreadable data was reported as loaded";
    EXPECT_EQ(project.getPlayerSceneId(), sceneId);

    project.sendMessageToPlayer("{\"system\": [{\"loadProject\": \"" + projectFile + "\"}]}");
    ASSERT_TRUE(waitFor([&] { return project.getPlayerProjectFilename() == projectFile; })) << "no load report";

    QSignalSpy echoes(&project, &ProjectData::playerObjectSetJsonChanged);
    project.setPlayerObjectDataDirty(1);
    project.sendObjectDirtyDataToPlayer();
    ASSERT_TRUE(waitFor([&] { return echoes.count() == 1; })) << "the object's new data was not echoed";
    EXPECT_EQ(echoes.first().first().toInt(), 1);

    project.sendMessageToPlayer("{\"system\": [{\"bye\": null}]}");
    ASSERT_TRUE(waitFor([&] { return runtime.state() == QProcess::NotRunning; })) << "the runtime did not end on goodbye";
    EXPECT_EQ(runtime.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(runtime.exitCode(), 0);
    ASSERT_TRUE(waitFor([&] { return project.getConnectionCount() == 0; }));
    EXPECT_EQ(project.getPlayerSceneId(), -1);
}

// The particle preview's scene goes in through its three echoes and then runs in the game.
TEST_F(PlayerRuntimeLinkTest, AStagedPreviewSceneRunsInTheRuntime)
{
    PlayerIf playerIf;
    startRuntime(QString::number(QCoreApplication::applicationPid()), 100000);
    ASSERT_TRUE(waitFor([&] { return project.getPlayerSceneId() >= 0; })) << "no scene was reported";

    QSignalSpy sent(&playerIf, &PlayerIf::particlePreviewSceneSended);
    playerIf.sendParticlePreviewScene();
    ASSERT_TRUE(waitFor([&] { return sent.count() == 1; }));
    ASSERT_TRUE(sent.first().first().toBool()) << "the staging failed";
    project.sendMessageToPlayer("{\"system\":[{\"startScene\":99999998}]}");
    ASSERT_TRUE(waitFor([&] { return project.getPlayerSceneId() == 99999998; })) << "the preview scene did not run";

    project.sendMessageToPlayer("{\"system\": [{\"bye\": null}]}");
    ASSERT_TRUE(waitFor([&] { return runtime.state() == QProcess::NotRunning; }));
    EXPECT_EQ(runtime.exitCode(), 0);
}

TEST_F(PlayerRuntimeLinkTest, ARuntimeStartedByHandOpensNoLink)
{
    SignalCounter connections(&server, &WebSocket::connectionCountChanged);
    startRuntime("0", 120);
    // The event loop runs meanwhile: a runtime that tried to link would be answered.
    ASSERT_TRUE(waitFor([&] { return runtime.state() == QProcess::NotRunning; }));
    EXPECT_EQ(runtime.exitCode(), 0);
    EXPECT_EQ(connections.count(), 0) << "a player started by hand linked to the editor";
}

} // namespace
