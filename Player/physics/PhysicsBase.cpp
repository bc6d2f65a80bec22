/*
 * Common ground of the physics parts: it sets up the node, draws its picture, attaches its body
 * and moves it along with a followed object. A part's init calls initPart first, because the layer
 * id stored there later feeds the body's masks, and sets the content size before drawVisual, which
 * needs it to bake an image. Pictures are rendered into textures through a stencil of the part's
 * shape. While running, forceFollowPhysics carries a follower body and whatever is jointed to it,
 * and the static helpers translate layers, groups and force areas into bits and polygons.
 */
#include "physics/PhysicsBase.h"

#include "GameManager.h"
#include "data/ImageData.h"
#include "data/ObjectData.h"
#include "data/ProjectData.h"
#include "data/PhysicsBaseData.h"
#include "data/PhysicsPartData.h"
#include "object/Object.h"

#include "2d/CCClippingNode.h"
#include "2d/CCDrawNode.h"
#include "2d/CCRenderTexture.h"
#include "2d/CCSprite.h"
#include "base/CCDirector.h"
#include "base/CCInteger.h"
#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsJoint.h"
#include "physics/CCPhysicsJointSpring.h"
#include "physics/CCPhysicsShape.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <set>

namespace vexa {

namespace {

constexpr unsigned int kDepth24Stencil8 = 0x88F0;
// Ids of the object's variables that forceFollowPhysics reads as the movement for one call.
constexpr int kVelocityX = 11;
constexpr int kVelocityY = 12;
// The object a setting of an object's own part names when it means that object.
constexpr int kSelfObjectId = -2;

// Missing play data or a missing variable reads as 0, which means no movement. The object itself
// must not be null.
float objectVariable(Object* object, int id)
{
    data::PlayObjectData* play = object->getPlayObjectData();
    data::PlayVariableData* variable = play ? play->getVariableData(id) : nullptr;
    return variable ? static_cast<float>(variable->getValue()) : 0.0f;
}

bool followsConnectedPhysics(Object* object)
{
    data::ObjectData* definition = object->getObjectData();
    data::ObjectPhysicsSettingData* setting = definition ? definition->getPhysicsSetting() : nullptr;
    return setting && setting->getFollowConnectedPhysics();
}

// Draws the node once into a new transparent render texture of the size.
cocos2d::RenderTexture* bake(const cocos2d::Size& size, unsigned int depthStencil,
                             const std::function<void(cocos2d::Renderer*)>& draw)
{
    // The size is cut to whole pixels, so callers have to make sure that it is at least 1 each
    // way.
    auto* texture = cocos2d::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                                   cocos2d::Texture2D::PixelFormat::RGBA8888, depthStencil);
    if (!texture)
        return nullptr;
    // Whatever draw visits between begin and end only queues render commands; the pixels appear
    // when the renderer runs them, so the visited nodes must still exist then.
    texture->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    draw(cocos2d::Director::getInstance()->getRenderer());
    texture->end();
    return texture;
}

} // namespace

PhysicsBase* PhysicsBase::create(data::SceneData* sceneData)
{
    auto* result = new (std::nothrow) PhysicsBase();
    if (result && result->init(sceneData)) {
        result->autorelease();
        return result;
    }
    // Nothing else holds the object after a failed init, so it is deleted here instead of being
    // left to the autorelease pool.
    delete result;
    return nullptr;
}

PhysicsBase::~PhysicsBase() = default;

bool PhysicsBase::init(data::SceneData* /*sceneData*/)
{
    return cocos2d::Node::init();
}

void PhysicsBase::clear()
{
    // Dropping these links also turns forceFollowPhysics into a no-op. Subclasses that hold more
    // references override clear and call this one as well.
    setRootObject(nullptr);
    setFollowObject(nullptr);
    setFollowerPhysicsBody(nullptr);
}

void PhysicsBase::setRootObject(Object* object)
{
    _rootObject.reset(object);
}

void PhysicsBase::setFollowObject(Object* object)
{
    _followObject.reset(object);
}

void PhysicsBase::setFollowerPhysicsBody(cocos2d::PhysicsBody* body)
{
    _followerPhysicsBody.reset(body);
}

void PhysicsBase::initPart(data::PhysicsPartData* part, const std::string& name, int layerId)
{
    // The node is initialised here, so a part's own init does not need PhysicsBase::init too. The
    // part must not be null.
    cocos2d::Node::init();
    setName(name);
    setScenePartsId(part->getId());
    setPriority(part->getPriority());
    setLayerId(layerId);
    // A plain node is anchored at its lower left corner; the centre makes position and rotation
    // refer to the part's middle.
    setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
}

void PhysicsBase::drawVisual(data::PhysicsBaseData* record,
                             const std::function<void(cocos2d::DrawNode*, const cocos2d::Color4F&)>& shape,
                             const cocos2d::Vec2& drawAt, const char* defaultFile)
{
    // An invisible part gets no child at all, though its body and behaviour are unaffected.
    if (!record || record->getInvisible())
        return;
    // The shape has two uses: with colouring it is the visible child itself, otherwise it becomes
    // the stencil that cuts the image to the part's outline.
    cocos2d::DrawNode* draw = cocos2d::DrawNode::create(2.0f);
    draw->setPosition(drawAt);
    if (record->getColoring()) {
        shape(draw, cocos2d::Color4F(record->getColorR() / 255.0f, record->getColorG() / 255.0f,
                                     record->getColorB() / 255.0f, record->getColorA() / 255.0f));
        addChild(draw);
        return;
    }
    shape(draw, cocos2d::Color4F::WHITE);
    if (cocos2d::Node* image = createImageNode(record->getImageId(), draw, record->getPlacementType(),
                                               static_cast<float>(record->getScaling()),
                                               cocos2d::Vec2(static_cast<float>(record->getPlacementX()),
                                                             static_cast<float>(record->getPlacementY())),
                                               defaultFile))
        addChild(image);
}

std::function<void(cocos2d::DrawNode*, const cocos2d::Color4F&)> PhysicsBase::filledRectangle(const cocos2d::Size& size)
{
    // The size is captured by value, so the function may be called after the caller's size is
    // gone.
    return [size](cocos2d::DrawNode* draw, const cocos2d::Color4F& color) {
        draw->drawSolidRect(cocos2d::Vec2::ZERO, cocos2d::Vec2(size.width, size.height), color);
    };
}

std::string PhysicsBase::imageFile(int imageId, const char* defaultFile)
{
    // Only a negative id asks for the default file. An id the project does not know gives an empty
    // name rather than the default, and createImageNode then makes no picture.
    if (imageId < 0)
        return defaultFile ? defaultFile : "";
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    data::ImageData* image = project ? project->getImageData(imageId) : nullptr;
    return image ? image->getFilename() : "";
}

std::pair<int, int> PhysicsBase::tileGrid(const cocos2d::Size& part, const cocos2d::Size& tile)
{
    // A tile without area gives an empty grid instead of a division by zero.
    if (tile.width <= 0.0f || tile.height <= 0.0f)
        return {0, 0};
    // Rounded up so that the part is covered: 100 x 40 with tiles of 32 x 32 gives 4 columns and 2
    // rows, the outer tiles running over the edge.
    return {static_cast<int>(std::ceil(part.width / tile.width)), static_cast<int>(std::ceil(part.height / tile.height))};
}

cocos2d::Node* PhysicsBase::createImageNode(int imageId, cocos2d::Node* stencil, int placement, float scaling,
                                            const cocos2d::Vec2& offset, const char* defaultFile)
{
    const std::string file = imageFile(imageId, defaultFile);
    if (file.empty() || !stencil)
        return nullptr;
    cocos2d::Sprite* sprite = cocos2d::Sprite::create(file);
    if (!sprite)
        return nullptr;
    // Read from the node, so setContentSize must have run before; a side under 1 cannot be baked
    // and gives no picture.
    const cocos2d::Size size = getContentSize();
    if (size.width < 1.0f || size.height < 1.0f)
        return nullptr;
    // Images start at the part's top left corner. The y axis points up here, so that corner lies
    // at y = height.
    sprite->setAnchorPoint(cocos2d::Vec2::ANCHOR_TOP_LEFT);
    sprite->setPosition(0.0f, size.height);
    const cocos2d::Size tile = sprite->getContentSize();
    cocos2d::Node* content = sprite;
    switch (placement) {
    case data::PhysicsBaseData::OwnSize:
        break;
    case data::PhysicsBaseData::Fitted:
        if (tile.width <= 0.0f || tile.height <= 0.0f)
            return nullptr;
        // Each axis is stretched by itself: a 64 x 32 image on a 128 x 128 part is scaled by 2 and
        // 4, so its proportions may change.
        sprite->setScale(size.width / tile.width, size.height / tile.height);
        break;
    case data::PhysicsBaseData::Tiled: {
        const auto grid = tileGrid(size, tile);
        cocos2d::RenderTexture* tiles = bake(size, 0, [&](cocos2d::Renderer* renderer) {
            // Runs row by row from the top. In the grid of 4 x 2 on a part 40 high, i = 5 is
            // column 1, row 1, placed at x = 32, y = 40 - 32 = 8. An empty grid never enters the
            // loop, so the modulo never meets 0.
            for (int i = 0; i < grid.first * grid.second; ++i) {
                cocos2d::Sprite* piece = cocos2d::Sprite::create(file);
                piece->setAnchorPoint(cocos2d::Vec2::ANCHOR_TOP_LEFT);
                piece->setPosition((i % grid.first) * tile.width, size.height - (i / grid.first) * tile.height);
                piece->visit(renderer, cocos2d::Mat4::IDENTITY, cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
            }
        });
        if (!tiles)
            return nullptr;
        // A render texture shows its picture centred on its position, hence half the size; this
        // lines it up with the stencil.
        tiles->setPosition(size.width * 0.5f, size.height * 0.5f);
        content = tiles;
        break;
    }
    case data::PhysicsBaseData::Scaled:
        sprite->setScale(scaling);
        break;
    // An unknown placement gives no picture, and drawVisual then adds nothing.
    default:
        return nullptr;
    }
    cocos2d::ClippingNode* clip = cocos2d::ClippingNode::create(stencil);
    // A threshold of 1 turns the alpha test off, so the whole drawn shape cuts the image, whatever
    // its alpha.
    clip->setAlphaThreshold(1.0f);
    clip->addChild(content);
    // Clipping needs a stencil buffer, which the plain tile bake above does without.
    cocos2d::RenderTexture* baked = bake(size, kDepth24Stencil8, [clip](cocos2d::Renderer* renderer) {
        clip->visit(renderer, cocos2d::Mat4::IDENTITY, cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
    });
    if (!baked)
        return nullptr;
    // The clipping node must live until the frame's commands have drawn it.
    baked->addChild(clip);
    // Hidden only after the bake has visited it: hidden earlier it would have queued nothing, and
    // left visible it would be drawn again as a child of the picture.
    clip->setVisible(false);
    // The offset counts y downwards, so it is subtracted: a 100 x 40 part with offset (10, 5) puts
    // the picture's centre at (60, 15).
    baked->setPosition(offset.x + size.width * 0.5f, size.height * 0.5f - offset.y);
    return baked;
}

cocos2d::Vec2 PhysicsBase::turnedWithNode(const cocos2d::Vec2& anchor, const cocos2d::Node* node)
{
    // Node rotation is in degrees clockwise while rotateByAngle takes radians counter-clockwise,
    // hence the minus. At a rotation of 90, the anchor (10, 0) becomes (0, -10).
    return anchor.rotateByAngle(cocos2d::Vec2::ZERO, -(node->getRotation() * kDegreesToRadians));
}

cocos2d::__Array* PhysicsBase::switchList(int switchId, int objectId, int qualifierId) const
{
    cocos2d::__Array* list = cocos2d::__Array::create();
    Object* root = getRootObject();
    // The part's own object answers directly, and a switch it lacks leaves the list empty. Without
    // a root object the id goes to the GameManager like any other. The list is autoreleased, so
    // keeping it for longer takes a retain.
    if (root && objectId == kSelfObjectId) {
        data::PlayObjectData* play = root->getPlayObjectData();
        if (data::PlaySwitchData* own = play ? play->getSwitchData(switchId) : nullptr)
            list->addObject(own);
        return list;
    }
    GameManager::getInstance()->getSwitchVariableDataList(qualifierId, objectId, switchId, true, list);
    return list;
}

int PhysicsBase::layerOfShape(const cocos2d::PhysicsShape* shape, cocos2d::Node*& owner)
{
    // owner is written first on every path, so the caller can use it even if the layer comes back
    // as 0.
    owner = shape->getBody() ? shape->getBody()->getNode() : nullptr;
    if (!owner)
        return 0;
    // An object's body sits on a child node, so the Object is the parent; a part carries its body
    // itself.
    if (shape->getGroup() == kObjectGroup) {
        auto* object = dynamic_cast<Object*>(owner->getParent());
        return object ? object->getLayerId() : 0;
    }
    auto* part = dynamic_cast<PhysicsBase*>(owner);
    return part ? part->getLayerId() : 0;
}

int PhysicsBase::layerMask(int layerId)
{
    // The double modulo keeps the shift within 0 to 31 for negative values too: layer 1 gives bit
    // 0, layer 0 gives bit 31. Layers 32 apart share a bit, so layer 33 gives bit 0 again.
    const int shift = ((layerId - 1) % 32 + 32) % 32;
    return static_cast<int>(1u << shift);
}

int PhysicsBase::nonCollisionTag(cocos2d::__Array* groups)
{
    // One bit per group: groups 1 and 3 give 2 + 8 = 10. A null list gives 0, and the first entry
    // that is no integer ends the reading.
    unsigned int tag = 0;
    for (ssize_t i = 0; groups && i < groups->count(); ++i) {
        auto* group = dynamic_cast<cocos2d::__Integer*>(groups->getObjectAtIndex(i));
        if (!group)
            break;
        tag |= 1u << ((group->getValue() % 32 + 32) % 32);
    }
    return static_cast<int>(tag);
}

void PhysicsBase::attachSolidBody(cocos2d::PhysicsBody* body, float mass, float momentPerMass,
                                  data::PhysicsBaseData* record, float rotation)
{
    // The mass has to be set first because the moment is derived from the mass the body reports:
    // mass 2 at 50 per mass gives 100.
    body->setMass(mass);
    body->setMoment(momentPerMass * body->getMass());
    body->setLinearDamping(0.0f);
    body->setAngularDamping(0.0f);
    attachBody(body, kPartGroup, record);
    setRotation(rotation);
}

void PhysicsBase::attachBody(cocos2d::PhysicsBody* body, int group, data::PhysicsBaseData* record)
{
    body->setGroup(group);
    body->setContactTestBitmask(0x7fffffff);
    // Category and collision carry the same layer bit, so the layer id must be set before a body
    // is attached.
    body->setCategoryBitmask(layerMask(getLayerId()));
    body->setCollisionBitmask(layerMask(getLayerId()));
    body->setTag(nonCollisionTag(record ? record->getNonCollisionGroup() : nullptr));
    setPhysicsBody(body);
    // Attaching a body schedules the node's update; a part's update runs only when its layer calls it.
    unscheduleUpdate();
}

void PhysicsBase::setRotationFromTwoVec(const cocos2d::Vec2& from, const cocos2d::Vec2& to)
{
    // Turns the node so that its lower side points from the first point to the second. A target
    // straight below gives -90, then -270, then a rotation of 360, which is upright; a target to
    // the right gives 0, 180, then -90. The half turn is added or subtracted by sign, which only
    // changes the result by full turns.
    float degrees = std::atan2(to.y - from.y, to.x - from.x) * kRadiansToDegrees;
    degrees = degrees < 0.0f ? degrees - 180.0f : degrees + 180.0f;
    setRotation(90.0f - degrees);
}

void PhysicsBase::forceFollowPhysics()
{
    Object* object = getFollowObject();
    cocos2d::PhysicsBody* follower = getFollowerPhysicsBody();
    if (!object || !follower)
        return;
    cocos2d::Node* objectNode = object->getphysicsNode();
    if (!objectNode) {
        // The object lost its body: the part stops following for good.
        setFollowObject(nullptr);
        setFollowerPhysicsBody(nullptr);
        return;
    }
    // An object that physics already carries needs no manual move, so the links stay and the part
    // is left alone.
    if (followsConnectedPhysics(object))
        return;
    // Scene y points down, the world's up.
    const cocos2d::Vec2 move(objectVariable(object, kVelocityX), -objectVariable(object, kVelocityY));
    // Drops the forces gathered on the follower so far; the bodies reached through joints keep
    // theirs. Variables of 3 and 2 give a move of (3, -2), added straight to the node's position.
    follower->resetForces();
    if (cocos2d::Node* node = follower->getNode())
        node->setPosition(node->getPosition() + move);
    // The object's own body counts as visited from the start, so the walk neither moves it nor
    // continues through it to other bodies.
    std::set<cocos2d::PhysicsBody*> visited {follower, objectNode->getPhysicsBody()};
    std::function<void(cocos2d::PhysicsBody*)> walk = [&](cocos2d::PhysicsBody* from) {
        const std::vector<cocos2d::PhysicsJoint*> joints = from->getJoints();
        for (cocos2d::PhysicsJoint* joint : joints) {
            // A spring lets its two ends drift apart, so what hangs behind it is not dragged
            // along.
            if (dynamic_cast<cocos2d::PhysicsJointSpring*>(joint))
                continue;
            cocos2d::PhysicsBody* a = joint->getBodyA();
            cocos2d::PhysicsBody* b = joint->getBodyB();
            // Both ends known means that the joint closes a loop; skipping it keeps the recursion
            // finite.
            if (visited.count(a) && visited.count(b))
                continue;
            cocos2d::PhysicsBody* taken = visited.count(a) ? b : a;
            if (!taken)
                continue;
            visited.insert(taken);
            // Scaling by mass makes the change of velocity the same for any body: mass 4 and a
            // move of (3, -2) give an impulse of (-12, 8), which alters the velocity by (-3, 2).
            // The follower itself gets no such impulse.
            taken->applyImpulse(-move * taken->getMass());
            if (cocos2d::Node* node = taken->getNode())
                node->setPosition(node->getPosition() + move);
            walk(taken);
        }
    };
    walk(follower);
}

std::vector<std::vector<cocos2d::Vec2>> PhysicsBase::forceAreaPolygons(int direction, int angle, int radius)
{
    // Places one point per degree, counter-clockwise from the positive x axis, and leaves out the
    // end angle.
    const auto arc = [radius](int from, int count, std::vector<cocos2d::Vec2>& points) {
        for (int i = 0; i < count; ++i) {
            const float d = static_cast<float>(from + i) * 3.1415927f / 180.0f;
            points.emplace_back(std::cos(d) * static_cast<float>(radius), std::sin(d) * static_cast<float>(radius));
        }
    };
    std::vector<std::vector<cocos2d::Vec2>> polygons;
    // These areas are convex and fit into one polygon. Direction 90 with angle 60 gives the points
    // from 60 to 119 degrees plus the centre; a full circle needs no centre. An angle of 0 or less
    // is treated as 1.
    if (angle == 360 || angle <= 180) {
        const int count = std::max(angle, 1);
        polygons.emplace_back();
        arc(direction - count / 2, count, polygons.back());
        if (angle != 360)
            polygons.back().push_back(cocos2d::Vec2::ZERO);
        return polygons;
    }
    // A wider fan is not convex, so it is split into a half circle and a rest that closes at the
    // centre. Direction 90 with angle 270 starts at -45: the first piece covers -45 to 134, the
    // second 135 to 224.
    const int start = direction - angle / 2;
    polygons.emplace_back();
    arc(start, 180, polygons.back());
    polygons.emplace_back();
    arc(start + 180, angle - 180, polygons.back());
    polygons.back().push_back(cocos2d::Vec2::ZERO);
    return polygons;
}

void PhysicsBase::drawDebugCircleOrFan(int direction, int angle, int radius, const cocos2d::Color4F& colour,
                                       cocos2d::DrawNode* node)
{
    if (!node)
        return;
    const std::vector<std::vector<cocos2d::Vec2>> polygons = forceAreaPolygons(direction, angle, radius);
    for (const std::vector<cocos2d::Vec2>& polygon : polygons) {
        // A wide fan's two pieces are outlined as well, so that they read as one.
        if (polygons.size() == 1)
            node->drawSolidPoly(polygon.data(), static_cast<unsigned int>(polygon.size()), colour);
        else
            node->drawPolygon(polygon.data(), static_cast<int>(polygon.size()), colour, 1.0f, colour);
    }
}

void PhysicsBase::drawDebugRectangle(const cocos2d::Vec2& direction, float halfWidth, float length,
                                     const cocos2d::Color4F& colour, cocos2d::DrawNode* node)
{
    if (!node)
        return;
    // The direction turned a quarter left; it should have length 1, or the width and length are
    // scaled with it.
    const cocos2d::Vec2 across(-direction.y, direction.x);
    // Listed going round so that the edges do not cross: direction (1, 0), half width 5 and length
    // 100 give (0, 5), (100, 5), (100, -5), (0, -5).
    const cocos2d::Vec2 corners[] = {across * halfWidth, across * halfWidth + direction * length,
                                     -across * halfWidth + direction * length, -across * halfWidth};
    node->drawSolidPoly(corners, 4, colour);
}

} // namespace vexa
