// The flags' order, their grid and the download's progress figure.
#include <gtest/gtest.h>

#include <set>

#include "game/core/state/language_codes.h"
#include "game/languages/screen/flag_grid.h"
#include "game/languages/screen/flag_order.h"
#include "game/languages/screen/obj_loc_man.h"

namespace wy::game::test {
namespace {

// Puts "voice_" before each entry of language_codes and keeps their order, so the packs reach
// order_flags the way the code table lists them.
std::vector<std::string> voice_packs() {
    std::vector<std::string> packs;
    for (std::string_view code : language_codes) packs.push_back("voice_" + std::string(code));
    return packs;
}

// Cuts the six characters of "voice_" off each pack, so "voice_de" becomes "de" and the expected
// orders can be written as bare codes.
std::vector<std::string> codes_of(const FlagOrder& order) {
    std::vector<std::string> codes;
    for (const std::string& p : order.packs) codes.push_back(p.substr(6));
    return codes;
}

TEST(FlagOrder, PresentPacksFirstWithTheLeadingLanguageInFront) {
    auto only_english = [](const std::string& p) { return p == "voice_en"; };
    // "XX" means that no language is chosen yet. The device's "de" then leads and is highlighted
    // although its pack is absent, ahead of "en", which is present.
    FlagOrder fresh = order_flags(voice_packs(), only_english, "XX", "de");
    EXPECT_TRUE(fresh.highlight_first);
    EXPECT_EQ(codes_of(fresh),
              (std::vector<std::string>{"de", "en", "ru", "es", "hi", "id", "tr", "ar", "vi", "fr",
                                        "it", "pl", "pt", "th", "zh", "uk", "nl", "fa", "ro"}));

    auto some = [](const std::string& p) {
        return p == "voice_en" || p == "voice_de" || p == "voice_fr";
    };
    // A chosen language takes the front from the device's: "fr" leads, "en" and "de" follow as the
    // other present packs, and nothing is highlighted.
    FlagOrder french = order_flags(voice_packs(), some, "fr", "de");
    EXPECT_FALSE(french.highlight_first);
    EXPECT_EQ(codes_of(french),
              (std::vector<std::string>{"fr", "en", "de", "ru", "es", "hi", "id", "tr", "ar", "vi",
                                        "it", "pl", "pt", "th", "zh", "uk", "nl", "fa", "ro"}));

    // No flag exists for "ja", so nothing leads and the present "en" comes first by the ordinary
    // rule.
    FlagOrder elsewhere = order_flags(voice_packs(), only_english, "XX", "ja");
    EXPECT_FALSE(elsewhere.highlight_first);
    EXPECT_EQ(elsewhere.packs.front(), "voice_en");
}

TEST(FlagGrid, TwentyFlagsFitApartInsideTheRoom) {
    // Equal positions collapse in the set, so a final size of 20 proves that no two flags share a
    // cell.
    std::set<std::pair<double, double>> cells;
    for (int n = 0; n < 20; ++n) {
        GridCell c = flag_grid_cell(n);
        EXPECT_GT(c.x, 55);
        EXPECT_LT(c.x, 1024 - 55);
        EXPECT_GT(c.y, 55);
        EXPECT_LT(c.y, 576 - 55);
        cells.insert({c.x, c.y});
    }
    EXPECT_EQ(cells.size(), 20u);
    // Flag 1 stands to the right of flag 0, and flag 5 stands lower.
    EXPECT_LT(flag_grid_cell(0).x, flag_grid_cell(1).x);
    EXPECT_LT(flag_grid_cell(0).y, flag_grid_cell(5).y);
}

TEST(DownloadProgress, IsZeroUntilKnownAndStaysWithinAHundred) {
    struct Case {
        double downloaded, total, percent;
    };
    // The first unit does not count: 51 of 100 gives 50 and 101 of 100 gives exactly 100. Larger
    // figures are held at 100, and a total of zero gives 0 instead of a division by zero.
    for (Case c : {Case{1, 100, 0}, Case{51, 100, 50}, Case{500, 0, 0}, Case{0, 0, 0},
                   Case{300, 100, 100}, Case{101, 100, 100}}) {
        EXPECT_DOUBLE_EQ(obj_loc_man::progress_percent(c.downloaded, c.total), c.percent)
            << c.downloaded << " of " << c.total;
    }
}

}  // namespace
}  // namespace wy::game::test
