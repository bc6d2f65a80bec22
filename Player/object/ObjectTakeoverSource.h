// What a running object hands to the take-over record made of it at its scene's end.
#pragma once

#include "data/TakeoverSource.h"

namespace vexa {

class Object;

class ObjectTakeoverSource : public TakeoverSource {
public:
    explicit ObjectTakeoverSource(const Object& object) : _object(object) {}

    bool hasScenePart() const override;
    int getSceneId() const override;
    int getSceneLayerId() const override;
    unsigned int getScenePartsId() const override;
    int getObjectId() const override;
    cocos2d::Vec2 getPosition() const override;
    int getDirectionNo() const override;
    int getActionNo() const override;
    int getDispDirection() const override;
    data::PlayObjectData* getPlayObjectData() const override;

private:
    const Object& _object;
};

} // namespace vexa
