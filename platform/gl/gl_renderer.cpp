// The frame, render targets, surfaces, state and the batch of the OpenGL ES renderer.
#include "platform/gl/gl_renderer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/render/view_transform.h"

namespace wy::gl {
namespace {

// Queues 2D draws as triangles in one CPU-side vertex batch and sends them with a single draw call
// when texture, state or target changes. Queued vertices carry no state of their own: flush draws
// them with whatever blend, mask, shader and transform the members hold at that moment, so code
// here flushes first and changes the member after. The last entry of the targets_ stack names the
// framebuffer that is bound, and transform_version_ tells the programs when their matrix is stale.
// A frame runs begin_frame, begin_post_draw, end_frame; the shown frame is built late by
// ready_screen and copied to the window by present.
constexpr std::size_t batch_limit = 6 * 8192;  // vertices sent at once at most

GLenum gl_factor(BlendFactor f) {
    switch (f) {
        case BlendFactor::zero:
            return GL_ZERO;
        case BlendFactor::one:
            return GL_ONE;
        case BlendFactor::src_colour:
            return GL_SRC_COLOR;
        case BlendFactor::inv_src_colour:
            return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::src_alpha:
            return GL_SRC_ALPHA;
        case BlendFactor::inv_src_alpha:
            return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::dest_alpha:
            return GL_DST_ALPHA;
        case BlendFactor::inv_dest_alpha:
            return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::dest_colour:
            return GL_DST_COLOR;
        case BlendFactor::inv_dest_colour:
            return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::src_alpha_saturate:
            return GL_SRC_ALPHA_SATURATE;
    }
    // Reached only by a value outside the enum, since each listed factor returns above.
    return GL_ONE;
}

// An offset into the bound buffer in the form glVertexAttribPointer takes it. Made from the
// integer once, never by arithmetic on a null pointer, which is undefined.
const void* buffer_offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::create(std::string& error) {
    std::unique_ptr<GlRenderer> r(new GlRenderer());
    r->default_program_ = ShaderProgram::build(ShaderProgram::default_vertex_source(),
                                               ShaderProgram::default_fragment_source(), error);
    // The error text was filled in by the build. Returning here destroys the half-made renderer,
    // which is why the destructor tests its GL names for zero.
    if (!r->default_program_) return nullptr;
    const std::uint8_t white[] = {255, 255, 255, 255};
    // One opaque white texel stands in wherever no texture applies: multiplying by it leaves the
    // vertex colour as it is.
    r->white_ = Texture(1, 1, white);
    r->screen_ = RenderTarget(1024, 576);
    glGenBuffers(1, &r->batch_buffer_);
    glGenFramebuffers(1, &r->scratch_framebuffer_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Must come before targets_ is filled: surface_create rebinds the current target only if there
    // is one, and at this point the stack is still empty.
    r->app_surface_ = r->surface_create(1024, 576);
    if (r->app_surface_ < 0 || !r->screen_.valid()) {
        error = "the driver can't render into textures";
        return nullptr;
    }
    r->targets_ = {{r->app_surface_, true}};
    r->bind_target();
    return r;
}

GlRenderer::~GlRenderer() {
    for (auto& [id, vb] : buffers_) glDeleteBuffers(1, &vb.buffer);
    if (batch_buffer_) glDeleteBuffers(1, &batch_buffer_);
    if (scratch_framebuffer_) glDeleteFramebuffers(1, &scratch_framebuffer_);
}

// --- Frame ---

void GlRenderer::begin_frame(const View& view) {
    // Vertices left over from the previous frame belong to the old view and target, so they go out
    // before either is replaced.
    flush();
    screen_due_ = ScreenDue::nothing;  // the last frame was never shown
    view_ = view;
    // Replacing the whole stack also drops surface targets that were set and never reset.
    targets_ = {{app_surface_, true}};
    ++transform_version_;
    bind_target();
    draw_clear(c_black, 1);
}

void GlRenderer::begin_post_draw() {
    flush();
    // From here draws land on the shown frame in its own pixels, with no view applied.
    targets_ = {{-1, false}};
    ++transform_version_;
    bind_target();
    // Only notes the work. The clear, and the copy of the application surface if that is enabled,
    // wait until ready_screen is called.
    screen_due_ = app_surface_drawn_ ? ScreenDue::clear_and_show : ScreenDue::clear;
}

void GlRenderer::ready_screen() {
    if (screen_due_ == ScreenDue::nothing) return;
    bool show = screen_due_ == ScreenDue::clear_and_show;
    // Reset before drawing, because use_texture calls back into this method while it is set and
    // the shown frame is the target, which is the case during the copy below.
    screen_due_ = ScreenDue::nothing;
    // Queued vertices belong to the target bound so far and must reach it before the framebuffer
    // is switched.
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, screen_.framebuffer());
    glViewport(0, 0, screen_.width(), screen_.height());
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (show) show_application_surface();
    // The caller may be in the middle of drawing to another surface, so the framebuffer of the
    // current target is put back.
    bind_target();
}

void GlRenderer::end_frame() {
    flush();
    // The screen_due_ flag is left alone here, so a frame that nobody drew on in post-draw can
    // still be made by present or display_pixels.
    targets_ = {{app_surface_, true}};
    ++transform_version_;
    bind_target();
    ++frame_;
    // A text last used in frame 100 survives while frame_ is at most 160 and goes when it reaches
    // 161. The flush above has already drawn any batch that still used its texture.
    std::erase_if(text_cache_, [&](const auto& entry) {
        return frame_ - entry.second.last_used > 60;  // texts not drawn for two seconds
    });
}

void GlRenderer::show_application_surface() {
    // The stack is set aside so that transform() maps to the shown frame's pixels; the version
    // bump makes the programs pick up that matrix.
    std::vector<Target> targets = std::move(targets_);
    targets_ = {{-1, false}};
    ++transform_version_;
    const RenderTarget& app = surfaces_.at(app_surface_);
    Box shown = letterbox(app.width(), app.height(), screen_.width(), screen_.height());
    Blend blend = blend_;
    auto mask = colour_write_;
    int ref = alpha_ref_;
    ShaderId shader = shader_;
    // Source times one plus destination times zero: the surface replaces what is there, alpha
    // included, whatever blend mode the caller had set. Mask, alpha test and shader are
    // neutralised for the same reason.
    blend_ = {GL_FUNC_ADD, GL_ONE, GL_ZERO, GL_ONE, GL_ZERO};
    colour_write_ = {true, true, true, true};
    alpha_ref_ = -1;
    shader_ = -1;
    draw_part({app.texture().id()}, app.width(), app.height(),
              {shown.x, shown.y, shown.w / app.width(), shown.h / app.height(), 0}, 0, 0, c_white,
              1);
    // Has to happen before the saved state returns, or the copy would be drawn with the caller's
    // blend, mask, shader and target.
    flush();
    blend_ = blend;
    colour_write_ = mask;
    alpha_ref_ = ref;
    shader_ = shader;
    targets_ = std::move(targets);
    ++transform_version_;
}

void GlRenderer::set_display_size(int w, int h) {
    // An unchanged size returns early, which keeps the current picture and avoids allocating a new
    // target.
    if (w <= 0 || h <= 0 || (w == screen_.width() && h == screen_.height())) return;
    flush();
    RenderTarget screen(w, h);
    if (!screen.valid()) return;
    screen_ = std::move(screen);
    // The matrix depends on the target's size, so a cached one would be wrong for the new screen.
    ++transform_version_;
    bind_target();
}

std::vector<std::uint8_t> GlRenderer::display_pixels() {
    ready_screen();
    return read_pixels(screen_);
}

void GlRenderer::present(int framebuffer_w, int framebuffer_h) {
    ready_screen();
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, framebuffer_w, framebuffer_h);
    ShaderProgram::Variant& program = default_program_->variant(false);
    glUseProgram(program.id);
    // Clip space directly; the shown frame's top row goes to the window's top.
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    glUniformMatrix4fv(program.uniform("u_transform"), 1, GL_FALSE, identity);
    // The identity matrix has overwritten the program's own. Versions start at 0 and only rise, so
    // -1 never matches and the next apply_state uploads the matrix again.
    program.transform_version = -1;
    glUniform1i(program.uniform("u_texture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, screen_.texture().id());
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, GL_ZERO);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Texture row v = 0 is the top of the picture and is placed at clip y = 1, the top of the
    // window. Targets are stored top row first while a window counts rows from the bottom, so the
    // flip happens here.
    const BatchVertex quad[] = {{-1, 1, 0, 0, 255, 255, 255, 255},
                                {1, 1, 1, 0, 255, 255, 255, 255},
                                {1, -1, 1, 1, 255, 255, 255, 255},
                                {-1, -1, 0, 1, 255, 255, 255, 255}};
    glBindBuffer(GL_ARRAY_BUFFER, batch_buffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STREAM_DRAW);
    set_attributes();
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    // Draws made after presenting would otherwise go to the window's framebuffer.
    bind_target();
}

void GlRenderer::finish() {
    flush();
    glFinish();
}

// --- Targets and surfaces ---

const RenderTarget* GlRenderer::target_of(SurfaceId s) const {
    // The shown frame isn't in surfaces_, so the surface queries, surface_free and
    // surface_set_target treat -1 as unknown.
    if (s == -1) return &screen_;
    auto it = surfaces_.find(s);
    return it == surfaces_.end() ? nullptr : &it->second;
}

// Needs a non-empty stack whose last entry names a live surface, as the pointer is used unchecked;
// surface_free keeps to this by removing a freed id from the stack.
void GlRenderer::bind_target() {
    const RenderTarget* t = target_of(targets_.back().surface);
    glBindFramebuffer(GL_FRAMEBUFFER, t->framebuffer());
    glViewport(0, 0, t->width(), t->height());
}

std::array<float, 16> GlRenderer::transform() const {
    const Target& target = targets_.back();
    const RenderTarget* t = target_of(target.surface);
    double ax = 1, bx = 0, ay = 1, by = 0;  // drawing space to target pixels
    // A view at x = 100, 512 wide, shown in a port at 0 that is 1024 wide gives ax = 2 and bx =
    // -200, so x = 100 lands on pixel 0 and x = 612 on pixel 1024. A view of zero size falls back
    // to scale 1 instead of dividing by it.
    if (target.room_space) {
        ax = view_.w != 0 ? view_.port_w / view_.w : 1;
        ay = view_.h != 0 ? view_.port_h / view_.h : 1;
        bx = view_.port_x - view_.x * ax;
        by = view_.port_y - view_.y * ay;
    }
    // On a target 1024 wide, pixel 0 becomes clip -1, 512 becomes 0 and 1024 becomes 1. The matrix
    // is column-major, which puts the translation in elements 12 and 13.
    double w = t->width(), h = t->height();
    // Pixel row 0 goes to clip y = -1, the first row in memory: targets are kept top row first.
    return {float(2 * ax / w),
            0,
            0,
            0,
            0,
            float(2 * ay / h),
            0,
            0,
            0,
            0,
            1,
            0,
            float(2 * bx / w - 1),
            float(2 * by / h - 1),
            0,
            1};
}

SurfaceId GlRenderer::surface_create(int w, int h) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
    if (w <= 0 || h <= 0 || w > most || h > most) return -1;
    flush();
    RenderTarget target(w, h);
    if (!target.valid()) return -1;
    SurfaceId id = next_id();
    surfaces_.emplace(id, std::move(target));
    // Making the target may have changed the framebuffer binding, and later draws rely on the
    // current target being bound.
    if (!targets_.empty()) bind_target();
    return id;
}

void GlRenderer::surface_free(SurfaceId s) {
    // The application surface can't be freed: begin_frame and end_frame make it the target by its
    // id.
    if (s == app_surface_ || !surfaces_.count(s)) return;
    // The batch may sample this surface or be meant for it, so it is drawn while the texture still
    // exists.
    flush();
    // The surface may sit anywhere in the stack, even more than once. An entry left behind would
    // make target_of return null in bind_target.
    std::erase_if(targets_, [&](const Target& t) { return t.surface == s; });
    if (targets_.empty()) targets_ = {{app_surface_, true}};
    surfaces_.erase(s);
    ++transform_version_;
    bind_target();
}

bool GlRenderer::surface_exists(SurfaceId s) const { return surfaces_.count(s) > 0; }

int GlRenderer::surface_get_width(SurfaceId s) const {
    auto it = surfaces_.find(s);
    return it == surfaces_.end() ? 0 : it->second.width();
}

int GlRenderer::surface_get_height(SurfaceId s) const {
    auto it = surfaces_.find(s);
    return it == surfaces_.end() ? 0 : it->second.height();
}

bool GlRenderer::surface_set_target(SurfaceId s) {
    // Nothing is pushed for an unknown id, so a call that returned false must not be paired with
    // surface_reset_target.
    if (!surface_exists(s)) return false;
    if (s == app_surface_) ready_screen();  // shows the application surface as it was
    flush();
    targets_.push_back({s, false});
    ++transform_version_;
    bind_target();
    return true;
}

void GlRenderer::surface_reset_target() {
    // The lowest entry is the frame's own target and stays, so surplus resets do nothing.
    if (targets_.size() <= 1) return;
    flush();
    targets_.pop_back();
    ++transform_version_;
    bind_target();
}

void GlRenderer::draw_clear(Colour colour, double alpha) {
    // A full clear would wipe out the pending clear and copy, so both are dropped unmade.
    if (targets_.back().surface == -1) screen_due_ = ScreenDue::nothing;  // cleared anyway
    flush();
    // glClear obeys the colour mask, so it is opened to clear all four channels. apply_state puts
    // the caller's mask back with the next draw.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(colour_get_red(colour) / 255.f, colour_get_green(colour) / 255.f,
                 colour_get_blue(colour) / 255.f, static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    glClear(GL_COLOR_BUFFER_BIT);
}

std::vector<std::uint8_t> GlRenderer::surface_read_pixels(SurfaceId s) const {
    auto it = surfaces_.find(s);
    return it == surfaces_.end() ? std::vector<std::uint8_t>() : read_pixels(it->second);
}

std::vector<std::uint8_t> GlRenderer::read_pixels(const RenderTarget& t) const {
    // Reading must see every draw made so far.
    const_cast<GlRenderer*>(this)->flush();
    // Four bytes a pixel without row padding: 1024 x 576 takes 2359296 bytes. The size is widened
    // before multiplying so that large targets don't overflow an int.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(t.width()) * t.height() * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, t.width(), t.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const_cast<GlRenderer*>(this)->bind_target();
    return pixels;
}

void GlRenderer::application_surface_resize(int w, int h) {
    auto it = surfaces_.find(app_surface_);
    if (w <= 0 || h <= 0 || (w == it->second.width() && h == it->second.height())) return;
    // A frame still due shows the old contents, so it is made before they are replaced.
    ready_screen();
    flush();
    RenderTarget target(w, h);
    if (!target.valid()) return;
    // Only the target behind the id changes, so stack entries and shader samplers that name the
    // application surface stay valid. The old picture isn't carried over.
    it->second = std::move(target);
    ++transform_version_;
    bind_target();
}

// --- State ---

void GlRenderer::set_state(const std::function<void()>& change) {
    // What is queued was drawn under the old state. Callers compare values first, so setting the
    // same state again doesn't split the batch.
    flush();
    change();
}

void GlRenderer::set_blend_mode(BlendMode mode) {
    Blend b;  // normal: colour over, alpha accumulating coverage
    switch (mode) {
        case BlendMode::normal:
            break;
        case BlendMode::add:
            b = {GL_FUNC_ADD, GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE};
            break;
        case BlendMode::subtract:
            // Destination minus source times its alpha: a source of 200 at alpha 0.5 over 150
            // leaves 50. The alpha factors, zero and one, keep the destination's alpha.
            b = {GL_FUNC_REVERSE_SUBTRACT, GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE};
            break;
        case BlendMode::max:
            b = {GL_MAX, GL_ONE, GL_ONE, GL_ONE, GL_ONE};
            break;
    }
    if (b != blend_) set_state([&] { blend_ = b; });
}

void GlRenderer::set_blend_mode_ext(BlendFactor src, BlendFactor dest) {
    // The same pair serves colour and alpha, unlike the normal mode, which weights alpha
    // separately.
    Blend b{GL_FUNC_ADD, gl_factor(src), gl_factor(dest), gl_factor(src), gl_factor(dest)};
    if (b != blend_) set_state([&] { blend_ = b; });
}

void GlRenderer::set_colour_write(bool r, bool g, bool b, bool a) {
    std::array<bool, 4> mask{r, g, b, a};
    if (mask != colour_write_) set_state([&] { colour_write_ = mask; });
}

void GlRenderer::set_alpha_test(bool on, int ref) {
    // Off is -1 and not 0, so a test with reference 0 still counts as on and selects the
    // alpha-test variant of the program.
    int value = on ? std::clamp(ref, 0, 255) : -1;
    if (value != alpha_ref_) set_state([&] { alpha_ref_ = value; });
}

// --- The batch ---

void GlRenderer::use_texture(GLuint texture) {
    // Runs before the caller's vertices are queued, so the late clear can't wipe them.
    if (screen_due_ != ScreenDue::nothing && targets_.back().surface == -1) ready_screen();
    // The size is checked only here and not in push_vertex, so a draw is never split, and the
    // batch can pass 49152 vertices by what one draw adds.
    if (texture != batch_texture_ || batch_.size() >= batch_limit) {
        flush();
        batch_texture_ = texture;
    }
}

void GlRenderer::push_vertex(Point p, float u, float v, std::uint32_t rgba) {
    // Red sits in the lowest byte and alpha in the highest: 0xFF0000FF unpacks to r = 255, g = 0,
    // b = 0, a = 255.
    batch_.push_back({static_cast<float>(p.x), static_cast<float>(p.y), u, v,
                      static_cast<std::uint8_t>(rgba), static_cast<std::uint8_t>(rgba >> 8),
                      static_cast<std::uint8_t>(rgba >> 16),
                      static_cast<std::uint8_t>(rgba >> 24)});
}

ShaderProgram& GlRenderer::current_program() {
    auto it = shaders_.find(shader_);
    // No shader has the id -1, so that value ends up at the default program too.
    return it == shaders_.end() ? *default_program_ : *it->second.program;
}

GLuint GlRenderer::texture_of(const SamplerSource& source) const {
    if (const auto* surface = std::get_if<SurfaceId>(&source)) {
        // Looked up at each flush and not when the sampler is set, so a resized application
        // surface supplies its new texture and a freed surface turns white.
        auto it = surfaces_.find(*surface);
        return it == surfaces_.end() ? white_.id() : it->second.texture().id();
    }
    const auto& sprite = std::get<SpriteSampler>(source);
    auto part = sprite_part(sprite.sprite, sprite.frame);
    return part ? part->texture : white_.id();
}

void GlRenderer::apply_state(ShaderProgram& shader_program, GLuint texture) {
    ShaderProgram::Variant& program = shader_program.variant(alpha_ref_ >= 0);
    glUseProgram(program.id);
    // Each variant remembers the version it last received, so the matrix is computed and uploaded
    // again only after a target, view or size change.
    if (program.transform_version != transform_version_) {
        auto m = transform();
        glUniformMatrix4fv(program.uniform("u_transform"), 1, GL_FALSE, m.data());
        program.transform_version = transform_version_;
    }
    if (alpha_ref_ >= 0 && program.alpha_ref != alpha_ref_) {
        glUniform1f(program.uniform("u_alpha_ref"), static_cast<float>(alpha_ref_));
        program.alpha_ref = alpha_ref_;
    }
    glUniform1i(program.uniform("u_texture"), 0);
    auto shader = shaders_.find(shader_);
    if (shader != shaders_.end()) {
        int unit = 1;
        for (const auto& [name, source] : shader->second.samplers) {
            GLint location = program.uniform(name);
            // The program has no such uniform in use. Skipping it here, before unit++, means it
            // takes up no texture unit.
            if (location < 0) continue;
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, texture_of(source));
            glUniform1i(location, unit++);
        }
    }
    // Back to unit 0, which u_texture reads; otherwise the batch texture would replace the last
    // sampler's.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? texture : white_.id());
    // Sent with every draw and not cached, because draw_clear and present set GL's mask or
    // blending directly.
    glBlendEquation(blend_.equation);
    glBlendFuncSeparate(blend_.src_rgb, blend_.dst_rgb, blend_.src_alpha, blend_.dst_alpha);
    glColorMask(colour_write_[0], colour_write_[1], colour_write_[2], colour_write_[3]);
}

void GlRenderer::set_attributes() {
    GLsizei stride = sizeof(BatchVertex);
    glEnableVertexAttribArray(attribute_position);
    glEnableVertexAttribArray(attribute_texcoord);
    glEnableVertexAttribArray(attribute_colour);
    // GL ties each attribute to the buffer bound at this moment, so callers bind theirs first.
    glVertexAttribPointer(attribute_position, 2, GL_FLOAT, GL_FALSE, stride,
                          buffer_offset(offsetof(BatchVertex, x)));
    glVertexAttribPointer(attribute_texcoord, 2, GL_FLOAT, GL_FALSE, stride,
                          buffer_offset(offsetof(BatchVertex, u)));
    // Normalised, so the bytes 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(attribute_colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          buffer_offset(offsetof(BatchVertex, r)));
}

void GlRenderer::flush() {
    // Makes flushing free when nothing is queued, so callers needn't check first.
    if (batch_.empty()) return;
    apply_state(current_program(), batch_texture_);
    glBindBuffer(GL_ARRAY_BUFFER, batch_buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(BatchVertex)),
                 batch_.data(), GL_STREAM_DRAW);
    set_attributes();
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    batch_.clear();
}

}  // namespace wy::gl
