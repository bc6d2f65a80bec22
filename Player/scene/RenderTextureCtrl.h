// The render-texture chain of a layer: the layer is drawn into the first texture, each shader
// adds one texture that draws the previous one through it, and the last is the finished picture.
#pragma once

#include "2d/CCNode.h"
#include "base/CCArray.h"
#include "math/Mat4.h"

namespace cocos2d {
class Camera;
class RenderTexture;
} // namespace cocos2d

namespace vexa {

class Shader;

class RenderTextureCtrl final : public cocos2d::Node {
public:
    // A chain for a scene or menu layer: the layer's picture of the given size at the priority
    // (the local z order of the chain's textures in the game scene layer).
    static RenderTextureCtrl* createForSceneLayer(cocos2d::Node* layer, const cocos2d::Size& size, int priority);
    // A chain that draws one node (an object's animation) into textures of the size.
    static RenderTextureCtrl* create(cocos2d::Node* target, const cocos2d::Size& size, int priority);
    ~RenderTextureCtrl() override;

    // The engine render textures in drawing order; the last is the finished picture.
    cocos2d::__Array* getRenderTextureList() const { return _renderTextureList; }
    cocos2d::RenderTexture* getFirstRenderTexture() const;
    cocos2d::RenderTexture* getLastRenderTexture() const;
    cocos2d::__Array* getShaderList() const { return _shaderList; }
    Shader* getShader(int kind) const;
    // Appends a texture carrying a new shader of the kind that fades to the value.
    Shader* addShader(int kind, float value, float seconds);
    // Takes the texture carrying the shader out of the chain.
    void removeShader(Shader* shader);
    void pauseShader();
    void resumeShader();
    int getPriority() const { return _priority; }

    // Advances the shaders and redraws the chain with the view matrix.
    void update(float seconds, const cocos2d::Mat4& viewMatrix, cocos2d::Camera* camera);

protected:
    RenderTextureCtrl() = default;
    bool initForSceneLayer(cocos2d::Node* layer, const cocos2d::Size& size, int priority);

private:
    cocos2d::Node* _source = nullptr;
    cocos2d::Size _size;
    int _priority = 0;
    cocos2d::__Array* _renderTextureList = nullptr;
    cocos2d::__Array* _shaderList = nullptr;
};

} // namespace vexa
