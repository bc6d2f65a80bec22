// An image that particles can use: one of the 31 built-in images (ids -1 to -31) or one of the
// project.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class AnimParticleImageData : public cocos2d::Ref {
public:
    static AnimParticleImageData* create(const rapidjson::Value& json);
    static AnimParticleImageData* create(int id);

    static constexpr int BUILT_IN_PARTICLE_ID_START = 1;
    static constexpr int BUILT_IN_PARTICLE_ID_MAX = 31;

    VEXA_VALUE(int, Id, 0)
    VEXA_TEXT(Filename)

protected:
    AnimParticleImageData() = default;
    virtual bool init(const rapidjson::Value& json);

private:
    VEXA_RECORD
    bool init(int id);
};

} // namespace data
} // namespace vexa
