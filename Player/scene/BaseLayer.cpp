/*
 * Animates a layer's transform and puts scenes into it. The setters hand targets to timers, and
 * update carries the timers' values to the node, so a change shows at the next update. Adding a
 * Scene goes through attachScene, which feeds the background and layers back into addChild;
 * addInPlace then adds their render textures in place of the nodes themselves. removeChild and
 * detachScene take a scene out by a matching route.
 */
#include "scene/BaseLayer.h"

#include "2d/CCCamera.h"
#include "2d/CCRenderTexture.h"
#include "2d/CCScene.h" // before CCDirector.h, whose Vector<Scene*> needs the class
#include "base/CCDirector.h"
#include "collision/CollisionDetaction.h"
#include "scene/Camera.h"
#include "scene/RenderTextureCtrl.h"
#include "scene/Scene.h"
#include "scene/SceneBackground.h"
#include "scene/SceneGravity.h"
#include "scene/SceneLayer.h"
#include "scene/ViewportLight.h"

#include <new>

namespace vexa {

namespace {

const cocos2d::Vec2 kCentre(0.5f, 0.5f);

} // namespace

BaseLayer* BaseLayer::create()
{
    auto* result = new (std::nothrow) BaseLayer();
    // autorelease is reached only after a successful init; a half-built layer is deleted at once
    // and the caller gets null.
    if (result && result->init()) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool BaseLayer::init()
{
    if (!cocos2d::Layer::init())
        return false;
    setTimerRotation(TimerFloat::create(0.0f));
    setTimerFlipX(TimerFlip::create());
    setTimerFlipY(TimerFlip::create());
    setTimerScale(TimerVec2::create(cocos2d::Vec2::ONE));
    setTimerAnchorPoint(TimerVec2::create(kCentre));
    return getTimerRotation() && getTimerFlipX() && getTimerFlipY() && getTimerScale() && getTimerAnchorPoint();
}

void BaseLayer::update(float seconds)
{
    if (!getTimerRotation())
        return;
    getTimerRotation()->update(seconds);
    cocos2d::Layer::setRotation(getTimerRotation()->getValue());
    getTimerScale()->update(seconds);
    const cocos2d::Vec2 scale = getTimerScale()->getValue();
    getTimerFlipX()->update(seconds);
    // Flip and size share one node scale by multiplication: a flip value of -1 with a scale of 2
    // gives -2.
    setScaleX(getTimerFlipX()->getScale() * scale.x);
    getTimerFlipY()->update(seconds);
    setScaleY(getTimerFlipY()->getScale() * scale.y);
    getTimerAnchorPoint()->update(seconds);
    cocos2d::Layer::setAnchorPoint(getTimerAnchorPoint()->getValue());
}

void BaseLayer::setRotation(float degrees, const cocos2d::Vec2& anchorPoint, float seconds)
{
    // The timer itself leaves a rotation it already heads to (or rests at) alone.
    getTimerRotation()->setValue(degrees, seconds);
    // With zero seconds the pivot is not eased along with the rotation, so the turn is made about
    // the new point.
    setAnchorPoint(anchorPoint, 0.0f);
}

void BaseLayer::flip(TimerFlip* timer, float currentScale, bool flip, float seconds)
{
    // The sign of the node's scale says which way it faces; a scale of -2 already counts as
    // flipped, so asking for a flip again starts nothing.
    const bool flipped = currentScale < 0.0f;
    if (flipped != flip)
        timer->start(flipped, flip, seconds);
}

void BaseLayer::setFlipX(bool flip, const cocos2d::Vec2& anchorPoint, float seconds)
{
    BaseLayer::flip(getTimerFlipX(), getScaleX(), flip, seconds);
    setAnchorPoint(anchorPoint, 0.0f);
}

void BaseLayer::setFlipY(bool flip, const cocos2d::Vec2& anchorPoint, float seconds)
{
    BaseLayer::flip(getTimerFlipY(), getScaleY(), flip, seconds);
    setAnchorPoint(anchorPoint, 0.0f);
}

void BaseLayer::setScale(const cocos2d::Vec2& scale, float seconds)
{
    getTimerScale()->setValue(scale, seconds);
}

cocos2d::Vec2 BaseLayer::setAnchorPoint(const cocos2d::Vec2& anchorPoint, float seconds)
{
    getTimerAnchorPoint()->setValue(anchorPoint, seconds);
    return anchorPoint;
}

void BaseLayer::reset()
{
    // Both timers and node are reset: the timers so that the next update doesn't bring the old
    // transform back, the node so that it is neutral right away.
    setAnchorPoint(kCentre, 0.0f);
    setScale(cocos2d::Vec2::ONE, 0.0f);
    cocos2d::Layer::setRotation(0.0f);
    getTimerRotation()->reset();
    getTimerScale()->reset();
    getTimerAnchorPoint()->reset();
    getTimerFlipX()->reset();
    getTimerFlipY()->reset();
    setScaleX(1.0f);
    setScaleY(1.0f);
    cocos2d::Layer::setAnchorPoint(kCentre);
}

void BaseLayer::addChild(cocos2d::Node* child, int localZOrder, int tag)
{
    if (auto* scene = dynamic_cast<Scene*>(child)) {
        // attachScene derives the layers' orders from the scene's local z order, so this has to be
        // set first.
        scene->setLocalZOrder(localZOrder);
        attachScene(scene);
    }
    // The lambda applies the caller's order and tag to whatever addInPlace puts in; false means
    // that child is neither background nor layer and is added itself.
    if (!addInPlace(child, [this, localZOrder, tag](cocos2d::Node* node) {
            cocos2d::Layer::addChild(node, localZOrder, tag);
        }))
        cocos2d::Layer::addChild(child, localZOrder, tag);
}

void BaseLayer::addChild(cocos2d::Node* child, int localZOrder, const std::string& name)
{
    if (auto* scene = dynamic_cast<Scene*>(child))
        attachScene(scene);
    if (!addInPlace(child, [this, localZOrder, &name](cocos2d::Node* node) {
            cocos2d::Layer::addChild(node, localZOrder, name);
        }))
        cocos2d::Layer::addChild(child, localZOrder, name);
}

bool BaseLayer::addInPlace(cocos2d::Node* child, const std::function<void(cocos2d::Node*)>& add)
{
    if (auto* background = dynamic_cast<SceneBackground*>(child)) {
        background->createShader(this);
        if (RenderTextureCtrl* chain = background->getRenderTexture())
            add(chain->getFirstRenderTexture());
        // True even without a render texture, so that the background node isn't added itself.
        return true;
    }
    auto* layer = dynamic_cast<SceneLayer*>(child);
    if (!layer)
        return false;
    // Two rounds at most: the layer, then its sub-scene layer if it has one; after that null ends
    // the loop.
    for (SceneLayer* part = layer; part; part = part == layer ? layer->getSubSceneLayer() : nullptr) {
        RenderTextureCtrl* chain = part->getRenderTexture();
        if (!chain)
            continue;
        add(chain->getFirstRenderTexture());
        part->createShader(this);
        if (part->getType() != SceneLayer::kTypeMenu)
            continue;
        // Menu textures get the USER1 camera mask, children included, so a camera without that
        // flag, such as the default one, doesn't draw them.
        const auto menuOnly = static_cast<unsigned short>(cocos2d::CameraFlag::USER1);
        for (ssize_t i = 0; i < chain->getRenderTextureList()->count(); ++i)
            static_cast<cocos2d::Node*>(chain->getRenderTextureList()->getObjectAtIndex(i))->setCameraMask(menuOnly, true);
    }
    return true;
}

void BaseLayer::attachScene(Scene* scene)
{
    const int z = scene->getLocalZOrder();
    if (Camera* camera = scene->getCamera()) {
        camera->setLayer(this);
        cocos2d::Scene* running = cocos2d::Director::getInstance()->getRunningScene();
        // The menu camera joins the running cocos2d scene, not this layer. The parent test matters
        // because addChild must not be given a node that already has a parent.
        if (camera->getMenuCamera() && running && !camera->getMenuCamera()->getParent())
            running->addChild(camera->getMenuCamera());
    }
    if (SceneGravity* gravity = scene->getGravity())
        gravity->set(100.0, gravity->getRotation(), 0, true, true); // full strength in its direction
    if (scene->getSceneBackground())
        addChild(scene->getSceneBackground(), z, scene->getSceneBackground()->getName());
    int step = 1;
    // Layers are stacked in steps of 10 above the background: with z 0 and three scene layers
    // these get 10, 20 and 30, and the first menu layer gets 40.
    for (cocos2d::__Dictionary* list : {scene->getSceneLayerList(), scene->getMenuLayerList()}) {
        cocos2d::DictElement* element = nullptr;
        CCDICT_FOREACH(list, element)
        {
            auto* layer = static_cast<SceneLayer*>(element->getObject());
            addChild(layer, z + step * 10, layer->getName());
            ++step;
        }
        if (list == scene->getSceneLayerList())
            step = static_cast<int>(list ? list->count() : 0) + 1;
    }
    if (ViewportLight* lights = scene->getViewportLight()) {
        lights->createViewportLight();
        lights->createShader(this);
    }
}

void BaseLayer::removeChild(cocos2d::Node* child, bool cleanup)
{
    if (auto* scene = dynamic_cast<Scene*>(child))
        detachScene(scene);
    if (auto* background = dynamic_cast<SceneBackground*>(child)) {
        if (RenderTextureCtrl* chain = background->getRenderTexture()) {
            chain->removeShaderAll();
            chain->setLayer(nullptr);
        }
    }
    if (auto* layer = dynamic_cast<SceneLayer*>(child)) {
        // The same two rounds as in addInPlace, so a sub-scene layer is also cut from this layer
        // and has its collision detection cleared.
        for (SceneLayer* part = layer; part; part = part == layer ? layer->getSubSceneLayer() : nullptr) {
            if (RenderTextureCtrl* chain = part->getRenderTexture()) {
                chain->removeShaderAll();
                chain->setLayer(nullptr);
            }
            if (CollisionDetaction* detection = part->getCollisionDetaction())
                detection->clear();
        }
    }
    // A layer or background that was added through its render texture doesn't have this node as
    // its parent, so the test keeps it out of the engine's removal.
    if (child && child->getParent() == this)
        cocos2d::Layer::removeChild(child, cleanup);
}

void BaseLayer::detachScene(Scene* scene)
{
    if (!scene)
        return;
    if (Camera* camera = scene->getCamera()) {
        camera->setLayer(nullptr);
        if (camera->getMenuCamera())
            camera->getMenuCamera()->removeFromParentAndCleanup(true);
    }
    if (scene->getSceneBackground())
        removeChild(scene->getSceneBackground(), true);
    if (ViewportLight* lights = scene->getViewportLight())
        lights->removeViewportLight();
    // Menu layers go first, the reverse of the order in attachScene.
    for (cocos2d::__Dictionary* list : {scene->getMenuLayerList(), scene->getSceneLayerList()}) {
        cocos2d::DictElement* element = nullptr;
        CCDICT_FOREACH(list, element)
        {
            removeChild(static_cast<SceneLayer*>(element->getObject()), true);
        }
    }
    if (scene->getParent() == this)
        cocos2d::Layer::removeChild(scene, true);
}

} // namespace vexa
