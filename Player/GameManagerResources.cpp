// GameManager: the next scene's images and sounds loaded ahead, background music on scene moves
// and the project's loading scene.
#include "GameManager.h"

#include "audio/AudioManager.h"
#include "scene/BaseLayer.h"
#include "scene/Scene.h"

#include "2d/CCActionInstant.h"
#include "2d/CCActionInterval.h"
#include "2d/CCLayer.h"
#include "audio/AudioEngine.h"
#include "base/ccMacros.h"
#include "data/AnimationData.h"
#include "data/DirectionData.h"
#include "data/FrameData.h"
#include "data/ImageData.h"
#include "data/LayerData.h"
#include "data/MotionData.h"
#include "data/ObjectActionData.h"
#include "data/ObjectCommandBulletFireData.h"
#include "data/ObjectCommandData.h"
#include "data/ObjectCommandObjectChangeData.h"
#include "data/ObjectCommandObjectCreateData.h"
#include "data/ObjectCommandSoundPlayData.h"
#include "data/ObjectData.h"
#include "data/ObjectFireBulletSettingData.h"
#include "data/ProjectData.h"
#include "data/RecordLists.h"
#include "data/ResourceInfoData.h"
#include "data/SceneData.h"
#include "data/ScenePartObjectData.h"
#include "data/SeData.h"
#include "data/Tile.h"
#include "data/TileData.h"
#include "data/TilesetData.h"
#include "platform/CCFileUtils.h"
#include "renderer/CCTextureCache.h"

#include <functional>
#include <set>

using namespace vexa::data;

namespace {

// Used when no fade is running: the music step still goes through an action on the layer, so it
// runs on a later tick and not inside the call.
constexpr float kShortDelay = 0.01f;

// Folds an unknown image id, a null filename and an empty one into null, so callers need a single
// test before they use the path.
const char* imagePathOf(const ProjectData* project, int imageId)
{
    const ImageData* image = project->getImageData(imageId);
    return image && image->getFilename() && *image->getFilename() ? image->getFilename() : nullptr;
}

/** Visits the image path of every tile of the layer. */
void forEachTileImage(const ProjectData* project, const LayerData* layer, const std::function<void(const char*)>& visit)
{
    // The loop condition tests the list on each pass, so a null layer or a layer without tiles
    // visits nothing. Tiles that share a tileset report the same path again and again; visitors
    // have to cope with repeats.
    TileList* tiles = layer ? layer->getTileList() : nullptr;
    for (ssize_t i = 0; tiles && i < tiles->count(); ++i) {
        const Tile* tile = tiles->at(i);
        const TilesetData* tileset = project->getTilesetData(tile->getTilesetId());
        if (const char* path = tileset ? imagePathOf(project, tileset->getImageId()) : nullptr)
            visit(path);
    }
}

/** The object another object's command makes (create, change, fire a bullet); −1 none. */
int createdObjectId(const ObjectData& object, const ObjectCommandData& command)
{
    // The type and the cast have to agree. A command whose class doesn't match its type leaves the
    // switch and gives -1, like a command that makes nothing.
    switch (command.getCommandType()) {
    case ObjectCommandData::ObjectCreate:
        if (auto* create = dynamic_cast<const ObjectCommandObjectCreateData*>(&command))
            return create->getObjectId();
        break;
    case ObjectCommandData::ObjectChange:
        if (auto* change = dynamic_cast<const ObjectCommandObjectChangeData*>(&command))
            return change->getObjectId();
        break;
    case ObjectCommandData::BulletFire:
        if (auto* fire = dynamic_cast<const ObjectCommandBulletFireData*>(&command)) {
            // A bullet id has meaning only within the firing object's own settings, which is why
            // the object is passed along with the command.
            const ObjectFireBulletSettingData* bullet = object.getFireBulletSettingData(fire->getBulletId());
            return bullet ? bullet->getBulletObjectId() : -1;
        }
        break;
    default:
        break;
    }
    return -1;
}

/** Visits every command of the object's actions that is not ignored. */
void forEachCommand(const ObjectData& object, const std::function<void(const ObjectCommandData&)>& visit)
{
    forEachEntry(object.getActionList(), [&](cocos2d::Ref* entry, int) {
        auto* action = dynamic_cast<ObjectActionData*>(entry);
        forEachEntry(action ? action->getObjCommandList() : nullptr, [&](cocos2d::Ref* ref, int) {
            auto* command = dynamic_cast<ObjectCommandData*>(ref);
            if (command && !command->getIgnored())
                visit(*command);
            return true;
        });
        return true;
    });
}

/** Visits every direction of every motion of the object's animation. */
void forEachDirection(const ProjectData* project, const ObjectData& object,
                      const std::function<void(const AnimationData&, const DirectionData&)>& visit)
{
    // An unknown animation id ends the walk without a visit, so callers needn't check the object's
    // animation first.
    const AnimationData* animation = project->getAnimationData(object.getAnimationId());
    if (!animation)
        return;
    forEachEntry(animation->getMotionList(), [&](cocos2d::Ref* entry, int) {
        auto* motion = dynamic_cast<MotionData*>(entry);
        forEachEntry(motion ? motion->getDirectionList() : nullptr, [&](cocos2d::Ref* ref, int) {
            if (auto* direction = dynamic_cast<DirectionData*>(ref))
                visit(*animation, *direction);
            return true;
        });
        return true;
    });
}

/**
 * The animation images of the object and of every object it may create, change into or fire;
 * each object once (creation chains may form cycles).
 */
void gatherObjectImages(const ProjectData* project, int objectId, std::set<int>& seen,
                        const std::function<void(const char*)>& visit)
{
    // The id is recorded before its commands are followed, and this is what ends the recursion. If
    // object 4 creates 7 and 7 changes into 4, the walk goes 4, 7, then 4 again, where the insert
    // fails and the call returns.
    if (!seen.insert(objectId).second)
        return;
    const ObjectData* object = project->getObjectData(objectId);
    if (!object)
        return;
    forEachDirection(project, *object, [&](const AnimationData& animation, const DirectionData& direction) {
        // A direction holds only the id of its resource info; the entry itself is in the
        // animation's list, so the visitor needs both.
        auto* info = entryAs<ResourceInfoData>(animation.getResourceInfoList(), direction.getResourceInfoId());
        if (const char* path = info && info->getImage() ? imagePathOf(project, static_cast<int>(info->getImageId())) : nullptr)
            visit(path);
    });
    forEachCommand(*object, [&](const ObjectCommandData& command) {
        const int created = createdObjectId(*object, command);
        // Filters out the -1 of commands that make nothing. The test against the object's own id
        // merely saves a call that the set of seen ids would end at once.
        if (created >= 0 && created != objectId)
            gatherObjectImages(project, created, seen, visit);
    });
}

/** Every image the scene draws: its tiles and its objects', and those of the menu layers it preloads. */
void forEachSceneImage(const ProjectData* project, const SceneData* scene, bool withMenu,
                       const std::function<void(const char*)>& visit)
{
    // Without the menu this stays null, and that alone switches off both menu loops below.
    const SceneData* menu = withMenu ? project->getMenuSceneData() : nullptr;
    cocos2d::__Array* menuLayerIds = withMenu ? scene->getPreloadMenuLayerIdList() : nullptr;
    for (int i = 0; menu && i < elementCount(menuLayerIds); ++i)
        forEachTileImage(project, entryAs<LayerData>(menu->getLayerList(), integerAt(menuLayerIds, i, -1)), visit);
    forEachEntry(scene->getLayerList(), [&](cocos2d::Ref* entry, int) {
        forEachTileImage(project, dynamic_cast<LayerData*>(entry), visit);
        return true;
    });
    // One set serves the scene's parts and the menu's, so an object placed in both is walked once.
    // Paths can still repeat, since different objects may use the same image.
    std::set<int> seen;
    forEachEntry(scene->getScenePartObjectList(), [&](cocos2d::Ref* entry, int) {
        if (auto* part = dynamic_cast<ScenePartObjectData*>(entry))
            gatherObjectImages(project, part->getObjectId(), seen, visit);
        return true;
    });
    for (int i = 0; menu && i < elementCount(menuLayerIds); ++i) {
        const int layerId = integerAt(menuLayerIds, i, -1);
        forEachEntry(menu->getScenePartObjectList(), [&](cocos2d::Ref* entry, int) {
            auto* part = dynamic_cast<ScenePartObjectData*>(entry);
            // Layer indexes count from 0 and layer ids from 1: a part with layer index 0 belongs
            // to layer id 1. Parts that are not visible are left out, though the scene's own parts
            // are taken whether visible or not.
            if (part && part->getVisible() && part->getLayerIndex() + 1 == layerId)
                gatherObjectImages(project, part->getObjectId(), seen, visit);
            return true;
        });
    }
}

// Ids of 0 and below mean no sound. The insert comes last in the condition, so only usable
// filenames enter the set and each file is preloaded once per set.
void preloadSe(const ProjectData* project, int seId, std::set<std::string>& files)
{
    const SeData* se = seId > 0 ? project->getSeData(seId) : nullptr;
    if (se && se->getFilename() && *se->getFilename() && files.insert(se->getFilename()).second)
        cocos2d::experimental::AudioEngine::preload(se->getFilename());
}

} // namespace

void GameManager::loadResources(int sceneId)
{
    if (SceneData* scene = _projectData ? _projectData->getSceneData(sceneId) : nullptr)
        loadResources(scene);
}

// Starts a load that updateLoadResources finishes. The state is 0 when idle, 1 while images are
// pending and 2 once all are done; the list maps each path to 0 while pending and 1 when done. A
// request made in state 1 is dropped, not queued.
void GameManager::loadResources(SceneData* sceneData)
{
    if (_loadResourcesState == 1 || !_projectData || !sceneData)
        return;
    auto* files = cocos2d::FileUtils::getInstance();
    forEachSceneImage(_projectData, sceneData, true, [&](const char* path) {
        // A copy, because the path serves as map key and is captured by a callback that can run
        // long after this visit.
        const std::string file(path);
        // GIF animations have their own player and are not loaded as textures.
        if (_loadResourcesList.count(file) || file.find(".GIF") != std::string::npos
            || file.find(".gif") != std::string::npos || !files->isFileExist(file))
            return;
        // Must precede the request: for a texture already in the cache, addImageAsync calls back
        // at once. If the entry were written afterwards, it would overwrite the 1 with 0 and the
        // load would never end.
        _loadResourcesList[file] = 0;
        // A file that does not decode counts as done as well: loading must end.
        cocos2d::TextureCache::getInstance()->addImageAsync(file, [file](cocos2d::Texture2D*) {
            // The manager is looked up again because it may be gone by the time the image arrives.
            // Using find leaves the list unchanged if the path is no longer in it, where the index
            // operator would add it.
            if (GameManager* manager = getExistingInstance()) {
                auto found = manager->_loadResourcesList.find(file);
                if (found != manager->_loadResourcesList.end())
                    found->second = 1;
            }
        });
    });
    // Set even if nothing was queued; the empty list then counts as complete at the next update.
    _loadResourcesState = 1;
}

// Moves the load on by at most one state per call. With two files, one done and one pending, the
// state stays 1; once both are done it becomes 2, and the following call empties the list and
// returns to 0. State 2 can therefore be observed between two calls.
void GameManager::updateLoadResources()
{
    if (_loadResourcesState == 1) {
        for (const auto& [path, loaded] : _loadResourcesList)
            if (!loaded)
                return;
        _loadResourcesState = 2;
    } else if (_loadResourcesState == 2) {
        _loadResourcesList.clear();
        _loadResourcesState = 0;
    }
}

// Gathers sounds from three places: tiles, animation frames and sound commands. Unlike the image
// walk, it covers only objects placed in the scene, not those they create, and no menu layers. It
// neither reads nor changes the load state.
void GameManager::preloadSceneData(SceneData* sceneData)
{
    if (!_projectData || !sceneData)
        return;
    std::set<std::string> files;
    forEachEntry(sceneData->getLayerList(), [&](cocos2d::Ref* entry, int) {
        auto* layer = dynamic_cast<LayerData*>(entry);
        TileList* tiles = layer ? layer->getTileList() : nullptr;
        for (ssize_t i = 0; tiles && i < tiles->count(); ++i) {
            const Tile* tile = tiles->at(i);
            const TilesetData* tileset = _projectData->getTilesetData(tile->getTilesetId());
            // Tile data are numbered row by row: in a tileset 8 tiles wide, the tile at x 3, y 2
            // has index 8 * 2 + 3 = 19.
            const TileData* data = tileset
                ? tileset->getTileData(tileset->getHorzTileCount() * tile->getY() + tile->getX()) : nullptr;
            if (data && data->getPlaySe())
                preloadSe(_projectData, data->getPlaySeId(), files);
        }
        return true;
    });
    forEachEntry(sceneData->getScenePartObjectList(), [&](cocos2d::Ref* entry, int) {
        auto* part = dynamic_cast<ScenePartObjectData*>(entry);
        const ObjectData* object = part ? _projectData->getObjectData(part->getObjectId()) : nullptr;
        if (!object)
            return true;
        forEachDirection(_projectData, *object, [&](const AnimationData&, const DirectionData& direction) {
            forEachEntry(direction.getFrameList(), [&](cocos2d::Ref* ref, int) {
                auto* frame = dynamic_cast<FrameData*>(ref);
                if (frame && frame->getPlaySe())
                    preloadSe(_projectData, frame->getPlaySeId(), files);
                return true;
            });
        });
        forEachCommand(*object, [&](const ObjectCommandData& command) {
            auto* play = dynamic_cast<const ObjectCommandSoundPlayData*>(&command);
            // Only sound type 0 is followed to a sound effect id; commands of other sound types
            // are passed over.
            if (command.getCommandType() == ObjectCommandData::SoundPlay && play && play->getSoundType() == 0)
                preloadSe(_projectData, play->getSeId(), files);
        });
        return true;
    });
}

void GameManager::clearLoadResources(int sceneId)
{
    if (SceneData* scene = _projectData ? _projectData->getSceneData(sceneId) : nullptr)
        clearLoadResources(scene);
}

void GameManager::clearLoadResources(SceneData* sceneData)
{
    // Nothing is removed while a load is pending, so the call has no effect then and has to be
    // repeated later if the images should still go.
    if (_loadResourcesState == 1 || !_projectData || !sceneData)
        return;
    std::set<std::string> paths;
    // The menu is left out, so images used only by preloaded menu layers stay cached. An image the
    // scene shares with another scene does leave the cache; sprites that hold the texture keep it,
    // but the next request reads the file again.
    forEachSceneImage(_projectData, sceneData, false, [&](const char* path) { paths.insert(path); });
    for (const std::string& path : paths)
        cocos2d::TextureCache::getInstance()->removeTextureForKey(path);
}

// Empties the whole texture cache, whichever scene the images belong to, and leaves the load list
// and state as they are.
void GameManager::clearAllLoadResources() { cocos2d::TextureCache::getInstance()->removeAllTextures(); }

// --- Background music on scene moves -----------------------------------------------------------

void GameManager::calcMoveBgmEffect(float seconds, int changeType, bool fadeOut, int bgmId, bool loop, bool remember)
{
    // The layer runs the delayed steps and the scene supplies the music settings, so both must
    // exist.
    if (!_currentScene || !_currentLayer)
        return;
    AudioManager* audio = AudioManager::getInstance();
    // Type 1 ends the old music and type 2 starts the new; other values do nothing. A type 1 call
    // with a fade should come first, as the flag it sets decides how long type 2 waits.
    if (changeType == 1) {
        if (fadeOut) {
            _isBgmFadeOut = true;
            // Read before the fade takes it to 0. It is restored only after the music has stopped,
            // so the old track isn't heard again at full volume and the next one starts at the
            // usual level.
            const float volume = audio->getBgmVolume();
            _currentLayer->runAction(cocos2d::Sequence::create(
                audio->fadeOutBgmVolume(seconds, 0.0f), cocos2d::CallFunc::create([volume]() {
                    AudioManager* audio = AudioManager::getInstance();
                    audio->stopAllBgm(0.0f);
                    audio->setBgmVolume(volume, 0.0f);
                    if (GameManager* manager = getExistingInstance())
                        manager->_isBgmFadeOut = false;
                }),
                nullptr));
        } else if (!_isBgmFadeOut) {
            // Reached only when no fade is running, since stopping here would cut a fade short.
            audio->stopAllBgm(0.0f);
        }
        return;
    }
    if (changeType != 2)
        return;
    // With a fade running and seconds at 0.5, the new music waits 0.5 s for it; otherwise it waits
    // 0.01 s.
    const float delay = _isBgmFadeOut ? seconds : kShortDelay;
    bool keepPrevious = false;
    int id = bgmId;
    // -1 asks for the scene's own setting and replaces the loop argument as well. Any other id is
    // used with the loop flag as passed.
    if (bgmId == -1) {
        SceneData* scene = _currentScene->getSceneData();
        if (scene && scene->getPlayBgmType() == SceneData::KeepPlayingBgm) {
            // The scene keeps the music going, so the remembered track stands in for its own and
            // the final step must not restart it.
            id = _preMoveBgmId;
            loop = _preMoveBgmLoopFlag;
            keepPrevious = true;
        } else {
            id = scene ? scene->getBgmId() : -1;
            loop = scene && scene->getLoopBgmFlag();
            if (id < 0)
                _currentLayer->runAction(cocos2d::Sequence::create(
                    cocos2d::DelayTime::create(delay), cocos2d::CallFunc::create([]() {
                        AudioManager::getInstance()->update(0.0f);
                        AudioManager::getInstance()->stopAllBgm(0.0f);
                    }),
                    nullptr));
        }
    }
    // Ends the call for a scene without music, whose stop is already scheduled above, and also
    // when no track was remembered or a negative id was passed.
    if (id < 0)
        return;
    // With remember set, -1 only stores the scene's track and returns without playing it, while an
    // explicit id is stored and then played.
    if (remember) {
        _preMoveBgmId = id;
        _preMoveBgmLoopFlag = loop;
        if (bgmId == -1)
            return;
    }
    // The values are captured by copy because the step runs after this call has returned. With
    // keepPrevious set, it only updates the audio manager and leaves the current track alone.
    _currentLayer->runAction(cocos2d::Sequence::create(
        cocos2d::DelayTime::create(delay), cocos2d::CallFunc::create([keepPrevious, id, loop]() {
            AudioManager* audio = AudioManager::getInstance();
            audio->update(0.0f);
            if (!keepPrevious) {
                audio->stopAllBgm(0.0f);
                audio->playBgm(id, loop);
            }
        }),
        nullptr));
}

// --- The project's loading scene ---------------------------------------------------------------

void GameManager::createLoadingScene()
{
    // A negative id means the project has no loading scene. The setter below still runs then, with
    // null, so a scene from an earlier call isn't kept.
    SceneData* data = _projectData && _projectData->getLoadingSceneId() >= 0
        ? sceneNamedBy(_projectData->getLoadingSceneId(), "the loading scene setting (\"loadingSceneId\")") : nullptr;
    setLoadingScene(data ? vexa::Scene::create(data, -1, vexa::Scene::kCreateTypeFirst) : nullptr);
}

void GameManager::removeLoadingScene()
{
    // Detaching comes first because it needs the pointer that the next step clears. If the current
    // layer isn't a BaseLayer, only the clearing takes place.
    if (auto* layer = dynamic_cast<vexa::BaseLayer*>(_currentLayer); layer && _loadingScene)
        layer->detachScene(_loadingScene);
    setLoadingScene(nullptr);
}
