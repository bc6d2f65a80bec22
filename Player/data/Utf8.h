// UTF-8 text measures.
#pragma once

#include <string>

namespace vexa {
namespace data {
namespace utf8 {

// The number of Unicode code points of text; 0 when text is not valid UTF-8.
int codePointCount(const std::string& text);

} // namespace utf8
} // namespace data
} // namespace vexa
