/*
 * Checks that sprite names stay unique as sprites are renamed and deleted, and that text is
 * measured with fixed character and line sizes.
 */
#include "engine/render/null_renderer.h"

#include <gtest/gtest.h>

namespace wy {
namespace {

TEST(NullRenderer, BuiltInSpritesByName) {
    NullRenderer r;
    SpriteId a = r.add_sprite({}), b = r.add_sprite({});
    r.sprite_set_name(a, "spr_placeholder");
    EXPECT_EQ(r.sprite_find("spr_placeholder"), a);
    r.sprite_set_name(b, "spr_placeholder");  // a name names one sprite
    EXPECT_EQ(r.sprite_find("spr_placeholder"), b);
    EXPECT_EQ(r.sprite_get_name(a), "");
    r.sprite_delete(b);
    EXPECT_EQ(r.sprite_find("spr_placeholder"), -1);
    r.sprite_set_name(b, "spr_gone");  // a freed sprite takes no name
    EXPECT_EQ(r.sprite_find("spr_gone"), -1);
}

TEST(NullRenderer, TextSizesCountLines) {
    NullRenderer r;
    // The longest line sets the width: 5 characters at 10 each give 50, while two lines at 20 each
    // give 40.
    EXPECT_EQ(r.string_width("abc\nabcde"), 50);
    EXPECT_EQ(r.string_height("abc\nabcde"), 40);
    EXPECT_EQ(r.string_width(""), 0);
}

}  // namespace
}  // namespace wy
