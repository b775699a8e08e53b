// The game's shaders: named inputs, a second texture, the alpha test inside them, and frozen
// vertex buffers drawn as triangle strips.
#include "tests/platform/gl/gl_fixture.h"

namespace wy::gl::test {
namespace {

// Gives each shader test a 16 x 16 target, already set and cleared to opaque black, so a pixel
// that no draw reached reads (0, 0, 0, 255). The base SetUp has to run first because the renderer
// is used right after it. The target stays set for the whole test, and a test that draws elsewhere
// in between returns to it with surface_reset_target.
class ShaderTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        target = r->surface_create(16, 16);
        r->surface_set_target(target);
        r->draw_clear(c_black, 1);
    }
    SurfaceId target = -1;
};

TEST_F(ShaderTest, NamedInputsOfEveryKind) {
    ShaderId s = r->shader_add("shd_inputs", "", R"(
        uniform float f_red;
        uniform vec2 v_green_blue;
        uniform vec4 v_scale;
        void main() {
            gl_FragColor = vec4(f_red, v_green_blue, 1.0) * v_scale;
        }
    )");
    // The id can be negative with nothing logged, so the message checks for an empty log before it
    // reads the first entry.
    ASSERT_GE(s, 0) << (log.empty() ? "" : log[0]);
    EXPECT_EQ(r->shader_find("shd_inputs"), s);
    EXPECT_EQ(r->shader_find("shd_missing"), -1);
    r->shader_set(s);
    r->shader_set_uniform("f_red", {1.0f});
    r->shader_set_uniform("v_green_blue", {0.5f, 0.25f});
    r->shader_set_uniform("v_scale", {1, 1, 1, 1});
    r->draw_rectangle(0, 0, 8, 16, c_white, 1, false);
    // Both halves are read after the second draw. If the first rectangle were held back and drawn
    // with the inputs as they stand at the end, its red would be 128 as well instead of 255.
    r->shader_set_uniform("v_scale", {0.5f, 1, 1, 1});  // a later draw sees the new value
    r->draw_rectangle(8, 0, 16, 16, c_white, 1, false);
    r->shader_set(-1);
    // The inputs become bytes: 1.0 gives 255, 0.5 gives 128 and 0.25 gives 64. The second
    // rectangle halves the red alone, to 128.
    EXPECT_TRUE(near(pixel(target, 4, 4), {255, 128, 64, 255}));
    EXPECT_TRUE(near(pixel(target, 12, 4), {128, 128, 64, 255}));
}

TEST_F(ShaderTest, ASecondTextureMasksTheFirst) {
    // The reveal mask of the repair spots: the picture's alpha times the mask's.
    ShaderId s = r->shader_add("shd_amask", "", R"(
        uniform sampler2D s_tex;
        void main() {
            vec4 c = texture2D(u_texture, v_texcoord) * v_colour;
            c.a *= texture2D(s_tex, v_texcoord).a;
            gl_FragColor = c;
        }
    )");
    ASSERT_GE(s, 0);
    SpriteId picture = make_sprite(16, 16, [](int, int) { return Rgba{255, 0, 0, 255}; });
    SurfaceId mask = r->surface_create(16, 16);
    // The mask is made on a nested target: alpha 0 everywhere, then 1 in columns 0..7. The reset
    // below puts the test's own target back before the picture is drawn.
    r->surface_set_target(mask);
    r->draw_clear(c_black, 0);
    r->draw_rectangle(0, 0, 8, 16, c_white, 1, false);
    r->surface_reset_target();
    r->shader_set(s);
    r->shader_set_sampler_surface("s_tex", mask);
    r->draw_sprite_ext(picture, 0, 0, 0, 1, 1, 0, c_white, 1);
    r->shader_set(-1);
    EXPECT_TRUE(near(pixel(target, 3, 8), {255, 0, 0, 255}));
    // The mask's alpha is 0 here, so the picture's alpha becomes 0 and normal blending leaves the
    // black background as it was.
    EXPECT_TRUE(near(pixel(target, 12, 8), {0, 0, 0, 255}));

    // A sprite frame as the second texture.
    SpriteId half = make_sprite(16, 16, [](int, int y) {
        // The colour is black in both halves and does not matter, since the shader takes just the
        // alpha from s_tex. Red should show in rows 0..7 and nothing below.
        return y < 8 ? Rgba{0, 0, 0, 255} : Rgba{0, 0, 0, 0};
    });
    // The first pass left red in the left half, so the target is cleared before the second mask is
    // tried.
    r->draw_clear(c_black, 1);
    r->shader_set(s);
    r->shader_set_sampler("s_tex", half, 0);
    r->draw_sprite_ext(picture, 0, 0, 0, 1, 1, 0, c_white, 1);
    r->shader_set(-1);
    EXPECT_TRUE(near(pixel(target, 8, 3), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixel(target, 8, 12), {0, 0, 0, 255}));
}

TEST_F(ShaderTest, TheAlphaTestAppliesInsideTheGamesShaders) {
    ShaderId s = r->shader_add("shd_half", "", R"(
        void main() { gl_FragColor = vec4(1.0, 1.0, 1.0, 0.5); }
    )");
    r->shader_set(s);
    // The shader writes alpha 0.5, about 128, which is below the reference 200, so the whole
    // rectangle is dropped. The shader has no discard of its own, so the test has to come from the
    // renderer.
    r->set_alpha_test(true, 200);
    r->draw_rectangle(0, 0, 16, 16, c_white, 1, false);
    EXPECT_TRUE(near(pixel(target, 8, 8), {0, 0, 0, 255}));
    r->set_alpha_test(false, 0);
    r->draw_rectangle(0, 0, 16, 16, c_white, 1, false);
    // With the test off the same draw goes through: half white over black gives 128 in each colour
    // channel.
    EXPECT_TRUE(near(pixel(target, 8, 8), {128, 128, 128, 255}));
}

TEST_F(ShaderTest, ABrokenShaderIsRefusedAndLogged) {
    // The name nope is not declared, so the source cannot compile. The caller gets -1, the log
    // gets one entry with the shader's name, and the name is not left registered.
    EXPECT_EQ(r->shader_add("shd_broken", "", "void main() { gl_FragColor = nope; }"), -1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("shd_broken"), std::string::npos);
    EXPECT_EQ(r->shader_find("shd_broken"), -1);
}

TEST_F(ShaderTest, VertexBuffersDrawAsTexturedStrips) {
    // Left half green, right half blue; the strip maps the texture over the whole target.
    SpriteId tex = make_sprite(2, 1, [](int x, int) {
        return x == 0 ? Rgba{0, 255, 0, 255} : Rgba{0, 0, 255, 255};
    });
    // The texture coordinates come from the sprite and are not assumed to be 0..1, because a frame
    // may fill just a part of its texture.
    Rect uv = r->sprite_get_uvs(tex, 0);
    // A strip makes triangles from vertices 0, 1, 2 and then 1, 2, 3, so the corners go left top,
    // left bottom, right top, right bottom. Listing them round the edge would leave part of the
    // square uncovered.
    std::vector<Vertex> strip = {
        {0, 0, float(uv.left), float(uv.top)},
        {0, 16, float(uv.left), float(uv.bottom)},
        {16, 0, float(uv.right), float(uv.top)},
        {16, 16, float(uv.right), float(uv.bottom)},
    };
    VertexBufferId vb = r->vertex_buffer_create(strip);
    r->vertex_buffer_submit(vb, tex, 0);
    // The two checked columns lie near the outer edges, since filtering may mix green and blue
    // around the middle.
    EXPECT_TRUE(near(pixel(target, 1, 8), {0, 255, 0, 255}));
    EXPECT_TRUE(near(pixel(target, 14, 8), {0, 0, 255, 255}));

    // Placed by a shader from its inputs, as the hoses' curves are: x from a uniform.
    ShaderId shift = r->shader_add("shd_shift", R"(
        uniform float f_shift;
        void main() {
            gl_Position = u_transform * vec4(a_position + vec2(f_shift, 0.0), 0.0, 1.0);
            v_texcoord = a_texcoord;
            v_colour = a_colour;
        }
    )",
                                   "void main() { gl_FragColor = vec4(1.0, 0.0, 0.0, 1.0); }");
    ASSERT_GE(shift, 0) << (log.empty() ? "" : log[0]);
    // These vertices give positions alone. That is enough here, because the fragment shader paints
    // plain red and the buffer is submitted with -1 for the texture.
    std::vector<Vertex> small = {{0, 0}, {0, 4}, {4, 0}, {4, 4}};
    VertexBufferId moved = r->vertex_buffer_create(small);
    r->shader_set(shift);
    r->shader_set_uniform("f_shift", {10});
    r->vertex_buffer_submit(moved, -1, 0);
    r->shader_set(-1);
    // The square at 0..4 moves right by 10 and covers columns 10..13, so (11, 1) is red. (1, 1),
    // where it would lie without the shift, keeps the green of the strip drawn before.
    EXPECT_TRUE(near(pixel(target, 11, 1), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixel(target, 1, 1), {0, 255, 0, 255}));

    r->vertex_buffer_delete(vb);
    r->vertex_buffer_submit(vb, tex, 0);  // a deleted buffer draws nothing
}

}  // namespace
}  // namespace wy::gl::test
