#include "engine/files/json_parse.h"

#include <gtest/gtest.h>

#include "engine/files/relaxed_json.h"

namespace wy::files {
namespace {

std::string lists(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonParse, NestingIsLimitedOutsideStringsOnly) {
    struct Case {
        std::string text;
        bool parses;
    };
    const Case cases[] = {
        {lists(max_json_depth), true},
        {lists(max_json_depth + 1), false},
        {lists(200000), false},  // would overflow the stack when copied
        {"{\"a\":" + lists(max_json_depth - 1) + "}", true},
        {"{\"a\":" + lists(max_json_depth) + "}", false},
        {"[\"" + std::string(1000, '[') + "\"]", true},      // brackets in a string
        {"[\"\\\"" + std::string(1000, '{') + "\"]", true},  // after an escaped quote
        {"[1]]]]]" + std::string(100, '['), false},          // malformed either way
        {"{\"a\":1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        EXPECT_EQ(parse_json(c.text).has_value(), c.parses);
    }
}

TEST(JsonParse, RelaxedJsonUsesTheLimit) {
    // A deep list ending in a trailing comma, and brackets inside a single-quoted text.
    std::string deep(50000, '[');
    deep += "1,";
    deep.append(50000, ']');
    EXPECT_FALSE(parse_relaxed_json(deep));
    std::string quoted = "['";
    quoted.append(1000, '[');
    quoted.append("',]");
    EXPECT_TRUE(parse_relaxed_json(quoted));
}

}  // namespace
}  // namespace wy::files
