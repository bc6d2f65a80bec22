// The one way the runtime turns a file's text into a JSON document: parsed without recursion and
// refused when it nests deeper than the readers (which walk records recursively) can follow.
#pragma once

#include <rapidjson/document.h>

#include <string>

namespace vexa {
namespace data {

class JsonDocumentReader {
public:
    // Arrays and objects inside one another, the outermost counting 1.
    static constexpr int kMaxDepth = 512;

    // Parses text into out; on failure answers false, leaves out untouched and says why in reason.
    static bool parse(const std::string& text, rapidjson::Document& out, std::string& reason);
    // Whether value holds arrays or objects nested deeper than kMaxDepth; walks without recursion.
    static bool nestsTooDeep(const rapidjson::Value& value);
};

} // namespace data
} // namespace vexa
