/*
 * Ties a game started by the editor to that editor. fromStart builds the link from the environment
 * and open connects it; after that, update polls for JSON messages, which handleMessage sorts by
 * group and verb to the handlers. Replies are lines of text: a group, a verb and then JSON or
 * plain numbers. Captures take a path of their own: requestCapture queues them and captureFrame
 * answers the whole queue from one frame, with the pixels in shared memory and only the size and
 * offset on the link.
 */
#include "testplay/TestPlayLink.h"

#include "data/FileNames.h"

#include "AppDelegate.h"
#include "FileReadReport.h"
#include "FramePixels.h"
#include "GameManager.h"
#include "audio/AudioManager.h"
#include "data/FileNames.h"
#include "data/ImageData.h"
#include "data/ObjectData.h"
#include "data/ProjectData.h"
#include "data/RecordLists.h"
#include "data/RecordTree.h"
#include "data/SceneData.h"
#include "data/TilesetData.h"
#include "debug/DebugManager.h"
#include "input/InputManager.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "object/ScriptRunner.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"
#include "testplay/PhysicsFeedback.h"

#include "2d/CCLayer.h"
#include "base/CCDirector.h"
#include "platform/CCFileUtils.h"
#include "platform/CCGLView.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace vexa {

namespace {

constexpr int kHandshakeMilliseconds = 5000;
// Captures asked for before one frame is drawn; more are not answered.
constexpr size_t kMaxPendingCaptures = 8;

// The member of an object, or null.
const rapidjson::Value* member(const rapidjson::Value& object, const char* name)
{
    // FindMember may only be called on an object, so this check lets handlers pass on any argument
    // as it came.
    if (!object.IsObject())
        return nullptr;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

// The fallback also covers a member of another type: both "3" as text and 3.0 give it. Handlers
// pass -1, which stands for no id.
int intMember(const rapidjson::Value& object, const char* name, int fallback)
{
    const rapidjson::Value* value = member(object, name);
    return value && value->IsInt() ? value->GetInt() : fallback;
}

// Takes 1 to 128 hex digits. The token goes unescaped into the request path in open, and hex
// digits need no escaping there.
bool isHexToken(const char* text)
{
    if (!text || !*text || std::strlen(text) > 128)
        return false;
    for (const char* c = text; *c; ++c) {
        if (!std::isxdigit(static_cast<unsigned char>(*c)))
            return false;
    }
    return true;
}

// Replaces the record with its id where it stands, in a folder too, or adds it to the top list.
template <class T, class... Extra>
T* replaceRecord(cocos2d::__Dictionary* list, const rapidjson::Value& json, const Extra&... extra)
{
    if (!list || !json.IsObject())
        return nullptr;
    // The new record is built before the list is touched, so JSON that gives no record leaves the
    // old one in place.
    T* record = T::create(json, extra...);
    if (!record)
        return nullptr;
    int key = static_cast<int>(record->getId());
    cocos2d::__Dictionary* holder = data::listHolding<T>(list, key, key);
    (holder ? holder : list)->setObject(record, static_cast<intptr_t>(key));
    data::keepOnlyInList(record);
    return record;
}

// A picture the editor made for a preview, in a folder of its own outside the project.
bool isEditorPicture(const rapidjson::Value* file)
{
    // Needs an absolute path to a regular file that exists now. An empty name fails at its first
    // character, the terminating zero.
    struct stat status {};
    return file && file->IsString() && file->GetString()[0] == '/' && ::stat(file->GetString(), &status) == 0
        && S_ISREG(status.st_mode);
}

} // namespace

std::unique_ptr<TestPlayLink> TestPlayLink::fromStart(const std::vector<std::string>& arguments)
{
    if (!AppDelegate::startedByEditor(arguments))
        return nullptr;
    // Port and token are both required; without either there is no link. The staged folder is
    // optional and is set only once the other two hold.
    const char* portText = std::getenv("TESSAL_LINK_PORT");
    const char* token = std::getenv("TESSAL_LINK_TOKEN");
    if (!portText || !isHexToken(token))
        return nullptr;
    char* end = nullptr;
    const long port = std::strtol(portText, &end, 10);
    // The whole text must be a port number: "8080" passes, "8080x" stops at the x, an empty text
    // is caught by its first character, and 65536 is out of range.
    if (!*portText || *end != '\0' || port <= 0 || port > 65535)
        return nullptr;
    // Files the editor holds for the project but has not saved into its folder yet.
    if (const char* staged = std::getenv("TESSAL_STAGED_FOLDER"))
        data::fileNames::setStagedFolder(staged);
    return std::make_unique<TestPlayLink>(static_cast<uint16_t>(port), token);
}

TestPlayLink::TestPlayLink(uint16_t port, std::string token) : _port(port), _token(std::move(token)) {}

TestPlayLink::~TestPlayLink()
{
    _client.close();
    CC_SAFE_RELEASE(_reportedScene);
}

bool TestPlayLink::open()
{
    if (!_client.open(_port, "/?token=" + _token, kHandshakeMilliseconds)) {
        std::fprintf(stderr, "player: the editor's test-play link on port %u did not answer; the game ends\n", unsigned(_port));
        return false;
    }
    // Sent unasked as soon as the link stands, so the editor learns the preview mode and the
    // project file in use.
    reportProject();
    return true;
}

void TestPlayLink::update()
{
    // After a "bye" the link is closed, and later updates end here.
    if (!_client.isOpen())
        return;
    // A game the editor started goes with its editor: once the link is gone (the editor quit
    // or was killed), no orphan game stays on screen.
    if (!_client.poll([this](const std::string& message, bool binary) {
            // Binary messages are dropped; the protocol is text only. The handlers run inside
            // poll, so the steps below already see what this update's messages changed.
            if (!binary)
                handleMessage(message);
        })) {
        cocos2d::Director::getInstance()->end();
        return;
    }
    // Comes after the poll, so a scene start left pending by a message just handled is tried in
    // the same update.
    applyPendingScene();
    reportScene();
    // Must run on every update, not only for its result: it also redraws the particles' boxes.
    if (_particlePreview.update())
        send("particle finished");
}

// The prefix brings its own trailing space: "system feedbackSceneInfo " with a sceneId of 3 gives
// system feedbackSceneInfo {"sceneId":3}.
std::string TestPlayLink::replyLine(const char* prefix, const rapidjson::Value& members)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    members.Accept(writer);
    return std::string(prefix) + buffer.GetString();
}

void TestPlayLink::send(const std::string& line)
{
    _client.sendText(line);
}

void TestPlayLink::handleMessage(const std::string& message)
{
    rapidjson::Document document;
    document.Parse(message.c_str(), message.size());
    // Anything but a JSON object is dropped without an answer. A message holds arrays of commands
    // by group, such as {"object":[{"connect":{"objectId":4}}]}, and the commands of one group run
    // in array order.
    if (document.HasParseError() || !document.IsObject())
        return;
    // The system group first: a load or a scene start comes before the data that follows it.
    for (const char* group : {"system", "object", "scene", "tileset", "image", "particle"}) {
        const rapidjson::Value* commands = member(document, group);
        if (!commands || !commands->IsArray())
            continue;
        for (const rapidjson::Value& command : commands->GetArray()) {
            if (!command.IsObject())
                continue;
            for (const auto& verb : command.GetObject()) {
                const std::string name(verb.name.GetString(), verb.name.GetStringLength());
                // The last branch is reached only by scene, tileset and image, whose setJson
                // shares one handler; object has its own in handleObject. Other verbs of tileset
                // and image are ignored.
                if (std::strcmp(group, "system") == 0)
                    handleSystem(name, verb.value);
                else if (std::strcmp(group, "object") == 0)
                    handleObject(name, verb.value);
                else if (std::strcmp(group, "particle") == 0)
                    handleParticle(name, verb.value);
                else if (std::strcmp(group, "scene") == 0 && name != "setJson")
                    handleScene(name, verb.value);
                else if (name == "setJson")
                    handleRecordJson(group, verb.value);
            }
        }
    }
}

// Each verb is tested together with the type of its argument, so a known verb with a wrong
// argument falls through the whole chain and does nothing.
void TestPlayLink::handleSystem(const std::string& verb, const rapidjson::Value& argument)
{
    GameManager* manager = GameManager::getInstance();
    if (verb == "setSharedMemory" && argument.IsString()) {
        // A block that cannot be opened is only logged here. Captures are still answered then, as
        // empty frames, because span returns null.
        _frameMemory.open(argument.GetString());
    } else if (verb == "loadProject" && argument.IsString()) {
        loadProject(argument.GetString());
    } else if (verb == "startScene" && argument.IsInt()) {
        // The game from its start scene is a test play, which the user watches in this window.
        if (argument.GetInt() < 0)
            raiseWindow();
        // Until the logo hands over to the canvas, the canvas starts the game's first scene itself.
        if (manager->getCurrentLayer())
            manager->startScene(argument.GetInt());
        else
            _pendingSceneId = argument.GetInt();
    } else if (verb == "restartScene") {
        if (manager->getCurrentLayer())
            manager->restartScene();
    } else if (verb == "setPreviewMode" && argument.IsString()) {
        // Answers with the mode alone; reportProject sends the same line with the project file
        // added.
        _previewMode = argument.GetString();
        rapidjson::Document body(rapidjson::kObjectType);
        body.AddMember("previewMode", rapidjson::Value(_previewMode.c_str(), body.GetAllocator()), body.GetAllocator());
        send(replyLine("system feedbackInfo ", body));
    } else if (verb == "setPause" && argument.IsBool()) {
        if (cocos2d::Layer* layer = manager->getCurrentLayer())
            argument.GetBool() ? layer->pause() : layer->resume();
    } else if (verb == "setFullScreen" && argument.IsBool()) {
        if (cocos2d::Director::getInstance()->getOpenGLView())
            DebugManager::getInstance()->setFullScreen(argument.GetBool());
    } else if (verb == "bye") {
        // The director ends in its next main loop turn. Until then the closed client makes further
        // calls of update and captureFrame return early.
        _client.close();
        cocos2d::Director::getInstance()->end();
    }
}

void TestPlayLink::loadProject(const std::string& path)
{
    // The running game stays as it is when the new data cannot be read.
    const std::string text = cocos2d::FileUtils::getInstance()->getStringFromFile(path);
    // Parsed here only as a test; the loaders below are given the path and not this document. A
    // missing file reads as empty text, which fails to parse as well.
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError() || !document.IsObject()) {
        std::fprintf(stderr, "player: the test-play data \"%s\" could not be read\n", path.c_str());
        return;
    }
    GameManager* manager = GameManager::getInstance();
    // With a canvas in place the running game is replaced and started at once. Before that the
    // data is only loaded, and a start scene sent meanwhile waits in _pendingSceneId.
    if (manager->getCurrentLayer()) {
        manager->loadAndStartProjectData(path, -1);
    } else {
        // The canvas the logo hands over to starts the new project's first scene.
        manager->stopProjectData();
        manager->loadJsonFile(path);
    }
    // A load problem is reported but does not end the method: the mode is still reset and the
    // editor still gets its project report.
    if (!manager->getProjectLoadProblem().empty())
        FileReadReport::report(path, manager->getProjectLoadProblem());
    // New data is a new game: whatever the game previewed before, it now plays the project.
    _previewMode = kGamePreviewMode;
    // Sound, input and the window title come from the project's own settings, so they are set
    // again for each project loaded.
    if (data::ProjectData* project = manager->getProjectData()) {
        AudioManager::getInstance()->init(project->getSoundSetting());
        InputManager::getInstance()->init(project->getInputMapping());
        // A preview starts on the editor's empty project: the window takes the game's title now.
        if (cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView())
            view->setViewName(AppDelegate::windowTitle(project));
    }
    // Comes last, so that the report carries the reset preview mode and the path after the load.
    reportProject();
}

void TestPlayLink::reportProject()
{
    rapidjson::Document body(rapidjson::kObjectType);
    auto& allocator = body.GetAllocator();
    body.AddMember("previewMode", rapidjson::Value(_previewMode.c_str(), allocator), allocator);
    const std::string& path = GameManager::getInstance()->getProjectFilePath();
    body.AddMember("projectFilename", rapidjson::Value(path.c_str(), allocator), allocator);
    send(replyLine("system feedbackInfo ", body));
}

void TestPlayLink::applyPendingScene()
{
    // A negative id means nothing is pending. A start from the first scene (-1) sent before the
    // canvas exists therefore replaces an earlier pending id and leaves the start to the canvas.
    GameManager* manager = GameManager::getInstance();
    if (_pendingSceneId < 0 || !manager->getCurrentLayer())
        return;
    manager->startScene(_pendingSceneId);
    _pendingSceneId = -1;
}

void TestPlayLink::reportScene()
{
    Scene* scene = GameManager::getInstance()->getCurrentScene();
    // Scenes are compared by address, which works because the reported scene is retained: a freed
    // scene's address could otherwise return as a new scene and look unchanged.
    if (scene == _reportedScene)
        return;
    // Going from scene 3 to 5 sends -1 and then 5, restarting 3 sends -1 and then 3, and the first
    // scene after none sends only its id.
    auto sceneLine = [this](int sceneId) {
        rapidjson::Document body(rapidjson::kObjectType);
        body.AddMember("sceneId", sceneId, body.GetAllocator());
        send(replyLine("system feedbackSceneInfo ", body));
    };
    // Leaving a scene is reported too, so that a restart of the same scene is seen.
    if (_reportedScene)
        sceneLine(-1);
    CC_SAFE_RETAIN(scene);
    CC_SAFE_RELEASE(_reportedScene);
    _reportedScene = scene;
    if (scene && scene->getSceneData())
        sceneLine(scene->getSceneData()->getId());
}

void TestPlayLink::handleObject(const std::string& verb, const rapidjson::Value& argument)
{
    if (verb == "connect") {
        // The object preview plays here: the window comes before the editor's.
        raiseWindow();
        // An argument without an objectId passes -1 on. placeObject answers in any case, with ids
        // of -1 when nothing was placed.
        placeObject(intMember(argument, "objectId", -1));
    } else if (verb == "remove") {
        removeInstance(intMember(argument, "instanceId", -1));
    } else if (verb == "setAction") {
        setInstanceAction(intMember(argument, "instanceId", -1), intMember(argument, "actionId", -1));
    } else if (verb == "execScript") {
        execScript(argument);
    } else if (verb == "setJson") {
        const int objectId = intMember(argument, "objectId", -1);
        data::ProjectData* project = GameManager::getInstance()->getProjectData();
        const rapidjson::Value* json = member(argument, "json");
        if (project && json)
            replaceRecord<data::ObjectData>(project->getObjectList(), *json);
        // Sent whether or not a record was replaced, so it tells the editor that the command was
        // handled, not that the new data was taken.
        rapidjson::Document body(rapidjson::kObjectType);
        body.AddMember("objectId", objectId, body.GetAllocator());
        send(replyLine("object feedbackSetJson ", body));
    }
}

void TestPlayLink::execScript(const rapidjson::Value& argument)
{
    const rapidjson::Value* script = member(argument, "script");
    if (!script || !script->IsString())
        return;
    const int objectId = intMember(argument, "objectId", -1);
    const int instanceId = intMember(argument, "instanceId", -1);
    // The instance may be gone by now. The script still runs, with an action id of -1; for a live
    // instance in action 3, that 3 is passed along.
    const Object* object = GameManager::getInstance()->getTargetObjectByInstanceId(instanceId);
    const ObjectAction* action = object ? object->getCurrentObjectAction() : nullptr;
    const int actionId = action ? action->getId() : -1;
    // The road of a script command: the same scope of ids, errors into the execution log.
    if (!ScriptRunner::runCommand(script->GetString(), objectId, instanceId, actionId, -1).ran)
        ScriptRunner::logError("Runtime error in execScript(objectId: " + std::to_string(objectId)
                               + ", instanceId: " + std::to_string(instanceId) + ", script: " + script->GetString()
                               + ").");
}

void TestPlayLink::handleScene(const std::string& verb, const rapidjson::Value& argument)
{
    if (verb == "watchPhysics")
        watchPhysics(argument);
    else if (verb == "requestPhysics")
        reportPhysics();
}

void TestPlayLink::watchPhysics(const rapidjson::Value& argument)
{
    // Cleared before the argument is looked at, so a command without a list ends the watch.
    // Entries that are not integers are skipped.
    _watchedScenePartIds.clear();
    const rapidjson::Value* ids = member(argument, "scenePartIdList");
    if (!ids || !ids->IsArray())
        return;
    for (const rapidjson::Value& id : ids->GetArray()) {
        if (id.IsInt())
            _watchedScenePartIds.push_back(id.GetInt());
    }
}

void TestPlayLink::reportPhysics()
{
    // Positions go out only on request, in the order the ids were given. Without a current scene
    // the line carries an empty array.
    const Scene* scene = GameManager::getInstance()->getCurrentScene();
    send("scene feedbackPhysics " + PhysicsFeedback::report(scene, _watchedScenePartIds));
}

// setLayers and setParameters get their argument unchecked because the preview tests its shape
// itself; start, pause and stop need none.
void TestPlayLink::handleParticle(const std::string& verb, const rapidjson::Value& argument)
{
    if (verb == "requestCapture")
        requestCapture(argument);
    else if (verb == "setLayerIndex" && argument.IsInt())
        _particlePreview.setLayerIndex(argument.GetInt());
    else if (verb == "setLayers")
        _particlePreview.setLayers(argument);
    else if (verb == "setParameters")
        _particlePreview.setParameters(argument);
    else if (verb == "showBox" && argument.IsBool())
        _particlePreview.setShowBox(argument.GetBool());
    else if (verb == "start")
        _particlePreview.start();
    else if (verb == "pause")
        _particlePreview.pause();
    else if (verb == "stop")
        _particlePreview.stop();
}

void TestPlayLink::requestCapture(const rapidjson::Value& argument)
{
    const rapidjson::Value* offset = member(argument, "offset");
    const rapidjson::Value* size = member(argument, "size");
    if (_pendingCaptures.size() >= kMaxPendingCaptures)
        return;
    // A request with a missing or odd offset or size is queued all the same, with the slot's
    // default values, so that it too gets an answer.
    CaptureSlot slot;
    if (offset && offset->IsInt64() && size && size->IsInt64()) {
        slot.offset = offset->GetInt64();
        slot.size = size->GetInt64();
    }
    _pendingCaptures.push_back(slot);
    // Without a view no frame is drawn: the answer is an empty frame at once.
    if (!cocos2d::Director::getInstance()->getOpenGLView())
        captureFrame();
}

void TestPlayLink::captureFrame()
{
    // Without a waiting request no pixels are read, so calling this for each drawn frame costs
    // next to nothing.
    if (_pendingCaptures.empty() || !_client.isOpen())
        return;
    // The editor shows the game's picture, not the window's menu bar.
    FramePixels frame;
    const bool read = frame.read(true);
    // Four bytes a pixel: 800 by 600 gives 1,920,000 bytes. The cast comes first so that the
    // product is computed in 64 bits.
    const int64_t length = static_cast<int64_t>(frame.width()) * frame.height() * 4;
    for (const CaptureSlot& slot : _pendingCaptures) {
        // The frame must fit the slot's own size as well as the block. span may map the block anew
        // and so end earlier pointers, which is why each slot asks for its target and fills it
        // before the next one does.
        uint8_t* target = read && length <= slot.size ? _frameMemory.span(slot.offset, length) : nullptr;
        // A frame that has no room in its slot, or no frame at all, is answered as an empty one.
        int width = 0;
        int height = 0;
        if (target) {
            // Copies as many bytes as the frame holds, so pixels() must be exactly length bytes
            // long; only length was checked against the slot.
            std::copy(frame.pixels().begin(), frame.pixels().end(), target);
            width = frame.width();
            height = frame.height();
        }
        // For a frame of 800 by 600 at offset 0 the line reads "particle feedbackCaptureInfo 800
        // 600 0 ". A negative offset, which span refuses, is given back as 0.
        send("particle feedbackCaptureInfo " + std::to_string(width) + " " + std::to_string(height) + " "
             + std::to_string(std::max<int64_t>(slot.offset, 0)) + " ");
    }
    // Every waiting request has had its one answer by now; keeping them would answer them again
    // with the next frame.
    _pendingCaptures.clear();
}

void TestPlayLink::handleRecordJson(const std::string& group, const rapidjson::Value& argument)
{
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    const rapidjson::Value* json = member(argument, "json");
    // The group names the member in both directions: "tileset" reads "tilesetId" from the argument
    // and answers with the same key. The id sent back is the argument's, not the one inside the
    // record's JSON.
    const std::string idKey = group + "Id";
    const int id = intMember(argument, idKey.c_str(), -1);
    if (project && json) {
        if (group == "scene")
            replaceRecord<data::SceneData>(project->getSceneList(), *json, project->getTileSize());
        else if (group == "tileset")
            replaceRecord<data::TilesetData>(project->getTilesetList(), *json);
        else if (group == "image")
            replaceImage(project, *json);
    }
    rapidjson::Document body(rapidjson::kObjectType);
    body.AddMember(rapidjson::Value(idKey.c_str(), body.GetAllocator()), rapidjson::Value(id), body.GetAllocator());
    send(replyLine((group + " feedbackSetJson ").c_str(), body));
}

void TestPlayLink::replaceImage(data::ProjectData* project, const rapidjson::Value& json)
{
    data::ImageData* image = replaceRecord<data::ImageData>(
        project->getImageList(), json,
        GameManager::getProjectPathFromProjectFile(GameManager::getInstance()->getProjectFilePath()));
    // Project pictures lie in the project; the editor's previews draw from its own files.
    const rapidjson::Value* file = member(json, "filename");
    // Has to follow the replacement, since it changes the new record. A name that is not an
    // absolute path to an existing file keeps what the record was created with.
    if (image && isEditorPicture(file))
        image->setFilename(cocos2d::__String::create(file->GetString()));
}

void TestPlayLink::placeObject(int objectId)
{
    GameManager* manager = GameManager::getInstance();
    Scene* scene = manager->getCurrentScene();
    data::ProjectData* project = manager->getProjectData();
    SceneLayer* layer = scene ? scene->getSceneLayerFront() : nullptr;
    // Ids of -1 tell the editor that no instance was placed, so a failure is answered too.
    if (!layer || !project) {
        reportInstance(-1, -1);
        return;
    }
    // Objects keep their place in scene coordinates: the centre of the first screen.
    const cocos2d::Vec2 centre(project->getScreenWidth() * 0.5f, project->getScreenHeight() * 0.5f);
    Object* object = ObjectAction::createObjectOnLayer(layer, objectId, centre, -1, false);
    if (!object) {
        reportInstance(-1, -1);
        return;
    }
    // The instance is reported before its action, so the editor knows the instance when the action
    // arrives. An object without a current action reports -1.
    reportInstance(object->getInstanceId(), objectId);
    const ObjectAction* action = object->getCurrentObjectAction();
    reportAction(objectId, action ? action->getId() : -1);
}

void TestPlayLink::removeInstance(int instanceId)
{
    Object* object = GameManager::getInstance()->getTargetObjectByInstanceId(instanceId);
    // Both reports below go out even if the instance was already gone, which leaves the editor
    // with no instance and no action either way.
    if (object && object->getSceneLayer())
        object->getSceneLayer()->removeObject(object, false);
    reportInstance(-1, -1);
    reportAction(-1, -1);
}

void TestPlayLink::setInstanceAction(int instanceId, int actionId)
{
    Object* object = GameManager::getInstance()->getTargetObjectByInstanceId(instanceId);
    // An unknown instance gets no answer, and neither does an action that does not play: the
    // editor hears only of an action that playAction returned, by that action's own id.
    if (!object || !object->getObjectData())
        return;
    if (const ObjectAction* action = object->playAction(actionId, -1, -1, false))
        reportAction(object->getObjectData()->getId(), action->getId());
}

void TestPlayLink::raiseWindow()
{
    // Without a view there is no window to raise, and the commands that ask for it go on as usual.
    if (cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView())
        view->raiseWindow();
}

void TestPlayLink::reportInstance(int instanceId, int objectId)
{
    rapidjson::Document body(rapidjson::kObjectType);
    body.AddMember("instanceId", instanceId, body.GetAllocator());
    body.AddMember("objectId", objectId, body.GetAllocator());
    send(replyLine("object feedbackInstanceInfo ", body));
}

void TestPlayLink::reportAction(int objectId, int actionId)
{
    rapidjson::Document body(rapidjson::kObjectType);
    body.AddMember("objectId", objectId, body.GetAllocator());
    body.AddMember("actionId", actionId, body.GetAllocator());
    // The reports from here name no link, so this is -1 each time.
    body.AddMember("linkId", -1, body.GetAllocator());
    send(replyLine("object feedbackActionInfo ", body));
}

} // namespace vexa
