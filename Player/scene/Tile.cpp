/*
 * Turns a tile record into a sprite, animates it and gives it a static wall body. init copies the
 * cell and grid position, looks up the cell's settings and then either cuts one texture rectangle
 * or adds four quarter sprites. update advances the clock held in Delta, which picks the animation
 * frame and is read again by the gimmick step that follows. setupPhysicsBody turns wall bits into
 * shapes and hands the body to attachStaticBody, which also ends the tile's scheduled updates.
 */
#include "scene/Tile.h"

#include "GameManager.h"
#include "base/CCDirector.h"
#include "data/ProjectData.h"
#include "data/SceneData.h"
#include "data/TileAnimationData.h"
#include "data/TilesetData.h"
#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsShapeBox.h"
#include "physics/CCPhysicsShapeEdgeSegment.h"
#include "physics/PhysicsBase.h"
#include "scene/SceneLayer.h"
#include "scene/Subtile.h"

#include <algorithm>
#include <new>

namespace vexa {

namespace {

data::TilesetData* tilesetOf(int tilesetId)
{
    return currentProjectData() ? currentProjectData()->getTilesetData(tilesetId) : nullptr;
}

} // namespace

Tile* Tile::create(data::Tile* record, cocos2d::Texture2D* texture, SceneLayer* layer, const cocos2d::Size& visibleTiles)
{
    auto* result = new (std::nothrow) Tile();
    if (result && result->init(record, texture, layer, visibleTiles)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

int Tile::wallBitAt(int tilesetId, int x, int y)
{
    data::TilesetData* tileset = tilesetOf(tilesetId);
    // The upper check on x stops a column past the end from wrapping into the next row: with 8
    // columns, (8, 0) would give index 8, which is cell (0, 1).
    if (!tileset || x < 0 || y < 0 || x >= tileset->getHorzTileCount())
        return 0;
    return tileset->getWallSetting(y * tileset->getHorzTileCount() + x);
}

data::TileData* Tile::tileDataAt(int tilesetId, int x, int y)
{
    data::TilesetData* tileset = tilesetOf(tilesetId);
    if (!tileset || x < 0 || y < 0 || x >= tileset->getHorzTileCount())
        return nullptr;
    return tileset->getTileData(y * tileset->getHorzTileCount() + x);
}

bool Tile::init(data::Tile* record, cocos2d::Texture2D* texture, SceneLayer* layer, const cocos2d::Size& visibleTiles)
{
    if (!record || !initWithTexture(texture))
        return false;
    _sceneLayer = layer;
    setRecord(record);
    setSceneId(layer && layer->getSceneData() ? layer->getSceneData()->getId() : 0);
    setLayerId(layer ? layer->getLayerId() : 0);
    setTilesetId(record->getTilesetId());
    setX(record->getX());
    setY(record->getY());
    setTileX(static_cast<int>(record->getPosition().x));
    setTileY(static_cast<int>(record->getPosition().y));
    setAnchorPoint(cocos2d::Vec2::ZERO);
    // The settings must be in place before the drawing below, because applyTint reads them through
    // getTileData.
    setTileData(tileDataAt(record->getTilesetId(), record->getX(), record->getY()));
    const float tw = currentProjectData() ? static_cast<float>(currentProjectData()->getTileWidth()) : 0.0f;
    const float th = currentProjectData() ? static_cast<float>(currentProjectData()->getTileHeight()) : 0.0f;
    setTileSize(cocos2d::Size(tw, th));
    const float f = cocos2d::Director::getInstance()->getContentScaleFactor();
    // A negative first sub-tile x marks a plain tile. With 32 pixel tiles, a scale of 1 and 0.5 x
    // 1 visible tiles, cell (2, 1) is cut at (64, 32), 16 wide and 32 high.
    if (record->getSubtileX(0, 0) < 0) {
        setTextureRect(cocos2d::Rect(record->getX() * tw * f, record->getY() * th * f, visibleTiles.width * tw * f,
                                     visibleTiles.height * th * f));
        applyTint(this);
    } else {
        // The parent keeps the content size of a whole tile for the geometry and wall methods but
        // is itself transparent. Opacity does not cascade to children by default in cocos2d, so
        // the quarters stay visible.
        setTextureRect(cocos2d::Rect(0, 0, tw * f, th * f));
        setOpacity(0);
        addQuarters(record, texture, f);
    }
    return true;
}

void Tile::addQuarters(data::Tile* record, cocos2d::Texture2D* texture, float f)
{
    const float qw = getTileSize().width * f / 2.0f;
    const float qh = getTileSize().height * f / 2.0f;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            Subtile* quarter = Subtile::create(texture, getLayerId());
            if (!quarter)
                continue;
            quarter->setTilesetId(getTilesetId());
            quarter->setX(record->getSubtileX(column, row));
            quarter->setY(record->getSubtileY(column, row));
            quarter->setAnchorPoint(cocos2d::Vec2::ZERO);
            // Record rows count from the top while node y grows upwards: with quarters 16 high,
            // row 0 sits at y 16 and row 1 at y 0.
            quarter->setPosition(cocos2d::Vec2(column * qw, (1 - row) * qh));
            // The quarter's X and Y count half tiles, so cell (3, 2) with 16 x 16 quarters starts
            // at (48, 32).
            quarter->setTextureRect(cocos2d::Rect(quarter->getX() * qw, quarter->getY() * qh, qw, qh));
            applyTint(quarter);
            addChild(quarter);
        }
    }
}

void Tile::applyTint(cocos2d::Sprite* sprite) const
{
    data::TileData* tileData = getTileData();
    if (!tileData)
        return;
    // Clamping comes before the narrowing cast, which would otherwise turn 300 into 44.
    auto channel = [](int value) { return static_cast<cocos2d::GLubyte>(std::clamp(value, 0, 255)); };
    sprite->setOpacity(channel(tileData->getA()));
    sprite->setColor(cocos2d::Color3B(channel(tileData->getR()), channel(tileData->getG()), channel(tileData->getB())));
}

// Each term covers one thing update could act on. A new setting that update reads needs its own
// term here, or a tile with only that setting would count as idle.
bool Tile::isNoUpdate() const
{
    data::TileData* d = getTileData();
    if (!d)
        return false;
    const bool animated = d->getTileAnimationData() && d->getTileAnimationData()->count() > 0;
    return d->getPlayerMoveType() == 0 && !d->getTileAttackAreaTouched() && !d->getTimePassed() &&
           !d->getSwitchVariableCondition() && d->getChangeTileType() == 1 && !d->getPlaySe() && !d->getAppearObject() &&
           !d->getShowEffect() && !d->getShowParticle() && d->getSwitchVariableAssign() == 0 && !animated;
}

void Tile::update(float seconds)
{
    data::TileData* tileData = getTileData();
    if (!tileData)
        return;
    setDelta(getDelta() + seconds);
    showAnimationFrame();
    // Runs last because a firing gimmick may reset Delta, replace the tile data or take the tile
    // off its map.
    updateGimmick(tileData);
}

void Tile::showAnimationFrame()
{
    data::TileData* d = getTileData();
    cocos2d::__Array* frames = d ? d->getTileAnimationData() : nullptr;
    const int total = d ? d->getTileAnimationMaxFrame300() : 0;
    if (!frames || frames->count() == 0 || total <= 0)
        return;
    // Time is counted in 300ths of a second and wraps at the total. With frames of 100 and 200 and
    // a total of 300, 1.5 seconds gives 450 % 300 = 150; the running ends are 100 and 300, so the
    // second frame shows.
    const int t = static_cast<int>(getDelta() * 300.0f) % total;
    auto* first = static_cast<data::TileAnimationData*>(frames->getObjectAtIndex(0));
    // Stays the choice when the frame lengths add up to no more than t and the loop finds nothing.
    data::TileAnimationData* shown = first;
    int end = 0;
    for (ssize_t i = 0; i < frames->count(); ++i) {
        auto* frame = static_cast<data::TileAnimationData*>(frames->getObjectAtIndex(i));
        end += frame->getFrame300();
        if (end > t) {
            shown = frame;
            break;
        }
    }
    const float tw = getTileSize().width;
    const float th = getTileSize().height;
    if (getChildrenCount() == 0) {
        setTextureRect(cocos2d::Rect(shown->getX() * tw, shown->getY() * th, tw, th));
        return;
    }
    // Quarters keep their own half cells, moved by the frame's offset in half tiles.
    const int dx = 2 * (shown->getX() - first->getX());
    // The offset is measured from the first frame and the quarter's own X and Y are left alone, so
    // it does not add up over frames. A frame one tile further down moves each quarter by 2 half
    // cells.
    const int dy = 2 * (shown->getY() - first->getY());
    for (cocos2d::Node* child : getChildren()) {
        if (auto* quarter = dynamic_cast<Subtile*>(child))
            quarter->setTextureRect(
                cocos2d::Rect((quarter->getX() + dx) * tw / 2.0f, (quarter->getY() + dy) * th / 2.0f, tw / 2.0f, th / 2.0f));
    }
}

int Tile::getWallBit() const
{
    // A limit tile is walled on all four sides (1 + 2 + 4 + 8) whatever its tileset says.
    return getType() == kTypeLimitTile ? 15 : wallBitAt(getTilesetId(), getX(), getY());
}

cocos2d::PhysicsMaterial Tile::wallMaterial(data::TileData* tileData)
{
    // The arguments are density, restitution and friction, in that order.
    return cocos2d::PhysicsMaterial(0.1f, tileData ? static_cast<float>(tileData->getPhysicsRepulsion()) : 1.0f,
                                    tileData ? static_cast<float>(tileData->getPhysicsFriction()) : 0.5f);
}

void Tile::setupPhysicsBody(int wallBit)
{
    auto* body = cocos2d::PhysicsBody::create();
    if (!body)
        return;
    const cocos2d::PhysicsMaterial material = wallMaterial(getTileData());
    const cocos2d::Size size = getContentSize();
    // Edges lie one pixel inside the tile.
    const float hx = size.width / 2.0f > 1.0f ? size.width / 2.0f - 1.0f : size.width / 2.0f;
    // A half size of 1 or less is kept whole, since the inset would shrink it to nothing: a height
    // of 32 gives 15, a height of 2 stays at 1.
    const float hy = size.height / 2.0f > 1.0f ? size.height / 2.0f - 1.0f : size.height / 2.0f;
    const cocos2d::Vec2 centre(size.width / 2.0f, size.height / 2.0f);
    const struct {
        int bit;
        cocos2d::Vec2 from, to;
    } edges[] = {
        {1, {-hx, hy}, {hx, hy}},
        {2, {-hx, -hy}, {-hx, hy}},
        {4, {hx, hy}, {hx, -hy}},
        {8, {hx, -hy}, {-hx, -hy}},
    };
    // Bits combine freely: 5 is 1 + 4 and adds the upper and right edges.
    for (const auto& edge : edges) {
        if (wallBit & edge.bit)
            body->addShape(cocos2d::PhysicsShapeEdgeSegment::create(centre + edge.from, centre + edge.to, material, 1.0f));
    }
    // Edge segments enclose nothing solid, so a fully walled tile also gets a filled box. At 32 x
    // 32 the box is 30 x 30 and ends on the same lines as the edges.
    if (wallBit == 15)
        body->addShape(cocos2d::PhysicsShapeBox::create(cocos2d::Size(size.width - 2.0f, size.height - 2.0f), material,
                                                        centre));
    attachStaticBody(body);
}

void Tile::attachStaticBody(cocos2d::PhysicsBody* body)
{
    body->setDynamic(false);
    // Shapes sharing a negative group do not collide with each other, which keeps wall bodies
    // apart from one another. Group and masks go to the shapes the body already holds, so add
    // every shape before calling this.
    body->setGroup(-2);
    body->setContactTestBitmask(0x7fffffff);
    // Wall bodies of every layer meet the bodies of that layer only.
    body->setCategoryBitmask(PhysicsBase::layerMask(getLayerId()));
    body->setCollisionBitmask(PhysicsBase::layerMask(getLayerId()));
    setPhysicsBody(body);
    // A tile that must still animate or run its gimmick has to be scheduled again after this call.
    unscheduleUpdate();
}

cocos2d::Vec2 Tile::getAnchoredPosition() const
{
    const cocos2d::Size size = getContentSize();
    // Works for any anchor: with anchor (0, 0), a 32 x 32 tile at (64, 32) has its centre at (80,
    // 48).
    return getPosition() + cocos2d::Vec2((0.5f - getAnchorPoint().x) * size.width, (0.5f - getAnchorPoint().y) * size.height);
}

void Tile::convertToWorldSpaceVertex4(Vertex4& out) const
{
    // Takes the position as the bottom left corner, which holds for the zero anchor that init
    // sets.
    const cocos2d::Vec2& p = getPosition();
    const cocos2d::Size& size = getContentSize();
    out[0] = cocos2d::Vec2(p.x, p.y + size.height);
    out[1] = cocos2d::Vec2(p.x + size.width, p.y + size.height);
    out[2] = cocos2d::Vec2(p.x + size.width, p.y);
    out[3] = p;
}

void Tile::convertToLayerSpaceVertex4(Vertex4& out) const { convertToWorldSpaceVertex4(out); }

cocos2d::Rect Tile::convertToWorldSpaceRect() const
{
    Vertex4 corners;
    convertToWorldSpaceVertex4(corners);
    return corners.getRect();
}

cocos2d::Rect Tile::convertToLayerSpaceRect() const { return convertToWorldSpaceRect(); }

} // namespace vexa
