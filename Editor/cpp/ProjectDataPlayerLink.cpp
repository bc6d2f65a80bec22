/*
 * Saves the project as test data, starts the game runtime on it or asks a connected one to load
 * it, and tracks what the runtime reports. Control goes from startPlayer through sendPlayerData to
 * either a new process or a loadProject message. Later edits follow as setJson messages built from
 * the two dirty sets. Replies arrive as text or binary messages, which update the mPlayer values
 * and emit signals. mStartScene decides whether a new process gets the game data at once, or an
 * empty project first and the real file when the link is up.
 */
#include "ProjectData.h"

#include "PluginTrust.h"
#include "ProjectData/GameInformationData.h"
#include "ProjectData/InputMappingData.h"
#include "ProjectData/KeptJson.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PlayerCharacterData.h"
#include "ProjectData/ProjectCollections.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/SoundSettingData.h"
#include "ProjectData/TransitionFlowData.h"
#include "SystemService.h"
#include "UndoRedo.h"
#include "comm/SharedMemory.h"
#include "comm/WebSocket.h"
#include "quick/PlayerIf.h"
#include "quick/PlayerImageItem.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"
#include "tool/NativePluginList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>

namespace {

const char *const kSource = "cpp/ProjectDataPlayerLink";

// A frame side beyond this is refused before any pixel is read: the largest screen side the
// project settings allow.
constexpr qint64 kMaxFrameSide = 8192;

// The blank at the end belongs to the prefix. Without it the capture prefix would also match a
// feedbackCaptureInfo message, and the numbers are read from the place right after the prefix.
const char *const kCapturePrefix = "particle feedbackCapture ";
const char *const kCaptureInfoPrefix = "particle feedbackCaptureInfo ";
const char *const kParticleFinished = "particle finished";

// Only the name is quoted here. valueText goes in as it stands, so it must already be valid JSON:
// a string value needs its own quotes, as in the "\"\"" passed for gameIcon.
QString jsonMember(const QString &name, const QString &valueText, bool blank = true)
{
    return JsonWrapper::getJsonString(name) + (blank ? ": " : ":") + valueText;
}

QString jsonBool(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The body of a reply line as a JSON object; a body that is no object gives no members.
QJsonObject replyBody(const QString &message, int prefixLength)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message.midRef(prefixLength).toUtf8(), &error);
    if (document.isObject())
        return document.object();
    qWarning() << kSource << "replyBody" << __LINE__ << "parse error" << error.errorString() << message.left(256);
    // Callers test each key with contains before they use it, so an unreadable body leaves the
    // player values as they were.
    return QJsonObject();
}

// Decimal numbers from position at, each ended by a blank; at moves past the last blank.
// False when a number or its blank is missing, or a number is out of range.
bool readBlankEndedNumbers(const QByteArray &bytes, int *at, int count, qint64 *numbers)
{
    for (int i = 0; i < count; i++) {
        const int blank = bytes.indexOf(' ', *at);
        // Refuses a missing blank, an empty number (two blanks in a row) and anything longer than
        // ten characters. Ten digits fit easily in a qint64.
        if (blank < 0 || blank == *at || blank - *at > 10)
            return false;
        bool ok = false;
        // A minus sign is accepted here, so "-1 " reads as -1. Range checks are left to frameFits
        // and to the lookup in the shared memory.
        numbers[i] = bytes.mid(*at, blank - *at).toLongLong(&ok);
        if (!ok)
            return false;
        *at = blank + 1;
    }
    return true;
}

// Whether a frame of that size lies wholly in the available bytes from the offset on.
bool frameFits(qint64 width, qint64 height, qint64 offset, qint64 available)
{
    // The sides are limited before they are multiplied, so the product stays at or below 8192 *
    // 8192 * 4 = 268435456 and cannot overflow. The offset is compared with available first, which
    // keeps the subtraction from going negative. A 640 x 480 frame at offset 100 needs 1228800
    // bytes, so available must be at least 1228900.
    return width > 0 && height > 0 && width <= kMaxFrameSide && height <= kMaxFrameSide && offset >= 0
        && offset <= available && width * height * 4 <= available - offset;
}

// A QSet has no fixed order. Sorting gives the messages and the lists handed out the same order
// for the same ids.
QList<int> sortedIds(const QSet<int> &ids)
{
    QList<int> list = ids.values();
    std::sort(list.begin(), list.end());
    return list;
}

QVariantList variantIds(const QSet<int> &ids)
{
    QVariantList list;
    for (int id : sortedIds(ids))
        list.append(id);
    return list;
}

// The name is escaped because a quote or backslash in a path would otherwise break the JSON
// string.
QString loadProjectMessage(const QString &filename)
{
    return "{\"system\": [{\"loadProject\": \"" + JsonWrapper::escapeString(filename) + "\"}]}";
}

} // namespace

// Each file is written before the runtime hears of it, and a failed write ends the start with
// playerStartFailed. The runtime is contacted only by the last call.
void ProjectData::startPlayer(const QVariantMap &options)
{
    qDebug() << kSource << "ProjectData::startPlayer" << __LINE__ << options;
    mStartScene = DataSupport::getBool(options, "startScene", false);
    const QString dataFolder = getProjectPath() + "/data";
    const QString testFilename = dataFolder + "/test.json";
    QVariantMap saveOptions = { { "indented", false }, { "withPreviewData", true } };
    // Without this option the key is left out entirely, so the save code can tell "not given" from
    // a given value.
    if (options.contains("screenSettings"))
        saveOptions.insert("screenSettings", options.value("screenSettings"));
    // The game runs no plug-in that the user has not let run in the editor.
    if (mPluginsIdle)
        saveOptions.insert("pluginsDisabled", true);
    if (!saveProjectWithProjectJsonFilePath(testFilename, saveOptions)) {
        qWarning() << kSource << "ProjectData::startPlayer" << __LINE__ << "failed to save" << testFilename;
        failPlayerStart(tr("The test play data could not be written: %1").arg(testFilename));
        return;
    }
    // Comes after the save and before the runtime is contacted, so a list left by an earlier test
    // play is replaced or removed by the time the game starts.
    if (!writeNativePluginList()) {
        failPlayerStart(tr("The test play data could not be written: %1").arg(dataFolder + "/nativePlugins.json"));
        return;
    }
    mPlayerDataFilename = testFilename;
    if (mStartScene) {
        // With mStartScene set, execPlayer hands over the full test data directly, so no empty
        // project is needed.
        mPlayerEmptyDataFilename.clear();
    } else {
        const QString emptyFilename = dataFolder + "/empty.json";
        if (!writeFile(emptyFilename, emptyProjectJson())) {
            qWarning() << kSource << "ProjectData::startPlayer" << __LINE__ << "failed to save" << emptyFilename;
            failPlayerStart(tr("The test play data could not be written: %1").arg(emptyFilename));
            return;
        }
        mPlayerEmptyDataFilename = emptyFilename;
    }
    // The file just written holds the current state of every object and scene, so changes noted
    // earlier need not be sent again.
    mPlayerObjectDirtySet.clear();
    qDebug() << kSource << "mPlayerSceneDirtySet clear";
    mPlayerSceneDirtySet.clear();
    sendPlayerData();
}

// Returns true when the folder is in the right state for the game: either a fresh list is written,
// or no list is there. False means that a stale list could not be removed, a library could not be
// read or the write failed.
bool ProjectData::writeNativePluginList()
{
    const QString path = QDir(getProjectPath()).filePath(NativePluginList::kListFile);
    const QStringList names = NativePluginList::names(getProjectPath());
    // Checked again now: a library changed since the word was given is not covered by it.
    const bool trusted = !mPluginsIdle && !names.isEmpty()
            && PluginTrust::isTrusted(getProjectPath(), PluginTrust::digestsOf(pluginFilesToTrust()));
    // Having no native plug-ins also ends here, so a list from a time when there were some is
    // deleted.
    if (!trusted)
        return !QFileInfo::exists(path) || QFile::remove(path);
    const QByteArray list = NativePluginList::listJson(getProjectPath(), names);
    if (list.isEmpty()) {
        qWarning() << kSource << "ProjectData::writeNativePluginList" << __LINE__ << "a native plug-in cannot be read"
                   << names;
        return false;
    }
    return writeFile(path, list);
}

void ProjectData::startPlayerForSampleGame(const QString &sampleGameProjectFilename)
{
    qDebug() << kSource << "ProjectData::startPlayerForSampleGame" << __LINE__ << sampleGameProjectFilename;
    // With mStartScene set the runtime gets the sample's own file as its argument, so neither
    // test.json nor empty.json is written for it.
    mStartScene = true;
    mPlayerDataFilename = sampleGameProjectFilename;
    sendPlayerData();
}

// A connected runtime is reused and only told to load the file. Otherwise a new process is
// started.
void ProjectData::sendPlayerData()
{
    if (getConnectionCount() > 0) {
        askPlayerToLoad();
        return;
    }
    // The reset has to come first, as it also clears mPlayerDataAsked, which the next line sets
    // from the result of the start. A failed start leaves it false.
    resetPlayerState();
    mPlayerDataAsked = execPlayer();
}

void ProjectData::askPlayerToLoad()
{
    // The file must already be written, since the message carries only its name.
    sendMessageToPlayer(loadProjectMessage(mPlayerDataFilename));
    mPlayerDataAsked = true;
}

void ProjectData::endPlayerLink()
{
    // Closing the link ends the game, and nothing it still sends is heard. A game still starting
    // has no link yet: the token it was given no longer opens one, so it ends instead of playing
    // the last project in this one.
    if (WebSocket *webSocket = WebSocket::instance()) {
        webSocket->closeConnections();
        webSocket->newLaunchToken();
    }
    // The empty data file name set below keeps onConnectionCountChanged from asking a runtime to
    // load anything until the next start fills it in.
    mStartScene = true;
    mPlayerDataFilename.clear();
    mPlayerEmptyDataFilename.clear();
    mPlayerObjectDirtySet.clear();
    mPlayerSceneDirtySet.clear();
    resetPlayerState();
}

// The candidates are tried in order, so the program beside the editor wins over the one in the
// settings. A program inside the project folder is passed over, so opening a project does not let
// it supply the runtime. Returns an empty string when neither fits.
QString ProjectData::playerProgram(const QString &beside, const QString &setting, const QString &projectFolder)
{
    for (const QString &candidate : { beside, setting }) {
        const QFileInfo file(candidate);
        if (!candidate.isEmpty() && file.isFile() && file.isExecutable() && !DataSupport::isInsideFolder(candidate, projectFolder))
            return file.absoluteFilePath();
    }
    return QString();
}

// Returns true once the process is started, which does not mean that the game is connected. That
// is heard later through onConnectionCountChanged. Every failure is reported through
// failPlayerStart before false is returned.
bool ProjectData::execPlayer()
{
    WebSocket *webSocket = WebSocket::instance();
    // Checked before the launch because the new process is given the port of this link.
    if (!webSocket || !webSocket->isListening()) {
        qWarning() << kSource << "ProjectData::execPlayer" << __LINE__ << "the link does not listen";
        failPlayerStart(tr("The test play link could not be opened, so the game cannot be started."));
        return false;
    }
    const QString program = playerProgram(SystemService::getPlayerPathname(), SystemService::getPlayerPathnameSetting(),
                                          getProjectPath());
    if (program.isEmpty()) {
        qWarning() << kSource << "ProjectData::execPlayer" << __LINE__ << "no runtime program" << program;
        failPlayerStart(tr("The game runtime was not found: %1").arg(SystemService::getPlayerPathname()));
        return false;
    }
    // Detached: the editor keeps no handle to the game and hears of it through the link alone.
    // The game ends itself when its link closes or cannot be opened.
    QProcess process;
    process.setProgram(program);
    // When mStartScene is false the runtime opens the empty project. onConnectionCountChanged then
    // asks it to load mPlayerDataFilename as soon as it connects.
    process.setArguments({ QString::number(mProcessId), mStartScene ? mPlayerDataFilename : mPlayerEmptyDataFilename,
                           SystemService::getDebugLocale() });
    process.setWorkingDirectory(QFileInfo(program).absolutePath());
    // The token is made only now, after the checks above, so a start that fails on them does not
    // replace the token of an earlier launch.
    process.setProcessEnvironment(playerEnvironment(webSocket->port(), webSocket->newLaunchToken()));
    qDebug() << kSource << "ProjectData::execPlayer" << __LINE__ << program << process.arguments()
             << process.workingDirectory();
    if (!process.startDetached()) {
        qWarning() << kSource << "ProjectData::execPlayer" << __LINE__ << "failed to start" << process.errorString();
        failPlayerStart(tr("The game runtime could not be started: %1").arg(process.errorString()));
        return false;
    }
    return true;
}

QProcessEnvironment ProjectData::playerEnvironment(quint16 port, const QString &token)
{
    // The link's port and secret go in the environment, which other users cannot read.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The names set here are read by the runtime, so they must change on both sides together.
    environment.insert("TESSAL_LINK_PORT", QString::number(port));
    environment.insert("TESSAL_LINK_TOKEN", token);
    // Pictures and sounds added since the last save wait in the undo folder; the test data names
    // them there, and the runtime reads from that one folder besides the project's.
    const UndoRedo *undoRedo = UndoRedo::instance();
    // The else branch removes the variable because the copy of the system environment may have
    // brought one along, and the runtime would then get a folder that is not this editor's.
    if (undoRedo && undoRedo->isTemporaryDirAvailable())
        environment.insert("TESSAL_STAGED_FOLDER", undoRedo->getTemporaryDirPath());
    else
        environment.remove("TESSAL_STAGED_FOLDER");
    return environment;
}

void ProjectData::failPlayerStart(const QString &reason)
{
    emit playerStartFailed(reason);
}

// Builds a project without scenes, objects or resources. Tile size, screen size, menu bar, mouse
// pointer and magnification come from the open project, while most other settings are defaults.
QByteArray ProjectData::emptyProjectJson() const
{
    const QString locale = SystemService::getLocale();
    InputMappingData inputMapping;
    inputMapping.setDefaultInputMappingList();
    GameInformationData information;
    information.setValue(GameInformationData::Title, tr("Title"));
    // The locale is turned into a language and back, so the code stored is the one the editor
    // itself uses for that language.
    information.setLanguage({ getLangCodeByLanguage(getLanguageByLangCode(locale)) });
    const QString emptyArray = QStringLiteral("[]");
    QStringList members = {
        jsonMember("gameIcon", "\"\""),
        jsonMember("gameIconSrcFilename", "\"\""),
        jsonMember("gameType", "-1"),
        jsonMember("playerCount", "1"),
        jsonMember("tileWidth", QString::number(mTileWidth)),
        jsonMember("tileHeight", QString::number(mTileHeight)),
        jsonMember("screenWidth", QString::number(mScreenWidth)),
        jsonMember("screenHeight", QString::number(mScreenHeight)),
        jsonMember("loadingSceneId", "-1"),
        jsonMember("screenSettings", "0"),
        jsonMember("displayMenuBar", jsonBool(mDisplayMenuBar)),
        jsonMember("displayMousePointer", jsonBool(mDisplayMousePointer)),
        jsonMember("magnifyWindow", "false", false),
        jsonMember("windowMagnification", QString::number(mWindowMagnification), false),
        jsonMember("screenEffectValueList", emptyArray),
        jsonMember("screenEffectFlagList", emptyArray),
        jsonMember("initialLocale", JsonWrapper::getJsonString(locale)),
        jsonMember("inputMapping", inputMapping.toJson(QString(), QString())),
        jsonMember("gameInformation", information.toJson(QString())),
        jsonMember("soundSetting", SoundSettingData().toJson(QString())),
        jsonMember("playerCharacter", PlayerCharacterData().toJson(QString())),
        jsonMember("actionProgramSetting", ObjectActionProgramSetting().projectText()),
        jsonMember("transitionFlow", TransitionFlowData().toJson()),
    };
    for (const char *list : { "sceneList", "tilesetList", "imageList", "fontList", "textList", "movieList",
                              "bgmList", "seList", "voiceList", "variableList", "switchList", "animationOnlyList",
                              "objectList", "animationList", "transitionPortalList", "pluginList" })
        members.append(jsonMember(list, emptyArray));
    // The cast is needed because actionProgramSetting() cannot be called on a const object. The
    // setting is only turned into text here.
    auto *self = const_cast<ProjectData *>(this);
    members.append(jsonMember("objectActionProgramSettings",
                              self->actionProgramSetting().projectText() + "\n"));
    members.append(jsonMember("animParticleImageList", emptyArray));
    qDebug() << kSource << "ProjectData::emptyProjectJson" << __LINE__ << members;
    // The members are joined in the order they were added, and each one is already a complete name
    // and value pair.
    return ("{" + members.join(",") + "}").toUtf8();
}

void ProjectData::sendMessageToPlayer(const QString &message)
{
    // Only the first 512 characters are logged, as a message may carry the JSON of many objects.
    qDebug() << kSource << "ProjectData::sendMessageToPlayer" << __LINE__ << message.left(512);
    broadcastToPlayer(message);
}

void ProjectData::broadcastToPlayer(const QString &message)
{
    if (WebSocket *webSocket = WebSocket::instance())
        webSocket->broadcast(message);
}

// The message is built even when there is no shared memory. The name in it is then empty.
QString ProjectData::sharedMemoryMessage() const
{
    const SharedMemory *memory = SharedMemory::instance();
    const QString name = memory ? memory->name() : QString();
    return "{\"system\": [{\"setSharedMemory\": \"" + JsonWrapper::escapeString(name) + "\"}]}";
}

// Asks the runtime to put one frame into the shared memory. The answer comes back as a
// feedbackCaptureInfo text message that names the size and the offset of the frame.
void ProjectData::requestParticleCapture()
{
    // Four bytes for each pixel: 1280 x 720 gives 3686400. The cast comes before the
    // multiplication so that it is done in 64 bits.
    const qint64 length = qint64(mScreenWidth) * mScreenHeight * 4;
    qint64 offset = -1;
    if (SharedMemory *memory = SharedMemory::instance()) {
        // The memory is sized for two frames before an offset is taken from it. Without shared
        // memory the request still goes out, with offset -1.
        memory->resize(2 * length);
        offset = memory->allocateOffset(length);
    }
    // A playing preview asks for a frame after every frame: those requests stay out of the log.
    broadcastToPlayer(QString("{\"particle\": [{\"requestCapture\": {\"feedbackWay\": \"sharedMemory\", "
                                "\"offset\": %1, \"size\": %2}}]}")
                            .arg(offset)
                            .arg(length));
}

// Sends the changed objects and returns the ids that were really sent, in rising order.
QVariantList ProjectData::sendObjectDirtyDataToPlayer()
{
    QVariantList sent;
    // Without a runtime the set is kept, so the changes are still there for a later call.
    if (getConnectionCount() == 0)
        return sent;
    QStringList items;
    for (int id : sortedIds(mPlayerObjectDirtySet)) {
        const ObjectData *object = collection<ObjectData>().getData(id);
        if (!object) {
            qWarning() << kSource << "ProjectData::sendObjectDirtyDataToPlayer" << __LINE__ << "objectData not found" << id;
            // An id whose object is gone is skipped, yet leaves the set with the others below.
            // With 3 and 7 in the set and 7 deleted, the message holds 3, the result is 3 and the
            // set ends up empty.
            continue;
        }
        items.append("{\"setJson\":{\"objectId\":" + QString::number(id) + ",\"json\":"
                     + object->toJson(QString(), "\"folder\": false", false, true, false) + "}}");
        sent.append(id);
    }
    sendMessageToPlayer("{\"object\":[" + items.join(",") + "]}");
    mPlayerObjectDirtySet.clear();
    return sent;
}

// Follows the same rules as sendObjectDirtyDataToPlayer, for scenes: nothing is cleared without a
// connection, and missing scenes are dropped with a warning.
QVariantList ProjectData::sendSceneDirtyDataToPlayer()
{
    QVariantList sent;
    if (getConnectionCount() == 0)
        return sent;
    QStringList items;
    for (int id : sortedIds(mPlayerSceneDirtySet)) {
        const SceneData *scene = collection<SceneData>().getData(id);
        if (!scene) {
            qWarning() << kSource << "ProjectData::sendSceneDirtyDataToPlayer" << __LINE__ << "sceneData not found" << id;
            continue;
        }
        items.append("{\"setJson\":{\"sceneId\":" + QString::number(id) + ",\"json\":"
                     + scene->toJson(QString(), "\"folder\": false", false, false, false) + "}}");
        sent.append(id);
    }
    sendMessageToPlayer("{\"scene\":[" + items.join(",") + "]}");
    mPlayerSceneDirtySet.clear();
    return sent;
}

// Reading the list does not clear the set. Only a send, a new start or the end of the link does
// that.
QVariantList ProjectData::getPlayerObjectDirtyList() const
{
    return variantIds(mPlayerObjectDirtySet);
}

QVariantList ProjectData::getPlayerSceneDirtyList() const
{
    return variantIds(mPlayerSceneDirtySet);
}

void ProjectData::setPlayerProjectFilename(const QString &projectFilename)
{
    if (mPlayerProjectFilename == projectFilename)
        return;
    mPlayerProjectFilename = projectFilename;
    emit playerProjectFilenameChanged();
}

// The two names are compared as file locations, not as text. The checks for empty names keep two
// unset names from counting as a loaded project.
bool ProjectData::isPlayerProjectLoaded() const
{
    return !mPlayerDataFilename.isEmpty() && !mPlayerProjectFilename.isEmpty()
        && QFileInfo(mPlayerProjectFilename) == QFileInfo(mPlayerDataFilename);
}

// True between asking for the data and the report that it is loaded. A process that has been
// started but has not connected yet does not count as loading.
bool ProjectData::isPlayerProjectLoading() const
{
    return getConnectionCount() > 0 && mPlayerDataAsked && !isPlayerProjectLoaded();
}

// Like the setters below, it emits only on a real change, so a repeated report from the runtime
// causes no extra updates. The value -1 stands for no scene.
void ProjectData::setPlayerSceneId(int sceneId)
{
    if (mPlayerSceneId == sceneId)
        return;
    mPlayerSceneId = sceneId;
    emit playerSceneIdChanged();
}

void ProjectData::setPlayerPreviewMode(const QString &previewMode)
{
    if (mPlayerPreviewMode == previewMode)
        return;
    mPlayerPreviewMode = previewMode;
    emit playerPreviewModeChanged();
}

void ProjectData::setPlayerObjectId(int objectId)
{
    if (mPlayerObjectId == objectId)
        return;
    mPlayerObjectId = objectId;
    emit playerObjectIdChanged();
}

void ProjectData::setPlayerInstanceId(int instanceId)
{
    if (mPlayerInstanceId == instanceId)
        return;
    mPlayerInstanceId = instanceId;
    emit playerInstanceIdChanged();
}

void ProjectData::setPlayerActionId(int actionId)
{
    if (mPlayerActionId == actionId)
        return;
    mPlayerActionId = actionId;
    emit playerActionIdChanged();
}

void ProjectData::setPlayerLinkId(int linkId)
{
    if (mPlayerLinkId == linkId)
        return;
    mPlayerLinkId = linkId;
    emit playerLinkIdChanged();
}

// Goes through the setters, so listeners hear of each value that was not already at its start
// value. Code that sets mPlayerDataAsked must do so after this call.
void ProjectData::resetPlayerState()
{
    setPlayerSceneId(-1);
    setPlayerPreviewMode(QString());
    setPlayerObjectId(-1);
    setPlayerInstanceId(-1);
    setPlayerActionId(-1);
    setPlayerLinkId(-1);
    setPlayerProjectFilename(QString());
    mPlayerDataAsked = false;
}

int ProjectData::getConnectionCount() const
{
    WebSocket *webSocket = WebSocket::instance();
    // Without a link object the count is 0, so callers treat it the same as having no runtime.
    return webSocket ? webSocket->connectionCount() : 0;
}

void ProjectData::onConnectionCountChanged()
{
    const int count = getConnectionCount();
    if (count == 0) {
        resetPlayerState();
        // This branch depends on mStartScene being false: only then was the runtime started with
        // the empty project and still needs the real one.
        qDebug() << kSource << "ProjectData::onConnectionCountChanged" << __LINE__ << "no runtime";
    } else if (!mStartScene && !mPlayerDataFilename.isEmpty()) {
        askPlayerToLoad();
    }
    // Emitted last, so listeners already find the player values reset or the load asked for.
    emit connectionCountChanged();
}

// Hidden items are passed over. A null pointer with size 0 x 0 is how onTextMessageReceived asks
// for no picture.
void ProjectData::showPlayerFrame(const uchar *pixels, int width, int height)
{
    for (PlayerImageItem *item : PlayerImageItem::instances()) {
        if (item->isVisible())
            item->setImage(pixels, width, height);
    }
}

// Each kind of message has its own prefix, with the JSON body right after it. A key that is
// missing changes nothing, and a value that is no whole number becomes -1.
void ProjectData::onTextMessageReceived(const QString &message)
{
    // The prefixes are plain ASCII; the bodies are UTF-8 JSON, read from the decoded text.
    auto matches = [&](const char *prefix) { return message.startsWith(QLatin1String(prefix)); };
    auto bodyOf = [&](const char *prefix) { return replyBody(message, int(qstrlen(prefix))); };

    if (matches(kCaptureInfoPrefix)) {
        // Latin-1 gives one byte for each character, so the prefix length is also the right
        // position in the bytes.
        const QByteArray bytes = message.toLatin1();
        int at = int(qstrlen(kCaptureInfoPrefix));
        qint64 numbers[3] = {};
        // The numbers are width, height and offset in that order, so "640 480 0 " means a frame of
        // 1228800 bytes at the start of the memory.
        if (readBlankEndedNumbers(bytes, &at, 3, numbers)) {
            const SharedMemory *memory = SharedMemory::instance();
            const qint64 size = memory ? memory->size() : 0;
            const uchar *frame = memory ? memory->data(numbers[2]) : nullptr;
            // An offset that names no byte of the memory shows nothing; a frame that starts in
            // it but does not fit leaves the one shown before.
            if (!frame)
                showPlayerFrame(nullptr, 0, 0);
            else if (frameFits(numbers[0], numbers[1], numbers[2], size))
                showPlayerFrame(frame, int(numbers[0]), int(numbers[1]));
            // Emitted whenever the numbers could be read, even if no new frame was shown, so a
            // listener that waits for the answer is not left waiting.
            emit particleFeedbackCaptureReceived();
        }
    }
    if (matches("system feedbackSceneInfo ")) {
        const QJsonObject body = bodyOf("system feedbackSceneInfo ");
        qDebug() << kSource << "system feedbackSceneInfo" << body;
        if (body.contains("sceneId"))
            setPlayerSceneId(body.value("sceneId").toInt(-1));
    }
    if (matches("system feedbackInfo ")) {
        const QJsonObject body = bodyOf("system feedbackInfo ");
        qDebug() << kSource << "system feedbackInfo" << body;
        if (body.contains("previewMode"))
            setPlayerPreviewMode(body.value("previewMode").toString());
        if (body.contains("projectFilename")) {
            // The name must be stored before the next test, because isPlayerProjectLoaded compares
            // it with the file that was asked for. A report that names empty.json does not end the
            // loading.
            setPlayerProjectFilename(body.value("projectFilename").toString());
            if (isPlayerProjectLoaded())
                mPlayerDataAsked = false;
            if (mStartScene)
                sendMessageToPlayer("{\"system\": [{\"startScene\": -1}]}");
        }
    }
    if (matches("object feedbackInstanceInfo ")) {
        const QJsonObject body = bodyOf("object feedbackInstanceInfo ");
        qDebug() << kSource << "object feedbackInstanceInfo" << body;
        if (body.contains("instanceId"))
            setPlayerInstanceId(body.value("instanceId").toInt(-1));
        if (body.contains("objectId"))
            setPlayerObjectId(body.value("objectId").toInt(-1));
        // Comes after both ids are stored, and also when the same instance is reported again, a
        // case in which the setters stay silent.
        emit playerInstanceReported();
    }
    if (matches("object feedbackActionInfo ")) {
        const QJsonObject body = bodyOf("object feedbackActionInfo ");
        qDebug() << kSource << "object feedbackActionInfo" << body;
        if (body.contains("objectId"))
            setPlayerObjectId(body.value("objectId").toInt(-1));
        if (body.contains("actionId"))
            setPlayerActionId(body.value("actionId").toInt(-1));
        if (body.contains("linkId"))
            setPlayerLinkId(body.value("linkId").toInt(-1));
    }
    if (matches("object feedbackSetJson ")) {
        const QJsonObject body = bodyOf("object feedbackSetJson ");
        qDebug() << kSource << "object feedbackSetJson" << body;
        if (body.contains("objectId"))
            emit playerObjectSetJsonChanged(body.value("objectId").toInt(-1));
    }
    PlayerIf *playerIf = PlayerIf::instance();
    // Handles the replies that only carry an id back to a signal of PlayerIf. For example, an
    // image feedbackSetJson message with imageId 4 emits playerImageSetJsonChanged(4). Without a
    // PlayerIf or without the key nothing is emitted.
    auto echoedId = [&](const char *prefix, const char *key, void (PlayerIf::*signal)(int)) {
        if (!matches(prefix))
            return;
        const QJsonObject body = bodyOf(prefix);
        qDebug() << kSource << prefix << body;
        if (playerIf && body.contains(key))
            emit(playerIf->*signal)(body.value(key).toInt(-1));
    };
    echoedId("scene feedbackSetJson ", "sceneId", &PlayerIf::playerSceneSetJsonChanged);
    // The physics text is passed on unparsed, so its receiver has to read it.
    if (matches("scene feedbackPhysics ") && playerIf)
        emit playerIf->playerPhysicsFeedback(message.mid(int(qstrlen("scene feedbackPhysics "))));
    echoedId("tileset feedbackSetJson ", "tilesetId", &PlayerIf::playerTilesetSetJsonChanged);
    echoedId("image feedbackSetJson ", "imageId", &PlayerIf::playerImageSetJsonChanged);
    // This message has no body, so the whole text is compared and not just its beginning.
    if (message == QLatin1String(kParticleFinished))
        emit particleFinished();
}

// Takes a frame sent over the link itself: the prefix, width and height each ended by a blank,
// then the pixels.
void ProjectData::onBinaryMessageReceived(const QByteArray &bytes)
{
    // Every other binary frame is dropped: only a capture carries pixels.
    if (!bytes.startsWith(kCapturePrefix))
        return;
    int at = int(qstrlen(kCapturePrefix));
    qint64 numbers[2] = {};
    if (!readBlankEndedNumbers(bytes, &at, 2, numbers))
        return;
    // After the numbers, at is the position of the first pixel. With "640 480 " that is 25 + 8 =
    // 33, and at least 1228800 bytes must follow. The pointer handed on points into bytes.
    if (frameFits(numbers[0], numbers[1], 0, bytes.size() - at))
        showPlayerFrame(reinterpret_cast<const uchar *>(bytes.constData()) + at, int(numbers[0]), int(numbers[1]));
    emit particleFeedbackCaptureReceived();
}
