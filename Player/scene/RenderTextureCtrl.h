// A node shown through a chain of render textures: the first texture draws the node, every
// further texture draws the sprite of the one before it through one shader, and only the last
// texture's sprite shows. Scene layers, the scene background and animation players use it; a
// scene layer's chain also fills a texture of its tile maps and one of its objects every frame.
#pragma once

#include "2d/CCNode.h"
#include "base/CCArray.h"
#include "math/Mat4.h"
#include "scene/RenderTexture.h"

#include <unordered_map>
#include <vector>

namespace cocos2d {
class Camera;
class Layer;
} // namespace cocos2d

namespace vexa {

class EffectAnimation;
class Object;
class Shader;

class RenderTextureCtrl : public cocos2d::Node {
public:
    enum EnumType { kTypeNode = 0, kTypeSceneBackground = 1, kTypeSceneLayer = 2 };

    // A plain node's chain: the first texture goes into the node's parent (which must exist) at
    // the local z order. With a stencil the first texture has a stencil buffer, for a node that
    // draws masks of its own.
    static RenderTextureCtrl* create(cocos2d::Node* baseNode, const cocos2d::Size& size, int zOrder,
                                     bool withStencil = false);
    // A scene layer's chain. Its first texture takes the z order but no parent: the game scene
    // layer puts it in place of the scene layer.
    static RenderTextureCtrl* createForSceneLayer(cocos2d::Node* layer, const cocos2d::Size& size, int zOrder);
    static RenderTextureCtrl* createForSceneBackground(cocos2d::Node* background, const cocos2d::Size& size,
                                                       int zOrder);
    ~RenderTextureCtrl() override;

    cocos2d::__Array* getRenderTextureList() const { return _renderTextureList; }
    RenderTexture* getFirstRenderTexture() const;
    RenderTexture* getLastRenderTexture() const;
    // Appends a texture of the size (not shown until drawn).
    RenderTexture* addRenderTexture(const cocos2d::Size& size);
    cocos2d::__Array* getShaderList() const { return _shaderList; }
    // The first shader of the kind, in the order they were added.
    Shader* getShader(int kind) const;
    bool isShader(int kind) const { return getShader(kind) != nullptr; }
    // Adds one link: a texture drawing the previous one through a new shader of the kind, whose
    // intensity moves from 0 to the value over the seconds.
    Shader* addShader(int kind, float value, float seconds);
    // Takes the shader and the texture carrying it out of the chain and the node tree.
    void removeShader(Shader* shader);
    void removeShader(int kind);
    // Takes every texture out of the node tree and forgets the shaders (the owner leaves the scene).
    void removeShaderAll();
    void pauseShader();
    void resumeShader();
    void setClearColor(const cocos2d::Color4F& color);
    const cocos2d::Color4F& getClearColor() const { return _clearColor; }

    cocos2d::Node* getBaseNode() const { return _baseNode; }
    const cocos2d::Size& getRenderTextureSize() const { return _renderTextureSize; }
    int getType() const { return _type; }
    // Where the textures of a scene layer's or the background's chain are placed.
    cocos2d::Layer* getLayer() const { return _layer; }
    void setLayer(cocos2d::Layer* layer);
    cocos2d::RenderTexture* getTileRenderTexture() const { return _tileRenderTexture; }
    cocos2d::RenderTexture* getObjRenderTexture() const { return _objRenderTexture; }

    // The frame's drawing of a plain node's or the background's chain: the base node into the
    // first texture, each texture into the next, the last one kept fixed on the screen.
    void update(float seconds, const cocos2d::Mat4& viewMatrix, cocos2d::Camera* camera);
    // The frame's drawing of a scene layer: its tile maps and objects (with the see-through masks
    // of the objects of the layers below) into their textures, composed with the layer into the
    // first texture, then through the shaders. Without objects (a scene change redraws) the
    // object texture stays empty.
    void update(float seconds, const cocos2d::Mat4& viewMatrix, cocos2d::__Array* lowerObjects,
                cocos2d::__Array* objects, cocos2d::__Array* tileMaps, bool withoutObjects);

protected:
    RenderTextureCtrl() = default;
    bool init(cocos2d::Node* baseNode, const cocos2d::Size& size, int type, bool withStencil = false);

private:
    // The parent the chain's further textures go into.
    cocos2d::Node* textureParent() const;
    void forEachShader(void (Shader::*step)());
    // Translation, rotation and scale that keep a sprite fixed on the screen whatever the view.
    struct Placement {
        cocos2d::Vec3 translation;
        cocos2d::Vec3 rotation;
        cocos2d::Vec3 scale = cocos2d::Vec3(1, 1, 1);
    };
    static Placement placement(const cocos2d::Mat4& viewMatrix, cocos2d::Camera* camera);
    static void place(cocos2d::RenderTexture* texture, const Placement& where);
    void drawChainFrom(size_t first, float seconds, const cocos2d::Mat4& viewMatrix, const Placement& where);
    void drawTiles(cocos2d::__Array* tileMaps, const cocos2d::Mat4& matrix);
    // What is drawn with each object of the list, behind or in front of it: the effects that
    // follow it, in the order they were shown, then the pictures and movies shown for it without
    // priority (a movie's black fill before it).
    struct OwnNodes {
        std::vector<EffectAnimation*> effects;
        std::vector<std::pair<cocos2d::Node*, bool>> media; // with "behind the object"
    };
    using ObjectNodes = std::unordered_map<const Object*, OwnNodes>;
    static ObjectNodes nodesOfObjects(cocos2d::__Array* objects);
    // Each object with its after-images, physics parts and what is drawn behind and in front of it.
    void drawObjects(cocos2d::__Array* objects, const cocos2d::Mat4& matrix, const ObjectNodes& effects);
    static void drawOwnNodes(const OwnNodes& own, bool behind, cocos2d::Renderer* renderer, const cocos2d::Mat4& matrix);
    // Pass: the object's around-view bit of the hiding drawn (behind tiles or behind objects).
    void drawMasks(cocos2d::__Array* lowerObjects, const cocos2d::Mat4& matrix, uint32_t pass);
    void drawFirstOfLayer(float seconds, const cocos2d::Mat4& matrix, cocos2d::__Array* objects,
                          cocos2d::__Array* tileMaps, const ObjectNodes& effects);

    cocos2d::__Array* _renderTextureList = nullptr;
    cocos2d::__Array* _shaderList = nullptr;
    cocos2d::Node* _baseNode = nullptr;
    cocos2d::Size _renderTextureSize;
    cocos2d::Color4F _clearColor = cocos2d::Color4F(0, 0, 0, 0);
    int _type = kTypeNode;
    cocos2d::Layer* _layer = nullptr;
    cocos2d::RenderTexture* _tileRenderTexture = nullptr;
    cocos2d::RenderTexture* _objRenderTexture = nullptr;
};

} // namespace vexa
