// Which member holds a record's script: the JavaScript compiled from CoffeeScript when the record
// says it was written in CoffeeScript, else the plain script member.
#pragma once

#include "data/JsonAccess.h"

namespace vexa {
namespace data {

inline const char* scriptMember(const rapidjson::Value& json, const char* plainMember)
{
    return checked::get<bool>(json, "useCoffeeScript") ? "javaScript" : plainMember;
}

} // namespace data
} // namespace vexa
