// The around-character view: a see-through mask drawn where the object is hidden behind tiles or
// other objects, so that the player can still see it.
#include "object/Object.h"

#include "2d/CCDrawNode.h"
#include "animation/BasePlayer.h"
#include "animation/Player.h"
#include "data/ObjectAroundCharacterViewSettingData.h"
#include "scene/Camera.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <cmath>
#include <vector>

namespace vexa {

namespace {

constexpr int kSilhouette = 0, kEllipseMask = 1, kRectangleMask = 2;
constexpr int kEllipsePoints = 360;
// GL blend factors ZERO and SRC_ALPHA.
constexpr cocos2d::GLenum kBlendZero = 0, kBlendSrcAlpha = 0x0302;

} // namespace

// Both nodes are dropped and the mask zeroed before the first check, so a second call leaves
// nothing from an earlier setting. At most one of the two nodes is made, and an object without a
// player or view setting ends with neither.
void Object::setUpArroundCharacterView()
{
    _aroundViewMask = 0;
    _transparentMaskNode.reset(nullptr);
    _silhouetteNode.reset(nullptr);
    data::ObjectData* definition = getObjectData();
    data::ObjectAroundCharacterViewSettingData* view =
        definition && definition->getAroundCharacterViewSettingFlag() ? definition->getAroundCharacterViewSetting()
                                                                     : nullptr;
    if (!_player || !view)
        return;
    // The hiding kinds become bits, so that one AND in showsAroundView can test them. With neither
    // kind switched on the mask is 0 and no node is needed.
    _aroundViewMask = (view->getTileOn() ? OVERLAP_EFFECT_TARGET_TILE : 0) | (view->getObjectOn() ? OVERLAP_EFFECT_TARGET_OBJ : 0);
    if (_aroundViewMask == 0)
        return;
    if (view->getViewType() == kSilhouette) {
        _silhouetteNode.reset(ObjectSilhouetteImage::create(this));
        return;
    }
    if (view->getViewType() != kEllipseMask && view->getViewType() != kRectangleMask)
        return;
    cocos2d::DrawNode* mask = cocos2d::DrawNode::create();
    if (!mask)
        return;
    // With the blend function set below, alpha is the share of the picture underneath that stays.
    // A transparency of 30 gives 0.7, which keeps 70 percent, and 100 gives 0, which wipes the
    // area out.
    const cocos2d::Color4F colour(0.0f, 0.0f, 0.0f, 1.0f - static_cast<float>(view->getTransparency()) / 100.0f);
    // Half sizes, because both shapes are built around the node's own origin;
    // drawTransparentMaskNode can then put the mask down by its centre.
    const float halfWidth = static_cast<float>(view->getWidth()) * 0.5f;
    const float halfHeight = static_cast<float>(view->getHeight()) * 0.5f;
    if (view->getViewType() == kRectangleMask) {
        mask->drawSolidRect(cocos2d::Vec2(-halfWidth, -halfHeight), cocos2d::Vec2(halfWidth, halfHeight), colour);
    } else {
        std::vector<cocos2d::Vec2> points;
        points.reserve(kEllipsePoints);
        for (int degree = 0; degree < kEllipsePoints; ++degree) {
            const float a = static_cast<float>(degree) * 3.14159265f / 180.0f;
            // One point per degree. With width 200, height 100 and a scale of 1, degree 0 gives
            // (100, 0) and degree 90 gives (0, 50).
            points.emplace_back(getScaleX() * halfWidth * std::cos(a), getScaleY() * halfHeight * std::sin(a));
        }
        mask->drawSolidPoly(points.data(), static_cast<unsigned int>(points.size()), colour);
    }
    // The node stays hidden except during its own draw call, since visiting an invisible node
    // draws nothing.
    mask->setVisible(false);
    mask->setPosition(cocos2d::Vec2::ZERO);
    // The mask keeps what lies under it only as far as its alpha lets through.
    mask->setBlendFunc(cocos2d::BlendFunc{kBlendZero, kBlendSrcAlpha});
    _transparentMaskNode.reset(mask);
}

// The flags say what hides the object, and one bit shared with the mask is enough. A mask for
// tiles only answers false when just the object bit is given.
bool Object::showsAroundView(uint32_t flags) const
{
    if (!_player || !isVisible() || (flags & static_cast<uint32_t>(_aroundViewMask)) == 0)
        return false;
    Scene* scene = _sceneLayer ? _sceneLayer->getScene() : nullptr;
    Camera* camera = scene ? scene->getCamera() : nullptr;
    // Without a layer, scene or camera there is nothing to test against, and the object counts as
    // on screen.
    return !camera || camera->isPositionScreenWithinCamera(getRect());
}

void Object::drawSilhouette(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags)
{
    ObjectSilhouetteImage* silhouette = _silhouetteNode.get();
    if (!silhouette || !showsAroundView(flags))
        return;
    silhouette->setVisible(true);
    // The object's own transform is multiplied in, so the silhouette is drawn in the object's
    // space and takes on its position, scale and rotation.
    silhouette->visit(renderer, transform * getNodeToParentTransform());
    silhouette->setVisible(false);
}

// Unlike the silhouette, the mask is visited with the given transform alone, so its position has
// to be worked out anew before each draw.
void Object::drawTransparentMaskNode(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags)
{
    cocos2d::DrawNode* mask = _transparentMaskNode.get();
    if (!mask || !showsAroundView(flags))
        return;
    Scene* scene = _sceneLayer ? _sceneLayer->getScene() : nullptr;
    // Centred on the picture: its top-left corner is the position moved by the animation's origin.
    const cocos2d::Size size = getContentSize();
    const cocos2d::Vec2 origin = _player->getBasePlayer() ? _player->getBasePlayer()->getOrigin() : cocos2d::Vec2::ZERO;
    // The y axis points up here, so going from the top-left corner to the centre means right and
    // down: a picture of 100 by 60 adds (50, -30).
    mask->setPosition(Scene::getPositionCocos2dFromScene(_scenePosition, scene) + origin +
                      cocos2d::Vec2(size.width * 0.5f, -size.height * 0.5f));
    mask->setVisible(true);
    // The flags name the hiding drawn; the mask's place comes from the given transform each time.
    mask->visit(renderer, transform, cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
    mask->setVisible(false);
}

} // namespace vexa
