// One visual filter with its strength settings, held by filter commands, damage and invincibility
// settings and the filter effects of scenes.
#pragma once

#include "base/ccTypes.h"
#include "data/RecordFactory.h"
#include "data/RecordMacros.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class FilterEffect : public cocos2d::Ref {
public:
    static FilterEffect* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static FilterEffect* create(const ScriptObject* object);

    enum EnumEffectType { Noise = 0, Mosaic, Monochrome, Sepia, NegaPosiReverseEffect, DefocusEffect,
        ChromaticAberrationEffect, DarknessEffect, ImageEffect, Fill, EffectTypeCount };
    enum EnumPlacementType { Centered = 0, Magnified = 1, Tiled = 2, KeepAspect = 3, ObjectCenter = 4 };
    // A removal mask with the bit of every effect type.
    static constexpr int AllEffectsBit = (1 << EffectTypeCount) - 1;

    VEXA_VALUE(int, EffectType, 0)
    VEXA_VALUE(int, Noise, 100)
    VEXA_VALUE(int, Mosaic, 100)
    VEXA_VALUE(int, Monochrome, 100)
    VEXA_VALUE(int, Sepia, 100)
    VEXA_VALUE(int, NegaPosiReverse, 100)
    VEXA_VALUE(int, Defocus, 100)
    VEXA_VALUE(int, ChromaticAberration, 100)
    VEXA_VALUE(int, Darkness, 100)
    VEXA_VALUE(int, ImageId, -1)
    VEXA_VALUE(int, ImageTransparency, 0)
    VEXA_VALUE(int, ImagePlacement, 0)
    VEXA_VALUE(int, FillA, 255)
    VEXA_VALUE(int, FillR, 255)
    VEXA_VALUE(int, FillG, 255)
    VEXA_VALUE(int, FillB, 255)
    VEXA_VALUE(int, Duration300, 300)

public:
    // The fill colour with each channel clamped to a byte.
    cocos2d::Color4B getFillColor() const;

protected:
    FilterEffect() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
