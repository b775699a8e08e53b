#include <gtest/gtest.h>

#include "app/options.h"

namespace wy::app {
namespace {

TEST(Options, ParsesEveryOption) {
    auto r = parse_options({"--headless", "--frames", "90", "--save-dir", "/tmp/s", "--assets",
                            "/tmp/a", "--seed", "7", "--dev"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->frames, 90);
    EXPECT_EQ(r.options->save_dir, "/tmp/s");
    EXPECT_EQ(r.options->asset_dir, "/tmp/a");
    EXPECT_EQ(r.options->seed, 7u);
    EXPECT_TRUE(r.options->dev);
}

TEST(Options, RejectsUnknownAndMalformed) {
    const std::vector<std::vector<std::string>> bad = {
        {"--fly"},       {"--frames"},     {"--frames", "ten"}, {"--frames", "-3"},
        {"--seed", "0"}, {"--seed", "1x"}, {"--save-dir"},      {"--assets", ""},
    };
    for (const auto& args : bad) {
        auto r = parse_options(args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_FALSE(r.error.empty());
    }
}

}  // namespace
}  // namespace wy::app
