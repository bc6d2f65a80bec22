// One frame of a motion direction or of an effect animation.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Fields keep the number types they are read in; the getters with engine types build their result
// anew at each call, so a changed field shows in the next one.
class FrameData : public cocos2d::Ref {
public:
    static FrameData* create(const rapidjson::Value& json);

    // Names for the values of InterpType, which is a plain int stored as read, so other numbers
    // can occur.
    enum Interpolate { None = 0, Linear = 1, Curve = 2 };

    // Color3B has no alpha; opacity has to be taken from getAlpha().
    cocos2d::Color3B getColor() const { return cocos2d::Color3B(getR(), getG(), getB()); }
    // Scaling is held in percent: 150 gives 1.5. The preset 0, also what a missing JSON member
    // reads as, gives a scale of 0.
    cocos2d::Vec2 getScale() const
    {
        return cocos2d::Vec2(static_cast<float>(getScalingX() * 0.01), static_cast<float>(getScalingY() * 0.01));
    }
    cocos2d::Vec2 getOffset() const { return cocos2d::Vec2(static_cast<float>(getOffsetX()), static_cast<float>(getOffsetY())); }
    cocos2d::Vec2 getCenter() const { return cocos2d::Vec2(static_cast<float>(getCenterX()), static_cast<float>(getCenterY())); }

    VEXA_VALUE(unsigned int, Id, 4294967295u)
    VEXA_VALUE(int, FrameCount300, 0)
    VEXA_VALUE(int, InterpType, 0)
    VEXA_VALUE(bool, PlaySe, false)
    VEXA_VALUE(int, PlaySeId, -1)
    VEXA_VALUE(bool, PlayVoice, false)
    VEXA_VALUE(int, PlayVoiceId, -1)
    VEXA_VALUE(bool, CenterOrigin, false)
    VEXA_VALUE(double, OriginX, 0.0)
    VEXA_VALUE(double, OriginY, 0.0)
    VEXA_VALUE(double, OffsetX, 0.0)
    VEXA_VALUE(double, OffsetY, 0.0)
    VEXA_VALUE(double, CenterX, 0.0)
    VEXA_VALUE(double, CenterY, 0.0)
    VEXA_VALUE(double, ScalingX, 0.0)
    VEXA_VALUE(double, ScalingY, 0.0)
    VEXA_VALUE(bool, FlipX, false)
    VEXA_VALUE(bool, FlipY, false)
    VEXA_VALUE(double, Rotation, 0.0)
    VEXA_VALUE(unsigned char, Alpha, 0)
    VEXA_VALUE(unsigned char, R, 0)
    VEXA_VALUE(unsigned char, G, 0)
    VEXA_VALUE(unsigned char, B, 0)
    VEXA_VALUE(int, ImageTileX, 0)
    VEXA_VALUE(int, ImageTileY, 0)

protected:
    FrameData() = default;
    virtual bool init(const rapidjson::Value& json);

    // Defined in the .cpp, so only code there can instantiate it; a call from another source file
    // would not link.
    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
