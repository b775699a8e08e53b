#pragma once
// The content rows the tables leave to the art, measured on the built art with the game's own
// routines: the puzzle offsets where the machine design puts each part on its contour, the
// repair offsets where the repair game draws each spot of the fitted machine, the dimension
// rows of each machine's "__setup" pose (get_anim_dim on the real renderer), and the finished
// step a complete layer of a build scene shows.
#include <map>
#include <string>
#include <vector>

#include "engine/render/mask.h"
#include "engine/render/renderer.h"
#include "game/content/content_tables.h"
#include "game/content/measure/renderer_pose_measurer.h"

namespace wy::assets {

// Where the measures find the built sd files: the asset folder and the folder the packs were
// gathered in before zipping.
struct BuiltTree {
    std::string assets_dir;
    std::string packs_staging;

    // The sd file on disk of a room list entry's file and pack id.
    std::string sd_path(const std::string& pack_id, const std::string& file) const;
};

// The alpha reference of the repair game's measure of the machine's pose.
constexpr int repair_alpha_ref = 120;
// The alpha reference of the dimension rows.
constexpr int anim_dim_alpha_ref = 100;

// The scale the repair game draws the machine's pose at: the height of the contour picture's
// box of visible pixels over the pose's measured height.
double repair_draw_scale(const PixelBox& contour_box, const game::AnimDim& pose);

// The stage machine's animation and contour as the repair room loads them, measured once each.
class MachineMeasures {
public:
    MachineMeasures(Renderer& renderer, BuiltTree tree);
    ~MachineMeasures();
    MachineMeasures(const MachineMeasures&) = delete;
    MachineMeasures& operator=(const MachineMeasures&) = delete;

    // The transport's "__setup" pose as get_anim_dim measures it.
    game::AnimDim pose(const std::string& transport, int alpha_ref);
    // The contour picture's full width and its box of visible pixels.
    int contour_width(const std::string& transport);
    PixelBox contour_box(const std::string& transport);

private:
    struct Loaded {
        SpriteId animation = -1;
        SpriteId contour = -1;
    };
    const Loaded& load(const std::string& transport);

    Renderer& renderer_;
    BuiltTree tree_;
    game::RendererPoseMeasurer measurer_;
    std::map<std::string, Loaded> loaded_;
};

// The tables with every row the art decides measured anew and no row marked provisional; the
// rows the game's design gives stay as they are. Throws std::runtime_error when a machine's
// files do not load.
game::ContentTables measure_content_rows(const game::ContentTables& tables,
                                         MachineMeasures& measures);

// The dimension rows whose contour scale the art does not give: the contour picture's width
// over the measured pose width (anim_dim_row) differs from the row's. One line per key.
std::vector<std::string> contour_scale_mismatches(const game::ContentTables& tables,
                                                  MachineMeasures& measures);

}  // namespace wy::assets
