// One tile layer of a scene, its tiles sorted by their cell.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"
#include "data/TileList.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class LayerData : public cocos2d::Ref {
public:
    static LayerData* create(const rapidjson::Value& json, int layerId);

    VEXA_RETAIN(TileList, TileList)
    VEXA_TEXT(Name)
    VEXA_VALUE(int, LayerId, 0)

protected:
    LayerData() = default;
    virtual bool init(const rapidjson::Value& json, int layerId);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
