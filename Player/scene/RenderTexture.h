// One link of a render-texture chain: the engine's render texture with a shader on its own sprite.
#pragma once

#include "2d/CCRenderTexture.h"

namespace vexa {

class Shader;

class RenderTexture : public cocos2d::RenderTexture {
public:
    // At (0, 0) with anchor (0, 0), cleared to transparent; its sprite has anchor (0, 0), nearest
    // filtering and stays hidden until the texture is drawn.
    // depthStencilFormat as the engine's render texture takes it: 0 for none.
    static RenderTexture* create(int width, int height,
                                 cocos2d::Texture2D::PixelFormat format = cocos2d::Texture2D::PixelFormat::RGBA8888,
                                 unsigned int depthStencilFormat = 0);

    // Draws the node (shown just for its visit) into this texture with the view matrix, shows
    // the sprite and steps the shader once.
    void update(float seconds, cocos2d::Node* node, const cocos2d::Mat4& viewMatrix);

    Shader* getShader() const { return _shader; }
    void setShader(Shader* shader);
    void pauseShader();
    void resumeShader();

protected:
    RenderTexture() = default;
    ~RenderTexture() override;
    bool init(int width, int height, cocos2d::Texture2D::PixelFormat format, unsigned int depthStencilFormat);

private:
    Shader* _shader = nullptr;
};

} // namespace vexa
