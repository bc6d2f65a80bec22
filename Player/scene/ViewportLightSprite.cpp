/*
 * Gives an object one light or viewport, described by a setting. init builds a fan shape for hit
 * tests and, for a light, a picture painted pixel by pixel from the same kind of fan, its rim
 * faded if the setting asks for it. update then keeps sprite and shape at the same point and shows
 * the sprite while its switch is on. intersects tests the shape, not the picture, so it also works
 * for viewports, which have none painted.
 */
#include "scene/ViewportLightSprite.h"

#include "GameManager.h"
#include "animation/Player.h"
#include "data/PlayData.h"
#include "data/PlayObjectData.h"
#include "data/PlaySwitchData.h"
#include "object/Object.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include "renderer/CCTexture2D.h"

#include <algorithm>
#include <new>
#include <vector>

namespace vexa {

ViewportLightSprite* ViewportLightSprite::create(Object* object, data::ObjectViewportLightSettingData* setting)
{
    auto* result = new (std::nothrow) ViewportLightSprite();
    if (result && result->init(object, setting)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

ViewportLightSprite::~ViewportLightSprite()
{
    if (_object)
        _object->release();
}

bool ViewportLightSprite::init(Object* object, data::ObjectViewportLightSettingData* setting)
{
    // The picture comes first because making it initialises the base sprite.
    if (!object || !setting || !initPicture(setting))
        return false;
    object->retain();
    _object = object;
    setObjectViewportLightSettingData(setting);
    // Cut to whole pixels as createPixels does before it adds a soft rim: radius 33 at scale 55
    // gives 36.3, so 36, and the fan's centre lies at 18.
    const float width = static_cast<float>(static_cast<int>(setting->getRadius() * 2 * setting->getScaleX() * 0.01f));
    const float height = static_cast<float>(static_cast<int>(setting->getRadius() * 2 * setting->getScaleY() * 0.01f));
    _lightShape.reset(fanAt(setting, cocos2d::Vec2(width * 0.5f, height * 0.5f), static_cast<float>(setting->getRadius())));
    if (!_lightShape.get())
        return false;
    setIntensityColor(TimerColor::create(cocos2d::Color3B::WHITE));
    // Placed at once, so that a view made during a tick already looks from its object.
    if (object->getSceneLayer())
        update(0.0f);
    return true;
}

PolygonShape* ViewportLightSprite::fanAt(const data::ObjectViewportLightSettingData* setting,
                                         const cocos2d::Vec2& centre, float radius)
{
    // Scales are percentages, 50 becoming 0.5. A rotation of 0 turns into 90 and one of 90 into 0,
    // so the setting's angle runs opposite to the fan's.
    return PolygonShape::createFan(centre, radius, 90.0f - static_cast<float>(setting->getRotation()),
                                   static_cast<float>(setting->getAngleRange()), setting->getScaleX() * 0.01f,
                                   setting->getScaleY() * 0.01f, kRimPoints);
}

std::vector<uint8_t> ViewportLightSprite::createPixels(const data::ObjectViewportLightSettingData* setting, int& width,
                                                       int& height)
{
    const float sx = setting->getScaleX() * 0.01f;
    const float sy = setting->getScaleY() * 0.01f;
    const int radius = setting->getRadius();
    width = static_cast<int>(radius * 2 * sx);
    height = static_cast<int>(radius * 2 * sy);
    // The rim is a percentage of the radius, added on both sides after scaling: radius 100 with 20
    // percent gives d = 20 and, at scale 100, a picture 240 wide.
    const int d = setting->getDefocusCircumferenceFlag() ? setting->getDefocusCircumference() * radius / 100 : 0;
    if (d > 0) {
        width += 2 * d;
        height += 2 * d;
    }
    // A size of zero or past MAX_SIDE yields an empty vector, which initPicture answers with a
    // blank sprite rather than a failure.
    if (width <= 0 || height <= 0 || width > cocos2d::Texture2D::MAX_SIDE || height > cocos2d::Texture2D::MAX_SIDE) {
        width = height = 0;
        return {};
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 0);
    // Without colouring the picture keeps its size but is fully transparent.
    if (!setting->getColoring())
        return pixels;
    const cocos2d::Vec2 centre(width * 0.5f, height * 0.5f);
    PolygonShape* outer = fanAt(setting, centre, static_cast<float>(radius + std::max(d, 0)));
    const uint8_t colour[4] = {static_cast<uint8_t>(setting->getR()), static_cast<uint8_t>(setting->getG()),
                               static_cast<uint8_t>(setting->getB()), static_cast<uint8_t>(setting->getA())};
    // Kept apart from the pixels because a colour with alpha 0 would not show which ones the fan
    // covers.
    std::vector<bool> lit(static_cast<size_t>(width) * height, false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!PolygonShape::intersectsFanPoint(outer, cocos2d::Vec2(static_cast<float>(x), static_cast<float>(y))))
                continue;
            lit[static_cast<size_t>(y) * width + x] = true;
            std::copy(colour, colour + 4, &pixels[(static_cast<size_t>(y) * width + x) * 4]);
        }
    }
    if (d > 0)
        softenRim(setting, centre, static_cast<float>(radius), lit, width, height, pixels);
    return pixels;
}

// Fades the ring between the plain radius and the widened one by giving its pixels the mean alpha
// of a square around them. The square grows with the distance past the inner radius; red, green
// and blue stay as they are.
void ViewportLightSprite::softenRim(const data::ObjectViewportLightSettingData* setting, const cocos2d::Vec2& centre,
                                    float radius, const std::vector<bool>& lit, int width, int height,
                                    std::vector<uint8_t>& pixels)
{
    // Sums of the alphas over every rectangle from the top-left corner: each box sum is then four reads.
    std::vector<uint64_t> sums(static_cast<size_t>(width + 1) * (height + 1), 0);
    const auto sumAt = [&sums, width](int x, int y) -> uint64_t& { return sums[static_cast<size_t>(y) * (width + 1) + x]; };
    // Row 0 and column 0 of the sums stay zero, so boxes at the picture's edge need no special
    // case.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            sumAt(x + 1, y + 1) = pixels[(static_cast<size_t>(y) * width + x) * 4 + 3] + sumAt(x, y + 1) +
                                  sumAt(x + 1, y) - sumAt(x, y);
    }
    PolygonShape* inner = fanAt(setting, centre, radius);
    std::vector<uint8_t> softened(pixels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const cocos2d::Vec2 point(static_cast<float>(x), static_cast<float>(y));
            if (!lit[static_cast<size_t>(y) * width + x] || PolygonShape::intersectsFanPoint(inner, point))
                continue;
            // At distance 104.6 with radius 100, n is 4 and the square is 9 by 9. Less than a
            // pixel out, the alpha is kept.
            const int n = static_cast<int>(centre.distance(point) - radius);
            if (n < 1)
                continue;
            // right and bottom are one past the last pixel, as the sums are shifted by one: in a
            // wide enough picture, x = 2 and n = 4 give left 0 and right 7.
            const int left = std::max(x - n, 0), top = std::max(y - n, 0);
            const int right = std::min(x + n, width - 1) + 1, bottom = std::min(y + n, height - 1) + 1;
            const uint64_t sum = sumAt(right, bottom) - sumAt(left, bottom) - sumAt(right, top) + sumAt(left, top);
            // Divides by the whole square even where it was clipped, so pixels outside the picture
            // count as transparent. With n = 1 and six pixels of alpha 200, 1200 / 9 gives 133.
            softened[(static_cast<size_t>(y) * width + x) * 4 + 3] =
                static_cast<uint8_t>(sum / static_cast<uint64_t>((2 * n + 1) * (2 * n + 1)));
        }
    }
    pixels.swap(softened);
}

bool ViewportLightSprite::initPicture(data::ObjectViewportLightSettingData* setting)
{
    if (setting->getViewport())
        return cocos2d::Sprite::init();
    int width = 0, height = 0;
    const std::vector<uint8_t> pixels = createPixels(setting, width, height);
    if (pixels.empty())
        return cocos2d::Sprite::init();
    auto* texture = new (std::nothrow) cocos2d::Texture2D();
    if (!texture || !texture->initWithData(pixels.data(), pixels.size(), cocos2d::Texture2D::PixelFormat::RGBA8888,
                                           width, height, cocos2d::Size(static_cast<float>(width),
                                                                        static_cast<float>(height)))) {
        delete texture;
        return false;
    }
    texture->setAliasTexParameters();
    const bool made = initWithTexture(texture);
    // The sprite keeps its own reference; if it could not be made, this frees the texture.
    texture->release();
    return made;
}

cocos2d::Vec2 ViewportLightSprite::placement() const
{
    data::ObjectViewportLightSettingData* setting = getObjectViewportLightSettingData();
    const Scene* scene = _object->getSceneLayer() ? _object->getSceneLayer()->getScene() : nullptr;
    // Stands for other position types, and for type 2 when there is no connection, player or quad
    // to use.
    cocos2d::Vec2 point = Scene::getPositionCocos2dFromScene(_object->getPosition(), scene);
    switch (setting->getPositionType()) {
    case 0:
        point = Scene::getPositionCocos2dFromScene(_object->getCenterPosition(), scene);
        break;
    case 1:
        point = Scene::getPositionCocos2dFromScene(_object->getFootPosition(), scene);
        break;
    case 2: {
        Vertex4 quad;
        if (setting->getConnectionId() >= 1 && _object->getPlayer() &&
            _object->getPlayer()->convertToLayerSpaceTimelineVertex4(setting->getConnectionId(), quad,
                                                                      Player::kCollidedNone, 0))
            point = quad[1];
        break;
    }
    default:
        break;
    }
    // The vertical adjustment is negated: (10, 20) moves the point (300, 200) to (310, 180).
    return point + cocos2d::Vec2(static_cast<float>(setting->getAdjustX()), -static_cast<float>(setting->getAdjustY()));
}

void ViewportLightSprite::update(float dt)
{
    const cocos2d::Vec2 point = placement();
    setPosition(point);
    // Moved even while the switch is off, so the shape is in place when it turns on.
    _lightShape.get()->setPosition(point);
    setVisible(checkSwitch());
    if (!getObjectViewportLightSettingData()->getViewport())
        getIntensityColor()->update(dt);
}

void ViewportLightSprite::updateDarkShader(float /*intensity*/) {}

bool ViewportLightSprite::checkSwitch() const
{
    data::ObjectViewportLightSettingData* setting = getObjectViewportLightSettingData();
    return _object->isSettingSwitchOn(setting->getObjectSwitch(), setting->getObjectSwitchId(),
                                      setting->getSystemSwitchId());
}

bool ViewportLightSprite::intersects(Object* other) const
{
    // Asks the switch itself instead of isVisible, which is only as fresh as the last update.
    if (!other || !checkSwitch())
        return false;
    std::vector<Vertex4> areas;
    other->getTimelineList(Player::kTimelineWall, areas);
    // One touching wall area is enough; an object without such areas is not hit.
    for (const Vertex4& area : areas) {
        const cocos2d::Vec2 corners[4] = {area[0], area[1], area[2], area[3]};
        if (PolygonShape::intersectsFunPolygonShape(_lightShape.get(), PolygonShape::create(area[0], corners, 4)))
            return true;
    }
    return false;
}

} // namespace vexa
