/*
 * Chooses the parent node of a message window and computes its position. The constructors copy
 * what they need from either kind of settings, so the settings are not needed afterwards. open
 * picks the parent, while position works from the present state of the object, the locked object
 * or the camera and can be called again as they move. The static helpers hold no state and place
 * the text relative to the window's centre.
 */
#include "gui/MessageWindowPlacement.h"

#include "GameManager.h"
#include "Vertex4.h"
#include "data/ObjectCommandMessageShowData.h"
#include "data/ObjectCommandScrollMessageShowData.h"
#include "gui/Gui.h"
#include "object/Object.h"
#include "scene/Camera.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

namespace vexa {

namespace {

constexpr int kConnectionTimeline = 3;
constexpr int kFrontLayerId = 1;
constexpr int kFrontZOrder = 1001;

// The search compares each layer's own id and does not rely on the dictionary's keys.
SceneLayer* frontLayer(cocos2d::__Dictionary* layers)
{
    if (!layers)
        return nullptr;
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(layers, element)
    {
        auto* layer = dynamic_cast<SceneLayer*>(element->getObject());
        if (layer && layer->getLayerId() == kFrontLayerId)
            return layer;
    }
    return nullptr;
}

} // namespace

MessageWindowPlacement::MessageWindowPlacement(const data::ObjectCommandMessageShowData* settings)
    : _positionType(settings->getPositionType()), _useConnect(settings->getUseConnect()),
      _connectId(settings->getConnectId()), _adjustX(settings->getAdjustX()), _adjustY(settings->getAdjustY()),
      _priorityMostFront(settings->getPriorityMostFront())
{
}

MessageWindowPlacement::MessageWindowPlacement(const data::ObjectCommandScrollMessageShowData* settings)
    : _positionType(settings->getPositionType()), _useConnect(settings->getUseConnect()),
      _connectId(settings->getConnectId()), _adjustX(settings->getAdjustX()), _adjustY(settings->getAdjustY()),
      _priorityMostFront(settings->getPriorityMostFront())
{
}

void MessageWindowPlacement::open(Gui* window, Object* object, bool menuLayers) const
{
    if (!_priorityMostFront) {
        object->addChild(window);
        return;
    }
    Scene* scene = GameManager::getInstance()->getCurrentScene();
    if (!scene)
        return;
    // Without a layer 1, as without a current scene, the window stays without a parent and the
    // caller is not told.
    if (SceneLayer* layer = frontLayer(menuLayers ? scene->getMenuLayerList() : scene->getSceneLayerList()))
        layer->addChild(window, kFrontZOrder);
}

bool MessageWindowPlacement::position(Gui* window, Object* object, Object* lockedObject, cocos2d::Vec2& out) const
{
    out = cocos2d::Vec2::ZERO;
    switch (_positionType) {
    case kPositionObject: {
        Vertex4 connection;
        // If the connection point is not in use or cannot be found, the object's centre serves
        // instead, and the window's visibility is left as it was.
        if (_useConnect && _connectId >= 0 && object->getTimeline(kConnectionTimeline, _connectId, connection)) {
            // On the menu scene the two transforms cancel out: at a height of 960, y = 100 becomes
            // 860 and then 100 again.
            out = window->getPositionTransform(window->getPositionTransform(connection[0]));
            window->setVisible(object->existsArea(_connectId));
        } else {
            out = window->getPositionTransform(object->getCenterPosition());
        }
        break;
    }
    case kPositionLockedObject:
        // The caller must not use the position after false: it is still zero, without the
        // adjustment.
        if (!lockedObject)
            return false;
        out = window->getPositionTransform(lockedObject->getCenterPosition());
        break;
    case kPositionScreen: {
        Scene* scene = GameManager::getInstance()->getCurrentScene();
        if (Camera* camera = scene ? scene->getCamera() : nullptr) {
            const cocos2d::Size screen = camera->getScreenSize();
            // The camera stands at the centre of the view and y grows upward here: a camera at
            // (400, 300) with an 800 x 600 screen gives the corner (0, 600). Without a camera the
            // position stays zero.
            out = cocos2d::Vec2(camera->getPosition().x - screen.width / 2.0f,
                                camera->getPosition().y + screen.height / 2.0f);
        }
        break;
    }
    default:
        break;
    }
    // The adjustment counts y downward, hence the minus: (10, 20) moves (0, 600) to (10, 580).
    out.x += static_cast<float>(_adjustX);
    out.y -= static_cast<float>(_adjustY);
    return true;
}

// The sign is opposite to that of horizontalOffset: at the left edge of a window 200 wide the
// offset is -100, while 0.5 times a block width of 80 is +40, back towards the centre.
float MessageWindowPlacement::alignFactor(int horzAlign)
{
    switch (horzAlign) {
    case kHorzLeft:
        return 0.5f;
    case kHorzRight:
        return -0.5f;
    default:
        return 0.0f;
    }
}

float MessageWindowPlacement::horizontalOffset(int horzAlign, float width)
{
    switch (horzAlign) {
    case kHorzLeft:
        return -width / 2.0f;
    case kHorzRight:
        return width / 2.0f;
    default:
        return 0.0f;
    }
}

// y grows upward, so the top edge is the positive one: a height of 100 gives 50 for the top and
// -50 for the bottom.
float MessageWindowPlacement::verticalOffset(int vertAlign, float height)
{
    switch (vertAlign) {
    case kVertTop:
        return height / 2.0f;
    case kVertBottom:
        return -height / 2.0f;
    default:
        return 0.0f;
    }
}

} // namespace vexa
