// Store links and icon addresses from the promotion server, and the package id in a link.
#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "game/services/promo/promo_answer.h"

namespace wy::game {
namespace {

TEST(PromoAnswer, OnlyHttpsLinksToAStoreHostAndHttpIconAddressesPass) {
    const std::vector<std::string> hosts = {"store.pexmoor.example"};
    struct Case {
        const char* url;
        bool icon, store;
    };
    // The icon check accepts http and https on other hosts too, while the store check also wants
    // https and a listed host. The host is compared as a whole, without regard to case or port, so
    // a longer name that merely begins with the store's fails. A user name, a space or a missing
    // host fails both.
    for (Case c :
         {Case{"https://store.pexmoor.example/details?id=com.a.b", true, true},
          Case{"HTTPS://Store.Pexmoor.Example:443/x", true, true},
          Case{"http://store.pexmoor.example/x", true, false},
          Case{"https://store.pexmoor.example.evil.example/x", true, false},
          Case{"https://user@store.pexmoor.example/x", false, false},
          Case{"https://other.example/x", true, false}, Case{"file:///etc/passwd", false, false},
          Case{"store:details?id=com.a.b", false, false}, Case{"https:///nohost", false, false},
          Case{"https://store.pexmoor.example/a b", false, false}, Case{"", false, false}}) {
        EXPECT_EQ(is_icon_address(c.url), c.icon) << c.url;
        EXPECT_EQ(is_store_link(c.url, hosts), c.store) << c.url;
    }
}

TEST(PromoAnswer, ExtractBundleCutsAfterEqualsComAndBeforeTheFirstAmpersand) {
    Runtime runtime;  // takes the log lines
    struct Case {
        const char* link;
        const char* bundle;
    };
    // The cut starts at "=com" and ends at the next ampersand after it. In the link with
    // "ref=1&id=com.z.y" the earlier ampersand therefore does not count. A link without "=com"
    // comes back whole, and an empty one stays empty.
    for (Case c : {Case{"https://s/details?id=com.a.b&hl=en", "com.a.b"},
                   Case{"https://s/details?id=com.a.b", "com.a.b"},
                   Case{"https://s/app/id12345", "https://s/app/id12345"},  // no "=com"
                   Case{"https://s/x?ref=1&id=com.z.y", "com.z.y"}, Case{"", ""}}) {
        EXPECT_EQ(extract_bundle(c.link), c.bundle) << c.link;
    }
}

}  // namespace
}  // namespace wy::game
