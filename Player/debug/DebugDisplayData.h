#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

namespace vexa {
namespace data {
class SceneData;
}

/**
 * The state of the game screen settings window for one scene: committed, default and edited
 * groups of (debug effect table, full screen, magnify window, window magnification). An effect
 * table maps layer id (0 the background) to shader kind to its `DebugShaderData`.
 */
class DebugDisplayData : public cocos2d::Ref {
public:
    /** Null without scene data. */
    static DebugDisplayData* create(const data::SceneData* scene, bool fullScreen, bool magnifyWindow,
                                    int windowMagnification)
    {
        return data::createRecord<DebugDisplayData>(scene, fullScreen, magnifyWindow, windowMagnification);
    }

    /** The table of the scene's layers (and 0), one disabled entry per debug effect each. */
    static cocos2d::__Dictionary* createShaderTable(const data::SceneData* scene);
    /** Every entry of the target (made where missing) takes enabled and value of the source's. */
    static void copyShaderTable(cocos2d::__Dictionary* target, cocos2d::__Dictionary* source);
    /** Empties the translated effect names; the next table translates them again. */
    static void forgetEffectNames();

    VEXA_RETAIN(cocos2d::__Dictionary, ShaderTable)
    VEXA_VALUE(bool, FullScreen, false)
    VEXA_VALUE(bool, MagnifyWindow, false)
    VEXA_VALUE(int, WindowMagnification, 1)
    VEXA_RETAIN(cocos2d::__Dictionary, DefaultShaderTable)
    VEXA_VALUE(bool, DefaultFullScreen, false)
    VEXA_VALUE(bool, DefaultMagnifyWindow, false)
    VEXA_VALUE(int, DefaultWindowMagnification, 1)
    VEXA_RETAIN(cocos2d::__Dictionary, EditShaderTable)
    VEXA_VALUE(bool, EditFullScreen, false)
    VEXA_VALUE(bool, EditMagnifyWindow, false)
    VEXA_VALUE(int, EditWindowMagnification, 1)

protected:
    DebugDisplayData() = default;
    virtual bool init(const data::SceneData* scene, bool fullScreen, bool magnifyWindow, int windowMagnification);

private:
    VEXA_RECORD
};

} // namespace vexa
