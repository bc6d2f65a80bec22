// One particle emitter of a particle animation.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Stores the settings of one emitter as plain numbers, flags and texts, without computing anything
// from them. A record is obtained through create, which takes the JSON object that init reads;
// readFields links each key to its member. The declarations below and the lines of readFields must
// therefore be kept in step by hand.
class AnimeParticleData : public cocos2d::Ref {
public:
    static AnimeParticleData* create(const rapidjson::Value& json);

    // Each macro line provides the m-prefixed member that readFields fills, so renaming a setting
    // here means renaming it there too. Numbers start at 0 and flags at false. A name ending in
    // Dispersion belongs to the setting named by the rest, as SpeedDispersion belongs to Speed.
    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_TEXT(Description)
    VEXA_VALUE(bool, PlaySe, false)
    VEXA_VALUE(int, PlaySeId, 0)
    VEXA_VALUE(bool, PlayVoice, false)
    VEXA_VALUE(int, PlayVoiceId, 0)
    VEXA_VALUE(int, Duration300, 0)
    VEXA_VALUE(bool, Loop, false)
    VEXA_VALUE(double, EmitVolume, 0.0)
    VEXA_VALUE(bool, InstantEmit, false)
    VEXA_VALUE(bool, PreviousEmit, false)
    VEXA_VALUE(int, Lifetime300, 0)
    VEXA_VALUE(double, LifetimeDispersion, 0.0)
    VEXA_VALUE(double, Direction, 0.0)
    VEXA_VALUE(double, DirectionDispersion, 0.0)
    VEXA_VALUE(double, Speed, 0.0)
    VEXA_VALUE(double, SpeedDispersion, 0.0)
    VEXA_VALUE(double, StartSize, 0.0)
    VEXA_VALUE(double, StartSizeDispersion, 0.0)
    VEXA_VALUE(double, EndSize, 0.0)
    VEXA_VALUE(double, EndSizeDispersion, 0.0)
    VEXA_VALUE(double, StartRotation, 0.0)
    VEXA_VALUE(double, StartRotationDispersion, 0.0)
    VEXA_VALUE(double, EndRotation, 0.0)
    VEXA_VALUE(double, EndRotationDispersion, 0.0)
    VEXA_VALUE(bool, AddMode, false)
    VEXA_VALUE(int, EmitterMode, 0)
    VEXA_VALUE(double, Rotations, 0.0)
    VEXA_VALUE(double, RotationsDispersion, 0.0)
    VEXA_VALUE(double, StartRotationWidth, 0.0)
    VEXA_VALUE(double, StartRotationWidthDispersion, 0.0)
    VEXA_VALUE(double, EndRotationWidth, 0.0)
    VEXA_VALUE(double, EndRotationWidthDispersion, 0.0)
    VEXA_VALUE(double, NormalAccel, 0.0)
    VEXA_VALUE(double, NormalAccelDispersion, 0.0)
    VEXA_VALUE(double, TangentAccel, 0.0)
    VEXA_VALUE(double, TangentAccelDispersion, 0.0)
    VEXA_VALUE(double, GravityDirection, 0.0)
    VEXA_VALUE(double, Gravity, 0.0)
    VEXA_VALUE(double, X, 0.0)
    VEXA_VALUE(double, XDispersion, 0.0)
    VEXA_VALUE(double, Y, 0.0)
    VEXA_VALUE(double, YDispersion, 0.0)
    VEXA_VALUE(int, StartAlpha, 0)
    VEXA_VALUE(int, StartAlphaDispersion, 0)
    VEXA_VALUE(int, StartR, 0)
    VEXA_VALUE(int, StartRDispersion, 0)
    VEXA_VALUE(int, StartG, 0)
    VEXA_VALUE(int, StartGDispersion, 0)
    VEXA_VALUE(int, StartB, 0)
    VEXA_VALUE(int, StartBDispersion, 0)
    VEXA_VALUE(int, EndAlpha, 0)
    VEXA_VALUE(int, EndAlphaDispersion, 0)
    VEXA_VALUE(int, EndR, 0)
    VEXA_VALUE(int, EndRDispersion, 0)
    VEXA_VALUE(int, EndG, 0)
    VEXA_VALUE(int, EndGDispersion, 0)
    VEXA_VALUE(int, EndB, 0)
    VEXA_VALUE(int, EndBDispersion, 0)
    VEXA_VALUE(int, TemplateId, 0)
    VEXA_VALUE(bool, Check, false)
    VEXA_VALUE(bool, TouchDisappear, false)
    VEXA_VALUE(int, DisappearCount, 0)
    VEXA_VALUE(bool, TouchBound, false)
    VEXA_VALUE(double, Repulsion, 0.0)

protected:
    // Protected, so that outside code goes through create and does not end up with an emitter that
    // init has not filled.
    AnimeParticleData() = default;
    // Gives false for JSON that is not an object, and otherwise the reader's verdict on the
    // fields.
    virtual bool init(const rapidjson::Value& json);

    // Only declared here: the body is in the source file, so a call from another source file would
    // find no definition to instantiate.
    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
