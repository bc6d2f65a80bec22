#include "ProjectData.h"
#include "comm/SharedMemory.h"
#include "comm/WebSocket.h"
#include "quick/PlayerIf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <cstdlib>

#include "ProjectFolder.h"
#include "StarterSample.h"
#include "SignalCounter.h"
#include "WaitFor.h"

namespace {

const QString kRuntimeProgram = QStringLiteral(TESSAL_PLAYER_PROGRAM);
// A game whose one object, kept in a folder, keeps what a test script leaves in variable 2001
// and saves the game.
const QString kPreviewGame = QString(EDITOR_SOURCE_DIR) + "/../Player/tests/app/PreviewGame";

QString compactJson(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The value the save file holds for that common variable; -1 without one.
int savedVariable(const QString &saveFile, int variableId)
{
    QFile file(saveFile);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression entry(QString("\"id\":%1,\"value\":(-?\\d+)").arg(variableId));
    const QRegularExpressionMatch match = entry.match(QString::fromUtf8(file.readAll()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Whether the process still runs: neither gone nor a zombie waiting for its new parent.
bool running(const QString &pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const int state = line.lastIndexOf(')') + 2;
    return state > 1 && state < line.size() && line[state] != 'Z';
}

// The running programs that were given that data file, found as any other program finds them:
// the editor keeps no handle to the games it starts.
QStringList gamesPlaying(const QString &dataFile)
{
    QStringList games;
    for (const QString &pid : QDir("/proc").entryList({ "[0-9]*" }, QDir::Dirs)) {
        QFile commandLine(QString("/proc/%1/cmdline").arg(pid));
        if (commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().split('\0').contains(dataFile.toLocal8Bit())
            && running(pid))
            games.append(pid);
    }
    return games;
}

// The sample project open in the editor, with the link's server, and the runtime program
// started on it as the editor starts it: headless, with the link's port and token.
class PlayerRuntimeLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFileInfo(kRuntimeProgram).isExecutable())
            GTEST_SKIP() << "the runtime is not built";
        folder.copyFrom(starterSampleFolder());
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
        QObject::connect(&server, &WebSocket::connectionCountChanged, &project, &ProjectData::onConnectionCountChanged);
    }

    void TearDown() override
    {
        if (runtime.state() != QProcess::NotRunning)
            project.sendMessageToPlayer("{\"system\": [{\"bye\": null}]}");
        waitFor([&] { return runtime.state() == QProcess::NotRunning; });
        if (runtime.state() != QProcess::NotRunning) {
            runtime.kill();
            runtime.waitForFinished();
        }
    }

    void startRuntime(const QString &editorProcessId, int frames, const QString &dataFile = QString(),
                      WebSocket *link = nullptr)
    {
        WebSocket &to = link ? *link : server;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TESSAL_LINK_PORT", QString::number(to.port()));
        environment.insert("TESSAL_LINK_TOKEN", to.newLaunchToken());
        environment.insert("TESSAL_PLAYER_FRAMES", QString::number(frames));
        environment.insert("SDL_VIDEODRIVER", "offscreen");
        environment.insert("SDL_AUDIODRIVER", "dummy");
        environment.insert("XDG_DATA_HOME", dataHome.path());
        runtime.setProcessEnvironment(environment);
        runtime.setProcessChannelMode(QProcess::ForwardedChannels);
        runtime.start(kRuntimeProgram,
                      { editorProcessId, dataFile.isEmpty() ? folder.file("data/project.json") : dataFile, "en_US" });
        ASSERT_TRUE(runtime.waitForStarted());
    }

    // Captures frames back to back into the two slots of the frame memory, as the preview does,
    // until the condition holds for the frame just written (slot offset 0 or one frame's length).
    bool captureUntil(const std::function<bool(const uchar *frame, qint64 slot)> &condition)
    {
        const qint64 frameLength = qint64(project.getScreenWidth()) * project.getScreenHeight() * 4;
        if (memory.size() < 2 * frameLength) {
            memory.resize(2 * frameLength);
            std::fill_n(memory.data(0), memory.size(), uchar(0));
        }
        bool held = false;
        const QMetaObject::Connection answers
            = QObject::connect(&project, &ProjectData::particleFeedbackCaptureReceived, [&] {
                  const qint64 slot = capturesTaken++ % 2 == 0 ? 0 : frameLength;
                  held = condition(memory.data(slot), slot);
                  if (!held)
                      project.requestParticleCapture();
              });
        project.requestParticleCapture();
        waitFor([&] { return held; });
        QObject::disconnect(answers);
        return held;
    }

    // Starts the particle preview's scene, staged as the animation page stages it.
    void startPreviewScene(PlayerIf &playerIf)
    {
        QSignalSpy sent(&playerIf, &PlayerIf::particlePreviewSceneSended);
        playerIf.sendParticlePreviewScene();
        ASSERT_TRUE(waitFor([&] { return sent.count() == 1; }));
        ASSERT_TRUE(sent.first().first().toBool()) << "the staging failed";
        project.sendMessageToPlayer("{\"system\":[{\"startScene\":99999998}]}");
        ASSERT_TRUE(waitFor([&] { return project.getPlayerSceneId() == 99999998; })) << "the preview scene did not run";
    }

    // The offset of the pixel at the screen's centre in a frame.
    qint64 centreOffset() const
    {
        return (qint64(project.getScreenHeight() / 2) * project.getScreenWidth() + project.getScreenWidth() / 2) * 4;
    }

    ProjectFolder folder;
    QTemporaryDir dataHome;
    ProjectData project;
    WebSocket server { nullptr, 4545 };
    SharedMemory memory { nullptr, 0x60000000u + static_cast<quint32>(QCoreApplication::applicationPid()) };
    QProcess runtime;
    int capturesTaken = 0;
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
    project.setPlayerObjectDataDirty(4040);
    EXPECT_EQ(project.sendObjectDirtyDataToPlayer(), QVariantList { 1 }) << "the ids sent are not the ones to echo";
    ASSERT_TRUE(waitFor([&] { return echoes.count() == 1; })) << "the object's new data was not echoed";
    EXPECT_EQ(echoes.first().first().toInt(), 1);

    project.sendMessageToPlayer("{\"system\": [{\"bye\": null}]}");
    ASSERT_TRUE(waitFor([&] { return runtime.state() == QProcess::NotRunning; })) << "the runtime did not end on goodbye";
    EXPECT_EQ(runtime.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(runtime.exitCode(), 0);
    ASSERT_TRUE(waitFor([&] { return project.getConnectionCount() == 0; }));
    EXPECT_EQ(project.getPlayerSceneId(), -1);
}

// "Play test" while an object preview runs in another scene: the game plays the project from
// its start scene, as a game and no longer as the preview.
TEST_F(PlayerRuntimeLinkTest, APlayTestAfterAPreviewPlaysTheGameFromItsStartScene)
{
    startRuntime(QString::number(QCoreApplication::applicationPid()), 100000);
    ASSERT_TRUE(waitFor([&] { return project.getPlayerSceneId() >= 0; })) << "no scene was reported";
    const int startSceneId = project.getPlayerSceneId();
    const int otherSceneId = startSceneId == 1 ? 2 : 1;

    project.startPlayer({ { "startScene", false } });
    ASSERT_TRUE(waitFor([&] { return project.isPlayerProjectLoaded() && !project.isPlayerProjectLoading(); }));
    project.sendMessageToPlayer(QString("{\"system\":[{\"startScene\":%1}]}").arg(otherSceneId));
    ASSERT_TRUE(waitFor([&] { return project.getPlayerSceneId() == otherSceneId; }));
    project.sendMessageToPlayer("{\"system\":[{\"setPreviewMode\":\"object\"}],\"object\":[{\"connect\":{\"objectId\":2}}]}");
    ASSERT_TRUE(waitFor([&] { return project.getPlayerPreviewMode() == "object" && project.getPlayerInstanceId() >= 0; }))
        << "the preview did not run";

    QSignalSpy sceneChanges(&project, &ProjectData::playerSceneIdChanged);
    project.startPlayer({ { "startScene", true } });
    ASSERT_TRUE(waitFor([&] { return sceneChanges.count() > 0 && project.getPlayerSceneId() == startSceneId; }))
        << "the play test did not start at the start scene";
    EXPECT_EQ(project.getPlayerPreviewMode(), "scene") << "the play test runs as the preview";
    EXPECT_TRUE(project.isPlayerProjectLoaded());
}

// The test play's game loads the project's native plug-in once the user trusts the project's
// plug-ins; the runtime checks the digests the editor listed.
TEST_F(PlayerRuntimeLinkTest, ATestPlayLoadsTheProjectsNativePluginOnceTrusted)
{
    const QString library = QStringLiteral(TESSAL_TEST_NATIVE_PLUGIN);
    if (!QFileInfo(library).isFile())
        GTEST_SKIP() << "the test plug-in is not built";
    ASSERT_TRUE(QDir().mkpath(folder.file("plugins/linux")));
    ASSERT_TRUE(QFile::copy(library, folder.file("plugins/linux/marker.so")));
    project.startPlugins();
    project.runPlugins();
    ASSERT_FALSE(project.pluginsIdle());
    const QString mark = dataHome.filePath("native-plugin-mark");
    qputenv("TESSAL_TEST_NATIVE_PLUGIN_MARK", mark.toUtf8());
    startRuntime(QString::number(QCoreApplication::applicationPid()), 100000);
    qunsetenv("TESSAL_TEST_NATIVE_PLUGIN_MARK");
    ASSERT_TRUE(waitFor([&] { return project.getPlayerSceneId() >= 0; })) << "no scene was reported";
    EXPECT_FALSE(QFileInfo::exists(mark)) << "loaded before the test play listed it";

    project.startPlayer({ { "startScene", true } });
    ASSERT_TRUE(QFileInfo::exists(folder.file("data/nativePlugins.json")));
    EXPECT_TRUE(waitFor([&] { return QFileInfo::exists(mark); })) << "the test play did not load the native plug-in";
}

// Another project opens while the game of this one runs: the game ends, and nothing of it is
// taken for the new project.
TEST_F(PlayerRuntimeLinkTest, OpeningAnotherProjectEndsTheRunningGame)
{
    startRuntime(QString::number(QCoreApplication::applicationPid()), 1000000);
    ASSERT_TRUE(waitFor([&] { return project.getPlayerSceneId() >= 0; })) << "no scene was reported";

    ProjectFolder other("Other");
    other.copyFrom(starterSampleFolder());
    ASSERT_TRUE(project.loadProject(other.projectFile())) << project.getError().toStdString();
    EXPECT_EQ(project.getConnectionCount(), 0);
    ASSERT_TRUE(waitFor([&] { return runtime.state() == QProcess::NotRunning; })) << "the old project's game plays on";
    EXPECT_EQ(runtime.exitCode(), 0);
    EXPECT_EQ(project.getPlayerSceneId(), -1);
    EXPECT_FALSE(project.isPlayerProjectLoaded());
}

// A play test whose game has not linked up yet when another project is opened: the game ends
// and never links up to play the old project in the new one.
TEST_F(PlayerRuntimeLinkTest, AGameStillStartingEndsWhenAnotherProjectIsOpened)
{
    // The editor hands the game its own environment.
    const QList<QPair<const char *, QByteArray>> settings = { { "SDL_VIDEODRIVER", "offscreen" },
        { "SDL_AUDIODRIVER", "dummy" }, { "TESSAL_PLAYER_FRAMES", "1000000" }, { "XDG_DATA_HOME", dataHome.path().toUtf8() } };
    QList<QPair<const char *, QByteArray>> before;
    for (const auto &setting : settings) {
        before.append({ setting.first, qgetenv(setting.first) });
        qputenv(setting.first, setting.second);
    }
    project.startPlayer({ { "startScene", true } });
    const QString testData = folder.file("data/test.json");
    EXPECT_EQ(gamesPlaying(testData).size(), 1) << "the game was not started";
    SignalCounter links(&server, &WebSocket::connectionCountChanged);

    ProjectFolder other("Other");
    other.copyFrom(starterSampleFolder());
    ASSERT_TRUE(project.loadProject(other.projectFile())) << project.getError().toStdString();
    EXPECT_TRUE(waitFor([&] { return gamesPlaying(testData).isEmpty(); })) << "the old game plays on";
    EXPECT_EQ(links.count(), 0);
    EXPECT_EQ(project.getConnectionCount(), 0);
    for (const auto &setting : before) {
        if (setting.second.isEmpty())
            qunsetenv(setting.first);
        else
            qputenv(setting.first, setting.second);
    }
}

// The particle preview's scene goes in through its three echoes and then runs in the game.
TEST_F(PlayerRuntimeLinkTest, AStagedPreviewSceneRunsInTheRuntime)
{
    PlayerIf playerIf;
    startRuntime(QString::number(QCoreApplication::applicationPid()), 100000);
    ASSERT_TRUE(waitFor([&] { return project.getPlayerSceneId() >= 0; })) << "no scene was reported";

    startPreviewScene(playerIf);
    if (HasFatalFailure())
        return;

    // Captures of the preview write drawn frames into the slots the requests name; as the preview
    // does, each answer asks for the next frame, until the scene's backdrop colour shows in both
    // slots (the scene may fade in first).
    auto backdrop = [&](const uchar *frame) {
        const uchar *pixel = frame + centreOffset();
        return std::abs(pixel[0] - 173) <= 2 && std::abs(pixel[1] - 182) <= 2 && std::abs(pixel[2] - 193) <= 2
            && pixel[3] == 255;
    };
    QSet<qint64> slotsShowingTheBackdrop;
    ASSERT_TRUE(captureUntil([&](const uchar *frame, qint64 slot) {
        if (backdrop(frame))
            slotsShowingTheBackdrop.insert(slot);
        return slotsShowingTheBackdrop.size() == 2;
    })) << "after " << capturesTaken << " captures the frame memory shows no drawn preview";

    project.sendMessageToPlayer("{\"system\": [{\"bye\": null}]}");
    ASSERT_TRUE(waitFor([&] { return runtime.state() == QProcess::NotRunning; }));
    EXPECT_EQ(runtime.exitCode(), 0);
}

// The particle preview's message of the animation page: one emitter of red squares standing
// still around the screen's centre, its picture sent along as Base64.
QString particlePreviewMessage(const ProjectData &project, bool loop)
{
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    picture.save(&png, "PNG");
    const QJsonObject emitter { { "loop", loop }, { "instantEmit", true }, { "emitVolume", 100 },
                                { "duration300", 30 }, { "lifetime300", loop ? 3000 : 30 }, { "speed", 0 },
                                { "startSize", 24 }, { "endSize", 24 }, { "startAlpha", 255 }, { "endAlpha", 255 },
                                { "startR", 255 }, { "endR", 255 }, { "startG", 0 }, { "endG", 0 }, { "startB", 0 },
                                { "endB", 0 }, { "x", project.getScreenWidth() / 2 }, { "xDispersion", 20 },
                                { "y", project.getScreenHeight() / 2 }, { "yDispersion", 20 },
                                { "templateId", QString::fromLatin1(png.data().toBase64()) } };
    return compactJson({ { "system", QJsonArray { QJsonObject { { "setPreviewMode", "particle" } } } },
                         { "particle", QJsonArray { QJsonObject { { "setLayerIndex", 0 } },
                                                    QJsonObject { { "setLayers", QJsonArray { 4 } } },
                                                    QJsonObject { { "setParameters", QJsonObject { { "4", emitter } } } },
                                                    QJsonObject { { "showBox", false } },
                                                    QJsonObject { { "start", QJsonValue() } } } } });
}

// The runtime plays the emitters the preview sends: their red shows in the captured frames where
// the parameters put them and goes with a stop, and an emitter that runs out is reported finished.
TEST_F(PlayerRuntimeLinkTest, TheParticlePreviewPlaysItsEmittersInTheRuntime)
{
    PlayerIf playerIf;
    startRuntime(QString::number(QCoreApplication::applicationPid()), 100000);
    ASSERT_TRUE(waitFor([&] { return project.getPlayerSceneId() >= 0; })) << "no scene was reported";
    startPreviewScene(playerIf);
    if (HasFatalFailure())
        return;
    QSignalSpy finished(&project, &ProjectData::particleFinished);

    project.sendMessageToPlayer(particlePreviewMessage(project, true));
    auto red = [&](const uchar *frame) {
        const uchar *pixel = frame + centreOffset();
        return pixel[0] > 200 && pixel[1] < 60 && pixel[2] < 60;
    };
    ASSERT_TRUE(captureUntil([&](const uchar *frame, qint64) { return red(frame); }))
        << "after " << capturesTaken << " captures no particle shows at the screen's centre";
    ASSERT_TRUE(waitFor([&] { return project.getPlayerPreviewMode() == "particle"; }));

    project.sendMessageToPlayer("{\"particle\": [{\"stop\": null}]}");
    ASSERT_TRUE(captureUntil([&](const uchar *frame, qint64) { return !red(frame); }))
        << "the particles stayed after the stop";
    EXPECT_EQ(finished.count(), 0) << "a stop the editor asked for was reported back";

    // A tenth of a second of particles, then the preview ends by itself.
    project.sendMessageToPlayer(particlePreviewMessage(project, false));
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; })) << "the preview's end was not reported";

    project.sendMessageToPlayer("{\"system\": [{\"bye\": null}]}");
    ASSERT_TRUE(waitFor([&] { return runtime.state() == QProcess::NotRunning; }));
    EXPECT_EQ(runtime.exitCode(), 0);
}

// The object page's simulation: the object hangs in its simulation scene, and the runtime reports
// where the watched part, the object, is.
TEST_F(PlayerRuntimeLinkTest, AnObjectSimulationReportsWhereItsObjectIs)
{
    PlayerIf playerIf;
    startRuntime(QString::number(QCoreApplication::applicationPid()), 100000);
    ASSERT_TRUE(waitFor([&] { return project.getPlayerSceneId() >= 0; })) << "no scene was reported";

    const int objectId = project.getObjectIdList().first();
    QSignalSpy sent(&playerIf, &PlayerIf::objectPhysicsSimulationSceneSended);
    playerIf.sendObjectPhysicsSimulationScene(objectId);
    ASSERT_TRUE(waitFor([&] { return sent.count() == 1; }));
    ASSERT_TRUE(sent.first().first().toBool()) << "the staging failed";
    project.sendMessageToPlayer("{\"system\":[{\"startScene\":99999999}]}");
    ASSERT_TRUE(waitFor([&] { return project.getPlayerSceneId() == 99999999; })) << "the simulation scene did not run";

    QSignalSpy reports(&playerIf, &PlayerIf::playerPhysicsFeedback);
    project.sendMessageToPlayer("{\"system\":[{\"setPreviewMode\":\"physics\"}],"
                                "\"scene\":[{\"watchPhysics\":{\"scenePartIdList\":[1]}},{\"requestPhysics\":null}]}");
    ASSERT_TRUE(waitFor([&] { return reports.count() == 1; })) << "no physics report came";
    const QJsonArray report = QJsonDocument::fromJson(reports.first().first().toString().toUtf8()).array();
    ASSERT_EQ(report.size(), 1) << reports.first().first().toString().toStdString();
    const QJsonObject entry = report.first().toObject();
    EXPECT_EQ(entry.value("scenePartId").toInt(), 1);
    // Placed at the screen's centre, in the scene's coordinates (y down).
    EXPECT_NEAR(entry.value("x").toDouble(), project.getScreenWidth() * 0.5, project.getTileWidth());
    EXPECT_GE(entry.value("y").toDouble(), 0.0);
    EXPECT_LE(entry.value("y").toDouble(), project.getScreenHeight());
    EXPECT_TRUE(entry.value("rotation").isDouble());
    EXPECT_TRUE(entry.value("physicsPartList").isArray());

}

TEST_F(PlayerRuntimeLinkTest, ATestScriptRunsOnThePreviewedInstanceOfAnObjectKeptInAFolder)
{
    ProjectFolder game("PreviewGame");
    game.copyFrom(kPreviewGame);
    startRuntime(QString::number(QCoreApplication::applicationPid()), 100000, game.file("data/project.json"));
    ASSERT_TRUE(waitFor([&] { return project.getPlayerSceneId() >= 0; })) << "no scene was reported";

    // New data of the object in its folder: what the script leaves is kept plus 1000.
    QJsonObject object = game.readJson().value("objectList")[0]["children"][0].toObject();
    QJsonArray actions = object.value("actionList").toArray();
    QJsonObject keeping = actions[1].toObject();
    QJsonArray commands = keeping.value("objCommandList").toArray();
    QJsonObject assignment = commands[0].toObject();
    QJsonObject change = assignment.value("switchVariableChange").toObject();
    change["assignScript"] = "previewed + 1000";
    assignment["switchVariableChange"] = change;
    commands[0] = assignment;
    keeping["objCommandList"] = commands;
    actions[1] = keeping;
    object["actionList"] = actions;
    QSignalSpy echoes(&project, &ProjectData::playerObjectSetJsonChanged);
    project.sendMessageToPlayer(compactJson(
        { { "object", QJsonArray { QJsonObject { { "setJson", QJsonObject { { "objectId", 1 }, { "json", object } } } } } } }));
    ASSERT_TRUE(waitFor([&] { return echoes.count() == 1; })) << "the object's new data was not echoed";

    project.sendMessageToPlayer("{\"system\":[{\"setPreviewMode\":\"object\"}],\"object\":[{\"connect\":{\"objectId\":1}}]}");
    ASSERT_TRUE(waitFor([&] { return project.getPlayerInstanceId() >= 0; })) << "no instance was placed";
    // A script that does not compile goes to the execution log; the game plays on.
    const QString script = "{\"object\":[{\"execScript\":{\"objectId\":1,\"instanceId\":%1,\"script\":\"%2\"}}]}";
    project.sendMessageToPlayer(script.arg(project.getPlayerInstanceId()).arg("previewed = ;"));
    project.sendMessageToPlayer(script.arg(project.getPlayerInstanceId()).arg("globalThis.previewed = objectId * 100 + 7;"));
    const QString save = dataHome.path() + "/PreviewGame/save/play_0.json";
    ASSERT_TRUE(waitFor([&] { return savedVariable(save, 2001) >= 0; })) << "the game never saved: the script did not run";
    EXPECT_EQ(savedVariable(save, 2001), 1107) << "the instance did not run the new data of the object in its folder";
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

// An editor that goes without a goodbye (killed, or its link closed) takes its game along.
TEST_F(PlayerRuntimeLinkTest, ALinkedRuntimeEndsWhenTheLinkGoes)
{
    auto link = std::make_unique<WebSocket>(nullptr, 4546);
    startRuntime(QString::number(QCoreApplication::applicationPid()), 1000000, QString(), link.get());
    ASSERT_TRUE(waitFor([&] { return link->connectionCount() == 1; })) << "the runtime did not link";
    link.reset();
    EXPECT_TRUE(waitFor([&] { return runtime.state() == QProcess::NotRunning; })) << "the runtime played on alone";
    EXPECT_EQ(runtime.exitCode(), 0);
}

} // namespace
