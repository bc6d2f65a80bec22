// What a running object tells about itself when its state is carried into a later scene. The
// object code implements it; the take-over record reads nothing else of the object.
#pragma once

#include "data/EngineTypes.h"

namespace vexa {

namespace data {
class PlayObjectData;
}

class TakeoverSource {
public:
    virtual ~TakeoverSource() = default;

    // False for an object that was not placed in a scene (one created at run time).
    virtual bool hasScenePart() const = 0;
    virtual int getSceneId() const = 0;
    virtual int getSceneLayerId() const = 0;
    virtual unsigned int getScenePartsId() const = 0;
    virtual int getObjectId() const = 0;
    virtual cocos2d::Vec2 getPosition() const = 0;
    // The id of the direction record its animation shows; -1 without animation or motion.
    virtual int getDirectionNo() const = 0;
    virtual int getActionNo() const = 0;
    virtual int getDispDirection() const = 0;
    virtual data::PlayObjectData* getPlayObjectData() const = 0;
};

} // namespace vexa
