// The scene's background: drawn through its own render-texture chain with the scene's shaders.
#pragma once

#include "2d/CCNode.h"
#include "data/RecordMacros.h"
#include "data/SceneData.h"

namespace vexa {

class RenderTextureCtrl;
class Scene;
class Shader;

class SceneBackground : public cocos2d::Node {
public:
    static SceneBackground* create(Scene* scene);

    // Moves the shader of the kind towards the intensity over the seconds, or adds one.
    Shader* setShader(int kind, float value, float seconds);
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
    VEXA_RETAIN(RenderTextureCtrl, RenderTexture)
    VEXA_RETAIN(cocos2d::__Array, RemoveShaderList)
    VEXA_RETAIN(cocos2d::__Array, SceneSpriteList)

protected:
    SceneBackground() = default;
    virtual bool init(Scene* scene);

private:
    Scene* _scene = nullptr;
};

} // namespace vexa
