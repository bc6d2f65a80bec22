/*
 * Builds and copies the tables of debug screen effects that a scene's display settings hold.
 * createShaderTable() makes one group of entries per layer from a shared list of translated names,
 * and init() calls it three times for the committed, default and edited tables. copyShaderTable()
 * then carries the enabled flags and values from one table to another.
 */
#include "debug/DebugDisplayData.h"

#include "debug/DebugShaderData.h"
#include "GameManager.h"

#include "data/LayerData.h"
#include "data/SceneData.h"

#include <utility>
#include <vector>

namespace vexa {
namespace {

// Filled by effectNames() and emptied by forgetEffectNames(); an empty list means the names have
// yet to be translated.
std::vector<std::pair<std::string, int>>& effectNameCache()
{
    static std::vector<std::pair<std::string, int>> names;
    return names;
}

// The debug screen effects: name and shader kind (Game Boy colours, blur, CRT monitor),
// translated on first use.
const std::vector<std::pair<std::string, int>>& effectNames()
{
    std::vector<std::pair<std::string, int>>& names = effectNameCache();
    if (names.empty())
        names = {
            {GameManager::tr("Retro game machine", ""), 7},
            {GameManager::tr("Defocus", ""), 1},
            {GameManager::tr("Analog TV", ""), 0},
        };
    return names;
}

// Entries are keyed by shader kind, not by position, so the three effects sit at 7, 1 and 0.
cocos2d::__Dictionary* createLayerEntries(int layerId)
{
    auto* entries = cocos2d::__Dictionary::create();
    for (const auto& [name, kind] : effectNames()) {
        if (auto* entry = DebugShaderData::create(layerId, kind, name.c_str()))
            entries->setObject(entry, kind);
    }
    return entries;
}

} // namespace

void DebugDisplayData::forgetEffectNames()
{
    effectNameCache().clear();
}

bool DebugDisplayData::init(const data::SceneData* scene, bool fullScreen, bool magnifyWindow,
                            int windowMagnification)
{
    if (!scene)
        return false;
    setFullScreen(fullScreen);
    setMagnifyWindow(magnifyWindow);
    setWindowMagnification(windowMagnification);
    setDefaultFullScreen(fullScreen);
    setDefaultMagnifyWindow(magnifyWindow);
    setDefaultWindowMagnification(windowMagnification);
    // Each table gets entries of its own: with shared ones, an edit would change the committed and
    // default state too.
    setShaderTable(createShaderTable(scene));
    setDefaultShaderTable(createShaderTable(scene));
    setEditShaderTable(createShaderTable(scene));
    return true;
}

cocos2d::__Dictionary* DebugDisplayData::createShaderTable(const data::SceneData* scene)
{
    auto* table = cocos2d::__Dictionary::create();
    // Set before the scene is looked at, so a null scene or one without a layer list still yields
    // a table with the background's entries.
    table->setObject(createLayerEntries(0), 0);
    if (cocos2d::__Dictionary* layers = scene ? scene->getLayerList() : nullptr) {
        cocos2d::DictElement* element = nullptr;
        CCDICT_FOREACH(layers, element)
        {
            if (auto* layer = dynamic_cast<data::LayerData*>(element->getObject()))
                table->setObject(createLayerEntries(layer->getLayerId()), layer->getLayerId());
        }
    }
    return table;
}

void DebugDisplayData::copyShaderTable(cocos2d::__Dictionary* target, cocos2d::__Dictionary* source)
{
    if (!target || !source)
        return;
    cocos2d::DictElement* layer = nullptr;
    // A merge, not a mirror: keys found only in the target keep their entries, so a layer 5 absent
    // from the source is left untouched.
    CCDICT_FOREACH(source, layer)
    {
        auto* sourceEntries = dynamic_cast<cocos2d::__Dictionary*>(layer->getObject());
        if (!sourceEntries)
            continue;
        auto* targetEntries = dynamic_cast<cocos2d::__Dictionary*>(target->objectForKey(layer->getIntKey()));
        if (!targetEntries) {
            targetEntries = cocos2d::__Dictionary::create();
            target->setObject(targetEntries, layer->getIntKey());
        }
        cocos2d::DictElement* kind = nullptr;
        CCDICT_FOREACH(sourceEntries, kind)
        {
            auto* from = dynamic_cast<DebugShaderData*>(kind->getObject());
            if (!from)
                continue;
            auto* to = dynamic_cast<DebugShaderData*>(targetEntries->objectForKey(kind->getIntKey()));
            if (!to) {
                to = DebugShaderData::create(from->getLayerId(), from->getKind(), from->getName());
                targetEntries->setObject(to, kind->getIntKey());
            }
            // Only the state is carried over; an existing target entry stays the same object, so
            // pointers to it remain valid.
            to->setEnabled(from->getEnabled());
            to->setValue(from->getValue());
        }
    }
}

} // namespace vexa
