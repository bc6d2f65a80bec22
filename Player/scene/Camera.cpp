/*
 * Works out, on each update, where the engine camera stands so that a target stays within a dead
 * zone and the view within the scene's limits. The target pushes the move area, whose centre
 * becomes the camera point; from that comes a layer position, which is eased over time and then
 * negated to place the engine camera. Scene layers are shifted by the same offset for parallax.
 * Until a layer is set, update does nothing. Within an update the scale timer steps first, because
 * the dead zone, the limits and the offset all depend on the scale.
 */
#include "scene/Camera.h"

#include "GameManager.h"
#include "GeometryUtils.h"
#include "base/CCDirector.h"
#include "data/ProjectData.h"
#include "object/Object.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include "2d/CCScene.h"

#include <cmath>
#include <new>

namespace vexa {

namespace {

// Cuts towards zero rather than down, so -3.7 becomes -3 and 3.7 becomes 3; the view thereby lands
// on whole units.
cocos2d::Vec2 truncated(const cocos2d::Vec2& v)
{
    return cocos2d::Vec2(std::trunc(v.x), std::trunc(v.y));
}

} // namespace

Camera* Camera::create(data::SceneData* sceneData)
{
    // The result is autoreleased, so a caller that keeps it must retain it. A failed init deletes
    // the half-built camera and yields null.
    auto* result = new (std::nothrow) Camera();
    if (result && result->init(sceneData)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

Camera::~Camera()
{
    // This pointer is retained by hand in setTargetObject, so it is released by hand here.
    if (_targetObject)
        _targetObject->release();
}

bool Camera::init(data::SceneData* sceneData)
{
    if (!sceneData)
        return false;
    auto* project = GameManager::getInstance()->getProjectData();
    const float w = project ? static_cast<float>(project->getScreenWidth()) : 640.0f;
    const float h = project ? static_cast<float>(project->getScreenHeight()) : 480.0f;
    const float tw = project && project->getTileWidth() > 0 ? static_cast<float>(project->getTileWidth()) : 32.0f;
    const float th = project && project->getTileHeight() > 0 ? static_cast<float>(project->getTileHeight()) : 32.0f;
    // The dead zone leaves 25.5 tiles across and 13 tiles up and down; small screens keep a share.
    const float zoneW = w - 25.5f * tw > 0.0f ? w - 25.5f * tw : w - (w * 0.95625f / tw) * tw;
    // With a 640 by 480 screen and tiles of 32, 640 - 816 is negative, so the width falls back to
    // 640 - 612 = 28, while the height is 480 - 416 = 64.
    const float zoneH = h - 13.0f * th > 0.0f ? h - 13.0f * th : h - (h * 0.8667f / th) * th;
    setLimitMoveArea(cocos2d::Size(zoneW, zoneH));
    setHalfScreenSize(cocos2d::Vec2(w / 2.0f, h / 2.0f));
    setSceneData(sceneData);
    setLayerPosition(TimerVec2::create(cocos2d::Vec2::ZERO));
    setCameraPosition(TimerVec2::create(cocos2d::Vec2(w / 2.0f, h / 2.0f)));
    setCameraScale(TimerVec2::create(cocos2d::Vec2::ONE));
    setCameraRotationX(CameraRotation::create(0.0f));
    setCameraRotationY(CameraRotation::create(0.0f));
    setCameraRotationZ(CameraRotation::create(0.0f));
    // The check has to come before calcMoveArea below, which reads the scale timer through
    // effectiveScale.
    if (!getLayerPosition() || !getCameraPosition() || !getCameraScale() || !getCameraRotationX() ||
        !getCameraRotationY() || !getCameraRotationZ())
        return false;
    setScreenSize(cocos2d::Size(w, h));
    setSceneSize(cocos2d::Size(w * sceneData->getHorzScreenCount(), h * sceneData->getVertScreenCount()));
    // A scene without a camera limit (no width or no height) would hold the view in an empty
    // area at its top and show nothing of it: the whole scene is the limit then.
    const cocos2d::Rect limit = sceneData->getLimitCameraRect();
    setLimitAreaRect(limit.size.width > 0.0f && limit.size.height > 0.0f
                         ? limit
                         : cocos2d::Rect(cocos2d::Vec2::ZERO, getSceneSize()));
    _displaySize = getScreenSize();
    // Clamping a dead zone centred on zero puts the first view in the lower left corner of the
    // limit area. For a 640 by 480 screen, a 28 by 64 zone and a limit of 1280 by 960 starting at
    // zero, the centre becomes (320, 240) and the layer position zero.
    setMoveArea(calcMoveArea(cocos2d::Vec2::ZERO));
    getCameraPosition()->setValue(cocos2d::Vec2(getMoveArea().getMidX(), getMoveArea().getMidY()), 0.0f);
    getLayerPosition()->setValue(getHalfScreenSize() - getCameraPosition()->getValue(), 0.0f);
    // A menu camera that can't be created doesn't fail init; getMenuCamera must then be expected
    // to be null.
    if (auto* menuCamera = cocos2d::Camera::create()) {
        menuCamera->setCameraFlag(cocos2d::CameraFlag::USER1);
        setMenuCamera(menuCamera);
    }
    return true;
}

// Values above 1 show more of the scene, since the visible extent is the screen size times this
// scale. A zoom of 2 on a display half as wide as the screen gives 2 * 0.5 = 1 across.
cocos2d::Vec2 Camera::effectiveScale() const
{
    const cocos2d::Vec2 zoom = getCameraScale()->getValue();
    return cocos2d::Vec2(zoom.x * getDisplaySizeRatio().x, zoom.y * getDisplaySizeRatio().y);
}

// The y axis turns over, so the lower edge of the limit becomes the origin: in a scene 960 high, a
// limit at y 0 with height 480 starts at 960 - 480 = 480.
cocos2d::Rect Camera::limitArea() const
{
    const cocos2d::Rect limit = getLimitAreaRect();
    const cocos2d::Size scene = getSceneSize();
    return cocos2d::Rect(limit.origin.x, scene.height - (limit.origin.y + limit.size.height),
                         std::min(limit.size.width, scene.width), std::min(limit.size.height, scene.height));
}

cocos2d::Size Camera::deadZoneSize() const
{
    const cocos2d::Vec2 s = effectiveScale();
    return cocos2d::Size(getLimitMoveArea().width * s.x, getLimitMoveArea().height * s.y);
}

cocos2d::Rect Camera::clampMoveArea(cocos2d::Rect r) const
{
    const cocos2d::Vec2 s = effectiveScale();
    const cocos2d::Rect a = limitArea();
    // Per axis: the view centred on the dead zone stays inside the limit area.
    auto clamp = [](float& origin, float size, float visible, float sceneExtent, float minA, float maxA) {
        // The gap between an edge of the dead zone and the same edge of the view: 640 visible
        // around a zone of 28 leaves 306 on either side.
        const float m = (visible - size) / 2.0f;
        // A view reaching past the limit's far edge even from zero is centred on the scene
        // instead. With 640 visible, a zone of 28 and a scene of 320, the origin is 306 - 160 =
        // 146 and the centre 146 + 14 = 160.
        if (visible > maxA)
            origin = m - (visible - sceneExtent) / 2.0f;
        else if (origin - minA < m)
            origin = minA + m;
        else if (origin + size > maxA - m)
            origin = maxA - size - m;
    };
    clamp(r.origin.x, r.size.width, getScreenSize().width * s.x, getSceneSize().width, a.getMinX(), a.getMaxX());
    clamp(r.origin.y, r.size.height, getScreenSize().height * s.y, getSceneSize().height, a.getMinY(), a.getMaxY());
    return r;
}

// Builds a new dead zone centred on the point, for jumps to a target; updateMoveArea instead
// shifts the present one by as little as needed. A fixed position or a running zoom skips the
// clamp.
cocos2d::Rect Camera::calcMoveArea(const cocos2d::Vec2& point) const
{
    const cocos2d::Size size = deadZoneSize();
    cocos2d::Rect r(point.x - size.width / 2.0f, point.y - size.height / 2.0f, size.width, size.height);
    if (getIgnoreCorrectionPos() || _zooming)
        return r;
    return clampMoveArea(r);
}

cocos2d::Rect Camera::updateMoveArea(const cocos2d::Vec2& p) const
{
    cocos2d::Rect r = getMoveArea();
    if (getIgnoreCorrectionPos() || _zooming)
        return r;
    // Only the overshoot moves the zone. With a zone from 306 to 334 and the point at 350, the
    // origin becomes 350 - 28 = 322 and the centre goes from 320 to 336; a point inside leaves it
    // alone.
    if (r.origin.x > p.x)
        r.origin.x = p.x;
    else if (p.x > r.origin.x + r.size.width)
        r.origin.x = p.x - r.size.width;
    if (r.origin.y > p.y)
        r.origin.y = p.y;
    else if (p.y > r.origin.y + r.size.height)
        r.origin.y = p.y - r.size.height;
    return clampMoveArea(r);
}

cocos2d::Vec2 Camera::updateCameraPoint(const cocos2d::Vec2& p, bool& moved)
{
    const cocos2d::Size size = deadZoneSize();
    cocos2d::Rect area = getMoveArea();
    // The zone's size follows the scale, so after a scale change it is rebuilt about its old
    // centre, which keeps the view from jumping.
    if (!area.size.equals(size)) {
        area = cocos2d::Rect(area.getMidX() - size.width / 2.0f, area.getMidY() - size.height / 2.0f, size.width,
                             size.height);
        setMoveArea(area);
    }
    // A target outside the scene leaves the zone where it is. Inside the scene moved is true even
    // when the centre ends up unchanged.
    moved = p.x >= 0.0f && p.x <= getSceneSize().width && p.y >= 0.0f && p.y <= getSceneSize().height;
    if (moved)
        setMoveArea(updateMoveArea(p));
    return cocos2d::Vec2(getMoveArea().getMidX(), getMoveArea().getMidY());
}

cocos2d::Vec2 Camera::updateCameraPointAutoScroll(bool& moved) const
{
    const data::SceneData* scene = getSceneData();
    // The step isn't multiplied by the elapsed seconds, so the speed counts per update call.
    const cocos2d::Vec2 v = getDirectionVectorFromDegree(static_cast<float>(scene->getScreenAutoScrollDirection())) *
                            static_cast<float>(scene->getScreenAutoScrollSpeed());
    const cocos2d::Vec2 current = getCameraPosition()->getValue();
    cocos2d::Vec2 c = current + v;
    const cocos2d::Vec2 half = getHalfScreenSize();
    const cocos2d::Rect a = limitArea();
    // On an axis where the limit area is smaller than the screen, the upper test has the last word
    // and the view rests against the maximum edge.
    if (c.x - half.x < a.getMinX())
        c.x = a.getMinX() + half.x;
    if (c.x + half.x > a.getMaxX())
        c.x = a.getMaxX() - half.x;
    if (c.y - half.y < a.getMinY())
        c.y = a.getMinY() + half.y;
    if (c.y + half.y >= a.getMaxY())
        c.y = a.getMaxY() - half.y;
    moved = c != current;
    return c;
}

// The offset is the scaled half screen minus the camera point: half (320, 240) at scale 1 and a
// point of (336, 240) give (-16, 0).
void Camera::updateLayerPosition(const cocos2d::Vec2& c, float seconds)
{
    const cocos2d::Vec2 s = effectiveScale();
    getLayerPosition()->setValue(cocos2d::Vec2(getHalfScreenSize().x * s.x - c.x, getHalfScreenSize().y * s.y - c.y),
                                 seconds);
}

// The extra 1 maps the top row to the last one: in a scene 480 high, y 0 becomes 479 and y 479
// becomes 0.
cocos2d::Vec2 Camera::toEngine(const cocos2d::Vec2& scenePosition) const
{
    return cocos2d::Vec2(scenePosition.x, sceneHeight() - scenePosition.y - 1.0f);
}

// Centres the dead zone on the point before clamping, so a newly set target starts in the middle
// of the view unless a limit prevents it.
void Camera::followPoint(const cocos2d::Vec2& p, float seconds)
{
    setMoveArea(calcMoveArea(p));
    const cocos2d::Vec2 c(getMoveArea().getMidX(), getMoveArea().getMidY());
    getCameraPosition()->setValue(c, seconds);
    updateLayerPosition(c, seconds);
}

void Camera::start()
{
    // The count is 1 after this only if update got past its early returns, which need a layer and
    // an engine camera.
    setUpdateCount(0);
    update(defaultMoveDuration);
}

void Camera::end()
{
    if (getLayer())
        getLayer()->setPosition(cocos2d::Vec2::ZERO);
    setUpdateCount(0);
}

void Camera::setTargetObject(Object* object, bool immediate)
{
    // Retaining before releasing keeps the object alive when the current target is passed in
    // again.
    if (object)
        object->retain();
    if (_targetObject)
        _targetObject->release();
    _targetObject = object;
    setTargetType(kTargetObject);
    // With a null object the last known position remains the target, and the view goes there.
    if (object)
        _targetObjectPosition = object->getCenterPosition();
    setIgnoreCorrectionPos(false);
    followPoint(toEngine(_targetObjectPosition), immediate ? 0.0f : getMoveDuration());
}

// Any object other than the current target is ignored. The target type stays kTargetObject, so
// update goes on using the last stored object position.
void Camera::resetTargetObject(Object* object)
{
    if (!object || object != _targetObject)
        return;
    _targetObject->release();
    _targetObject = nullptr;
}

void Camera::setTargetPosition(const cocos2d::Vec2& position, bool immediate, bool setInitialOffset)
{
    _targetPosition = position;
    setTargetType(kTargetPosition);
    setIgnoreCorrectionPos(false);
    followPoint(toEngine(position), immediate ? 0.0f : getMoveDuration());
    // The negated layer position cancels the offset in applyParallax, so a view standing at this
    // offset leaves the layers unshifted.
    if (setInitialOffset)
        setInitialOffsetPosition(-getLayerPosition()->getValue());
}

void Camera::setTargetFixedPosition(const cocos2d::Vec2& position, bool immediate)
{
    _targetPosition = position;
    setTargetType(kTargetPosition);
    // Must be set before calcMoveArea, which then leaves the zone centred on the point, even
    // beyond the limits. The flag lasts until another target is set.
    setIgnoreCorrectionPos(true);
    const cocos2d::Vec2 p = toEngine(position);
    const float d = immediate ? 0.0f : getMoveDuration();
    setMoveArea(calcMoveArea(p));
    getCameraPosition()->setValue(p, d);
    // A display size of zero would divide by zero: the view then keeps the screen's own size.
    const float dw = _displaySize.width > 0.0f ? _displaySize.width : getScreenSize().width;
    const float dh = _displaySize.height > 0.0f ? _displaySize.height : getScreenSize().height;
    getLayerPosition()->setValue(
        cocos2d::Vec2((getHalfScreenSize().x * getDisplaySizeRatio().x - p.x) * getScreenSize().width / dw,
                      (getHalfScreenSize().y * getDisplaySizeRatio().y - p.y) * getScreenSize().height / dh),
        d);
}

// Takes engine coordinates and leaves the target alone, so a later update can push the view back
// to it. Only the move area is clamped here, not the position.
cocos2d::Vec2 Camera::setPosition(const cocos2d::Vec2& position, float seconds)
{
    const cocos2d::Vec2 before = getCameraPosition()->getValue();
    setMoveArea(calcMoveArea(position));
    getCameraPosition()->setValue(position, seconds);
    getLayerPosition()->setValue(getHalfScreenSize() - position, seconds);
    return before;
}

cocos2d::Vec2 Camera::addPosition(const cocos2d::Vec2& difference, float seconds)
{
    return setPosition(getCameraPosition()->getValue() + difference, seconds);
}

void Camera::setZoom(const cocos2d::Vec2& center, const cocos2d::Vec2& zoom, float seconds)
{
    // Suspends the limits and the dead zone's pushing until update finds the scale timer idle.
    _zooming = true;
    // Uses the final zoom rather than effectiveScale, because the scale timer is only now being
    // sent towards it.
    getLayerPosition()->setValue(
        cocos2d::Vec2(getHalfScreenSize().x * zoom.x * getDisplaySizeRatio().x - center.x,
                      getHalfScreenSize().y * zoom.y * getDisplaySizeRatio().y - center.y),
        seconds);
    getCameraScale()->setValue(zoom, seconds);
}

void Camera::setDisplaySize(float width, float height)
{
    _displaySize = cocos2d::Size(width, height);
    const cocos2d::Size screen = getScreenSize();
    setDisplaySizeRatio(cocos2d::Vec2(screen.width > 0 ? width / screen.width : 1.0f,
                                      screen.height > 0 ? height / screen.height : 1.0f));
}

void Camera::update(float seconds)
{
    if (!getLayer())
        return;
    // The engine camera is fetched on the first update that finds a running scene; until then each
    // call returns here and no timer advances.
    if (!getCamera()) {
        cocos2d::Scene* running = cocos2d::Director::getInstance()->getRunningScene();
        cocos2d::Camera* camera = running ? running->getDefaultCamera() : nullptr;
        if (!camera)
            return;
        camera->setContentSize(getScreenSize());
        camera->setAnchorPoint(cocos2d::Vec2::ZERO);
        setCamera(camera);
    }
    _oldNodePosition = _nodePosition;
    cocos2d::Vec2 t = _targetPosition;
    if (getTargetType() == kTargetObject) {
        // The centre is copied on each update so that a position remains once the object is let
        // go.
        if (_targetObject)
            _targetObjectPosition = _targetObject->getCenterPosition();
        t = _targetObjectPosition;
    }
    t.y = sceneHeight() - t.y - 1.0f;

    const bool wasZooming = _zooming;
    getCameraScale()->update(seconds);
    // Clearing the flag before the camera point is computed brings the limits back in the same
    // update that finishes the zoom.
    if (wasZooming && getCameraScale()->getState() == EventTimer::kStateIdle)
        _zooming = false;
    const cocos2d::Vec2 s = effectiveScale();

    bool moved = false;
    cocos2d::Vec2 c;
    Scene* scene = GameManager::getInstance()->getCurrentScene();
    if (scene && scene->getSceneData()->getScreenAutoScroll() && scene->getSceneData()->getScreenAutoScrollSpeed() > 0)
        c = updateCameraPointAutoScroll(moved);
    else
        c = updateCameraPoint(t, moved);
    c = truncated(c);
    if (moved) {
        // During a zoom the layer position is set at once, so it keeps step with the changing
        // scale instead of easing behind it.
        const float d = _zooming ? 0.0f : getMoveDuration();
        updateLayerPosition(c, d);
        getCameraPosition()->setValue(c, d);
    }
    getLayerPosition()->update(seconds);
    cocos2d::Vec2 offset = getLayerPosition()->getValue();
    if (Scene* scene = GameManager::getInstance()->getCurrentScene()) {
        // The shake goes into the local offset only, so it never builds up in the layer position
        // timer.
        if (scene->getShake())
            offset += scene->getShake()->getMoveXY();
    }
    offset = truncated(offset);
    getCamera()->setScaleX(s.x);
    getCamera()->setScaleY(s.y);
    applyParallax(offset);
    getCameraPosition()->update(seconds);
    cocos2d::Camera* camera = getCamera();
    const cocos2d::Vec2 anchor = camera->getAnchorPoint();
    const cocos2d::Size size = camera->getContentSize();
    // With the anchor at zero this is the negated offset, the lower left corner of the view: an
    // offset of (-16, 0) puts the camera at (16, 0).
    camera->setPosition(cocos2d::Vec2(anchor.x * size.width * s.x - offset.x, anchor.y * size.height * s.y - offset.y));
    _nodePosition = camera->getPosition();
    getCameraRotationX()->update(seconds);
    getCameraRotationZ()->update(seconds);
    getCameraRotationY()->update(seconds);
    camera->setRotation3D(cocos2d::Vec3(getCameraRotationX()->getValue(), getCameraRotationY()->getValue(),
                                        getCameraRotationZ()->getValue()));
    setUpdateCount(getUpdateCount() + 1);
}

void Camera::applyParallax(const cocos2d::Vec2& offset)
{
    cocos2d::__Dictionary* layers = getSceneData()->getLayerList();
    cocos2d::__Array* speeds = getSceneData()->getLayerMoveSpeed();
    const cocos2d::Vec2 origin = getInitialOffsetPosition();
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(layers, element)
    {
        const int id = static_cast<int>(element->getIntKey());
        const double speed = getSceneData()->getLayerMoveSpeed(id);
        // A speed of 100 gives 0, a layer fixed in the scene. A speed of 50 gives -0.5, so an
        // offset of -200 moves the layer by 100, half the camera's way; a speed of 0 makes it
        // travel with the view.
        const float f = static_cast<float>(speed * 0.01 - 1.0);
        auto* layer = getLayerList() ? dynamic_cast<SceneLayer*>(getLayerList()->objectForKey(id)) : nullptr;
        if (!layer || layer->getType() == SceneLayer::kTypeMenu)
            continue;
        const cocos2d::Vec2 position(std::round((origin.x + offset.x) * f), std::round((origin.y + offset.y) * f));
        layer->setPosition(position);
        if (layer->getSubSceneLayer())
            layer->getSubSceneLayer()->setPosition(position);
    }
    (void)speeds;
}

// The result has y up. A node position of (16, 0) with a 640 by 480 camera, anchor zero and scale
// 1 gives (336, 240); before an engine camera is known it is the bare node position.
cocos2d::Vec2 Camera::getCameraCenterPos() const
{
    cocos2d::Camera* camera = getCamera();
    if (!camera)
        return _nodePosition;
    const cocos2d::Vec2 anchor = camera->getAnchorPoint();
    const cocos2d::Size size = camera->getContentSize();
    return _nodePosition + cocos2d::Vec2((0.5f - anchor.x) * size.width * camera->getScaleX(),
                                         (0.5f - anchor.y) * size.height * camera->getScaleY());
}

// The result is measured from the centre of the view with y up: with a scene height of 480 and the
// centre at (320, 240), scene point (0, 0) gives (-320, 240). getPositionSceneFromCamera undoes
// exactly this.
cocos2d::Vec2 Camera::getPositionCameraFromScene(const cocos2d::Vec2& p) const
{
    return cocos2d::Vec2(p.x, sceneHeight() - p.y) - getCameraCenterPos();
}

cocos2d::Vec2 Camera::getPositionSceneFromCamera(const cocos2d::Vec2& q) const
{
    const cocos2d::Vec2 centre = getCameraCenterPos();
    return cocos2d::Vec2(centre.x + q.x, sceneHeight() - centre.y - q.y);
}

bool Camera::isPositionScreenWithinCamera(const cocos2d::Vec2& position) const
{
    return isPositionScreenWithinCamera(position, cocos2d::Size::ZERO);
}

bool Camera::isPositionScreenWithinCamera(const cocos2d::Vec2& position, const cocos2d::Size& margin) const
{
    const cocos2d::Vec2 q = getPositionCameraFromScene(position);
    const cocos2d::Vec2 half = getHalfScreenSize();
    // The left and bottom edges count as inside, the right and top ones don't: with a half width
    // of 320 and no margin, -320 passes and 320 fails.
    return -(half.x + margin.width) <= q.x && q.x < half.x + margin.width && -(half.y + margin.height) <= q.y &&
           q.y < half.y + margin.height;
}

bool Camera::isPositionScreenWithinCamera(const cocos2d::Rect& rect) const
{
    return isPositionScreenWithinCamera(rect, cocos2d::Size::ZERO);
}

bool Camera::isPositionScreenWithinCamera(const cocos2d::Rect& rect, const cocos2d::Size& margin) const
{
    // The rectangle and the widened view overlap (a rectangle can cover the view with all of its
    // corners outside it).
    const cocos2d::Vec2 low = getPositionCameraFromScene(cocos2d::Vec2(rect.getMinX(), rect.getMaxY()));
    // Since y turns over, the rectangle's smallest scene y gives its highest edge here, and its
    // largest y gave the low one.
    const cocos2d::Vec2 high = getPositionCameraFromScene(cocos2d::Vec2(rect.getMaxX(), rect.getMinY()));
    const cocos2d::Vec2 half = getHalfScreenSize();
    const float left = -(half.x + margin.width), right = half.x + margin.width;
    const float bottom = -(half.y + margin.height), top = half.y + margin.height;
    return high.x >= left && low.x < right && high.y >= bottom && low.y < top;
}

} // namespace vexa
