/*
 * Builds and runs one layer of a scene or menu: its objects, tile maps, collision and physics
 * parts, and the render texture chain it is drawn through. The three create methods share
 * initLayer at the start and finishLayer at the end and differ in what they fill in between. On a
 * tick, update orders the objects, lets waiting ones appear, updates them, removes the
 * disappeared, takes contacts and settles the drawing order. An optional companion, the sub scene
 * layer, receives additive particles and follows this layer's shaders, scale and visibility.
 */
#include "scene/SceneLayer.h"

#include "2d/CCParticleSystem.h"
#include "2d/CCRenderTexture.h"
#include "2d/CCSprite.h"
#include "FileReadReport.h"
#include "GameManager.h"
#include "data/PlayData.h"
#include "data/PlayVariableData.h"
#include "data/ProjectData.h"
#include "object/ConnectObject.h"
#include "object/Object.h"
#include "particle/ParticleManager.h"
#include "Random.h"
#include "collision/CollisionDetaction.h"
#include "scene/RenderTextureCtrl.h"
#include "scene/Scene.h"
#include "scene/SceneFilterEffects.h"
#include "scene/SceneSprite.h"
#include "scene/Shader.h"
#include "scene/ShaderValue.h"
#include "scene/TileMap.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numeric>
#include <string>
#include <vector>

namespace vexa {

namespace {

// Takes over a newly allocated layer and runs the given init on it. On success the caller gets an
// autoreleased layer. On failure the layer is deleted, so the destructor also runs on half-built
// layers and has to cope with lists that were not made yet.
template <class Init>
SceneLayer* makeLayer(SceneLayer* layer, Init init)
{
    if (layer && init(layer)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// The tile grids of a scene are made from the project's counts, one per map of every layer: the
// cells of them all together stay within TileMap::kMaxCells, or no layer of the scene gets one.
bool tileGridsAccepted(const data::SceneData* sceneData, double cellsPerMap, size_t mapsPerLayer)
{
    const cocos2d::__Dictionary* layerList = sceneData ? sceneData->getLayerList() : nullptr;
    // A scene without a layer list still counts as one layer, so the product below isn't zeroed.
    const size_t layers = std::max<size_t>(1, layerList ? static_cast<size_t>(layerList->count()) : 0);
    // Multiplied as doubles, so very large screen counts can't overflow an integer before the
    // comparison. For example, 5000 cells, 9 maps and 4 layers make 180000 cells.
    const double cells = cellsPerMap * static_cast<double>(mapsPerLayer) * static_cast<double>(layers);
    if (cells <= static_cast<double>(TileMap::kMaxCells))
        return true;
    // Gives "1 layer" but "3 layers".
    const auto counted = [](size_t count, const std::string& thing) {
        return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
    };
    if (sceneData)
        FileReadReport::report(GameManager::getInstance()->getProjectFilePath(),
                               "the scene " + std::to_string(sceneData->getId()) + ": its "
                                   + std::to_string(sceneData->getHorzScreenCount()) + " x "
                                   + std::to_string(sceneData->getVertScreenCount())
                                   + " screens make more tile cells than " + std::to_string(TileMap::kMaxCells)
                                   + " over its " + counted(layers, "layer") + " ("
                                   + counted(mapsPerLayer, "tile map") + " each); its layers are played without their tiles");
    return false;
}

} // namespace

// Allocation through a derived helper keeps the constructor protected.
struct SceneLayerAlloc : SceneLayer {
    using SceneLayer::init;
    using SceneLayer::initMenu;
    using SceneLayer::initSimple;
};

SceneLayer* SceneLayer::create(Scene* scene, data::SceneData* sceneData, int layerId, bool skipIgnored,
                               bool blendAdditive, int startPointGroupIndex)
{
    return makeLayer(new (std::nothrow) SceneLayerAlloc(), [&](SceneLayer* layer) {
        return layer->init(scene, sceneData, layerId, skipIgnored, blendAdditive, startPointGroupIndex);
    });
}

SceneLayer* SceneLayer::createSimple(Scene* scene, data::SceneData* sceneData, int layerId, const cocos2d::Size& size,
                                     bool blendAdditive)
{
    return makeLayer(new (std::nothrow) SceneLayerAlloc(), [&](SceneLayer* layer) {
        return layer->initSimple(scene, sceneData, layerId, size, blendAdditive);
    });
}

SceneLayer* SceneLayer::createMenu(Scene* scene, data::SceneData* sceneData, int layerId, const cocos2d::Size& size,
                                   bool blendAdditive)
{
    return makeLayer(new (std::nothrow) SceneLayerAlloc(), [&](SceneLayer* layer) {
        return layer->initMenu(scene, sceneData, layerId, size, blendAdditive);
    });
}

// Undoes the links among the layer's objects while the object list can still reach them. Each step
// accepts a missing list or detection, as a failed init may leave them unset.
SceneLayer::~SceneLayer()
{
    // A layer that goes without leaving the running scene: its objects' collision nodes hold the
    // objects that hold them.
    if (CollisionDetaction* detection = getCollisionDetaction())
        detection->clear();
    for (ssize_t i = 0; getObjectList() && i < getObjectList()->count(); ++i) {
        auto* object = static_cast<Object*>(getObjectList()->getObjectAtIndex(i));
        object->removeComponent("CollisionComponent0");
        object->removeComponent("CollisionComponent1");
    }
    releaseObjectFamilies();
    clearPhysicsParts();
}

// Makes the objects leave their families without taking them out of the layer. Both the destructor
// and end call it while the list is still full.
void SceneLayer::releaseObjectFamilies()
{
    cocos2d::__Array* objects = getObjectList();
    for (ssize_t i = 0; objects && i < objects->count(); ++i)
        static_cast<Object*>(objects->getObjectAtIndex(i))->leaveFamily();
}

// The part common to the three kinds of layer. It fails without a scene, while missing scene data
// is accepted and leaves the layer data null. The type given here later decides whether update
// runs the menu fade and slide and whether children get the menu camera mask.
bool SceneLayer::initLayer(Scene* scene, data::SceneData* sceneData, int type, int layerId, const cocos2d::Size& size,
                          bool blendAdditive)
{
    if (!Node::init() || !scene)
        return false;
    _scene = scene;
    setType(type);
    setSceneData(sceneData);
    setContentSize(size);
    setLayerId(layerId);
    setLayerData(sceneData ? sceneData->getLayer(layerId) : nullptr);
    setBlendAdditive(blendAdditive);
    return true;
}

// Gives the layer empty lists for the create steps that follow. It must come after initLayer,
// because setting the visibility passes the layer id on to the particle manager.
void SceneLayer::createPartLists()
{
    setIsVisible(true);
    setPhysicsObjectList(cocos2d::__Array::create());
    setTileMapList(cocos2d::__Array::create());
    setPortalObjectList(cocos2d::__Array::create());
    setSlopeList(cocos2d::__Array::create());
    setLoopCourseList(cocos2d::__Array::create());
    _objectId = 0;
}

// Last stage of the three inits: the render texture chain, the shader lists and the fade and slide
// timers. A false result makes the factory delete the layer.
bool SceneLayer::finishLayer(data::SceneData* sceneData, int layerId, bool blendAdditive, bool hudOnTop)
{
    setSceneSpriteList(cocos2d::__Array::create());
    // Later layers draw over earlier ones; the two extra places are the background's.
    const int layerCount = sceneData && sceneData->getLayerList() ? static_cast<int>(sceneData->getLayerList()->count()) : 0;
    // With 4 layers, layer 1 gets priority 4 + 2 - 1 = 5 and layer 4 gets 2. With hudOnTop the HUD
    // layer counts as the last one and gets 2 as well, whatever its own id is.
    const int n = hudOnTop && layerId == data::SceneData::HUD_LAYER_ID ? layerCount : layerId;
    if (!createRenderTexture(blendAdditive, layerCount + 2 - n))
        return false;
    setRemoveShaderList(cocos2d::__Array::create());
    // setShader, removeShader and updateShader use this list without a null check, so it must
    // exist before any of them runs.
    _fadingShaders.reset(cocos2d::__Array::create());
    // The layer begins fully opaque and unmoved.
    setAlphaValue(TimerFloat::create(255.0f));
    setPositionValue(TimerVec2::create(cocos2d::Vec2::ZERO));
    return getAlphaValue() && getPositionValue();
}

// The order of the steps matters: the lists come before what fills them, the collision detection
// is created before the objects and registered after them, and the physics objects are made from
// the finished object list.
bool SceneLayer::init(Scene* scene, data::SceneData* sceneData, int layerId, bool skipIgnored, bool blendAdditive,
                      int startPointGroupIndex)
{
    // A null scene gives a zero size here and is then turned down by initLayer.
    const cocos2d::Size size(scene ? scene->getSceneSize().x : 0.0f, scene ? scene->getSceneSize().y : 0.0f);
    if (!initLayer(scene, sceneData, kTypeScene, layerId, size, blendAdditive))
        return false;
    createPartLists();
    createTileMaps(true);
    createSlopes();
    createLoopCourses();
    createPortals();
    createCollisionDetaction(false);
    populate(false, skipIgnored, startPointGroupIndex);
    addCollisionDetaction(getCollisionDetaction(), nullptr, 0, 0);
    // populate has to leave an object list behind, since this loop reads it without a check.
    for (ssize_t i = 0; i < getObjectList()->count(); ++i)
        createPhysicsObjectWithObject(static_cast<Object*>(getObjectList()->getObjectAtIndex(i)));
    createPhysicsObject(sceneData);
    if (!finishLayer(sceneData, layerId, blendAdditive, false))
        return false;
    // Makes the first update take the contacts of the starting positions before anything moves.
    _firstUpdate = true;
    return true;
}

// A layer that starts empty: no tile maps, portals, collision detection or placed objects. The
// object lists are made here because populate, which init and initMenu rely on, isn't called. The
// tile map list stays unset, which update and the tile searches accept.
bool SceneLayer::initSimple(Scene* scene, data::SceneData* sceneData, int layerId, const cocos2d::Size& size,
                            bool blendAdditive)
{
    if (!initLayer(scene, sceneData, kTypeScene, layerId, size, blendAdditive))
        return false;
    _objectId = 0;
    setObjectList(cocos2d::__Array::create());
    setCreateObjectList(cocos2d::__Array::create());
    setUncreateObjectList(cocos2d::__Array::create());
    setDeleteObjectList(cocos2d::__Array::create());
    setSlopeList(cocos2d::__Array::create());
    setPhysicsObjectList(cocos2d::__Array::create());
    return finishLayer(sceneData, layerId, blendAdditive, true);
}

// Menu layers have no loop copies of their tile maps and no slopes, courses or portals of their
// own, though the lists for these exist and stay empty. Here the scene's physics objects are
// created before the objects are placed.
bool SceneLayer::initMenu(Scene* scene, data::SceneData* sceneData, int layerId, const cocos2d::Size& size,
                          bool blendAdditive)
{
    if (!initLayer(scene, sceneData, kTypeMenu, layerId, size, blendAdditive))
        return false;
    createPartLists();
    createTileMaps(false);
    createPhysicsObject(sceneData);
    createCollisionDetaction(true);
    populate(true, false, -1);
    addCollisionDetaction(getCollisionDetaction(), nullptr, 0, 0);
    return finishLayer(sceneData, layerId, blendAdditive, false);
}

// Creates the layer's tile map and, for a looping scene, copies of it placed one scene size away,
// so that tiles across the seam can be found. One loop direction gives 3 maps; both give 1 + 2 + 2
// + 4 = 9, with the corners included.
void SceneLayer::createTileMaps(bool loopCopies)
{
    data::TileList* tiles = getLayerData() ? getLayerData()->getTileList() : nullptr;
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    std::vector<cocos2d::Vec2> places = {cocos2d::Vec2::ZERO};
    data::SceneData* sceneData = getSceneData();
    if (loopCopies && sceneData) {
        const bool vertical = sceneData->getVerticalLoop();
        const bool horizontal = sceneData->getHorizontalLoop();
        if (vertical)
            places.insert(places.end(), {cocos2d::Vec2(0, h), cocos2d::Vec2(0, -h)});
        if (horizontal)
            places.insert(places.end(), {cocos2d::Vec2(-w, 0), cocos2d::Vec2(w, 0)});
        if (vertical && horizontal)
            places.insert(places.end(), {cocos2d::Vec2(-w, h), cocos2d::Vec2(-w, -h), cocos2d::Vec2(w, h),
                                         cocos2d::Vec2(w, -h)});
    }
    // Columns count tile widths and rows tile heights.
    data::ProjectData* proj = currentProjectData();
    // A missing or zero tile size becomes 1, which keeps the divisions below valid.
    const int tw = proj && proj->getTileWidth() > 0 ? proj->getTileWidth() : 1;
    const int th = proj && proj->getTileHeight() > 0 ? proj->getTileHeight() : 1;
    // Rounded up so that a partly covered tile at the edge gets a cell: a width of 1000 with tiles
    // of 48 makes 21 columns.
    const double columns = std::ceil(static_cast<double>(w) / tw);
    const double rows = std::ceil(static_cast<double>(h) / th);
    // Decided once for the whole set, so the map and its copies either all get a grid or all go
    // without.
    const bool gridAccepted = tileGridsAccepted(sceneData, columns * rows, places.size());
    auto* maps = cocos2d::__Array::create();
    for (size_t i = 0; i < places.size(); ++i) {
        TileMap* map = TileMap::create(tiles, this);
        if (!map)
            continue;
        map->setPosition(places[i]);
        // The first place is the map itself; the others are loop copies and start hidden.
        map->setVisible(i == 0);
        map->setLoopCopy(i > 0);
        addChild(map, 0, "tileMap");
        if (gridAccepted)
            map->initTileMap(static_cast<int>(std::ceil(w / static_cast<float>(tw))),
                             static_cast<int>(std::ceil(h / static_cast<float>(th))));
        else
            map->initWithoutTiles();
        maps->addObject(map);
    }
    setTileMapList(maps);
}

// Makes the chain at screen size, or at the layer's own size when there is no project. The chain
// is attached through Node::addChild, which bypasses this class's addChild and with it the menu
// camera mask.
bool SceneLayer::createRenderTexture(bool blendAdditive, int priority)
{
    const cocos2d::Size size = currentProjectData() ? currentProjectData()->getScreenSize() : getContentSize();
    auto* chain = RenderTextureCtrl::createForSceneLayer(this, size, priority);
    if (!chain)
        return false;
    Node::addChild(chain, 0, std::string());
    setRenderTexture(chain);
    // Remembered because the blend mode has to be set again whenever a shader is added to or
    // removed from the chain.
    _renderTextureBlendAdditive = blendAdditive;
    setBlendAdditiveRenderTextureSprite();
    return true;
}

// Runs one tick, and the order is part of the behaviour: objects appear before the pass so they
// are updated in it, the disappeared are removed after it, and contacts are taken once everything
// has moved. An inactive layer does nothing at all, including its fades.
void SceneLayer::update(float seconds)
{
    if (getActiveFlg() == 0)
        return;
    updateObjectPriority();
    // The companion has no update of its own: its shaders leave with this layer's.
    for (SceneLayer* layer = this; layer; layer = layer == this ? getSubSceneLayer() : nullptr)
        layer->updateShader();
    appearAndReappear();
    // Fetched after updateObjectPriority, which may have put a new list in place of the old one.
    cocos2d::__Array* objects = getObjectList();
    if (objects) {
        // The first tick takes the contacts of the objects as placed before any of them moves.
        if (_firstUpdate)
            updateObjectCollisions();
        _firstUpdate = false;
        // Objects added during the pass are updated in the same pass; the list holds every
        // object, so one removed mid-pass stays alive until the pass is done with it.
        for (ssize_t i = 0; i < objects->count(); ++i) {
            // The objects are scattered on the heap: the next ones load while this one updates.
            if (auto* ahead = static_cast<Object*>(objects->getObjectAtIndex(i + 3)))
                ahead->prefetchUpdateFields();
            if (auto* next = static_cast<Object*>(objects->getObjectAtIndex(i + 2)))
                next->prefetchUpdateParts();
            auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
            // The extra reference keeps the object valid until its own update has returned, even
            // if that update takes it out of the layer.
            object->retain();
            object->update(seconds);
            object->release();
            // Asked for apart from the others: the processor holds only so many loads in flight.
            if (auto* next = static_cast<Object*>(objects->getObjectAtIndex(i + 1)))
                next->prefetchUpdateCommands();
        }
        // Waits until the pass is over, so that removals can't shift the indexes it walks by.
        removeDisappeared();
    }
    updatePortals(seconds);
    updatePhysicsParts(seconds);
    cocos2d::__Array* maps = getTileMapList();
    for (ssize_t i = 0; maps && i < maps->count(); ++i)
        static_cast<TileMap*>(maps->getObjectAtIndex(i))->update(seconds);
    if (objects)
        updateObjectCollisions();
    if (getType() == kTypeMenu)
        updateMenuFadeAndSlide(seconds);
    SceneSpriteList::update(getSceneSpriteList(), seconds);
    // Comes last because in a top view the order depends on the positions the objects have just
    // reached.
    updateObjectDispPriority();
}

void SceneLayer::createSceneSprite(int imageId, int opacity, const cocos2d::Vec2& position, float seconds)
{
    SceneSpriteList::add(this, getSceneSpriteList(), imageId, opacity, position, seconds);
}

void SceneLayer::removeSceneSprite(float seconds)
{
    SceneSpriteList::fadeOutAll(getSceneSpriteList(), seconds);
}

// Moves and fades a menu layer at the menu time scale, and takes the layer out of the scene once a
// fade that asked for it has reached 0. A layer without the timers is left alone.
void SceneLayer::updateMenuFadeAndSlide(float seconds)
{
    if (!getPositionValue() || !getAlphaValue())
        return;
    float s = seconds;
    if (_scene && _scene->getGameSpeed())
        s *= _scene->getGameSpeed()->getMenuTimeScale();
    getPositionValue()->update(s);
    cocos2d::Node::setPosition(getPositionValue()->getValue());
    getAlphaValue()->update(s);
    const float alpha = getAlphaValue()->getValue();
    cocos2d::RenderTexture* first = getRenderTexture() ? getRenderTexture()->getFirstRenderTexture() : nullptr;
    // The opacity is set on the sprite of the first render texture, so the layer fades as one
    // picture instead of object by object. The fraction is cut off: 127.5 becomes 127.
    if (first && first->getSprite())
        first->getSprite()->setOpacity(static_cast<uint8_t>(static_cast<int>(alpha) & 0xff));
    // Both conditions are needed: a layer faded to 0 without the flag stays in the scene,
    // invisible but still updated.
    if (!getRemoveSelfFlag() || alpha != 0.0f)
        return;
    setRemoveSelfFlag(false);
    // The scene walks its menu layers over a copy, so leaving its list here is safe.
    data::Retained<SceneLayer> keep;
    // Dropping out of the menu list and the parent may release the last other references, so this
    // one holds the layer until the function ends.
    keep.reset(this);
    if (cocos2d::__Dictionary* menus = _scene ? _scene->getMenuLayerList() : nullptr) {
        cocos2d::DictElement* element = nullptr;
        intptr_t key = 0;
        bool found = false;
        CCDICT_FOREACH(menus, element)
        {
            if (element->getObject() == this) {
                // The key is noted and the entry removed after the walk, so the loop doesn't go on
                // over a dictionary it has changed.
                key = element->getIntKey();
                found = true;
                break;
            }
        }
        if (found)
            menus->removeObjectForKey(key);
    }
    // Takes the companion's chain away too, as it follows the sub layers.
    removeRenderTexture();
    if (getSubSceneLayer())
        getSubSceneLayer()->removeFromParentAndCleanup(true);
    removeFromParentAndCleanup(true);
}

// Sets the place to slide to; the node itself moves in updateMenuFadeAndSlide. As update calls
// that for menu layers alone, a scene layer keeps its place.
void SceneLayer::setPosition(const cocos2d::Vec2& position, float seconds)
{
    if (getPositionValue())
        getPositionValue()->setValue(position, seconds);
}

// The removal flag replaces the one of an earlier call. A layer that is fading out to be removed
// can therefore be kept by another setFade with removeSelf false, as long as it hasn't reached 0
// yet.
void SceneLayer::setFade(float alpha, float seconds, bool removeSelf)
{
    // The timer starts only when the alpha differs from where it is going.
    if (TimerFloat* timer = getAlphaValue()) {
        timer->setValue(alpha, seconds);
        // Without a duration the timer is stepped at once, so the new alpha doesn't wait for the
        // next tick.
        if (seconds <= 0.0f)
            timer->update(0.0f);
    }
    setRemoveSelfFlag(removeSelf);
}

// The companion is scaled by the same amounts so its additive particles stay in line with this
// layer.
void SceneLayer::setScale(float scaleX, float scaleY)
{
    if (getSubSceneLayer())
        getSubSceneLayer()->setScale(scaleX, scaleY);
    cocos2d::Node::setScale(scaleX, scaleY);
}

// Reorders the given list itself, lowest z order first. Objects of equal order keep their
// sequence: orders 3, 1, 3 become 1, 3, 3 with the two threes as they stood.
void SceneLayer::sortObjectByLocalZOrder(cocos2d::__Array* objects)
{
    if (!objects)
        return;
    // Each object's order is read once; the sort then compares the copies, not the objects.
    std::vector<std::pair<int, Object*>> sorted;
    sorted.reserve(static_cast<size_t>(objects->count()));
    for (ssize_t i = 0; i < objects->count(); ++i) {
        auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
        sorted.emplace_back(object->getLocalZOrder(), object);
    }
    auto byOrder = [](const std::pair<int, Object*>& a, const std::pair<int, Object*>& b) { return a.first < b.first; };
    // Already in order (the usual case once display priorities are set): nothing moves.
    if (std::is_sorted(sorted.begin(), sorted.end(), byOrder))
        return;
    std::stable_sort(sorted.begin(), sorted.end(), byOrder);
    // The sorted entries are bare pointers. This copy of the list holds references to the objects
    // while the list is emptied and filled again.
    data::Retained<cocos2d::__Array> keep;
    keep.reset(cocos2d::__Array::createWithArray(objects));
    objects->removeAllObjects();
    for (const auto& entry : sorted)
        objects->addObject(entry.second);
}

// Tries the parts that wait for their first appearance, then the records of removed objects that
// may come back. Both lists are walked from the end, so taking out the current entry doesn't move
// those still to be checked. A missing list starts at -1 and is skipped.
void SceneLayer::appearAndReappear()
{
    cocos2d::__Array* waiting = getUncreateObjectList();
    for (ssize_t j = waiting ? waiting->count() - 1 : -1; j >= 0; --j) {
        auto* part = static_cast<data::ScenePartObjectData*>(waiting->getObjectAtIndex(j));
        if (checkObjectAppearCondition(part)) {
            appearObject(part);
            // Removed after the object has appeared, because the list's reference keeps the part
            // alive while it is used.
            waiting->removeObjectAtIndex(j);
        }
    }
    cocos2d::__Array* removed = getDeleteObjectList();
    for (ssize_t j = removed ? removed->count() - 1 : -1; j >= 0; --j) {
        // Holds the record through the reappearing, independent of what happens to the list
        // meanwhile.
        data::Retained<data::ObjectReappearData> record;
        record.reset(static_cast<data::ObjectReappearData*>(removed->getObjectAtIndex(j)));
        if (checkObjectReappearCondition(record.get())) {
            reappearObject(record.get());
            removed->removeObjectAtIndex(j);
        }
    }
}

void SceneLayer::removeDisappeared()
{
    // From the end, so a removal shifts only what was already checked; the index is checked
    // again because a removal may take more than the object itself.
    cocos2d::__Array* objects = getObjectList();
    for (ssize_t i = objects->count() - 1; i >= 0; --i) {
        if (i >= objects->count())
            continue;
        // The pass's first objects have left the cache by now: the check waits on little else.
        if (auto* ahead = static_cast<Object*>(objects->getObjectAtIndex(i - 8)))
            ahead->prefetchDisappearFields();
        auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
        if (!checkObjectDisappearCondition(object))
            continue;
        // removeSelf takes the object out of the layer's lists; this reference keeps it alive
        // until that call is finished.
        data::Retained<Object> removing;
        removing.reset(object);
        object->removeSelf(true, false);
    }
}

// Visits the objects of this layer and then those of the sub layers below it. The count is read
// again at each step, so a visit that shortens the list doesn't run the loop past its end, and the
// object visited is held during its visit.
template <class Visit>
void SceneLayer::forEachObjectOfChain(Visit visit)
{
    for (SceneLayer* layer = this; layer; layer = layer->getSubSceneLayer()) {
        cocos2d::__Array* objects = layer->getObjectList();
        for (ssize_t i = 0; objects && i < objects->count(); ++i) {
            auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
            object->retain();
            visit(object);
            object->release();
        }
    }
}

void SceneLayer::lateUpdate(float seconds)
{
    forEachObjectOfChain([seconds](Object* object) { object->lateUpdate(seconds); });
}

void SceneLayer::loopVertical(bool fixed)
{
    forEachObjectOfChain([fixed](Object* object) { object->loopVertical(fixed); });
}

void SceneLayer::loopHorizontal(bool fixed)
{
    forEachObjectOfChain([fixed](Object* object) { object->loopHorizontal(fixed); });
}

// Rebuilds the object list from the creation list, highest priority first. Priorities 0, 5, 0 give
// the index order 1, 0, 2. The creation list is the source: an object missing from it would drop
// out of the object list at the next rebuild.
void SceneLayer::updateObjectPriority()
{
    cocos2d::__Array* created = getCreateObjectList();
    if (!created)
        return;
    // The priorities are read afresh every tick. The order by priority (creation order on ties)
    // depends on nothing else, so it is sorted again only when they differ from the last sorted.
    _priorities.clear();
    for (ssize_t i = 0; i < created->count(); ++i) {
        auto* object = static_cast<Object*>(created->getObjectAtIndex(i));
        _priorities.push_back(object->getObjectData() ? object->getObjectData()->getPriority() : 0);
    }
    if (_priorities != _sortedPriorities) {
        // Swapping hands the old buffer back for the next tick, so neither vector has to allocate
        // again while the count stays the same.
        _sortedPriorities.swap(_priorities);
        _priorityOrder.resize(_sortedPriorities.size());
        std::iota(_priorityOrder.begin(), _priorityOrder.end(), ssize_t(0));
        // The index breaks ties, so no two entries compare equal and an ordinary sort is enough to
        // keep creation order.
        std::sort(_priorityOrder.begin(), _priorityOrder.end(), [this](ssize_t a, ssize_t b) {
            const int pa = _sortedPriorities[static_cast<size_t>(a)], pb = _sortedPriorities[static_cast<size_t>(b)];
            return pa != pb ? pa > pb : a < b;
        });
    }
    // A list already in this order is kept: most ticks add, remove and reorder nothing.
    cocos2d::__Array* current = getObjectList();
    auto inOrder = [created](ssize_t index, const cocos2d::Ref* object) {
        return created->getObjectAtIndex(index) == object;
    };
    // The counts must be compared first: std::equal reads as many entries of the current list as
    // the order has and would run past the end of a shorter one.
    if (current && current->count() == created->count() &&
        std::equal(_priorityOrder.begin(), _priorityOrder.end(), current->begin(), inOrder))
        return;
    // A new list replaces the old one instead of being reordered in place. A list fetched before
    // this call may therefore no longer be the layer's.
    auto* ordered = cocos2d::__Array::createWithCapacity(created->count());
    for (ssize_t index : _priorityOrder)
        ordered->addObject(created->getObjectAtIndex(index));
    setObjectList(ordered);
}

// Adds the object to the drawing order together with the objects connected to it: first those
// behind it, then the object, then those in front. With B behind A and C in front of it, the
// result is B, A, C.
void SceneLayer::appendWithConnected(Object* object)
{
    cocos2d::__Array* records = object->getConnectObjectDispPriorityList();
    const ssize_t count = records ? records->count() : 0;
    for (bool behind : {true, false}) {
        if (!behind)
            _dispOrder.push_back(object);
        for (ssize_t i = 0; i < count; ++i) {
            auto* record = static_cast<Object::ConnectObjectDispPriority*>(records->getObjectAtIndex(i));
            Object* connected = record->getObject();
            const auto* connection = dynamic_cast<const ConnectObject*>(connected);
            // A ConnectObject decides by itself whether it is drawn behind; for other objects the
            // record's flag counts.
            if ((connection ? connection->isDrawnBehindBase() : record->getLowerPriority()) != behind)
                continue;
            _dispOrder.push_back(connected);
            // The list is kept sorted by address and free of duplicates, which the binary search
            // in updateObjectDispPriority depends on.
            auto at = std::lower_bound(_dispConnected.begin(), _dispConnected.end(), connected);
            if (at == _dispConnected.end() || *at != connected)
                _dispConnected.insert(at, connected);
        }
    }
}

// Works out the drawing order of the objects and applies it as z orders. The steps are: a sort
// entry per object, a sort by group and key, the insertion of connected objects, then numbering.
// Other game types than side view and top view keep the order their children already have.
void SceneLayer::updateObjectDispPriority()
{
    cocos2d::__Array* objects = getObjectList();
    data::ProjectData* proj = currentProjectData();
    if (!objects || !proj)
        return;
    const int gameType = proj->getGameType();
    if (gameType != data::ProjectData::SideView && gameType != data::ProjectData::TopView)
        return;
    // Groups by display priority in the order the priorities first occur; not sorted by value.
    // Within a group the placed objects come first, then those made during the run, each by
    // its key in list order on ties. Each object's key is read once: the sort compares keys.
    _dispEntries.clear();
    _dispGroups.clear();
    for (ssize_t i = 0; i < objects->count(); ++i) {
        // Each step is short: the loads are asked for well ahead.
        if (auto* ahead = static_cast<Object*>(objects->getObjectAtIndex(i + 16)))
            ahead->prefetchDrawOrderFields();
        if (auto* ahead = static_cast<Object*>(objects->getObjectAtIndex(i + 8)))
            ahead->prefetchDrawOrderRecords();
        auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
        const int k = object->getObjectData() ? object->getObjectData()->getDispPriority() : 0;
        // The table is sorted by priority for the search, while its second value is the number of
        // the group by first occurrence. Priorities 5, 2, 5 give the groups 0, 1, 0, so both
        // objects of priority 5 come before the one of priority 2. Searching for the pair with 0
        // finds the entry of that priority whatever its number is.
        auto group = std::lower_bound(_dispGroups.begin(), _dispGroups.end(), std::make_pair(k, 0));
        if (group == _dispGroups.end() || group->first != k)
            group = _dispGroups.insert(group, {k, static_cast<int>(_dispGroups.size())});
        // Starts as an object made during the run; the placed branch below sets made to 0, which
        // sorts it first in its group. In a top view made stays 1 throughout, so the position
        // alone decides within a group.
        DispEntry entry{group->second, 1, 0.0, object};
        if (gameType == data::ProjectData::TopView) {
            // Top view: lower on the screen is drawn above.
            entry.key = object->getPosition().y;
        } else if (object->isPlaced()) {
            entry.made = 0;
            entry.key = static_cast<double>(object->getPlacedPriority());
        } else {
            entry.key = static_cast<double>(object->getInstanceId());
        }
        _dispEntries.push_back(entry);
    }
    auto before = [](const DispEntry& a, const DispEntry& b) {
        if (a.group != b.group)
            return a.group < b.group;
        if (a.made != b.made)
            return a.made < b.made;
        return a.key < b.key;
    };
    // Most ticks move nothing between groups or keys: the list order already is the drawing order.
    if (!std::is_sorted(_dispEntries.begin(), _dispEntries.end(), before))
        std::stable_sort(_dispEntries.begin(), _dispEntries.end(), before);
    _dispOrder.clear();
    // A connected object is drawn beside its owner; one made at run time stays there, while one
    // placed in the scene is ordered again in its own group, and the later place holds.
    _dispConnected.clear();
    // Placed objects are appended even if they are already in the order as a connected object.
    // Those made at run time are skipped when an earlier owner has brought them along.
    for (const DispEntry& entry : _dispEntries) {
        if (entry.made == 0 || _dispConnected.empty() ||
            !std::binary_search(_dispConnected.begin(), _dispConnected.end(), entry.object))
            appendWithConnected(entry.object);
    }
    // Numbering starts at 1 because the tile maps were added at z order 0 and lie beneath the
    // objects.
    int z = 1;
    for (Object* object : _dispOrder) {
        // An object whose parent is another node keeps its z order there and merely uses up a
        // number. For one that occurs twice the second, higher number is set last and holds.
        if (object->getParent() == this)
            reorderChild(object, z);
        ++z;
    }
}

// Sends the chain a copy of the object list sorted by z order. The copy is needed because the
// layer's own list is in update order, which sorting in place would destroy. The companion's chain
// is updated without objects.
void SceneLayer::updateRenderer(float seconds, const cocos2d::Mat4& viewMatrix, cocos2d::__Array* objects, bool flag)
{
    if (RenderTextureCtrl* chain = getRenderTexture()) {
        cocos2d::__Array* sorted = getObjectList() ? cocos2d::__Array::createWithArray(getObjectList())
                                                   : cocos2d::__Array::create();
        sortObjectByLocalZOrder(sorted);
        chain->update(seconds, viewMatrix, objects, sorted, getTileMapList(), flag);
    }
    if (getSubSceneLayer() && getSubSceneLayer()->getRenderTexture())
        getSubSceneLayer()->getRenderTexture()->update(seconds, viewMatrix, nullptr);
}

void SceneLayer::updateRenderer(float seconds, const cocos2d::Mat4& viewMatrix, cocos2d::Camera* camera)
{
    if (getRenderTexture())
        getRenderTexture()->update(seconds, viewMatrix, camera);
    if (getSubSceneLayer() && getSubSceneLayer()->getRenderTexture())
        getSubSceneLayer()->getRenderTexture()->update(seconds, viewMatrix, camera);
}

// Detaches the first render texture and the chain separately, for this layer and its sub layers.
// The pointer is cleared afterwards, so later calls find no chain and pass over it, and a second
// call does no harm.
void SceneLayer::removeRenderTexture()
{
    for (SceneLayer* layer = this; layer; layer = layer->getSubSceneLayer()) {
        if (RenderTextureCtrl* chain = layer->getRenderTexture()) {
            if (cocos2d::RenderTexture* first = chain->getFirstRenderTexture())
                first->removeFromParentAndCleanup(true);
            chain->removeFromParentAndCleanup(true);
            layer->setRenderTexture(nullptr);
        }
    }
}

// Empties the layer when it leaves the running scene. The links between objects go first, as
// objects that hold each other would outlive their removal from the list.
void SceneLayer::end()
{
    // Objects hold each other in their contact and wall lists: those go first.
    for (ssize_t i = 0; getObjectList() && i < getObjectList()->count(); ++i) {
        auto* object = static_cast<Object*>(getObjectList()->getObjectAtIndex(i));
        object->clearContacts();
    }
    releaseObjectFamilies();
    clearPhysicsParts();
    // Takes the first object until none is left and reads the list afresh each time, since a
    // removal may take others along. It relies on removeObject shortening the list; otherwise the
    // loop would not end.
    while (getObjectList() && getObjectList()->count() > 0)
        removeObject(static_cast<Object*>(getObjectList()->getObjectAtIndex(0)), false);
    // The detection's nodes hold their objects until the objects leave a running scene.
    if (CollisionDetaction* detection = getCollisionDetaction())
        detection->clear();
}

// The object goes into both lists: the object list makes it take part at once, even in an update
// pass that is under way, and the creation list keeps it there when updateObjectPriority rebuilds
// the order.
void SceneLayer::addObject(Object* object)
{
    if (!object)
        return;
    addChild(object, object->getLocalZOrder(), object->getName());
    getObjectList()->addObject(object);
    ++_objectChanges;
    getCreateObjectList()->addObject(object);
}

// Sets the shader on this layer and its companion, reusing one of that kind if the chain has it
// and adding one otherwise. The result is this layer's own shader, or null if it has none of the
// kind and no chain to add one to.
Shader* SceneLayer::setShader(int kind, float value, float seconds)
{
    Shader* own = nullptr;
    for (SceneLayer* layer = this; layer; layer = layer == this ? getSubSceneLayer() : nullptr) {
        Shader* shader = layer->getShader(kind);
        if (shader) {
            // A shader set again while it fades out stays.
            layer->_fadingShaders.get()->removeObject(shader);
            shader->setIntensity(value, seconds);
            // An ignored shader is switched on again, and the step of zero seconds brings its
            // intensity up to date without waiting for a tick.
            if (shader->getIgnored()) {
                shader->getValue()->setIgnored(false);
                shader->updateIntensity(0.0f);
            }
        } else if (RenderTextureCtrl* chain = layer->getRenderTexture()) {
            shader = chain->addShader(kind, value, seconds);
            // A new shader can change which render texture is the last, and the additive blend
            // belongs on that one.
            layer->setBlendAdditiveRenderTextureSprite();
        }
        if (layer == this)
            own = shader;
    }
    return own;
}

// Fills the chain for display. The screen effects must go in before the filter effects, because
// getShader finds the layer's own shaders by skipping as many as there are screen effects.
void SceneLayer::createShader(cocos2d::Layer* layer)
{
    RenderTextureCtrl* chain = getRenderTexture();
    if (!chain)
        return;
    chain->setLayer(layer);
    SceneFilterEffects::addScreenEffects(chain);
    data::SceneData* sceneData = getSceneData();
    if (!sceneData)
        return;
    const int layerId = getLayerId();
    const cocos2d::Size size = currentProjectData() ? currentProjectData()->getSceneSize(sceneData) : getContentSize();
    // Filter images are placed at the middle of the scene: a size of 960 x 640 gives the scene
    // point 480, 320, which is then converted to cocos2d coordinates.
    const cocos2d::Vec2 centre =
        Scene::getPositionCocos2dFromScene(cocos2d::Vec2(size.width * 0.5f, size.height * 0.5f), sceneData);
    // An effect with index -1 applies to any layer. Otherwise the index counts from 0 and the
    // layer ids from 1, so index 2 selects layer 3.
    SceneFilterEffects::applyAll(
        sceneData->getSceneFilterEffectList(), [layerId](int index) { return index == -1 || index + 1 == layerId; },
        Shader::kColorDarkMask,
        [chain](int kind, float value, float seconds) { return chain->addShader(kind, value, seconds); },
        [this, centre](int imageId, int opacity, float seconds) {
            createSceneSprite(imageId, opacity, centre, seconds);
        });
}

// Leaves out the project's screen effects, so setShader and removeShader can't change one of those
// by mistake.
Shader* SceneLayer::getShader(int kind) const
{
    return SceneFilterEffects::getOwnShader(getRenderTexture(), kind);
}

// Fades the shader to 0 on this layer and its companion. Nothing leaves the chain here: without a
// duration the shader is put on the list that updateShader clears at its next run, otherwise it
// waits among the fading ones.
void SceneLayer::removeShader(int kind, float seconds)
{
    for (SceneLayer* layer = this; layer; layer = layer == this ? getSubSceneLayer() : nullptr) {
        Shader* shader = layer->getShader(kind);
        if (!shader)
            continue;
        shader->setIntensity(0.0f, seconds);
        // The shader leaves the chain once its fade has ended.
        if (seconds <= 0.0f)
            layer->getRemoveShaderList()->addObject(shader);
        else if (!layer->_fadingShaders.get()->containsObject(shader))
            layer->_fadingShaders.get()->addObject(shader);
    }
}

// Moves shaders whose fade has ended to the removal list, then takes the listed ones out of the
// chain. It works on a single layer, so update calls it for the companion as well.
void SceneLayer::updateShader()
{
    cocos2d::__Array* fading = _fadingShaders.get();
    for (ssize_t i = fading->count() - 1; i >= 0; --i) {
        auto* shader = static_cast<Shader*>(fading->getObjectAtIndex(i));
        if (!shader->getValue()->isRunning()) {
            // Added to the removal list before it leaves the fading one, so the shader is held by
            // a list throughout.
            getRemoveShaderList()->addObject(shader);
            fading->removeObjectAtIndex(i);
        }
    }
    cocos2d::__Array* pending = getRemoveShaderList();
    if (!pending || pending->count() == 0)
        return;
    // The darkness mask stays at intensity 0: viewport lights draw through it.
    for (ssize_t i = 0; i < pending->count(); ++i) {
        auto* shader = static_cast<Shader*>(pending->getObjectAtIndex(i));
        if (shader->getKind() != Shader::kColorDarkMask && getRenderTexture())
            getRenderTexture()->removeShader(shader);
    }
    pending->removeAllObjects();
    // Removing a shader may leave another render texture at the end of the chain, which then needs
    // the blend mode.
    setBlendAdditiveRenderTextureSprite();
}

// Applies to the last render texture of the chain, so it has to be called again after any change
// to the chain. Layers that aren't additive are left as they are.
void SceneLayer::setBlendAdditiveRenderTextureSprite()
{
    cocos2d::RenderTexture* last = getRenderTexture() ? getRenderTexture()->getLastRenderTexture() : nullptr;
    if (_renderTextureBlendAdditive && last)
        last->getSprite()->setBlendFunc(cocos2d::BlendFunc::ADDITIVE);
}

// Additive particle systems go to the companion layer if there is one; any other child stays here.
// Code that looks for a child by its parent must allow for both.
void SceneLayer::addChild(cocos2d::Node* child, int localZOrder, int tag)
{
    if (!child)
        return;
    auto* particles = dynamic_cast<cocos2d::ParticleSystem*>(child);
    if (particles && particles->isBlendAdditive() && getSubSceneLayer()) {
        getSubSceneLayer()->addChild(child, localZOrder, tag);
        return;
    }
    // Children of a menu layer, with their descendants at this moment, are given to the USER1
    // camera. A particle system handed to the companion gets its mask there, by the companion's
    // own type.
    if (getType() == kTypeMenu)
        child->setCameraMask(static_cast<unsigned short>(cocos2d::CameraFlag::USER1), true);
    Node::addChild(child, localZOrder, tag);
}

// Follows the same rules as the overload with a tag; a change to one belongs in the other too.
void SceneLayer::addChild(cocos2d::Node* child, int localZOrder, const std::string& name)
{
    if (!child)
        return;
    auto* particles = dynamic_cast<cocos2d::ParticleSystem*>(child);
    if (particles && particles->isBlendAdditive() && getSubSceneLayer()) {
        getSubSceneLayer()->addChild(child, localZOrder, name);
        return;
    }
    if (getType() == kTypeMenu)
        child->setCameraMask(static_cast<unsigned short>(cocos2d::CameraFlag::USER1), true);
    Node::addChild(child, localZOrder, name);
}

// addChild may have put the child into the companion, so both layers are asked. The layer that
// doesn't have it ignores the call.
void SceneLayer::removeChild(cocos2d::Node* child, bool cleanup)
{
    Node::removeChild(child, cleanup);
    if (getSubSceneLayer())
        getSubSceneLayer()->removeChild(child, cleanup);
}

// Can remove two children, one from this layer and one from the companion, when both carry the
// tag.
void SceneLayer::removeChildByTag(int tag, bool cleanup)
{
    Node::removeChildByTag(tag, cleanup);
    if (getSubSceneLayer())
        getSubSceneLayer()->removeChildByTag(tag, cleanup);
}

void SceneLayer::removeChildByName(const std::string& name, bool cleanup)
{
    Node::removeChildByName(name, cleanup);
    if (getSubSceneLayer())
        getSubSceneLayer()->removeChildByName(name, cleanup);
}

// Collects the tiles an area may have touched on its way: p0 and p1 are the corners after the
// move, and the move is subtracted to get the start. The result can hold more than the tiles
// really hit, since the cells of the whole enclosing rectangle are taken.
std::vector<Tile*> SceneLayer::getCollisionTileList(const cocos2d::Vec2& p0, const cocos2d::Vec2& p1,
                                                   const cocos2d::Vec2& move) const
{
    std::vector<Tile*> result;
    cocos2d::__Array* maps = getTileMapList();
    data::ProjectData* proj = currentProjectData();
    if (!maps || !proj || proj->getTileWidth() <= 0 || proj->getTileHeight() <= 0)
        return result;
    const cocos2d::Size size(p1.x - p0.x, p1.y - p0.y);
    cocos2d::Rect swept(p0, size);
    // With p0 at x 100, p1 at x 140 and a move of 30, the merged rectangle reaches from 70 to 140,
    // so a fast object can't jump over a thin tile.
    swept.merge(cocos2d::Rect(p0 - move, size));
    // Columns count tile widths, rows tile heights from the top of the scene.
    const float tw = static_cast<float>(proj->getTileWidth());
    const float th = static_cast<float>(proj->getTileHeight());
    const float height = _scene ? _scene->getSceneSize().y : getContentSize().height;
    const int x0 = static_cast<int>(std::floor(swept.getMinX() / tw));
    const int x1 = static_cast<int>(std::floor(swept.getMaxX() / tw));
    // Scene y grows upwards and rows grow downwards, so the upper edge gives the first row. With a
    // height of 480, tiles of 48 and y from 100 to 140, both edges fall in row 7.
    const int y0 = static_cast<int>(std::floor((height - swept.getMaxY()) / th));
    const int y1 = static_cast<int>(std::floor((height - swept.getMinY()) / th));
    for (ssize_t m = 0; m < maps->count(); ++m) {
        auto* map = static_cast<TileMap*>(maps->getObjectAtIndex(m));
        // Both ends are limited to the grid, so an area partly or wholly outside the scene finds
        // fewer cells or none.
        for (int y = std::max(0, y0); y <= y1 && y < map->getTileMapHeiht(); ++y) {
            for (int x = std::max(0, x0); x <= x1 && x < map->getTileMapWidth(); ++x) {
                Tile* tile = map->getTile(x, y) ? map->getTileSprite(x, y) : nullptr;
                if (tile)
                    result.push_back(tile);
            }
        }
        // The limits of the map are not cells. One tile per side stands for the whole border and
        // is added when the swept rectangle meets it.
        for (const TileMap::LimitRect& limit : map->getLimitRects()) {
            if (limit.rect.intersectsRect(swept))
                result.push_back(map->getLimitTiles()[static_cast<size_t>(limit.side)]);
        }
    }
    return result;
}

// Finds tile data under a resting area, without a move. Unlike getCollisionTileList it counts the
// position of each map, so the loop copies beside the scene give their tiles at their shifted
// places.
std::vector<data::Tile*> SceneLayer::getCollisionTile2List(const cocos2d::Vec2& p0, const cocos2d::Vec2& p1) const
{
    std::vector<data::Tile*> result;
    cocos2d::__Array* maps = getTileMapList();
    data::ProjectData* proj = currentProjectData();
    if (!maps || !proj || proj->getTileWidth() <= 0 || proj->getTileHeight() <= 0)
        return result;
    const cocos2d::Rect area(p0, cocos2d::Size(p1.x - p0.x, p1.y - p0.y));
    const float tw = static_cast<float>(proj->getTileWidth());
    const float th = static_cast<float>(proj->getTileHeight());
    const float height = _scene ? _scene->getSceneSize().y : getContentSize().height;
    const int x0 = static_cast<int>(std::floor(p0.x / tw));
    const int x1 = static_cast<int>(std::floor(p1.x / tw));
    const int y0 = static_cast<int>(std::floor((height - p1.y) / th));
    const int y1 = static_cast<int>(std::floor((height - p0.y) / th));
    for (ssize_t m = 0; m < maps->count(); ++m) {
        auto* map = static_cast<TileMap*>(maps->getObjectAtIndex(m));
        const cocos2d::Vec2 origin = map->getPosition();
        // A copy's offset need not be a whole number of cells: its cells are looked up one cell
        // wider on each side and kept when they really overlap.
        const int sx = static_cast<int>(std::floor(origin.x / tw));
        const int sy = -static_cast<int>(std::floor(origin.y / th)); // rows count downwards
        for (int y = std::max(0, y0 - sy - 1); y <= y1 - sy + 1 && y < map->getTileMapHeiht(); ++y) {
            for (int x = std::max(0, x0 - sx - 1); x <= x1 - sx + 1 && x < map->getTileMapWidth(); ++x) {
                data::Tile* tile = map->getTile2(x, y);
                // Row 0 lies at the top: with a height of 480 and tiles of 48 its lower edge is at
                // 432, plus the offset of the map.
                const cocos2d::Rect cell(origin.x + x * tw, origin.y + height - th - y * th, tw, th);
                if (tile && cell.intersectsRect(area))
                    result.push_back(tile);
            }
        }
    }
    return result;
}

// True as soon as one map has a tile or the layer has an object. Maps that are present but empty
// don't count.
bool SceneLayer::isExist() const
{
    cocos2d::__Array* maps = getTileMapList();
    for (ssize_t i = 0; maps && i < maps->count(); ++i) {
        if (static_cast<TileMap*>(maps->getObjectAtIndex(i))->getTileCount() > 0)
            return true;
    }
    return getObjectList() && getObjectList()->count() > 0;
}

// Passes the state on to the companion and to the particles registered under this layer's id,
// which are told separately from the layer.
void SceneLayer::setIsVisible(bool visible)
{
    _isVisible = visible;
    if (getSubSceneLayer())
        getSubSceneLayer()->setIsVisible(visible);
    ParticleManager::getInstance()->setVisible(getLayerId(), visible);
}

} // namespace vexa
