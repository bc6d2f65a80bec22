// The effects a scene puts on the chains of its layers and background when they are shown: the
// project's screen effects first, then the scene's filter effects for that layer.
#pragma once

#include <functional>

namespace cocos2d {
class __Dictionary;
} // namespace cocos2d

namespace vexa {

namespace data {
class FilterEffect;
} // namespace data

class RenderTextureCtrl;
class Shader;

class SceneFilterEffects {
public:
    using AddShader = std::function<Shader*(int kind, float value, float seconds)>;
    using AddImage = std::function<void(int imageId, int opacity, float seconds)>;

    // The enabled screen effects of the project, at once: analog TV, defocus, retro game machine.
    static void addScreenEffects(RenderTextureCtrl* chain);
    // The first shader of the kind after the screen effects that head the chain: the owner's own.
    static Shader* getOwnShader(const RenderTextureCtrl* chain, int kind);
    // Every enabled filter effect of the list that the layer index selects (the test gets each
    // effect's layer index), faded in over its duration. Darkness takes the given kind.
    static void applyAll(cocos2d::__Dictionary* sceneFilterEffects, const std::function<bool(int)>& selects,
                         int darknessKind, const AddShader& addShader, const AddImage& addImage);
    static void apply(const data::FilterEffect* effect, int darknessKind, const AddShader& addShader,
                      const AddImage& addImage);
};

} // namespace vexa
