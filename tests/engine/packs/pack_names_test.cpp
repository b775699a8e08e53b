/*
 * Checks the rules for pack names: how a request is split, which names are accepted, and when one
 * pack lies inside another.
 */
#include "engine/packs/pack_names.h"

#include <gtest/gtest.h>

namespace wy {
namespace {

using Names = std::vector<std::string>;

TEST(PackNames, RequestsSplitAtCommas) {
    EXPECT_EQ(split_pack_request("house,hospital"), (Names{"house", "hospital"}));
    EXPECT_EQ(split_pack_request("voice_ru"), (Names{"voice_ru"}));
    // Spaces around a name are trimmed and empty parts dropped, so the blank middle and the
    // trailing comma add no names.
    EXPECT_EQ(split_pack_request(" house , ,hospital,"), (Names{"house", "hospital"}));
    EXPECT_EQ(split_pack_request(""), Names{});
}

TEST(PackNames, OnlyNamesThatStayInsideTheSaveFolderAreValid) {
    for (const char* ok : {"house", "house/pack_forge", "voice_ru/ru/sound", "pack-2", "HD"}) {
        EXPECT_TRUE(is_valid_pack_name(ok)) << ok;
    }
    // Dots are refused altogether, which rules out "../up" as well as "player.map".
    for (const char* bad :
         {"", "/etc", "../up", "house/../..", "house/", "house//forge", ".hidden", "a/.", "a\\b",
          "player.map", "C:/x", "house,hospital", "sp ace", "x\n"}) {
        EXPECT_FALSE(is_valid_pack_name(bad)) << bad;
    }
    // One character longer than the 200 that may be accepted at most.
    EXPECT_FALSE(is_valid_pack_name(std::string(201, 'a')));
}

TEST(PackNames, APackContainsItsFoldersOnly) {
    EXPECT_TRUE(pack_contains("house", "house"));
    EXPECT_TRUE(pack_contains("house", "house/pack_forge"));
    EXPECT_TRUE(pack_contains("voice_ru", "voice_ru/ru/sound"));
    EXPECT_FALSE(pack_contains("house/pack_forge", "house"));
    // A shared beginning is not enough: the next character must be a slash.
    EXPECT_FALSE(pack_contains("house", "household"));
    EXPECT_FALSE(pack_contains("voice_r", "voice_ru"));
}

}  // namespace
}  // namespace wy
