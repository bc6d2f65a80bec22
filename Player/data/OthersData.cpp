#include "data/OthersData.h"


#include <rapidjson/document.h>

namespace vexa {
namespace data {

bool OthersData::init(const rapidjson::Value& json)
{
    return json.IsObject();
}

} // namespace data
} // namespace vexa
