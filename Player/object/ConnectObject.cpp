/*
 * Puts an object on a point of another object, its base, and keeps it there for as long as the two
 * are connected. Creation looks up the base's connect setting, places the object in a layer and
 * enters it with the base. Each connected update works the point out afresh from the base's
 * position and facing, either as an offset for a child or as a position for a free follower.
 * Letting go undoes the entries with the base, and from then on only the ordinary object update
 * runs.
 */
#include "object/ConnectObject.h"

#include "GameManager.h"
#include "GeometryUtils.h"
#include "data/ProjectData.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <new>
#include <string>

namespace vexa {

namespace {

constexpr int kCentre = 0;
constexpr int kFoot = 1;
constexpr int kConnectionPoint = 2;

// The setting's point on the base, in scene coordinates, moved by the adjustment mirrored with
// the way the base faces.
cocos2d::Vec2 settingPoint(Object* base, const data::ObjectConnectSettingData* setting)
{
    // The base's own position stands for other position types, and for a connection point whose id
    // is 0 or below.
    cocos2d::Vec2 point = base->getPosition();
    if (setting->getPositionType() == kCentre) {
        point = base->getCenterPosition();
    } else if (setting->getPositionType() == kFoot) {
        point = base->getFootPosition();
    } else if (setting->getPositionType() == kConnectionPoint && setting->getConnectionId() > 0) {
        // The base answers in engine coordinates, hence the conversion. Without an answer the
        // scene's origin is taken, and the adjustment below is still added to it.
        cocos2d::Vec2 engine;
        const Scene* scene = base->getSceneLayer() ? base->getSceneLayer()->getScene() : nullptr;
        point = base->getConnectionPoint(setting->getConnectionId(), engine)
                    ? Scene::getPositionSceneFromCocos2d(engine, scene)
                    : cocos2d::Vec2::ZERO;
    }
    // With an adjustment of (10, 4) and a facing of (-1, 0), the point moves by (-10, 4): a
    // component of 0 does not mirror.
    const cocos2d::Vec2 facing = getDirectionVectorFromDirectionNo(base->getDispDirection());
    point.x += facing.x < 0.0f ? -setting->getAdjustX() : setting->getAdjustX();
    point.y += facing.y < 0.0f ? -setting->getAdjustY() : setting->getAdjustY();
    return point;
}

data::ObjectConnectSettingData* connectSetting(Object* base, int settingId)
{
    // A null at any step ends in a null setting, so the caller has one thing to test.
    data::ObjectData* definition = base ? base->getObjectData() : nullptr;
    cocos2d::__Dictionary* settings = definition ? definition->getConnectSettingList() : nullptr;
    return settings ? dynamic_cast<data::ObjectConnectSettingData*>(settings->objectForKey(settingId)) : nullptr;
}

} // namespace

ConnectObject::CreateFunc ConnectObject::create = &ConnectObject::_create;

// Allocation through a derived helper keeps the constructor protected.
struct ConnectObjectAlloc : ConnectObject {};

ConnectObject* ConnectObject::_create(Object* base, int connectSettingId)
{
    ConnectObject* result = new (std::nothrow) ConnectObjectAlloc();
    if (result && result->init(base, connectSettingId)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

// The checks that can fail come before the layer and the base are told of the object, so a false
// return leaves it in neither one's lists.
bool ConnectObject::init(Object* base, int connectSettingId)
{
    // A null base gives a null setting, and the test below stops there before it reads the base
    // for its message.
    data::ObjectConnectSettingData* setting = connectSetting(base, connectSettingId);
    GameManager* game = GameManager::getInstance();
    // Object ids start at 1: a connection naming 0 or below connects nothing, and says nothing.
    if (!setting || setting->getObjectId() <= 0
        || !game->objectNamedBy(setting->getObjectId(), game->getProjectFilePath(),
                                "the connection " + std::to_string(setting->getId()) + " of the object "
                                    + std::to_string(base->getObjectData()->getId()),
                                "nothing is connected there"))
        return false;
    setObjectConnectSettingData(setting);
    Scene* scene = GameManager::getInstance()->getCurrentScene();
    // The base's own layer is used only when no scene is running. A running scene without that
    // layer id makes the connection fail.
    SceneLayer* layer = scene ? scene->getSceneLayer(base->getLayerId()) : base->getSceneLayer();
    if (!layer)
        return false;
    int direction = base->getDispDirection();
    // Object::init takes over a direction only from 1 up; below that, the object's own definition
    // decides which way it faces.
    if (setting->getSetDirectionToConnectObjectDirection() && direction < 1)
        direction = base->calcDispDirection(nullptr);
    // Action -1 leaves the first action to the object's definition. Scale and rotation start at 1
    // and 0, whatever the base has.
    if (!Object::init(layer, setting->getObjectId(), -1, settingPoint(base, setting), cocos2d::Vec2::ONE, 0.0f,
                      direction, -1, -1, -1))
        return false;
    initialize(layer, true);
    setConnectBaseObject(base);
    layer->addViewportLightObject(this);
    layer->addObject(this);
    // Taken once, as the reference for later reordering: with the base at 2015, the object is
    // drawn at 2015, or at 2014 while behind.
    _baseZOrder = base->getLocalZOrder();
    // The offset is relative to the base: a point at (110, 80) on a base at (100, 50) gives (10,
    // 30).
    if (setting->getChildObject())
        base->addChildObject(this, getConnectPosition() - base->getPosition(), -1);
    if (setting->getLowerPriority() && getParent())
        getParent()->reorderChild(this, _baseZOrder - 1);
    base->addConnectObjectDispPriority(this, setting->getLowerPriority());
    // Set last, so an object only counts as connected once its base and setting are in place.
    _connected = true;
    return true;
}

cocos2d::Vec2 ConnectObject::getConnectPosition() const
{
    Object* base = getConnectBaseObject();
    return base && getObjectConnectSettingData() ? settingPoint(base, getObjectConnectSettingData()) : cocos2d::Vec2::ZERO;
}

bool ConnectObject::isDrawnBehindBase() const
{
    const data::ObjectConnectSettingData* setting = getObjectConnectSettingData();
    // One return serves two cases: no setting answers false, lower priority answers true.
    if (!setting || setting->getLowerPriority())
        return setting != nullptr;
    Object* parent = getOwnParentObject();
    return parent && parent == getConnectBaseObject() && parent->getAreaBackSide(setting->getConnectionId());
}

// The offset is set before the object's own update, to take in how the base has moved or turned,
// and again after it. The parent is read anew for that, as it may be gone by then.
void ConnectObject::updateAsChild(float seconds)
{
    Object* parent = getOwnParentObject();
    if (getObjectMovement())
        setParentOffset(getConnectPosition() - parent->getPosition());
    // Layers that sort their objects put it behind or in front of its base themselves.
    const int zOrder = isDrawnBehindBase() ? _baseZOrder - 1 : _baseZOrder;
    // Lower priority was settled at creation. The others are reordered only on a change, which
    // spares the parent needless sorting.
    if (!getObjectConnectSettingData()->getLowerPriority() && getLocalZOrder() != zOrder && getParent())
        getParent()->reorderChild(this, zOrder);
    Object::update(seconds);
    if (Object* still = getOwnParentObject())
        setParentOffset(getConnectPosition() - still->getPosition());
}

void ConnectObject::update(float seconds)
{
    if (!_connected) {
        Object::update(seconds);
        return;
    }
    if (getOwnParentObject() && getObjectConnectSettingData()) {
        updateAsChild(seconds);
        return;
    }
    // The position is set after the object's own update, so the connect point wins over any
    // movement made in this tick.
    if (getConnectBaseObject()) {
        Object::update(seconds);
        // The base may have let go of it during its own update.
        if (_connected && getConnectBaseObject())
            setPosition(getConnectPosition());
        return;
    }
    // Still marked connected but without a base: the state is cleared, and this tick already runs
    // as an ordinary one.
    unconnect();
    Object::update(seconds);
}

// A second call finds no base and changes nothing more.
void ConnectObject::unconnect()
{
    _connected = false;
    if (Object* base = getConnectBaseObject()) {
        base->removeConnectObjectDispPriority(this);
        if (getObjectConnectSettingData() && getObjectConnectSettingData()->getChildObject())
            changeParentObject(nullptr, cocos2d::Vec2::ZERO, -1);
    }
    // Cleared last, because this may drop the last reference to the base, which is still being
    // called above.
    setConnectBaseObject(nullptr);
}

} // namespace vexa
