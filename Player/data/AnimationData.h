// An animation resource: motions with a direction per facing (normal), frames on one image
// (effect), or particle emitters (particle).
#pragma once

#include "data/MotionData.h"
#include "data/RecordFactory.h"
#include "data/RecordMacros.h"
#include "data/ResourceInfoData.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class JsonFields;

class AnimationData : public cocos2d::Ref {
public:
    static AnimationData* create(const rapidjson::Value& json);

    enum EnumAnimType { Normal = 0, Effect = 1, Particle = 2 };
    enum EnumOriginType { TopLeft = 0, Center = 1, Foot = 2, Custom = 3 };

    MotionData* getMotionData(int id) const;
    DirectionData* getDirectionData(int motionId, int directionId) const;
    // A negative id stands for the first resource info.
    ResourceInfoData* getResourceInfoData(int id) const;
    // The offset of the origin within a frame of the given size.
    cocos2d::Vec2 calcOriginPosition(const cocos2d::Size& size) const;

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_VALUE(int, Type, 0)
    VEXA_VALUE(int, OriginType, 0)
    VEXA_VALUE(int, OriginX, 0)
    VEXA_VALUE(int, OriginY, 0)
    VEXA_VALUE(int, FrameCount300, 0)
    VEXA_VALUE(bool, InfiniteLoop, false)
    VEXA_VALUE(int, LoopCount, 0)
    VEXA_VALUE(bool, ReversePlay, false)
    VEXA_RETAIN(cocos2d::__Dictionary, ResourceInfoList)
    VEXA_RETAIN(cocos2d::__Dictionary, MotionList)
    VEXA_RETAIN(cocos2d::__Dictionary, FrameList)
    VEXA_RETAIN(cocos2d::__Dictionary, ParticleList)
    VEXA_TEXT(Memo)
    VEXA_VALUE(bool, Folder, false)
    VEXA_RETAIN(cocos2d::__Dictionary, Children)

protected:
    AnimationData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    void readNormal(const rapidjson::Value& json, JsonFields& in);
    void readEffect(const rapidjson::Value& json, JsonFields& in);
    static void readOrigin(JsonFields& in, AnimationData& animation);
};

} // namespace data
} // namespace vexa
