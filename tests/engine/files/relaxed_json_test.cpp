/*
 * Checks that parse_relaxed_json accepts single-quoted texts and one trailing comma in a list or
 * object besides ordinary JSON, and returns nullopt for malformed input.
 */
#include "engine/files/relaxed_json.h"

#include <gtest/gtest.h>

namespace wy::files {
namespace {

using nlohmann::json;

TEST(RelaxedJson, DecodesTheFormsTheGameWrites) {
    // Quotes, commas and brackets inside a text must stay untouched, whichever quote opened it.
    const std::vector<std::pair<std::string, json>> cases = {
        {"{'s':'spr_g4_tr1','t':1,'st':1,'ct':1}",
         {{"s", "spr_g4_tr1"}, {"t", 1}, {"st", 1}, {"ct", 1}}},
        {"{'s':'smbridge_S6_home','st':1,}", {{"s", "smbridge_S6_home"}, {"st", 1}}},
        {"{'sprites':['a','b',],}", {{"sprites", {"a", "b"}}}},
        {"[1, [2, 3 ,\n], {'a': [{'b':'c',},],},]", json::parse(R"([1,[2,3],{"a":[{"b":"c"}]}])")},
        {R"({'q':'it\'s'})", {{"q", "it's"}}},
        {R"({'q':'say "hi"'})", {{"q", "say \"hi\""}}},
        {R"({'q':'a\\b\n'})", {{"q", "a\\b\n"}}},
        {R"({'a':'x, ]','b':'},'})", {{"a", "x, ]"}, {"b", "},"}}},
        {R"({"a":"x,]'}","b":[1.5,"2"]})", {{"a", "x,]'}"}, {"b", {1.5, "2"}}}},
        {"'plain'", "plain"},
        {"[]", json::array()},
    };
    for (const auto& [text, expected] : cases) {
        const std::optional<json> decoded = parse_relaxed_json(text);
        ASSERT_TRUE(decoded) << text;
        EXPECT_EQ(*decoded, expected) << text;
        // json compares 1 and 1.0 as equal, but their dumps differ, so this also catches an
        // integer that became a fraction.
        EXPECT_EQ(decoded->dump(), expected.dump()) << text;  // types too: "2" stays a text
    }
}

TEST(RelaxedJson, MalformedInputGivesNothing) {
    // A trailing comma needs an element before it, so "[,]" and "[1,,]" fail. Unquoted keys,
    // unknown escapes and leftover closing brackets fail too.
    for (const char* text :
         {"", "  ", "{", "{'a':1", "{'a':'x}", "'open", "[,]", "{,}", "[1,,]", "{'a':1,,}",
          "{'a':}", "{'a' 1}", "[1,]]", "{'a':1}}", "nope", "{a:1}", "[1 2]", ",", "{'a':'\\q'}"}) {
        EXPECT_EQ(parse_relaxed_json(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace wy::files
