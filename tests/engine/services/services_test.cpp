/*
 * Checks the parsing of remote defaults and the filter for links, then the services of a Runtime
 * that was given none. Those answer at once with offline results, and their replies go through the
 * runtime's steps to the instances as async events.
 */
#include "engine/services/services.h"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"

namespace wy {
namespace {

TEST(RemoteDefaults, KeysAndNumbersFromTheDefaultsText) {
    // Fields pair up as key and number. "odd" keeps its key but x reads as 0; the pair with an
    // empty key and the last key without a number are dropped, which leaves 3.
    auto d = parse_remote_defaults("tutorial_enable;0;banner_for_new_users;1;odd;x;;5;half");
    EXPECT_EQ(d.size(), 3u);
    EXPECT_EQ(d["tutorial_enable"], 0);
    EXPECT_EQ(d["banner_for_new_users"], 1);
    EXPECT_EQ(d["odd"], 0);
    EXPECT_TRUE(parse_remote_defaults("").empty());
}

TEST(OpenableLinks, OnlyWebMailAndStore) {
    for (const char* ok : {"https://a.test/x?y=1", "http://a.test", "mailto:a@b.test", "store:x"})
        EXPECT_TRUE(is_openable_link(ok)) << ok;
    // Covers other schemes, a character before the scheme, missing slashes, white space within the
    // link, and a mail link without an address.
    for (const char* bad : {"file:///etc/passwd", "javascript:x", "-https://a.test", "https:a",
                            "https://a .test", "https://a.test/\t", "intent://x", "mailto:", ""})
        EXPECT_FALSE(is_openable_link(bad)) << bad;
}

class obj_listener : public Instance {
    WY_OBJECT(obj_listener, Instance)
public:
    void async_event(const AsyncEvent& e) override { seen.push_back(e); }
    std::vector<AsyncEvent> seen;
};

TEST(Services, MissingServicesAreOfflineAndTheirRepliesReachTheGame) {
    Runtime rt;
    Services& s = rt.services();
    s.remote_config().fetch("collection_on;1", 0);
    EXPECT_EQ(s.remote_config().value("collection_on"), 1);
    s.ads().load_interstitial();
    EXPECT_FALSE(s.apps().is_installed("com.maker.a"));
    EXPECT_FALSE(s.store_popup().show_promotion("start"));
    EXPECT_FALSE(s.urls().open("file:///etc/passwd"));
    EXPECT_TRUE(s.promo_host().empty());

    rt.add_room({.number = 0, .name = "rm_test"});
    rt.start(0);
    // Created after both requests were made, yet it receives both replies, in the order of the
    // requests.
    obj_listener* l = rt.instance_create<obj_listener>(0, 0);
    rt.step();  // polled between frames, delivered at the next one
    rt.step();
    ASSERT_EQ(l->seen.size(), 2u);
    EXPECT_EQ(l->seen[0].data, remote_config_event(false).data);
    EXPECT_EQ(l->seen[1].data, ads_event(ads_inter, "load", false).data);
}

}  // namespace
}  // namespace wy
