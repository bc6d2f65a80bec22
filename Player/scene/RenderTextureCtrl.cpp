/*
 * Runs a chain of textures in which the first captures the base content and each later one
 * captures the sprite before it, so shader effects stack in the order they were added. A plain
 * node or background is drawn straight into the first texture. A scene layer is first split into a
 * tile texture and an object texture, which are then combined with the layer's remaining children.
 * Every frame must draw the chain from front to back, because each step reads the sprite that the
 * previous step has just shown and placed. _shaderList mirrors the shaders of the added textures
 * for lookup, pausing and resuming.
 */
#include "scene/RenderTextureCtrl.h"

#include "2d/CCCamera.h"
#include "2d/CCLayer.h"
#include "2d/CCScene.h" // before CCDirector.h, whose Vector<Scene*> needs the class
#include "2d/CCSprite.h"
#include "animation/Player.h"
#include "base/CCDirector.h"
#include "base/ccMacros.h"
#include "data/Retained.h"
#include "math/Quaternion.h"
#include "media/Image.h"
#include "media/ImageManager.h"
#include "media/Movie.h"
#include "media/MovieManager.h"
#include "object/EffectAnimation.h"
#include "object/EffectManager.h"
#include "object/Object.h"
#include "scene/SceneLayer.h"
#include "scene/Shader.h"
#include "scene/ShaderValue.h"

#include <initializer_list>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vexa {

namespace {

// Used for the first texture of a chain made with withStencil; the textures that addShader appends
// have no depth or stencil buffer.
constexpr unsigned int kDepth24Stencil8 = 0x88F0;

// The index must be in range, and the cast relies on the list holding nothing but this namespace's
// RenderTexture.
RenderTexture* textureAt(cocos2d::__Array* list, ssize_t index)
{
    return static_cast<RenderTexture*>(list->getObjectAtIndex(index));
}

// The plain engine textures of a scene layer's tiles and objects.
cocos2d::RenderTexture* createLayerPassTexture(const cocos2d::Size& size)
{
    cocos2d::RenderTexture* texture =
        cocos2d::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!texture)
        return nullptr;
    texture->setPosition(cocos2d::Vec2::ZERO);
    texture->setAnchorPoint(cocos2d::Vec2::ZERO);
    texture->setClearColor(cocos2d::Color4F(0, 0, 0, 0));
    cocos2d::Sprite* sprite = texture->getSprite();
    sprite->setAnchorPoint(cocos2d::Vec2::ZERO);
    sprite->getTexture()->setAliasTexParameters();
    // Colours captured over a transparent background already carry their alpha, so this blend does
    // not multiply them by it a second time.
    sprite->setBlendFunc(cocos2d::BlendFunc::ALPHA_PREMULTIPLIED);
    // Never in the node tree: it shows only where the layer's first texture visits it.
    texture->setVisible(false);
    // create returns an autoreleased texture; this reference passes to the caller, and the
    // destructor of RenderTextureCtrl releases it.
    texture->retain();
    return texture;
}

// Shown just for its visit, with the transform recomputed from the given matrix.
void visitShown(cocos2d::Node* node, cocos2d::Renderer* renderer, const cocos2d::Mat4& matrix, uint32_t flags)
{
    // The node always ends hidden, whatever it was before; visitAsShown is the variant that
    // restores the old state.
    node->setVisible(true);
    node->visit(renderer, matrix, flags);
    node->setVisible(false);
}

cocos2d::Mat4 parentMatrix(const cocos2d::Mat4& matrix, const cocos2d::Node* node)
{
    const cocos2d::Node* parent = node->getParent();
    // visit expects the parent's transform, and just the direct parent's is added to the matrix.
    // With a view shifted by -100 and a parent at x 30, a node at x 5 lands at -65.
    return parent ? matrix * parent->getNodeToParentTransform() : matrix;
}

// Shown for its visit, then as it was: an effect keeps the visibility its own update gave it.
void visitAsShown(cocos2d::Node* node, cocos2d::Renderer* renderer, const cocos2d::Mat4& matrix)
{
    const bool shown = node->isVisible();
    node->setVisible(true);
    node->visit(renderer, parentMatrix(matrix, node), cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
    node->setVisible(shown);
}

void beginCleared(cocos2d::RenderTexture* texture)
{
    // Every call must be paired with end() on the same texture before the next capture begins.
    const cocos2d::Color4F& clear = texture->getClearColor();
    texture->beginWithClear(clear.r, clear.g, clear.b, clear.a);
}

} // namespace

// Allocation through a derived helper keeps the constructor and init protected.
struct RenderTextureCtrlAlloc : RenderTextureCtrl {
    using RenderTextureCtrl::init;
};

RenderTextureCtrl* RenderTextureCtrl::create(cocos2d::Node* baseNode, const cocos2d::Size& size, int zOrder,
                                             bool withStencil)
{
    // The first texture is added beside the base node, so a base node without a parent cannot have
    // a chain.
    if (!baseNode || !baseNode->getParent())
        return nullptr;
    auto* result = new (std::nothrow) RenderTextureCtrlAlloc();
    if (result && result->init(baseNode, size, kTypeNode, withStencil)) {
        // The parent now holds a reference to the texture too, which is why the destructor has to
        // detach it.
        baseNode->getParent()->addChild(result->getFirstRenderTexture(), zOrder);
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

RenderTextureCtrl* RenderTextureCtrl::createForSceneLayer(cocos2d::Node* layer, const cocos2d::Size& size, int zOrder)
{
    auto* result = new (std::nothrow) RenderTextureCtrlAlloc();
    if (result && result->init(layer, size, kTypeSceneLayer)) {
        // The texture gets no parent here; the z order is set ahead for whoever adds it, and
        // addShader copies it to later textures.
        result->getFirstRenderTexture()->setLocalZOrder(zOrder);
        result->_tileRenderTexture = createLayerPassTexture(size);
        result->_objRenderTexture = createLayerPassTexture(size);
        // If either texture is missing, the delete below runs the destructor, which releases the
        // one that was made.
        if (result->_tileRenderTexture && result->_objRenderTexture) {
            result->autorelease();
            return result;
        }
    }
    delete result;
    return nullptr;
}

RenderTextureCtrl* RenderTextureCtrl::createForSceneBackground(cocos2d::Node* background, const cocos2d::Size& size,
                                                               int zOrder)
{
    // A background chain draws nothing until setLayer has given it a layer, since update returns
    // early without one.
    auto* result = new (std::nothrow) RenderTextureCtrlAlloc();
    if (result && result->init(background, size, kTypeSceneBackground)) {
        result->getFirstRenderTexture()->setLocalZOrder(zOrder);
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

RenderTextureCtrl::~RenderTextureCtrl()
{
    // Parents hold their own references, so textures left attached would stay on screen after the
    // chain is gone. The list is null when init failed early, hence the check.
    for (ssize_t i = 0; _renderTextureList && i < _renderTextureList->count(); ++i)
        textureAt(_renderTextureList, i)->removeFromParentAndCleanup(true);
    CC_SAFE_RELEASE(_renderTextureList);
    CC_SAFE_RELEASE(_shaderList);
    CC_SAFE_RELEASE(_tileRenderTexture);
    CC_SAFE_RELEASE(_objRenderTexture);
}

bool RenderTextureCtrl::init(cocos2d::Node* baseNode, const cocos2d::Size& size, int type, bool withStencil)
{
    // The sizes are cut to whole pixels, so anything below 1, such as 0.5, would ask for a texture
    // of zero pixels.
    if (!Node::init() || size.width < 1.0f || size.height < 1.0f)
        return false;
    // The owner holds the chain; the chain does not hold its owner.
    _baseNode = baseNode;
    _type = type;
    _renderTextureSize = size;
    setContentSize(size);
    _renderTextureList = cocos2d::__Array::create();
    _renderTextureList->retain();
    _shaderList = cocos2d::__Array::create();
    _shaderList->retain();
    if (!withStencil)
        return addRenderTexture(size) != nullptr;
    // Only the capture of the base node gets the stencil buffer, so clipping inside that node can
    // work there.
    RenderTexture* first = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                                 cocos2d::Texture2D::PixelFormat::RGBA8888, kDepth24Stencil8);
    if (!first)
        return false;
    first->setClearColor(_clearColor);
    _renderTextureList->addObject(first);
    return true;
}

RenderTexture* RenderTextureCtrl::getFirstRenderTexture() const
{
    return _renderTextureList->count() > 0 ? textureAt(_renderTextureList, 0) : nullptr;
}

RenderTexture* RenderTextureCtrl::getLastRenderTexture() const
{
    const ssize_t count = _renderTextureList->count();
    return count > 0 ? textureAt(_renderTextureList, count - 1) : nullptr;
}

RenderTexture* RenderTextureCtrl::addRenderTexture(const cocos2d::Size& size)
{
    RenderTexture* texture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!texture)
        return nullptr;
    // The texture is listed but has no parent yet; attaching it is up to the caller.
    texture->setClearColor(_clearColor);
    _renderTextureList->addObject(texture);
    return texture;
}

void RenderTextureCtrl::setClearColor(const cocos2d::Color4F& color)
{
    // Stored as well as applied, so textures added later start with the same colour.
    _clearColor = color;
    for (ssize_t i = 0; i < _renderTextureList->count(); ++i)
        textureAt(_renderTextureList, i)->setClearColor(color);
}

void RenderTextureCtrl::setLayer(cocos2d::Layer* layer)
{
    // The game scene layer outlives the chains it shows; it clears this when it lets them go.
    _layer = layer;
}

cocos2d::Node* RenderTextureCtrl::textureParent() const
{
    // A node chain lives beside its base node. The other kinds live on the layer given by
    // setLayer, and the result is null before that.
    if (_type == kTypeNode)
        return _baseNode ? _baseNode->getParent() : nullptr;
    return _layer;
}

Shader* RenderTextureCtrl::getShader(int kind) const
{
    // With several shaders of one kind, the one added first is found.
    for (ssize_t i = 0; i < _shaderList->count(); ++i) {
        auto* shader = static_cast<Shader*>(_shaderList->getObjectAtIndex(i));
        if (shader->getKind() == kind)
            return shader;
    }
    return nullptr;
}

// Appends a texture that captures the current end of the chain and shows it through the new
// shader. With A added before B, B's texture captures a sprite already drawn with A. Returns null,
// with the chain unchanged, when the texture or the shader cannot be made.
Shader* RenderTextureCtrl::addShader(int kind, float value, float seconds)
{
    // Read before addRenderTexture, which makes the new texture the last one.
    RenderTexture* last = getLastRenderTexture();
    const int z = last ? last->getLocalZOrder() : 0;
    RenderTexture* texture = addRenderTexture(_renderTextureSize);
    if (!texture)
        return nullptr;
    Shader* shader = Shader::create(_renderTextureSize, kind);
    if (!shader) {
        // Takes the texture back out, so that no link without a shader is left behind.
        _renderTextureList->removeObject(texture);
        return nullptr;
    }
    shader->setIgnored(false);
    shader->setIntensity(value, seconds);
    shader->setShaderProgram(texture->getSprite(), -1);
    texture->setShader(shader);
    // The new sprite must be seen by the same camera as the one it replaces on screen; true passes
    // the mask on to the children.
    texture->setCameraMask(last ? last->getCameraMask() : getCameraMask(), true);
    // Added later at the same z order, the new texture draws after the earlier ones.
    if (cocos2d::Node* parent = textureParent())
        parent->addChild(texture, z);
    else
        texture->setLocalZOrder(z);
    _shaderList->addObject(shader);
    return shader;
}

void RenderTextureCtrl::removeShader(Shader* shader)
{
    if (!shader)
        return;
    // The list and the texture each give up a reference below, so keep holds the shader until the
    // search is done.
    data::Retained<Shader> keep;
    keep.reset(shader);
    _shaderList->removeObject(shader);
    // The search starts at 1 because the first texture is the capture of the base content and has
    // to stay. Removing A from a chain of base, A and B makes B capture the base texture from the
    // next update on.
    for (ssize_t i = 1; i < _renderTextureList->count(); ++i) {
        RenderTexture* texture = textureAt(_renderTextureList, i);
        if (texture->getShader() != shader)
            continue;
        // Detached while the list still holds it, so the texture is alive until the next line.
        texture->removeFromParentAndCleanup(true);
        _renderTextureList->removeObjectAtIndex(i);
        return;
    }
}

void RenderTextureCtrl::removeShader(int kind)
{
    // An unknown kind gives null, which the other overload ignores.
    removeShader(getShader(kind));
}

void RenderTextureCtrl::removeShaderAll()
{
    for (ssize_t i = 0; i < _renderTextureList->count(); ++i)
        textureAt(_renderTextureList, i)->removeFromParentAndCleanup(true);
    _shaderList->removeAllObjects();
}

void RenderTextureCtrl::forEachShader(void (Shader::*step)())
{
    // Goes through _shaderList, so it reaches the shaders that addShader made.
    for (ssize_t i = 0; i < _shaderList->count(); ++i)
        (static_cast<Shader*>(_shaderList->getObjectAtIndex(i))->*step)();
}

void RenderTextureCtrl::pauseShader()
{
    forEachShader(&Shader::pause);
}

void RenderTextureCtrl::resumeShader()
{
    forEachShader(&Shader::resume);
}

// Works out where a captured sprite must stand so that, seen through viewMatrix, it fills the view
// again. A view that doubles x and then subtracts 100 has an inverse with translation 50 and scale
// 0.5: the sprite's left edge at 50 maps back to 0, and its width returns to full size.
RenderTextureCtrl::Placement RenderTextureCtrl::placement(const cocos2d::Mat4& viewMatrix, cocos2d::Camera* camera)
{
    Placement where;
    // Without a given camera, the running scene's default camera supplies the rotation; with no
    // running scene the rotation keeps its initial value.
    if (!camera) {
        cocos2d::Scene* running = cocos2d::Director::getInstance()->getRunningScene();
        camera = running ? running->getDefaultCamera() : nullptr;
    }
    if (camera)
        where.rotation = camera->getRotation3D();
    const cocos2d::Mat4 inverse = viewMatrix.getInversed();
    inverse.getTranslation(&where.translation);
    inverse.getScale(&where.scale);
    return where;
}

void RenderTextureCtrl::place(cocos2d::RenderTexture* texture, const Placement& where)
{
    // The sprite is moved, not the texture node, which stays at (0, 0).
    cocos2d::Sprite* sprite = texture->getSprite();
    sprite->setPosition3D(where.translation);
    sprite->setRotation3D(where.rotation);
    sprite->setScale(where.scale.x, where.scale.y);
}

void RenderTextureCtrl::drawChainFrom(size_t first, float seconds, const cocos2d::Mat4& viewMatrix,
                                      const Placement& where)
{
    for (ssize_t i = static_cast<ssize_t>(first); i < _renderTextureList->count(); ++i) {
        RenderTexture* texture = textureAt(_renderTextureList, i);
        // The first link reads the base node, every later one the sprite shown by the link before.
        // RenderTexture::update hides its source afterwards, so in the end just the last sprite is
        // visible.
        cocos2d::Node* source = i == 0 ? _baseNode : textureAt(_renderTextureList, i - 1)->getSprite();
        texture->update(seconds, source, viewMatrix);
        // Placed right after the capture, because the next link draws this sprite with the same
        // view matrix and needs it to fill the texture exactly.
        place(texture, where);
    }
}

void RenderTextureCtrl::update(float seconds, const cocos2d::Mat4& viewMatrix, cocos2d::Camera* camera)
{
    // A background without a layer has nowhere to show, so its shaders do not advance either.
    if (_type == kTypeSceneBackground && !_layer)
        return;
    // Without a renderer nothing can be drawn: the shaders still keep time.
    if (!cocos2d::Director::getInstance()->getRenderer()) {
        for (ssize_t i = 0; i < _renderTextureList->count(); ++i) {
            if (Shader* shader = textureAt(_renderTextureList, i)->getShader())
                shader->update(seconds);
        }
        return;
    }
    const Placement where = placement(viewMatrix, camera);
    // Sprites left visible by the last frame are hidden before any capture, so old pictures cannot
    // get into the new ones.
    for (ssize_t i = 0; i < _renderTextureList->count(); ++i)
        textureAt(_renderTextureList, i)->getSprite()->setVisible(false);
    drawChainFrom(0, seconds, viewMatrix, where);
}

// Draws a scene layer in stages: tiles, then objects, then both together with the layer's other
// children, then the shader links. It uses the tile and object textures, so the chain must come
// from createForSceneLayer. Null arrays count as empty.
void RenderTextureCtrl::update(float seconds, const cocos2d::Mat4& viewMatrix, cocos2d::__Array* lowerObjects,
                               cocos2d::__Array* objects, cocos2d::__Array* tileMaps, bool withoutObjects)
{
    cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer();
    if (!renderer) {
        for (ssize_t i = 0; i < _renderTextureList->count(); ++i) {
            if (Shader* shader = textureAt(_renderTextureList, i)->getShader())
                shader->update(seconds);
        }
        return;
    }
    const Placement where = placement(viewMatrix, nullptr);
    for (ssize_t i = 0; i < _renderTextureList->count(); ++i)
        textureAt(_renderTextureList, i)->getSprite()->setVisible(false);

    // The captures run one after another; each is ended before the next begins.
    beginCleared(_tileRenderTexture);
    drawTiles(tileMaps, viewMatrix);
    if (!withoutObjects)
        drawMasks(lowerObjects, viewMatrix, Object::OVERLAP_EFFECT_TARGET_TILE);
    _tileRenderTexture->end();
    // drawFirstOfLayer visits this texture with the same view matrix, so it has to be placed
    // before that.
    place(_tileRenderTexture, where);

    // Collected even when withoutObjects is set, because drawFirstOfLayer needs it to keep these
    // nodes out of the layer's visit. In that case they do not show at all.
    const ObjectNodes effects = nodesOfObjects(objects);
    beginCleared(_objRenderTexture);
    if (!withoutObjects) {
        drawObjects(objects, viewMatrix, effects);
        // The masks come after the objects because they act on what is already in the texture.
        drawMasks(lowerObjects, viewMatrix, Object::OVERLAP_EFFECT_TARGET_OBJ);
    }
    _objRenderTexture->end();
    place(_objRenderTexture, where);

    drawFirstOfLayer(seconds, viewMatrix, objects, tileMaps, effects);
    place(getFirstRenderTexture(), where);
    // Starts at 1, since drawFirstOfLayer has just filled the first texture.
    drawChainFrom(1, seconds, viewMatrix, where);
}

void RenderTextureCtrl::drawTiles(cocos2d::__Array* tileMaps, const cocos2d::Mat4& matrix)
{
    cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer();
    for (ssize_t i = 0; tileMaps && i < tileMaps->count(); ++i) {
        auto* map = static_cast<cocos2d::Node*>(tileMaps->getObjectAtIndex(i));
        // Loop copies stay hidden outside the pass; the map keeps the visibility it had.
        const bool shown = map->isVisible();
        map->setVisible(true);
        // Flags of 0 do not force a transform update, unlike the passes that use
        // FLAGS_TRANSFORM_DIRTY.
        map->visit(renderer, parentMatrix(matrix, map), 0);
        map->setVisible(shown);
    }
}

// Groups the effects, pictures and movies that belong to the layer's objects by object, so they
// can be drawn directly behind or in front of it.
RenderTextureCtrl::ObjectNodes RenderTextureCtrl::nodesOfObjects(cocos2d::__Array* objects)
{
    // Every object gets an entry, even an empty one; drawObjects looks entries up with at() and
    // relies on that.
    ObjectNodes effects;
    for (ssize_t i = 0; objects && i < objects->count(); ++i)
        effects.emplace(static_cast<Object*>(objects->getObjectAtIndex(i)), OwnNodes());
    if (effects.empty())
        return effects;
    cocos2d::__Array* shown = EffectManager::getInstance()->getEffectList();
    for (ssize_t i = 0; shown && i < shown->count(); ++i) {
        auto* effect = dynamic_cast<EffectAnimation*>(shown->getObjectAtIndex(i));
        // Entries of another type, and effects whose target is not in this layer, end up at end()
        // and are skipped.
        const auto target = effect ? effects.find(effect->getTargetObject()) : effects.end();
        if (target != effects.end())
            target->second.effects.push_back(effect);
    }
    // Media shown with priority stand on the background or the front layer, never with the object.
    const auto addMedia = [&effects](ShownMedia* media, bool priority, std::initializer_list<cocos2d::Node*> nodes) {
        const auto target = priority ? effects.end() : effects.find(media->getObject());
        for (cocos2d::Node* node : nodes) {
            // A missing node is skipped, so media without a sprite yet add nothing.
            if (target != effects.end() && node)
                target->second.media.emplace_back(node, media->getObjectBackside());
        }
    };
    cocos2d::__Array* images = ImageManager::getInstance()->getImageList();
    for (ssize_t i = 0; images && i < images->count(); ++i) {
        auto* image = static_cast<Image*>(images->getObjectAtIndex(i));
        addMedia(image, image->getImageShowData()->getPriority(), {image->getSprite()});
    }
    cocos2d::__Array* movies = MovieManager::getInstance()->getMovieList();
    for (ssize_t i = 0; movies && i < movies->count(); ++i) {
        auto* movie = static_cast<Movie*>(movies->getObjectAtIndex(i));
        // The order here is the drawing order: the black fill comes first, so the video covers it.
        addMedia(movie, movie->getMovieShowData()->getPriority(), {movie->getFillBlackNode(), movie->getVideoSprite()});
    }
    return effects;
}

void RenderTextureCtrl::drawOwnNodes(const OwnNodes& own, bool behind, cocos2d::Renderer* renderer,
                                     const cocos2d::Mat4& matrix)
{
    // Effects on connection points at the back of the object's picture go behind it.
    for (EffectAnimation* effect : own.effects) {
        // drawObjects calls this twice, with behind true and then false, so each effect is drawn
        // in exactly one of the two calls.
        if (effect->getTargetObjctBackside() == behind)
            visitAsShown(effect, renderer, matrix);
    }
    // Pictures and movies keep the visibility they have (one waiting for its connection point is hidden).
    for (const auto& [node, backside] : own.media) {
        if (backside == behind)
            node->visit(renderer, parentMatrix(matrix, node), cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
    }
}

// Draws each object as a stack from back to front: afterimage, back parts, nodes behind, the
// object, nodes in front, front parts. Objects later in the list cover earlier ones.
void RenderTextureCtrl::drawObjects(cocos2d::__Array* objects, const cocos2d::Mat4& matrix,
                                    const ObjectNodes& effects)
{
    cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer();
    const auto drawParts = [renderer, &matrix](cocos2d::__Array* parts) {
        for (ssize_t j = 0; parts && j < parts->count(); ++j) {
            auto* part = static_cast<cocos2d::Node*>(parts->getObjectAtIndex(j));
            // The part ends hidden, so it does not show again when the layer itself is visited.
            visitShown(part, renderer, parentMatrix(matrix, part), 0);
        }
    };
    for (ssize_t i = 0; objects && i < objects->count(); ++i) {
        auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
        // An object without a player is skipped entirely, its parts and effects included.
        if (!object->getPlayer())
            continue;
        object->drawAfterimage(renderer, parentMatrix(matrix, object));
        drawParts(object->getDrawBackPhysicsPartsList());
        // A hidden object loses its picture and its own nodes, while its afterimage and physics
        // parts are still drawn.
        if (object->isVisible()) {
            const OwnNodes& own = effects.at(object);
            drawOwnNodes(own, true, renderer, matrix);
            object->visit(renderer, parentMatrix(matrix, object), cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
            drawOwnNodes(own, false, renderer, matrix);
        }
        drawParts(object->getDrawFrontPhysicsPartsList());
    }
}

// Objects of the layers below cut their see-through masks into this layer's tiles or objects,
// so that they show where this layer hides them.
void RenderTextureCtrl::drawMasks(cocos2d::__Array* lowerObjects, const cocos2d::Mat4& matrix, uint32_t pass)
{
    // Called once for the tile texture and once for the object texture; pass tells the object
    // which of the two it is drawing into.
    cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer();
    for (ssize_t i = 0; lowerObjects && i < lowerObjects->count(); ++i) {
        auto* object = dynamic_cast<Object*>(lowerObjects->getObjectAtIndex(i));
        // Entries that are not objects, have no player or are hidden leave no mask.
        if (!object || !object->getPlayer() || !object->isVisible())
            continue;
        object->drawTransparentMaskNode(renderer, parentMatrix(matrix, object), pass);
        object->drawSilhouette(renderer, parentMatrix(matrix, object), pass);
    }
}

// Fills the chain's first texture from the two pass textures and the rest of the layer. It does by
// hand what RenderTexture::update does for the other links, because several sources go into one
// capture.
void RenderTextureCtrl::drawFirstOfLayer(float seconds, const cocos2d::Mat4& matrix, cocos2d::__Array* objects,
                                         cocos2d::__Array* tileMaps, const ObjectNodes& effects)
{
    cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer();
    RenderTexture* first = getFirstRenderTexture();
    first->getSprite()->setVisible(false);
    beginCleared(first);
    auto* layer = dynamic_cast<SceneLayer*>(_baseNode);
    // An invisible scene layer still clears the texture, so nothing remains of the last frame. A
    // base node of another type is drawn regardless of its flag.
    if (_baseNode && (!layer || layer->getIsVisible())) {
        // Tiles go in first, so the objects lie over them.
        visitShown(_tileRenderTexture, renderer, matrix, cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
        visitShown(_objRenderTexture, renderer, matrix, cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
        // The layer's own children (particles, pictures and movies shown with priority) join
        // them; its tiles, objects and what is drawn with the objects are in the textures already,
        // so they sit out this visit and keep their visibility.
        std::vector<std::pair<cocos2d::Node*, bool>> drawn;
        for (const auto& object : effects) {
            for (EffectAnimation* effect : object.second.effects) {
                // The old visibility is noted before hiding, so it can be put back after the
                // visit.
                drawn.emplace_back(effect, effect->isVisible());
                effect->setVisible(false);
            }
            for (const auto& media : object.second.media) {
                drawn.emplace_back(media.first, media.first->isVisible());
                media.first->setVisible(false);
            }
        }
        for (cocos2d::__Array* list : {tileMaps, objects}) {
            for (ssize_t i = 0; list && i < list->count(); ++i) {
                auto* node = static_cast<cocos2d::Node*>(list->getObjectAtIndex(i));
                drawn.emplace_back(node, node->isVisible());
                // The engine's own flag: an object's visibility change would start its timers.
                node->cocos2d::Node::setVisible(false);
            }
        }
        // Leaves the layer node hidden, so it reaches the screen through the textures and is not
        // drawn a second time.
        visitShown(_baseNode, renderer, matrix, cocos2d::Node::FLAGS_TRANSFORM_DIRTY);
        // Restored with the engine's own setter too, so putting an object's flag back does not
        // start its timers either.
        for (const auto& [node, shown] : drawn)
            node->cocos2d::Node::setVisible(shown);
    }
    first->end();
    // Visible for now; if the chain has more links, the next one captures this sprite and hides
    // it.
    first->getSprite()->setVisible(true);
    // This texture does not go through RenderTexture::update, so its shader has to be stepped
    // here.
    if (Shader* shader = first->getShader())
        shader->update(seconds);
}

} // namespace vexa
