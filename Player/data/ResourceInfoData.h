// A picture source of an animation: an image cut into cells, or an animation-only resource.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class ResourceInfoData : public cocos2d::Ref {
public:
    static ResourceInfoData* create(const rapidjson::Value& json);

    // Whether other takes its pictures from another source than this one.
    bool compareImage(const ResourceInfoData* other) const;

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_VALUE(bool, Image, false)
    VEXA_VALUE(unsigned int, ImageId, 0)
    VEXA_VALUE(unsigned int, HDivCount, 0)
    VEXA_VALUE(unsigned int, VDivCount, 0)

protected:
    ResourceInfoData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
