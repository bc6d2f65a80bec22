/*
 * Feeds a table of texts to one parse function and checks its verdict, a fragment of its reason
 * and, after a refusal, that the target document is untouched. The rows sit on both sides of the
 * depth limit, and two go a million brackets deep, where a recursive parser could exhaust the
 * stack.
 */
#include "data/JsonDocumentReader.h"

#include <gtest/gtest.h>

#include <string>

using vexa::data::JsonDocumentReader;

namespace {

std::string arraysNestedTo(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

} // namespace

TEST(JsonDocumentReader, ParsesWithoutRecursionAndRefusesPastTheDepthReadersFollow)
{
    const int limit = JsonDocumentReader::kMaxDepth;
    const struct {
        std::string text;
        bool parses;
        const char* reason;
    } cases[] = {
        {R"({"a": [1, {"b": "[[[["}], "c": null})", true, ""},
        {"7", true, ""},
        {arraysNestedTo(limit), true, ""},
        {"{\"a\": " + arraysNestedTo(limit - 1) + "}", true, ""},
        {arraysNestedTo(limit + 1), false, "nested deeper than 512 levels"},
        {"{\"a\": " + arraysNestedTo(limit) + "}", false, "nested deeper than 512 levels"},
        {arraysNestedTo(1000000), false, "nested deeper than 512 levels"},
        {std::string(1000000, '['), false, "not valid JSON: "},
        {"{\"a\": 1,", false, "(at byte 8)"},
        {"", false, "not valid JSON: The document is empty."},
    };
    for (const auto& c : cases) {
        // The trace is cut to 40 characters because some texts are millions of characters long.
        SCOPED_TRACE(c.text.substr(0, 40));
        rapidjson::Document document;
        // A new Document is null, so an empty object is a state that a refused parse would visibly
        // disturb.
        document.SetObject();
        std::string reason;
        EXPECT_EQ(JsonDocumentReader::parse(c.text, document, reason), c.parses);
        // Rows that parse have an empty fragment, which find locates at 0, so their reason is not
        // checked.
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        if (!c.parses)
            EXPECT_TRUE(document.IsObject() && document.ObjectEmpty()) << "the document is left as it was";
    }
}
