// One screen of the screen flow: a scene or a menu. Every member must be present.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class FlowScreenData : public cocos2d::Ref {
public:
    static FlowScreenData* create(const rapidjson::Value& json);

    // The sceneMenuId of the screen the flow starts from.
    static constexpr int SCENE_MENU_ID_START = -1;

    VEXA_VALUE(int, Id, -1)
    VEXA_VALUE(bool, Scene, true)
    VEXA_VALUE(int, SceneMenuId, -1)

protected:
    FlowScreenData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
