// The scene's background: a plate of the background colour, an optional still or animated (GIF)
// image placed, stretched, tiled or scaled to cover and optionally scrolling endlessly, and image
// overlays; all drawn through its own render-texture chain with the scene's effects.
#pragma once

#include "2d/CCNode.h"
#include "data/RecordMacros.h"
#include "data/SceneData.h"
#include "animation/GifAnimation.h"
#include "scene/Shader.h"

#include <vector>

namespace cocos2d {
class Layer;
class Texture2D;
} // namespace cocos2d

namespace vexa {

class RenderTextureCtrl;
class Scene;
class SceneBackgroundSprite;

class SceneBackground : public cocos2d::Node {
public:
    static SceneBackground* create(Scene* scene);
    ~SceneBackground() override;

    // Puts the project's screen effects and the scene's background filter effects on the chain,
    // whose further textures go into the engine layer.
    void createShader(cocos2d::Layer* layer);
    // Moves the shader of the kind towards the intensity over the seconds, or adds one.
    Shader* setShader(int kind, float value, float seconds);
    // The background's own shaders: those after the screen effects.
    Shader* getShader(int kind) const;
    // Fades the shader of the kind out over the seconds; it leaves the chain when it reaches 0.
    void removeShader(int kind, float seconds);
    // An image over the whole of this at the engine position, fading in to the opacity (0..255).
    void createSceneSprite(int imageId, int opacity, const cocos2d::Vec2& position, float seconds);
    // Every image fades out and is dropped when it has.
    void removeSceneSprite(float seconds);
    void removeRenderTexture();
    void update(float seconds) override;
    void updateRenderer(float seconds, const cocos2d::Mat4& viewMatrix);

    VEXA_RETAIN(data::SceneData, SceneData)
    VEXA_RETAIN(cocos2d::__Array, SpriteBackgroundList)
    VEXA_RETAIN(cocos2d::__Array, SceneSpriteList)
    VEXA_VALUE(cocos2d::Size, SceneSize, cocos2d::Size::ZERO)
    // The area the image covers: whole images of at least the scene's size.
    VEXA_VALUE(cocos2d::Size, SceneBackgroundSize, cocos2d::Size::ZERO)
    // The texture-repeat shader of a tiled image.
    VEXA_RETAIN(Shader, Shader)
    VEXA_RETAIN(RenderTextureCtrl, RenderTexture)
    VEXA_RETAIN(cocos2d::__Array, RemoveShaderList)
    VEXA_RETAIN(GifAnimation, GifAnimation)

protected:
    SceneBackground() = default;
    virtual bool init(Scene* scene);

private:
    // The image's texture (GIF frame 0, padded to powers of two when tiled); null without one.
    // False when a GIF cannot be decoded.
    bool createImageTexture(const std::string& file, cocos2d::Texture2D** texture, cocos2d::Size* imageSize);
    bool createImageSprites(const std::string& file);
    SceneBackgroundSprite* createSpriteBackground(cocos2d::Texture2D* texture);
    void updateGif(float seconds);
    void scroll();
    bool imageShown() const;
    // "the background picture of the scene <id>: ", the start of a file read report.
    std::string backgroundOf() const;

    Scene* _scene = nullptr;
    cocos2d::Node* _plate = nullptr;
    // Shaders fading out on their way to the remove list.
    data::Retained<cocos2d::__Array> _fadingShaders;
};

} // namespace vexa
