/*
 * Works out where a picture or movie stands and which layer holds it, and makes objects and the
 * scene wait while it shows. The object must be set first; position() then gives the place, and
 * start() records it together with the object's centre. From that pair followedPosition() derives
 * later places, and releaseStops() undoes the waits of start(). Object centres are in scene
 * coordinates, whose y runs opposite to the engine's.
 */
#include "media/ShownMedia.h"

#include "FileReadReport.h"
#include "GameManager.h"
#include "Vertex4.h"
#include "data/ObjectData.h"
#include "data/ProjectData.h"
#include "scene/Scene.h"
#include "scene/SceneBackground.h"
#include "scene/SceneLayer.h"

namespace vexa {

namespace {

constexpr int kConnectionTimeline = 3;

// Gives the centre of the media along one axis, so that its edge touches the chosen side. For a
// scene of 640 and a size of 200, start gives 100, end gives 540 and any other value gives 320.
float aligned(int align, int start, int end, float scene, float size)
{
    if (align == start)
        return size / 2.0f;
    if (align == end)
        return scene - size / 2.0f;
    return scene / 2.0f;
}

} // namespace

void ShownMedia::tellMissing(const Object* object, const std::string& kind, int id)
{
    const data::ObjectData* definition = object ? object->getObjectData() : nullptr;
    FileReadReport::report(GameManager::getInstance()->getProjectFilePath(),
                           "a show-" + kind + " command of the object "
                               + std::to_string(definition ? static_cast<int>(definition->getId()) : -1) + " names the "
                               + kind + " " + std::to_string(id) + ", which the project does not have; it is not shown");
}

bool ShownMedia::position(Object* object, const Placement& placement, const cocos2d::Size& size, cocos2d::Vec2& out)
{
    out = cocos2d::Vec2::ZERO;
    // Without a current scene or a project the position stays at zero, the adjustments still apply
    // and the result is true. The object is read only for the other position types, where it must
    // not be null.
    if (placement.positionType == kPositionScene) {
        GameManager* game = GameManager::getInstance();
        Scene* scene = game->getCurrentScene();
        if (scene && game->getProjectData()) {
            const cocos2d::Size sceneSize = game->getProjectData()->getSceneSize(scene->getSceneData());
            out = cocos2d::Vec2(aligned(placement.horzAlign, kHorzLeft, kHorzRight, sceneSize.width, size.width),
                                aligned(placement.vertAlign, kVertTop, kVertBottom, sceneSize.height, size.height));
        }
    } else if (placement.useConnect && placement.connectId >= 0) {
        Vertex4 connection;
        if (!object->getTimeline(kConnectionTimeline, placement.connectId, connection))
            return false;
        out = Scene::getPositionCocos2dFromScene(connection[0]);
    } else {
        out = object->getCenterPosition();
    }
    // Added before the conversion, so adjustY follows the direction of the scene's y, not the
    // engine's.
    out += cocos2d::Vec2(static_cast<float>(placement.adjustX), static_cast<float>(placement.adjustY));
    out = Scene::getPositionCocos2dFromScene(out);
    return true;
}

void ShownMedia::start(const Placement& placement, const cocos2d::Vec2& position)
{
    Object* object = getObject();
    _startObjectPosition = object->getCenterPosition();
    _startPosition = position;
    _layerId = object->getLayerId();
    // Without priority the media share the object's layer. Priority alone picks 0, the background;
    // with most front it picks the front layer, or -1 when there is none, and the media are then
    // not shown.
    if (placement.priority) {
        Scene* scene = GameManager::getInstance()->getCurrentScene();
        SceneLayer* front = scene ? scene->getSceneLayerFront() : nullptr;
        _layerId = placement.priorityMostFront ? (front ? front->getLayerId() : -1) : 0;
    }
    // Media that no layer shows never end, so they must not stop anything.
    if (_layerId < 0)
        return;
    if (placement.stopObject)
        setObjectsWait(object, -1);
    if (placement.stopGame)
        setSceneWait(-1);
}

void ShownMedia::releaseStops(const Placement& placement)
{
    // The same test as in start(): media that put no waits on must not clear those of others. The
    // placement has to be the one given to start().
    if (_layerId < 0)
        return;
    if (placement.stopObject)
        setObjectsWait(getObject(), 0);
    if (placement.stopGame)
        setSceneWait(0);
}

cocos2d::Vec2 ShownMedia::followedPosition() const
{
    // Only the object's travel since start() is added, so alignment and adjustments are kept. With
    // the object's centre gone from (100, 200) to (130, 180), moved is (30, -20), flipped to (30,
    // 20), and a start of (100, 280) becomes (130, 300).
    cocos2d::Vec2 moved = getObject()->getCenterPosition() - _startObjectPosition;
    moved.y = -moved.y;
    return _startPosition + moved;
}

// Reaches beyond the one object: all objects the scene returns for the type of its layer get the
// wait. start() passes -1 and releaseStops() passes 0.
void ShownMedia::setObjectsWait(Object* object, int wait300)
{
    Scene* scene = GameManager::getInstance()->getCurrentScene();
    SceneLayer* layer = object ? object->getSceneLayer() : nullptr;
    if (!scene || !layer)
        return;
    cocos2d::__Array* objects = scene->getObjectAll(layer->getType());
    for (ssize_t i = 0; i < objects->count(); ++i)
        static_cast<Object*>(objects->getObjectAtIndex(i))->setWaitDuration300(wait300);
}

void ShownMedia::setSceneWait(int wait300)
{
    if (Scene* scene = GameManager::getInstance()->getCurrentScene())
        scene->setWaitDuration300(wait300);
}

// Callers must test for null, which also comes back when there is no current scene.
cocos2d::Node* ShownMedia::holder(int layerId)
{
    Scene* scene = GameManager::getInstance()->getCurrentScene();
    if (!scene || layerId < 0)
        return nullptr;
    if (layerId == 0)
        return scene->getSceneBackground();
    return scene->getSceneLayer(layerId);
}

} // namespace vexa
