/*
 * Builds and runs the picture behind a scene: a colour plate, image sprites above it and a
 * render-texture chain that carries the effects. create() goes through init(), which sets sizes
 * and lists before the steps that read them. Each tick enters at update(), which takes finished
 * shaders off the chain, puts the next GIF frame on the sprites, scrolls them and advances the
 * overlays; updateRenderer() drives the chain separately. GIF frames and scrolling both work on
 * the whole sprite list, whose entry 0 is the reference for wrapping around.
 */
#include "scene/SceneBackground.h"

#include "FileReadReport.h"
#include "GameManager.h"
#include "GeometryUtils.h"
#include "PowerOfTwo.h"
#include "animation/GifAnimation.h"
#include "data/ImageData.h"
#include "data/ProjectData.h"
#include "renderer/CCImage.h"
#include "renderer/CCTexture2D.h"
#include "scene/PrimitiveManager.h"
#include "scene/PrimitiveNode.h"
#include "scene/RenderTextureCtrl.h"
#include "scene/Scene.h"
#include "scene/SceneBackgroundSprite.h"
#include "scene/SceneFilterEffects.h"
#include "scene/SceneSprite.h"
#include "scene/Shader.h"
#include "scene/ShaderValue.h"

#include <algorithm>
#include <new>
#include <vector>

namespace vexa {

namespace {

// The smallest multiple of the step that is at least the length.
float coveringLength(float step, float length)
{
    // A step of 0 would never reach the length and the loop below would not end, so the length
    // itself comes back.
    if (step <= 0.0f)
        return length;
    // Starting at one whole step lets a picture larger than the scene keep its size: for a length
    // of 640, 800 stays 800, while 300 goes 300, 600, 900.
    float covered = step;
    while (covered < length)
        covered += step;
    return covered;
}

// Expects packed rows of four bytes per pixel and gives an autoreleased texture or null. Something
// that retains it, such as a sprite, has to take it before the pool is drained.
cocos2d::Texture2D* textureFromPixels(const void* pixels, int width, int height)
{
    auto* texture = new (std::nothrow) cocos2d::Texture2D();
    const size_t length = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    if (!texture || !texture->initWithData(pixels, length, cocos2d::Texture2D::PixelFormat::RGBA8888, width, height,
                                           cocos2d::Size(static_cast<float>(width), static_cast<float>(height)))) {
        delete texture;
        return nullptr;
    }
    texture->setAliasTexParameters();
    texture->autorelease();
    return texture;
}

} // namespace

SceneBackground* SceneBackground::create(Scene* scene)
{
    auto* result = new (std::nothrow) SceneBackground();
    if (result && result->init(scene)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

SceneBackground::~SceneBackground()
{
    PrimitiveManager::getInstance()->remove(_plate);
}

// Scene data and sizes come first because the sprites read them, and the sprite list must exist
// before createImageSprites() adds to it. Any false return makes create() give null. Without scene
// data no plate and no image are made.
bool SceneBackground::init(Scene* scene)
{
    if (!Node::init() || !scene)
        return false;
    _scene = scene;
    data::SceneData* sceneData = scene->getSceneData();
    setSceneData(sceneData);
    cocos2d::Size screen(640.0f, 480.0f);
    if (currentProjectData())
        screen = currentProjectData()->getScreenSize();
    const cocos2d::Size sceneSize =
        currentProjectData() && sceneData ? currentProjectData()->getSceneSize(sceneData) : screen;
    setSceneSize(sceneSize);
    setSceneBackgroundSize(sceneSize);
    setContentSize(sceneSize);

    if (sceneData) {
        const cocos2d::Color3B colour = sceneData->getBgColor();
        _plate = PrimitiveManager::getInstance()->createPlate(
            0.0f, 0.0f, sceneSize.width, sceneSize.height,
            cocos2d::Color4F(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, 1.0f));
        if (_plate) {
            _plate->setAnchorPoint(cocos2d::Vec2::ZERO);
            // Children of equal z order are drawn in the order they were added, so the plate goes
            // in before the image sprites to lie beneath them.
            addChild(_plate, 0, "bgcolor");
        }
    }
    setSpriteBackgroundList(cocos2d::__Array::create());
    if (imageShown()) {
        data::ImageData* image = currentProjectData()->getImageData(sceneData->getBgImageId());
        const char* file = image ? image->getFilename() : nullptr;
        // Only a GIF that yields no frame stops the whole background here; an unreadable still
        // picture counts as success without sprites.
        if (file && *file && !createImageSprites(file))
            return false;
    }
    setSceneSpriteList(cocos2d::__Array::create());
    auto* chain = RenderTextureCtrl::createForSceneBackground(this, screen, 0);
    if (!chain)
        return false;
    setRenderTexture(chain);
    addChild(chain);
    setRemoveShaderList(cocos2d::__Array::create());
    _fadingShaders.reset(cocos2d::__Array::create());
    return true;
}

std::string SceneBackground::backgroundOf() const
{
    const int sceneId = getSceneData() ? static_cast<int>(getSceneData()->getId()) : -1;
    return "the background picture of the scene " + std::to_string(sceneId) + ": ";
}

bool SceneBackground::imageShown() const
{
    return getSceneData() && getSceneData()->getSetBgImageFlag() && currentProjectData() &&
           currentProjectData()->getImageData(getSceneData()->getBgImageId());
}

// True does not promise a texture: *texture can still be null, and callers test both. *imageSize
// is the picture's own size, which for a tiled still can be smaller than the texture.
bool SceneBackground::createImageTexture(const std::string& file, cocos2d::Texture2D** texture, cocos2d::Size* imageSize)
{
    *texture = nullptr;
    if (file.find(".gif") != std::string::npos) {
        std::string problem;
        GifAnimation* gif = GifAnimation::create(file, &problem);
        if (!gif) {
            FileReadReport::report(file, backgroundOf() + problem);
            return false;
        }
        setGifAnimation(gif);
        gif->seek(0);
        GifFrame::Bitmap* bitmap = gif->getCurrentBitmap();
        if (!bitmap)
            return false;
        *texture = textureFromPixels(bitmap->getPixels(), bitmap->getWidth(), bitmap->getHeight());
        *imageSize = cocos2d::Size(static_cast<float>(bitmap->getWidth()), static_cast<float>(bitmap->getHeight()));
        return true;
    }
    cocos2d::Image image;
    // A picture missing from the game leaves the colour plate alone.
    if (!image.initWithImageFile(file) || image.getWidth() <= 0 || image.getHeight() <= 0) {
        FileReadReport::report(file, backgroundOf() + FileReadReport::pictureProblem(file));
        return true;
    }
    const int w = image.getWidth();
    const int h = image.getHeight();
    *imageSize = cocos2d::Size(static_cast<float>(w), static_cast<float>(h));
    // Tiled pictures repeat inside a texture of power-of-two sides, picture at its start.
    const bool tiled = getSceneData()->getBgImagePlacement() == data::SceneData::Tiled;
    const int pw = tiled ? nextPowerOfTwo(w) : w;
    const int ph = tiled ? nextPowerOfTwo(h) : h;
    // Zero bytes leave the padding transparent. Rows are written at the texture's width pw, not
    // the picture's: a 300 wide picture in a 512 wide texture has row 1 at byte 2048 instead of
    // 1200.
    std::vector<unsigned char> pixels(static_cast<size_t>(pw) * static_cast<size_t>(ph) * 4, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            image.getPixel(x, y, &pixels[(static_cast<size_t>(y) * pw + x) * 4]);
    }
    *texture = textureFromPixels(pixels.data(), pw, ph);
    return true;
}

bool SceneBackground::createImageSprites(const std::string& file)
{
    cocos2d::Texture2D* texture = nullptr;
    cocos2d::Size image;
    if (!createImageTexture(file, &texture, &image))
        return false;
    if (!texture)
        return true;
    const cocos2d::Size scene = getSceneSize();
    setSceneBackgroundSize(cocos2d::Size(coveringLength(image.width, scene.width),
                                         coveringLength(image.height, scene.height)));
    SceneBackgroundSprite* first = createSpriteBackground(texture);
    if (!first)
        return true;
    addChild(first);
    getSpriteBackgroundList()->addObject(first);
    // Read only now because createSpriteBackground() may have replaced the size: stretched and
    // aspect-keeping pictures need not cover whole multiples.
    const cocos2d::Size covered = getSceneBackgroundSize();
    if (getSceneData()->getBgImagePlacement() == data::SceneData::Tiled) {
        Shader* shader = Shader::createShaderKind(first, covered, Shader::kTextureRepeat, 0);
        if (shader) {
            shader->setIgnored(false);
            shader->setIntensity(1.0f, 0.0f);
            shader->setShaderTextureRepeat(image, texture->getContentSize());
            setShader(shader);
        }
        // Engine y grows upwards, so this puts the top of the tiled area at the top of the scene
        // and lets the excess hang below: a 200 high picture in a 480 high scene covers 600 and
        // sits at y -120.
        first->setPosition(0.0f, scene.height - covered.height);
    }
    if (getSceneData()->getBgImageMoveSpeed() == 0.0)
        return true;
    // Four copies side by side scroll endlessly.
    const cocos2d::Vec2 at = first->getPosition();
    // With the first sprite these form a two by two block, its members one covered size apart, so
    // that a neighbour moves in from the other side as the block scrolls.
    const cocos2d::Vec2 offsets[] = {cocos2d::Vec2(covered.width, 0), cocos2d::Vec2(covered.width, covered.height),
                                     cocos2d::Vec2(0, covered.height)};
    for (const cocos2d::Vec2& offset : offsets) {
        SceneBackgroundSprite* copy = createSpriteBackground(texture);
        if (!copy)
            continue;
        if (getShader())
            copy->setGLProgramState(getShader()->getProgramState());
        copy->setPosition(at.x + offset.x, at.y + offset.y);
        addChild(copy);
        getSpriteBackgroundList()->addObject(copy);
    }
    return true;
}

// The anchor is the bottom left corner, so positions below are corner positions. Stretched and
// aspect-keeping placements also change the scene background size, which spaces the copies and
// sets the wrapping distance in scroll().
SceneBackgroundSprite* SceneBackground::createSpriteBackground(cocos2d::Texture2D* texture)
{
    SceneBackgroundSprite* sprite = SceneBackgroundSprite::createWithTexture(texture);
    if (!sprite)
        return nullptr;
    sprite->setAnchorPoint(cocos2d::Vec2::ZERO);
    const cocos2d::Size scene = getSceneSize();
    const cocos2d::Size own = sprite->getContentSize();
    if (own.width <= 0.0f || own.height <= 0.0f)
        return sprite;
    switch (getSceneData()->getBgImagePlacement()) {
    case data::SceneData::Centered: {
        // Centring goes by the screen even when the scene is larger: 200 by 100 on a 640 by 480
        // screen sits at (220, 190).
        const cocos2d::Size screen = currentProjectData() ? currentProjectData()->getScreenSize() : scene;
        sprite->setPosition((screen.width - own.width) * 0.5f, (screen.height - own.height) * 0.5f);
        break;
    }
    case data::SceneData::Stretched:
        sprite->setScale(scene.width / own.width, scene.height / own.height);
        setSceneBackgroundSize(scene);
        break;
    case data::SceneData::Tiled:
        sprite->setTextureRect(cocos2d::Rect(0.0f, 0.0f, getSceneBackgroundSize().width,
                                             getSceneBackgroundSize().height));
        break;
    case data::SceneData::KeepAspect: {
        const float sx = scene.width / own.width;
        const float sy = scene.height / own.height;
        // The larger factor covers both axes; the smaller would leave a bare strip. A 320 by 160
        // picture in a 640 by 480 scene has factors 2 and 3, grows to 960 by 480 and moves to x
        // -160, losing 160 on each side.
        const float s = std::max(sx, sy);
        sprite->setScale(s);
        setSceneBackgroundSize(cocos2d::Size(own.width * s, own.height * s));
        if (sx > sy)
            sprite->setPosition(0.0f, -(own.height * s - scene.height) * 0.5f);
        else
            sprite->setPosition(-(own.width * s - scene.width) * 0.5f, 0.0f);
        break;
    }
    default:
        break;
    }
    return sprite;
}

// Screen effects go on first because the background's own shaders are those that follow them in
// the chain; setShader() and getShader() then leave the screen effects alone.
void SceneBackground::createShader(cocos2d::Layer* layer)
{
    RenderTextureCtrl* chain = getRenderTexture();
    if (!chain)
        return;
    chain->setLayer(layer);
    SceneFilterEffects::addScreenEffects(chain);
    const cocos2d::Size scene = getSceneSize();
    const cocos2d::Vec2 centre = Scene::getPositionCocos2dFromScene(
        cocos2d::Vec2(scene.width * 0.5f, scene.height * 0.5f), getSceneData());
    SceneFilterEffects::applyAll(
        getSceneData() ? getSceneData()->getSceneFilterEffectList() : nullptr,
        [](int index) { return index == -1 || index == -2; }, Shader::kColorDark,
        [this](int kind, float value, float seconds) { return setShader(kind, value, seconds); },
        [this, centre](int imageId, int opacity, float seconds) {
            createSceneSprite(imageId, opacity, centre, seconds);
        });
}

Shader* SceneBackground::setShader(int kind, float value, float seconds)
{
    // There is one own shader per kind: an existing one moves to the new intensity, and only a
    // missing kind is added to the chain. Null comes back when there is neither a shader nor a
    // chain.
    if (Shader* shader = getShader(kind)) {
        // A shader set again while it fades out stays.
        _fadingShaders.get()->removeObject(shader);
        shader->setIntensity(value, seconds);
        if (shader->getIgnored()) {
            shader->getValue()->setIgnored(false);
            shader->updateIntensity(0.0f);
        }
        return shader;
    }
    return getRenderTexture() ? getRenderTexture()->addShader(kind, value, seconds) : nullptr;
}

Shader* SceneBackground::getShader(int kind) const
{
    return SceneFilterEffects::getOwnShader(getRenderTexture(), kind);
}

void SceneBackground::removeShader(int kind, float seconds)
{
    Shader* shader = getShader(kind);
    if (!shader)
        return;
    // The shader fades out first and leaves the chain once its fade has ended: an ignored value
    // reads as intensity 0 at once.
    shader->setIntensity(0.0f, seconds);
    // With no fade time the shader goes straight to the remove list and leaves at the next
    // update(). Otherwise it waits in _fadingShaders, where the check keeps a repeated call from
    // listing it twice.
    if (seconds <= 0.0f)
        getRemoveShaderList()->addObject(shader);
    else if (!_fadingShaders.get()->containsObject(shader))
        _fadingShaders.get()->addObject(shader);
}

void SceneBackground::removeRenderTexture()
{
    if (RenderTextureCtrl* chain = getRenderTexture()) {
        if (cocos2d::Node* first = chain->getFirstRenderTexture())
            first->removeFromParentAndCleanup(true);
        chain->removeFromParentAndCleanup(true);
    }
    setRenderTexture(nullptr);
    // Both lists are emptied along with the chain, so that update() does not ask a later chain to
    // remove shaders it never had.
    if (getRemoveShaderList())
        getRemoveShaderList()->removeAllObjects();
    _fadingShaders.get()->removeAllObjects();
}

void SceneBackground::update(float seconds)
{
    // Shaders whose fade-out ended leave the chain one update later.
    auto* pending = getRemoveShaderList();
    if (getRenderTexture()) {
        for (ssize_t i = 0; pending && i < pending->count(); ++i)
            getRenderTexture()->removeShader(static_cast<Shader*>(pending->getObjectAtIndex(i)));
    }
    if (pending)
        pending->removeAllObjects();
    updateGif(seconds);
    scroll();
    SceneSpriteList::update(getSceneSpriteList(), seconds);
    cocos2d::__Array* fading = _fadingShaders.get();
    // Runs backwards because removing an entry shifts those after it. The pending list takes the
    // shader before the fading list drops it, so one of the arrays holds a reference throughout.
    for (ssize_t i = fading->count() - 1; i >= 0; --i) {
        auto* shader = static_cast<Shader*>(fading->getObjectAtIndex(i));
        if (!shader->getValue()->isRunning()) {
            pending->addObject(shader);
            fading->removeObjectAtIndex(i);
        }
    }
}

void SceneBackground::updateGif(float seconds)
{
    GifAnimation* gif = getGifAnimation();
    // Nothing is uploaded until the frame changes. One new texture then serves all the copies, and
    // setTexture() leaves their scale, position and texture rectangle as they were.
    if (!gif || !gif->advance(seconds))
        return;
    GifFrame::Bitmap* bitmap = gif->getCurrentBitmap();
    cocos2d::Texture2D* texture =
        bitmap ? textureFromPixels(bitmap->getPixels(), bitmap->getWidth(), bitmap->getHeight()) : nullptr;
    if (!texture)
        return;
    cocos2d::__Array* sprites = getSpriteBackgroundList();
    for (ssize_t i = 0; sprites && i < sprites->count(); ++i)
        static_cast<SceneBackgroundSprite*>(sprites->getObjectAtIndex(i))->setTexture(texture);
}

void SceneBackground::scroll()
{
    cocos2d::__Array* sprites = getSpriteBackgroundList();
    const double speed = getSceneData() ? getSceneData()->getBgImageMoveSpeed() : 0.0;
    if (!sprites || sprites->count() == 0 || speed == 0.0 || !getSceneData()->getSetBgImageFlag())
        return;
    // Once per tick, whatever the tick's length.
    const cocos2d::Vec2 step =
        getDirectionVectorFromDegree(static_cast<float>(getSceneData()->getBgImageMoveDirection())) *
        static_cast<float>(speed);
    const auto moveAll = [sprites](const cocos2d::Vec2& by) {
        for (ssize_t i = 0; i < sprites->count(); ++i) {
            auto* sprite = static_cast<SceneBackgroundSprite*>(sprites->getObjectAtIndex(i));
            const cocos2d::Vec2 at = sprite->getPosition() + by;
            sprite->setPosition(at.x, at.y);
        }
    };
    moveAll(step);
    // Entry 0 is the reference, and the same correction goes to all sprites so that their spacing
    // stays intact. Once the block has moved a whole covered size left or down it returns to 0: x
    // -640 with a width of 640 is shifted by 640.
    const cocos2d::Vec2 first = static_cast<SceneBackgroundSprite*>(sprites->getObjectAtIndex(0))->getPosition();
    const cocos2d::Size size = getSceneBackgroundSize();
    const auto wrap = [](float v, float extent) { return v <= -extent ? -v : (v > 0.0f ? v - extent : 0.0f); };
    const cocos2d::Vec2 back(wrap(first.x, size.width), wrap(first.y, size.height));
    if (back != cocos2d::Vec2::ZERO)
        moveAll(back);
}

void SceneBackground::createSceneSprite(int imageId, int opacity, const cocos2d::Vec2& position, float seconds)
{
    SceneSpriteList::add(this, getSceneSpriteList(), imageId, opacity, position, seconds);
}

void SceneBackground::removeSceneSprite(float seconds)
{
    SceneSpriteList::fadeOutAll(getSceneSpriteList(), seconds);
}

void SceneBackground::updateRenderer(float seconds, const cocos2d::Mat4& viewMatrix)
{
    if (getRenderTexture())
        getRenderTexture()->update(seconds, viewMatrix, nullptr);
}

} // namespace vexa
