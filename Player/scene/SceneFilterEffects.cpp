/*
 * Turns the project's screen effects and the scene's filter effects into shaders and images.
 * Screen effects go straight onto a chain; filter effects go through the two callbacks, so the
 * caller decides where a shader or an image ends up. The screen effects have to be added first,
 * because getOwnShader skips that many shaders at the head of the chain.
 */
#include "scene/SceneFilterEffects.h"

#include "GameManager.h"
#include "base/CCDictionary.h"
#include "data/FilterEffect.h"
#include "data/ProjectData.h"
#include "data/SceneFilterEffectData.h"
#include "scene/RenderTextureCtrl.h"
#include "scene/Shader.h"

#include <algorithm>

namespace vexa {

void SceneFilterEffects::addScreenEffects(RenderTextureCtrl* chain)
{
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    if (!chain || !project)
        return;
    // The position in this table is the project's index of the screen effect, so the order must
    // stay in step with getScreenEffect.
    const int kinds[] = {Shader::kCRTMonitor, Shader::kBlur, Shader::kColorGameBoy};
    for (int index = 0; index < 3; ++index) {
        float value = 0.0f;
        // Percent becomes a fraction, so 50 gives 0.5. The zero seconds put the effect there at
        // once.
        if (project->getScreenEffect(index, &value))
            chain->addShader(kinds[index], value * 0.01f, 0.0f);
    }
}

Shader* SceneFilterEffects::getOwnShader(const RenderTextureCtrl* chain, int kind)
{
    if (!chain)
        return nullptr;
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    const int screenEffects = project ? project->getScreenEffectCount() : 0;
    cocos2d::__Array* shaders = chain->getShaderList();
    // With two screen effects the search starts at index 2, so a project-wide blur is not mistaken
    // for a blur the owner set itself.
    for (ssize_t i = screenEffects; i < shaders->count(); ++i) {
        auto* shader = static_cast<Shader*>(shaders->getObjectAtIndex(i));
        if (shader->getKind() == kind)
            return shader;
    }
    return nullptr;
}

void SceneFilterEffects::applyAll(cocos2d::__Dictionary* sceneFilterEffects, const std::function<bool(int)>& selects,
                                  int darknessKind, const AddShader& addShader, const AddImage& addImage)
{
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(sceneFilterEffects, element)
    {
        auto* entry = dynamic_cast<data::SceneFilterEffectData*>(element->getObject());
        // The index test comes from the caller, since layers and background choose their effects
        // by different rules.
        if (entry && !entry->getDisabled() && selects(entry->getLayerIndex()))
            apply(entry->getFilterEffect(), darknessKind, addShader, addImage);
    }
}

void SceneFilterEffects::apply(const data::FilterEffect* effect, int darknessKind, const AddShader& addShader,
                               const AddImage& addImage)
{
    if (!effect)
        return;
    using Effect = data::FilterEffect;
    // Durations count 1/300 s, so 150 is half a second.
    const float seconds = static_cast<float>(effect->getDuration300()) / 300.0f;
    const auto amount = [](int value) { return static_cast<float>(value) / 100.0f; };
    switch (effect->getEffectType()) {
    case Effect::Noise:
        addShader(Shader::kNoisy, amount(effect->getNoise()), seconds);
        break;
    case Effect::Mosaic:
        addShader(Shader::kMosaic, amount(effect->getMosaic()), seconds);
        break;
    case Effect::Monochrome:
        addShader(Shader::kColorGray, amount(effect->getMonochrome()), seconds);
        break;
    case Effect::Sepia:
        addShader(Shader::kColorSepia, amount(effect->getSepia()), seconds);
        break;
    case Effect::NegaPosiReverseEffect:
        addShader(Shader::kColorNega, amount(effect->getNegaPosiReverse()), seconds);
        break;
    case Effect::DefocusEffect:
        addShader(Shader::kBlur, amount(effect->getDefocus()), seconds);
        break;
    case Effect::ChromaticAberrationEffect:
        addShader(Shader::kColorChromaticAberration, amount(effect->getChromaticAberration()), seconds);
        break;
    case Effect::DarknessEffect:
        addShader(darknessKind, amount(effect->getDarkness()), seconds);
        break;
    // A negative image id means there is nothing to show. Transparency 30 gives 70 * 255 / 100 =
    // 178, and the clamp keeps values outside 0 to 100 within a valid opacity.
    case Effect::ImageEffect:
        // Transparency 0 is a fully opaque image.
        if (effect->getImageId() >= 0)
            addImage(effect->getImageId(), std::clamp((100 - effect->getImageTransparency()) * 255 / 100, 0, 255),
                     seconds);
        break;
    case Effect::Fill:
        // The colour can be set only on a shader that was really made; the callback may return
        // null.
        if (Shader* shader = addShader(Shader::kColorRgba, 1.0f, seconds))
            shader->setShaderRgbaColor(effect->getFillColor());
        break;
    default:
        break;
    }
}

} // namespace vexa
