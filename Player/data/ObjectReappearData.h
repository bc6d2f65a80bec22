// The runtime's note of a placed object that disappeared and may reappear.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ObjectReappearData : public cocos2d::Ref {
public:
    static ObjectReappearData* create();
    // Whether the note is of the scene's placed part.
    bool isOfPart(int sceneId, unsigned int partId) const
    {
        return getSceneId() == sceneId && getScenePartsId() == partId;
    }

    VEXA_VALUE(int, SceneId, -1)
    VEXA_VALUE(unsigned int, ScenePartsId, 0)
    VEXA_VALUE(int, SceneLayerId, 0)
    VEXA_VALUE(int, ObjectId, -1)
    VEXA_VALUE(int, InitialActionId, -1)
    VEXA_VALUE(cocos2d::Vec2, InitialPosition, cocos2d::Vec2::ZERO)
    VEXA_VALUE(cocos2d::Vec2, InitialScale, cocos2d::Vec2::ONE)
    VEXA_VALUE(float, InitialRotation, 0.0f)
    VEXA_VALUE(int, InitialMoveDirectionId, 0)
    VEXA_VALUE(bool, ReappearFlag, false)

protected:
    ObjectReappearData() = default;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init();
};

} // namespace data
} // namespace vexa
