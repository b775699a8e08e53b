/*
 * Paints the sd machine pictures of a manifest into a temporary folder, measures them through an
 * OpenGL ES renderer and rewrites the content data files with the results. The steps run in a
 * fixed order: context, renderer, painting, measuring, writing, then checking. The check goes back
 * to the files on disk through content_problems, so it judges what was written and not the tables
 * in memory.
 */
#include "tools/assets/content_update.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "game/content/content_validator.h"
#include "platform/gl/gl_context.h"
#include "platform/gl/gl_renderer.h"
#include "tools/assets/asset_build.h"
#include "tools/assets/content_rows.h"

namespace wy::assets {
namespace {

namespace fs = std::filesystem;

// A scratch folder removed with everything in it when it goes.
class ScratchFolder {
public:
    ScratchFolder()
        : path_(fs::temp_directory_path() / ("wy_make_assets_" + std::to_string(getpid()))) {
        // The name varies only by process id, so an earlier process that ended abruptly can have
        // left a folder of the same name, whose files would mix with the new ones.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder() { fs::remove_all(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The sd animations and contours of every machine, laid out as the build lays them out.
BuiltTree paint_machines(const Manifest& manifest, const fs::path& root) {
    const BuiltTree tree{(root / "assets").string(), (root / "packs").string()};
    for (const ManifestFile& f : manifest.files) {
        if (f.look.kind != "machine_animation" && f.look.kind != "machine_contour") continue;
        const fs::path base =
            f.pack.empty() ? fs::path(tree.assets_dir) : fs::path(tree.packs_staging) / f.pack;
        // Index 0 picks both the scale and the folder; the two must agree, or pictures of one size
        // would lie in the folder of another.
        write_asset(f, size_scale(0), (base / size_folders[0]).string());
    }
    return tree;
}

// The tables as the files of `dir` hold them.
game::ContentTables read_tables(const std::string& dir) {
    // Caches each file's text by name. The loader gets views into these strings, and map nodes
    // stay put when others are added, so earlier views hold until read_tables returns.
    std::map<std::string, std::string, std::less<>> texts;
    return game::load_content_tables([&](std::string_view name) -> std::optional<std::string_view> {
        auto it = texts.find(name);
        if (it == texts.end()) {
            std::ifstream in(dir + "/" + std::string(name));
            if (!in) return std::nullopt;
            std::ostringstream text;
            text << in.rdbuf();
            it = texts.emplace(std::string(name), text.str()).first;
        }
        return it->second;
    });
}

}  // namespace

std::vector<std::string> content_problems(const std::string& content_dir) {
    std::vector<std::string> problems;
    for (const game::ContentProblem& p : game::validate_content(read_tables(content_dir))) {
        problems.push_back(p.row.file + ": " + p.row.key + ": " + p.message);
    }
    return problems;
}

ContentUpdate update_content(const Manifest& manifest, const std::string& content_dir) {
    std::string error;
    // Declared first so that it is destroyed last: the measures go first, then the scratch folder,
    // the renderer and finally the context.
    std::unique_ptr<gl::HeadlessGl> context = gl::HeadlessGl::create(error);
    if (!context) throw std::runtime_error("no headless OpenGL ES context: " + error);
    std::unique_ptr<gl::GlRenderer> renderer = gl::GlRenderer::create(error);
    if (!renderer) throw std::runtime_error("no renderer: " + error);

    const ScratchFolder scratch;
    MachineMeasures measures(*renderer, paint_machines(manifest, scratch.path()));
    const game::ContentTables measured = measure_content_rows(game::content_tables(), measures);

    ContentUpdate update;
    update.written = write_content_rows(measured, content_dir);
    update.problems = content_problems(content_dir);
    for (const std::string& line : contour_scale_mismatches(measured, measures)) {
        update.problems.push_back("anim_dims.json: " + line);
    }
    return update;
}

}  // namespace wy::assets
