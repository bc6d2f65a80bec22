#pragma once

#include "testplay/ParticlePreview.h"
#include "testplay/SharedFrameMemory.h"
#include "testplay/WebSocketClient.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cocos2d {
class Ref;
}

namespace vexa {

namespace data {
class ProjectData;
}
class Scene;

/**
 * The runtime's end of the editor's test-play link. A player the editor started connects back
 * to the editor, reports the project and the running scene, and follows the editor's messages:
 * load a project, start or restart a scene, previews, pause, object instances and their test
 * scripts, new data of objects, scenes, tilesets and images, physics reports, the particle
 * preview, frame captures into the editor's frame memory, and goodbye. The game ends when the
 * link goes.
 */
class TestPlayLink {
public:
    /** The link of a player the editor started: the editor's process id as argument 1 and the
     *  link's port and token in TESSAL_LINK_PORT and TESSAL_LINK_TOKEN. Null for any other start.
     *  Such a start also reads the files named in TESSAL_STAGED_FOLDER (data::fileNames). */
    static std::unique_ptr<TestPlayLink> fromStart(const std::vector<std::string>& arguments);

    TestPlayLink(uint16_t port, std::string token);
    ~TestPlayLink();

    /** Connects and reports the project already loaded; false when the editor is not there. */
    bool open();
    bool isOpen() const { return _client.isOpen(); }
    /** Once per frame: serves the messages that have arrived and reports a change of scene. */
    void update();

    /** Before the drawn frame is shown: writes it into the slot a capture asked for. */
    void captureFrame();

    /** Serves one message of the editor; update() hands over each one that has arrived. */
    void handleMessage(const std::string& message);

    /** The reply line: the prefix, then the JSON of the members. */
    static std::string replyLine(const char* prefix, const rapidjson::Value& members);

private:
    static constexpr const char* kGamePreviewMode = "scene";

    void handleSystem(const std::string& verb, const rapidjson::Value& argument);
    void handleObject(const std::string& verb, const rapidjson::Value& argument);
    void handleScene(const std::string& verb, const rapidjson::Value& argument);
    void handleParticle(const std::string& verb, const rapidjson::Value& argument);
    void handleRecordJson(const std::string& group, const rapidjson::Value& argument);
    void replaceImage(data::ProjectData* project, const rapidjson::Value& json);
    void execScript(const rapidjson::Value& argument);
    void watchPhysics(const rapidjson::Value& argument);
    void reportPhysics();
    void requestCapture(const rapidjson::Value& argument);
    void loadProject(const std::string& path);
    void reportProject();
    void reportScene();
    void reportInstance(int instanceId, int objectId);
    void reportAction(int objectId, int actionId);
    void send(const std::string& line);
    void applyPendingScene();
    void placeObject(int objectId);
    void removeInstance(int instanceId);
    void setInstanceAction(int instanceId, int actionId);
    void raiseWindow();

    WebSocketClient _client;
    uint16_t _port;
    std::string _token;
    /** What the editor previews; a loaded project plays as a game ("scene") until it asks for more. */
    std::string _previewMode = kGamePreviewMode;
    /** The scene last reported, retained so that no later scene can take its address. */
    cocos2d::Ref* _reportedScene = nullptr;
    /** A scene asked for before the game's canvas was there. */
    int _pendingSceneId = -1;
    /** The scene parts a physics simulation reports. */
    std::vector<int> _watchedScenePartIds;
    SharedFrameMemory _frameMemory;
    /** The slots of the captures asked for, each written with the next frame drawn. */
    struct CaptureSlot {
        int64_t offset = -1;
        int64_t size = 0;
    };
    std::vector<CaptureSlot> _pendingCaptures;
    ParticlePreview _particlePreview;
};

} // namespace vexa
