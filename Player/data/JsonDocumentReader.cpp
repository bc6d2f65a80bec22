/*
 * Parses JSON text into a document and checks its nesting before handing it over. Parser and depth
 * check both keep their pending work on the heap, so deeply nested input cannot exhaust the call
 * stack before it is refused.
 */
#include "data/JsonDocumentReader.h"

#include <rapidjson/error/en.h>

#include <utility>
#include <vector>

namespace vexa {
namespace data {

bool JsonDocumentReader::nestsTooDeep(const rapidjson::Value& value)
{
    std::vector<std::pair<const rapidjson::Value*, int>> pending{{&value, 1}};
    while (!pending.empty()) {
        const auto [current, depth] = pending.back();
        pending.pop_back();
        if (!current->IsArray() && !current->IsObject())
            continue;
        // Plain values were skipped above and add no level: 512 arrays inside one another pass
        // even with a number in the innermost, a 513th is refused.
        if (depth > kMaxDepth)
            return true;
        if (current->IsArray()) {
            for (const auto& element : current->GetArray())
                pending.emplace_back(&element, depth + 1);
        } else {
            for (const auto& member : current->GetObject())
                pending.emplace_back(&member.value, depth + 1);
        }
    }
    return false;
}

bool JsonDocumentReader::parse(const std::string& text, rapidjson::Document& out, std::string& reason)
{
    // A local document takes the parse, so that both failure returns leave out as it was.
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document.HasParseError()) {
        reason = std::string("not valid JSON: ") + rapidjson::GetParseError_En(document.GetParseError())
            + " (at byte " + std::to_string(document.GetErrorOffset()) + ")";
        return false;
    }
    if (nestsTooDeep(document)) {
        reason = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return false;
    }
    out.Swap(document);
    return true;
}

} // namespace data
} // namespace vexa
