// A filter effect applied to one layer of a scene.
#pragma once

#include "data/FilterEffect.h"
#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class SceneFilterEffectData : public cocos2d::Ref {
public:
    static SceneFilterEffectData* create(const rapidjson::Value& json);

    VEXA_VALUE(int, Id, 0)
    VEXA_VALUE(int, LayerIndex, 0)
    VEXA_VALUE(bool, Disabled, false)
    VEXA_RETAIN(FilterEffect, FilterEffect)

protected:
    SceneFilterEffectData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
