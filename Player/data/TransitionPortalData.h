// A portal joining an area of one scene to an area of another, with a move setting per direction;
// or a folder of portals.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class TransitionPortalData : public cocos2d::Ref {
public:
    static TransitionPortalData* create(const rapidjson::Value& json);

    // Whether one of the portal's areas lies on layer index layerIndex of the scene.
    bool hasAreaOn(int sceneId, int layerIndex) const;

    VEXA_VALUE(int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_VALUE(bool, ReverseMoveSettingSame, false)
    VEXA_RETAIN(cocos2d::__Array, AreaSettingList)
    VEXA_RETAIN(cocos2d::__Array, MovableList)
    VEXA_RETAIN(cocos2d::__Array, MoveSettingList)
    VEXA_VALUE(bool, Folder, false)
    VEXA_RETAIN(cocos2d::__Array, Children)

protected:
    TransitionPortalData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
