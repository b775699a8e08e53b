// The content rows the tables leave to the art agree with the built art: measuring the built
// tree again gives the tables' rows, every pose gives its row's contour scale, the rust spots
// lie on the machine where the repair game draws it, and complete scene layers show their
// layer as its stage left it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <regex>
#include <vector>

#include "game/content/content_tables.h"
#include "game/content/content_validator.h"
#include "game/core/state/room_table.h"
#include "platform/packs/zip_unpack.h"
#include "tests/tools/assets/headless_gl.h"
#include "tools/assets/asset_build.h"
#include "tools/assets/content_rows.h"
#include "tools/assets/given_rows.h"
#include "tools/assets/machine_fit.h"
#include "tools/assets/room_walk.h"
#include "tools/assets/skeleton_pose.h"

namespace wy::assets {
namespace {

// The packs' contents, unpacked once into a scratch folder that goes when the tests end.
std::string unpacked_packs() {
    namespace fs = std::filesystem;
    static const struct Folder {
        fs::path path = fs::temp_directory_path() / ("wy_content_rows_" + std::to_string(getpid()));
        Folder() {
            fs::remove_all(path);
            // Outer packs first: "house" holds "house/pack_forge", which then comes with it.
            std::vector<fs::path> zips;
            for (const auto& e : fs::recursive_directory_iterator(WY_PACKS_DIR)) {
                if (e.path().extension() == ".zip") zips.push_back(e.path());
            }
            std::sort(zips.begin(), zips.end(), [](const fs::path& a, const fs::path& b) {
                return std::distance(a.begin(), a.end()) < std::distance(b.begin(), b.end());
            });
            for (const fs::path& zip : zips) {
                fs::path dest = path / fs::relative(zip, WY_PACKS_DIR);
                dest.replace_extension();
                if (fs::exists(dest)) continue;
                fs::create_directories(dest.parent_path());
                const std::string error = packs::unpack_zip(zip.string(), dest.string(), {});
                if (!error.empty()) std::cerr << zip << ": " << error << "\n";
            }
        }
        ~Folder() { fs::remove_all(path); }
    } folder;
    return folder.path.string();
}

// Made on first use, so listing the tests unpacks nothing.
const BuiltTree& built() {
    static const BuiltTree tree{WY_ASSETS_DIR, unpacked_packs()};
    return tree;
}

std::optional<std::string> read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Canvas read_picture(const SpriteEntry& e) {
    Canvas c;
    EXPECT_TRUE(Canvas::load(built().sd_path(e.pack, e.file), c)) << e.file;
    return c;
}

SkeletonPose read_pose(const SpriteEntry& e) {
    const std::string path = built().sd_path(e.pack, e.file);
    const std::string dir = path.substr(0, path.find_last_of('/') + 1);
    std::string error;
    auto pose = SkeletonPose::load(
        read_bytes(path).value_or(""),
        [&](const std::string& rel) { return read_bytes(dir + rel); }, error);
    EXPECT_TRUE(pose) << path << ": " << error;
    return pose.value_or(SkeletonPose{});
}

const SpriteEntry& entry(const std::vector<SpriteEntry>& list, const std::string& name) {
    static const SpriteEntry none;
    for (const SpriteEntry& e : list) {
        if (e.name == name) return e;
    }
    ADD_FAILURE() << "no " << name;
    return none;
}

int opaque(const Canvas& c, int x, int y) {
    return x >= 0 && y >= 0 && x < c.width() && y < c.height() && c.at(x, y).a >= 128;
}

class ContentRows : public HeadlessGlTest {
protected:
    void SetUp() override {
        HeadlessGlTest::SetUp();
        if (renderer) measures = std::make_unique<MachineMeasures>(*renderer, built());
    }
    void TearDown() override { measures.reset(); }

    std::unique_ptr<MachineMeasures> measures;
};

TEST_F(ContentRows, MeasuringTheBuiltArtAgainGivesTheTablesRows) {
    const game::ContentTables& t = game::content_tables();
    const game::ContentTables m = measure_content_rows(t, *measures);
    for (std::size_t i = 0; i < t.layouts.size(); ++i) {
        EXPECT_EQ(m.layouts[i].rows, t.layouts[i].rows) << t.layouts[i].transports.front();
    }
    for (std::size_t i = 0; i < t.scenes.size(); ++i) {
        for (std::size_t r = 0; r < t.scenes[i].layers.size(); ++r) {
            EXPECT_EQ(m.scenes[i].layers[r].text, t.scenes[i].layers[r].text)
                << "house " << t.scenes[i].house << " stage " << t.scenes[i].stage.value_or(-1)
                << " row " << r;
        }
    }
    for (std::size_t i = 0; i < t.repair_offsets.size(); ++i) {
        const std::string& key = t.repair_offsets[i].key;
        EXPECT_EQ(m.repair_offsets[i].rust, t.repair_offsets[i].rust) << key;
        EXPECT_EQ(m.repair_offsets[i].ground, t.repair_offsets[i].ground) << key;
        EXPECT_EQ(m.repair_offsets[i].paint, t.repair_offsets[i].paint) << key;
    }
    for (std::size_t i = 0; i < t.anim_dims.size(); ++i) {
        EXPECT_EQ(m.anim_dims[i].row, t.anim_dims[i].row) << t.anim_dims[i].keys.front();
    }
    EXPECT_TRUE(game::content_provisional_rows(m).empty());
    EXPECT_TRUE(game::validate_content(m).empty());
}

TEST_F(ContentRows, EveryPoseGivesItsRowsContourScale) {
    for (const std::string& line : contour_scale_mismatches(game::content_tables(), *measures)) {
        ADD_FAILURE() << line;
    }
}

// Draws the machine as the repair game fits it and puts each rust picture at its row's offset
// from the machine's origin: nearly all of every spot lies on the machine. The rows the game's
// design gives were made for other art and are left out.
TEST_F(ContentRows, RustSpotsLieOnTheMachineWhereTheRepairGameDrawsIt) {
    for (const game::RepairOffsets& row : game::content_tables().repair_offsets) {
        if (given_repair_row(row.key)) continue;
        const game::TransportRow* machine = nullptr;
        for (const game::TransportRow& t : game::content_tables().transports) {
            if (!machine && t.repair == row.key) machine = &t;
        }
        ASSERT_TRUE(machine);
        const std::string& t = machine->name;
        int house = -1, stage = -1;
        for (const game::House& h : game::content_tables().houses) {
            for (std::size_t s = 0; s < h.transports.size() && house < 0; ++s) {
                if (h.transports[s] == t) house = h.house, stage = static_cast<int>(s);
            }
        }
        const auto list = room_list(game::rm_g5_repair, house, stage);
        const double scale =
            repair_draw_scale(measures->contour_box(t), measures->pose(t, repair_alpha_ref));
        Canvas drawn(1400, 1000);
        const double ox = 700, oy = 500;
        read_pose(entry(list, "spr_g5_tran_animation")).draw(drawn, "__setup", 0, ox, oy, scale);
        for (std::size_t i = 0; i < row.rust.size(); ++i) {
            const Canvas rust =
                read_picture(entry(list, "spr_g5_damage_" + std::to_string(i) + "_0"));
            const int left = static_cast<int>(ox + row.rust[i].dx - rust.width() / 2);
            const int top = static_cast<int>(oy + row.rust[i].dy - rust.height() / 2);
            int on = 0, total = 0;
            for (int y = 0; y < rust.height(); ++y) {
                for (int x = 0; x < rust.width(); ++x) {
                    if (rust.at(x, y).a < 128) continue;
                    ++total;
                    on += opaque(drawn, left + x, top + y);
                }
            }
            EXPECT_GE(on, total * 0.9) << row.key << " spot " << i;
        }
    }
}

// The points the game's design gives on a machine, every fuel-tank filler and the rust centres
// of the given repair rows, lie on the machine as the fueling and repair games fit it.
TEST_F(ContentRows, GivenTankPointsAndRustCentresLieOnTheFittedMachine) {
    const game::ContentTables& tables = game::content_tables();
    for (const game::TransportRow& t : tables.transports) {
        int house = -1, stage = -1;
        for (const game::House& h : tables.houses) {
            for (std::size_t s = 0; s < h.transports.size() && house < 0; ++s) {
                if (h.transports[s] == t.name) house = h.house, stage = static_cast<int>(s);
            }
        }
        ASSERT_GE(house, 0) << t.name;
        const auto fueling = room_list(game::rm_g3_fueling, house, stage);
        const Canvas fuelled = fitted_machine(read_pose(entry(fueling, "spr_g3_tran_animation")),
                                              read_picture(entry(fueling, "spr_g3_tran_contour")),
                                              MachineFit::fueling, 1400, 1000);
        EXPECT_TRUE(opaque(fuelled, 700 + t.tank.dx, 500 + t.tank.dy))
            << t.name << " tank (" << t.tank.dx << ", " << t.tank.dy << ")";
        const game::RepairOffsets* row = tables.repair(t.repair);
        if (!row || !given_repair_row(row->key)) continue;
        const auto repair = room_list(game::rm_g5_repair, house, stage);
        const Canvas repaired = fitted_machine(read_pose(entry(repair, "spr_g5_tran_animation")),
                                               read_picture(entry(repair, "spr_tran_contour")),
                                               MachineFit::repair, 1400, 1000);
        for (std::size_t i = 0; i < row->rust.size(); ++i) {
            EXPECT_TRUE(opaque(repaired, 700 + row->rust[i].dx, 500 + row->rust[i].dy))
                << row->key << " rust " << i;
        }
    }
}

// A complete layer shows, frozen at the end of its animation, what its layer looked like when
// the stage that built it ended: the end of the skeleton's last building step of that stage.
TEST_F(ContentRows, CompleteLayersShowTheirLayerAsItsStageLeftIt) {
    static const std::regex step_name("^(.*?)action_([0-9]+)$");
    const game::ContentTables& t = game::content_tables();
    int checked = 0;
    for (const game::Scene& scene : t.scenes) {
        if (!scene.stage) continue;
        for (std::size_t r = 0; r < scene.layers.size(); ++r) {
            const game::SceneRow& row = scene.layers[r].row;
            if (row.c.value_or(0) != 1 || given_scene_row(scene.house, scene.stage, int(r))) {
                continue;
            }
            // The stage that built the layer and the prefix of its steps there.
            std::optional<std::string> prefix;
            for (int s = *scene.stage - 1; s >= 0 && !prefix; --s) {
                for (const game::SceneLayer& l : t.scene(scene.house, s)->layers) {
                    if (l.row.s == row.s && l.row.st.value_or(0) == 1) {
                        prefix = l.row.pre.value_or("");
                    }
                }
            }
            if (!prefix) continue;
            const auto list = room_list(game::rm_g4_building, scene.house, *scene.stage);
            const SkeletonPose pose = read_pose(entry(list, row.s));
            std::string last;
            int steps = 0;
            for (const std::string& name : pose.animations()) {
                std::smatch m;
                if (std::regex_match(name, m, step_name) && m[1] == *prefix &&
                    std::stoi(m[2]) > steps) {
                    steps = std::stoi(m[2]), last = name;
                }
            }
            auto shown = [&](const std::string& animation) {
                Canvas c(1400, 900);
                pose.draw(c, animation, pose.duration(animation), 700, 450, 1);
                std::vector<Colour> pixels;
                for (int y = 0; y < c.height(); y += 2) {
                    for (int x = 0; x < c.width(); x += 2) pixels.push_back(c.at(x, y));
                }
                return pixels;
            };
            EXPECT_TRUE(shown(*row.a) == shown(last))
                << "house " << scene.house << " stage " << *scene.stage << ": " << row.s
                << " shows " << *row.a << ", its stage ended on " << last;
            ++checked;
        }
    }
    EXPECT_GT(checked, 10);
}

}  // namespace
}  // namespace wy::assets
