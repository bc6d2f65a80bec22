#include "data/TypeIdPairs.h"

#include "data/JsonAccess.h"

namespace vexa {
namespace data {
namespace typeIdPairs {
namespace {

// Element index of an end, or fallback when the end is not an array that long.
int endValue(const rapidjson::Value& end, rapidjson::SizeType index, int fallback)
{
    int value = fallback;
    if (end.IsArray() && index < end.Size())
        checked::convert(&end[index], value);
    return value;
}

} // namespace

bool joinsKind(const rapidjson::Value& link, int kind)
{
    const rapidjson::Value* pair = checked::findArray(link, "typeIdPair");
    if (!pair)
        return true;
    for (const auto& end : pair->GetArray()) {
        if (endValue(end, 0, kind) != kind)
            return false;
    }
    return true;
}

cocos2d::__Array* ids(const rapidjson::Value& link)
{
    auto* result = cocos2d::__Array::create();
    if (const rapidjson::Value* pair = checked::findArray(link, "typeIdPair")) {
        for (const auto& end : pair->GetArray())
            result->addObject(cocos2d::__Integer::create(endValue(end, 1, -1)));
    }
    return result;
}

} // namespace typeIdPairs
} // namespace data
} // namespace vexa
