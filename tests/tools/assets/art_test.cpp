// The art keeps the promises the game relies on: parts fit their machine's contour where the
// layout puts them, the machine's skeleton has the contour's shape, building layers grow step
// by step, and repair overlays are real alpha shapes that cover one another.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <set>

#include "game/content/build_scenes.h"
#include "game/content/content_tables.h"
#include "tools/assets/audio_encode.h"
#include "tools/assets/given_rows.h"
#include "tools/assets/house_art.h"
#include "tools/assets/job_limit.h"
#include "tools/assets/machine_art.h"
#include "tools/assets/machine_design.h"
#include "tools/assets/manifest.h"
#include "tools/assets/scene_art.h"
#include "tools/assets/skeleton_pose.h"
#include "tools/assets/speech.h"
#include "tools/assets/text.h"
#include "tools/assets/voice_text.h"

namespace wy::assets {
namespace {

class Art : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_Init(0), 0);
        IMG_Init(IMG_INIT_PNG);
        ASSERT_TRUE(text_init());
    }
};

int opaque_count(const Canvas& c, int alpha_min = 128) {
    int n = 0;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) n += c.at(x, y).a >= alpha_min;
    }
    return n;
}

// A skeleton made by the tool, read back through its file text with its own pictures.
SkeletonPose read_back(const SkeletonArt& art) {
    std::map<std::string, std::string> files;
    // One file per test process: ctest runs several of these tests at once.
    const std::string tmp =
        ::testing::TempDir() + "/art_test_picture_" + std::to_string(::getpid()) + ".png";
    for (const auto& [path, canvas] : art.images) {
        EXPECT_TRUE(canvas.save_png(tmp));
        std::ifstream in(tmp, std::ios::binary);
        files[path].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string error;
    auto pose = SkeletonPose::load(
        skeleton_json(art.skeleton, 1),
        [&](const std::string& p) -> std::optional<std::string> {
            auto it = files.find(p);
            return it == files.end() ? std::nullopt : std::optional(it->second);
        },
        error);
    EXPECT_TRUE(pose) << error;
    return pose ? *pose : SkeletonPose{};
}

TEST_F(Art, PartsSitOnTheirMachinesContourWhereTheLayoutPutsThem) {
    for (const game::PuzzleLayout& layout : game::content_tables().layouts) {
        for (const std::string& t : layout.transports) {
            const std::string c = t == "g138_excavator" ? "excavator" : t;
            const MachineDesign& design = machine_design(t);
            const Canvas contour = paint_contour(machine_design(c), 1);
            ASSERT_EQ(design.parts.size(), layout.rows.size()) << t;
            for (std::size_t r = 0; r < design.parts.size(); ++r) {
                const MachinePart& p = design.parts[r];
                EXPECT_EQ(p.index, layout.part_indexes[r]) << t;
                EXPECT_EQ(p.x, layout.rows[r].x_offset) << t << " row " << r;
                EXPECT_EQ(p.y, layout.rows[r].y_offset) << t << " row " << r;
                EXPECT_EQ(p.depth, layout.rows[r].depth_step) << t << " row " << r;
                // The part drawn centred on its place lands on the contour.
                const Canvas part = paint_part(design, p.index, 1);
                const int ox = static_cast<int>(contour.width() / 2.0 + p.x - part.width() / 2.0);
                const int oy = static_cast<int>(contour.height() / 2.0 + p.y - part.height() / 2.0);
                int on = 0, total = 0;
                for (int y = 0; y < part.height(); ++y) {
                    for (int x = 0; x < part.width(); ++x) {
                        if (part.at(x, y).a < 128) continue;
                        ++total;
                        const int cx = ox + x, cy = oy + y;
                        on += cx >= 0 && cy >= 0 && cx < contour.width() && cy < contour.height() &&
                              contour.at(cx, cy).a >= 128;
                    }
                }
                EXPECT_GE(on, total * 0.97) << t << " part " << p.index << " row " << r;
            }
        }
    }
}

// The parts are cut from the machine: put together at their rows they are the whole machine,
// the parts of a given layout each sit on it, and its wheels stand on one ground line.
TEST_F(Art, AFinishedPuzzleIsTheWholeMachine) {
    for (const game::TransportRow& row : game::content_tables().transports) {
        const MachineDesign& d = machine_design(row.name);
        const Canvas machine = paint_machine(d, 1, 1);
        Canvas puzzle(machine.width(), machine.height());
        const double cx = machine.width() / 2.0, cy = machine.height() / 2.0;
        for (const MachinePart& p : d.parts) {
            const Canvas part = paint_part(d, p.index, 1);
            puzzle.blit(part, static_cast<int>(cx + p.x - part.width() / 2.0),
                        static_cast<int>(cy + p.y - part.height() / 2.0));
            if (given_layout(d.plan.transport)) {
                EXPECT_GE(machine.at(static_cast<int>(cx + p.x), static_cast<int>(cy + p.y)).a, 128)
                    << row.name << " part " << p.index << " is off the machine";
            }
        }
        int shown = 0, covered = 0;
        for (int y = 0; y < machine.height(); ++y) {
            for (int x = 0; x < machine.width(); ++x) {
                if (machine.at(x, y).a < 128) continue;
                ++shown;
                covered += puzzle.at(x, y).a >= 128;
            }
        }
        EXPECT_GE(covered, shown * 0.99) << row.name;
        ASSERT_GE(d.wheels.size(), 2u) << row.name;
        for (const Wheel& w : d.wheels)
            EXPECT_NEAR(w.y + w.r, d.wheels[0].y + d.wheels[0].r, 1) << row.name;
    }
}

// Every machine comes apart along its seams into parts that each show something, and each
// part's picture is its part with a small clear margin: laid-out parts sit in the middle of
// their pictures; a given part's picture is centred on its given place, so it is tight on the
// near side of each axis.
TEST_F(Art, PartPicturesAreTheirPartsWithoutEmptyMargins) {
    constexpr int slack = 2;  // rounding to whole pixels, at each side
    for (const game::TransportRow& row : game::content_tables().transports) {
        const MachineDesign& d = machine_design(row.name);
        EXPECT_FALSE(d.seams.empty()) << row.name << " is not cut along its seams";
        for (const MachinePart& p : d.parts) {
            const Canvas part = paint_part(d, p.index, 1);
            int l, t, r, b;
            ASSERT_TRUE(part.opaque_box(1, l, t, r, b)) << row.name << " part " << p.index;
            EXPECT_GE(opaque_count(part), 200) << row.name << " part " << p.index;
            const int left = l, right = part.width() - 1 - r;
            const int top = t, bottom = part.height() - 1 - b;
            const int limit = static_cast<int>(art_margin) + slack;
            if (given_layout(d.plan.transport)) {
                EXPECT_LE(std::min(left, right), limit) << row.name << " part " << p.index;
                EXPECT_LE(std::min(top, bottom), limit) << row.name << " part " << p.index;
            } else {
                EXPECT_LE(std::max({left, right, top, bottom}), limit)
                    << row.name << " part " << p.index << ": margins " << left << " " << top << " "
                    << right << " " << bottom;
            }
        }
    }
}

// The pose is the contour scaled by the machine's pose scale, centred on the same point, so
// the games that fit the one over the other scale both axes alike.
TEST_F(Art, MachineSkeletonSetupPoseIsTheContourAtItsPoseScale) {
    for (const std::string t : {"logger", "g47_moving_truck", "concrete_mixer", "g99_ambulance"}) {
        const MachineDesign& d = machine_design(t);
        const SkeletonPose pose = read_back(machine_skeleton(d, "img", 1));
        for (const std::string a : {"__setup", "action", "parade", "idle"}) {
            EXPECT_NE(std::find(pose.animations().begin(), pose.animations().end(), a),
                      pose.animations().end())
                << t << " " << a;
        }
        EXPECT_GE(pose.duration("action"), 1.0);
        Canvas drawn(2000, 1400);
        pose.draw(drawn, "__setup", 0, 1000, 700, 1);
        const Canvas contour = paint_contour(d, 1);
        int l, tp, r, b, cl, ct, cr, cb;
        ASSERT_TRUE(drawn.opaque_box(100, l, tp, r, b));  // the faint shadow is left out
        ASSERT_TRUE(contour.opaque_box(100, cl, ct, cr, cb));
        const double scale = machine_pose_scale(d);
        EXPECT_GT(scale, 0.9) << t;
        EXPECT_NEAR(r - l, scale * (cr - cl), 6) << t;
        EXPECT_NEAR(b - tp, scale * (cb - ct), 6) << t;
        EXPECT_NEAR((l + r) / 2.0 - 1000, scale * ((cl + cr) / 2.0 - contour.width() / 2.0), 4)
            << t;
    }
}

TEST_F(Art, StagedLayersGrowWithEveryStepAndRestAsBuilt) {
    SceneUse use;
    use.house = 0;
    use.stage = 3;
    use.staged = use.control = true;
    use.actions = 4;
    use.idles = 3;
    use.transport = "excavator";
    ManifestFile file{"g4_building/spr_g4_tr4.json", "", FileKind::skeleton, 1, {}, {}};
    file.look.kind = "scene_layer";
    file.look.uses = {use};
    const auto names = scene_animations(file.look.uses);
    ASSERT_EQ(names.size(), 7u);  // action_1..4, idle_1..3
    const SkeletonPose pose = read_back(scene_skeleton(file, "img", 1));
    auto built = [&](const std::string& a, double t) {
        Canvas c(1200, 700);
        pose.draw(c, a, t, 600, 350, 1);
        return opaque_count(c);
    };
    int previous = built("action_1", 0);
    for (int n = 1; n <= 4; ++n) {
        const std::string action = "action_" + std::to_string(n);
        const int end = built(action, pose.duration(action));
        EXPECT_GT(end, previous) << action;
        if (n < 4) {
            EXPECT_NEAR(built("idle_" + std::to_string(n), 0), end, end * 0.02) << n;
        }
        previous = end;
    }
}

// The spots the art places itself sit on the body, spread over different parts of it.
TEST_F(Art, PlacedRustSpotsSpreadOverTheBody) {
    const game::ContentTables& t = game::content_tables();
    for (const game::TransportRow& row : t.transports) {
        if (given_repair_row(row.repair)) continue;
        const MachineDesign& d = machine_design(row.name);
        const Canvas machine = paint_machine(d, 1, 1);
        const double cx = machine.width() / 2.0, cy = machine.height() / 2.0;
        std::set<int> parts;
        for (const RepairSpot& s : d.spots) {
            EXPECT_GE(
                machine.at(static_cast<int>(cx + s.rust.x), static_cast<int>(cy + s.rust.y)).a, 250)
                << row.name;
            parts.insert(part_at(d, s.rust));
        }
        // Body parts (not whole wheels) with room for a spot: somewhere a disc of radius 18 lies
        // wholly on the machine.
        auto solid = [&](double x, double y) {
            return x >= 0 && y >= 0 && x < machine.width() && y < machine.height() &&
                   machine.at(static_cast<int>(x), static_cast<int>(y)).a >= 200;
        };
        std::set<int> roomy;
        for (int y = 0; y < machine.height(); y += 4) {
            for (int x = 0; x < machine.width(); x += 4) {
                bool room = solid(x, y);
                for (int a = 0; a < 8 && room; ++a) {
                    room = solid(x + 18 * std::cos(a * 0.785398), y + 18 * std::sin(a * 0.785398));
                }
                const int part = part_at(d, {x + 0.5 - cx, y + 0.5 - cy});
                if (room && d.parts[static_cast<std::size_t>(part)].wheel < 0) roomy.insert(part);
            }
        }
        EXPECT_GE(parts.size(), std::min<std::size_t>(3, roomy.size())) << row.name;
    }
}

// What a stage's scene shows once the stage is built: its staged and completed layers at the
// end of their animations, without the machine that drove in.
class BuiltHouse {
public:
    explicit BuiltHouse(const Manifest& m) : m_(m) {}

    Canvas at(int house, int stage) {
        Canvas shown(1400, 1000);
        for (const ManifestFile& f : m_.files) {
            if (f.look.kind != "scene_layer") continue;
            for (const SceneUse& u : f.look.uses) {
                if (u.house != house || u.stage != stage) continue;
                std::string animation = u.animation;
                if (u.staged) {
                    animation = u.prefix + "action_" + std::to_string(u.actions);
                } else if (u.loop || !parse_step_name(animation)) {
                    continue;
                }
                const SkeletonPose& p = pose(f);
                p.draw(shown, animation, p.duration(animation), 700, 600, 1);
            }
        }
        return shown;
    }

private:
    const SkeletonPose& pose(const ManifestFile& f) {
        auto it = poses_.find(f.path);
        if (it != poses_.end()) return it->second;
        SkeletonArt art = scene_skeleton(f, "img", 1);
        std::erase_if(art.skeleton.slots, [](const auto& s) { return s.name == "machine"; });
        return poses_.emplace(f.path, read_back(art)).first->second;
    }

    const Manifest& m_;
    std::map<std::string, SkeletonPose> poses_;
};

TEST_F(Art, EveryStageShowsTheHouseOfTheStageBeforeAndMore) {
    const Manifest m = build_manifest(WY_ASSET_DATA_DIR);
    BuiltHouse built(m);
    for (const game::House& h : game::content_tables().houses) {
        const int house = h.house, stages = static_cast<int>(h.transports.size());
        Canvas before = built.at(house, 0);
        for (int stage = 1; stage < stages; ++stage) {
            const Canvas now = built.at(house, stage);
            int lost = 0;
            for (int y = 0; y < now.height(); ++y) {
                for (int x = 0; x < now.width(); ++x) {
                    lost += before.at(x, y).a >= 128 && now.at(x, y).a < 128;
                }
            }
            EXPECT_EQ(lost, 0) << "house " << house << " stage " << stage;
            // The tutorial house plays one scene at every stage.
            if (game::get_build_movie(house, stage) != game::get_build_movie(house, stage - 1)) {
                EXPECT_GT(opaque_count(now), opaque_count(before))
                    << "house " << house << " stage " << stage;
            }
            before = now;
        }
    }
}

// A house alone in the building scene's box.
Canvas house_alone(int house, int stage) {
    Canvas c(560, 400);
    paint_house(c, house, stage, 0, 0, 560, 400);
    return c;
}

TEST_F(Art, EveryHouseIsItsOwnBuildingStandingOnOneGroundLine) {
    std::vector<std::pair<int, Canvas>> finished;
    for (const game::House& h : game::content_tables().houses) {
        const int stages = static_cast<int>(h.transports.size());
        for (int stage = 0; stage < stages; ++stage) {
            int left = 0, top = 0, right = 0, bottom = 0;
            ASSERT_TRUE(house_alone(h.house, stage).opaque_box(128, left, top, right, bottom))
                << "house " << h.house << " stage " << stage;
            EXPECT_EQ(bottom, 399) << "house " << h.house << " stage " << stage;
        }
        Canvas last = house_alone(h.house, stages - 1);
        // What the map and the menus show of a finished house is the last stage's building.
        const Canvas whole = house_alone(h.house, 99);
        int unlike = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) unlike += !(whole.at(x, y) == last.at(x, y));
        }
        EXPECT_EQ(unlike, 0) << "house " << h.house;
        finished.emplace_back(h.house, std::move(last));
    }
    // Any two finished houses differ in a good share of what either covers.
    for (std::size_t i = 0; i < finished.size(); ++i) {
        for (std::size_t j = i + 1; j < finished.size(); ++j) {
            const Canvas &a = finished[i].second, &b = finished[j].second;
            int either = 0, one = 0;
            for (int y = 0; y < a.height(); ++y) {
                for (int x = 0; x < a.width(); ++x) {
                    const bool in_a = a.at(x, y).a >= 128, in_b = b.at(x, y).a >= 128;
                    either += in_a || in_b;
                    one += in_a != in_b;
                }
            }
            EXPECT_GT(one * 8, either)
                << "houses " << finished[i].first << " and " << finished[j].first << " look alike";
        }
    }
}

TEST_F(Art, TheSeasonalRaceHouseIsAsBigAsTheOtherMapHouses) {
    const Manifest m = build_manifest(WY_ASSET_DATA_DIR);
    const ManifestFile* house = m.find("", "map_menu/h0/garden.png");
    ASSERT_TRUE(house);
    for (const char* path : {"map_menu/seasonal_diwali.png", "map_menu/seasonal_helloween.png"}) {
        const ManifestFile* seasonal = m.find("", path);
        ASSERT_TRUE(seasonal) << path;
        EXPECT_EQ(seasonal->look.width, house->look.width) << path;
        EXPECT_EQ(seasonal->look.height, house->look.height) << path;
    }
}

TEST_F(Art, RepairOverlaysAreSoftShapesThatCoverEachOther) {
    const MachineDesign& d = machine_design("dumper");
    for (int spot = 0; spot < 5; ++spot) {
        const Canvas rust = paint_repair(d, spot, RepairKind::rust, 1);
        const Canvas ground = paint_repair(d, spot, RepairKind::ground, 1);
        const Canvas paint = paint_repair(d, spot, RepairKind::paint, 1);
        int soft = 0, clear = 0;
        for (int y = 0; y < rust.height(); ++y) {
            for (int x = 0; x < rust.width(); ++x) {
                const bool shows = rust.at(x, y).a > 0;
                EXPECT_EQ(shows, ground.at(x, y).a > 0);
                EXPECT_EQ(shows, paint.at(x, y).a > 0);
                soft += rust.at(x, y).a > 0 && rust.at(x, y).a < 200;
                clear += !shows;
            }
        }
        EXPECT_GT(soft, 10) << "spot " << spot << " has no soft edge";
        EXPECT_GT(clear, rust.width() * rust.height() / 10) << "spot " << spot << " is a square";
    }
}

// A reading must not depend on what was read before it: the build reads on many threads, in
// no fixed order, and caches readings from earlier builds.
TEST_F(Art, VoiceLinesAreTheSameBytesEveryTimeAndDifferByLanguage) {
    const std::string a = encode_ogg(shape_voice(speak("logger", "en")), "en/h1_logger");
    const std::string ru = encode_ogg(shape_voice(speak("лесовоз", "ru")), "ru/h1_logger");
    const std::string other = encode_ogg(shape_voice(speak("Well done!", "en")), "en/x");
    EXPECT_EQ(a, encode_ogg(shape_voice(speak("logger", "en")), "en/h1_logger"));
    EXPECT_EQ(ru, encode_ogg(shape_voice(speak("лесовоз", "ru")), "ru/h1_logger"));
    EXPECT_NE(a, ru);
    EXPECT_NE(a, other);
    EXPECT_EQ(a.compare(0, 4, "OggS"), 0);
    EXPECT_THROW(speak("logger", "no-such-voice"), std::runtime_error);
}

TEST(VoiceText, LinesAreReadFromTheirLanguagesWords) {
    const Vocabulary words = Vocabulary::load(WY_VOICE_WORDS);
    const struct {
        std::string line, language, text;
    } cases[] = {
        {"h1_logger", "en", "logger"},
        {"hb14_funiture", "en", "furniture"},
        {"gc_end_foutain", "en", "Well done! It is finished: fountain"},
        {"gc_inspiration_2", "en", "Well done!"},
        {"ph_lets_fuel_2", "en", "Let's fill up the tank!"},
        {"gc_end_red_house", "ru", "Молодец! Готово: красный дом"},
        {"g74_fire_truck", "de", "Feuerwehrauto"},
        {"g4_excavator", "zh", "挖掘机"},
        {"gc_inspiration_3", "fr", "Génial !"},
        // Words the language has no entry for are left out; a line left with none is praise.
        {"hb2_arborplacement", "ru", "Молодец!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(words.text(c.line, c.language), c.text) << c.line << " in " << c.language;
    }
    EXPECT_EQ(words.voice("zh"), "cmn");
    EXPECT_EQ(words.voice("xx"), "");
}

TEST(JobLimit, ReadFromTheBuildCommand) {
    const struct {
        std::vector<std::string> args;
        int jobs;
    } cases[] = {
        {{"ninja", "-j", "4"}, 4},    {{"ninja", "-j4", "assets"}, 4},
        {{"make", "--jobs=6"}, 6},    {{"ninja", "-C", "build", "-j", "12"}, 12},
        {{"ninja", "assets"}, 0},     {{"ninja", "-j"}, 0},
        {{"ninja", "-j", "many"}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(jobs_in_command(c.args), c.jobs) << c.args.back();
}

}  // namespace
}  // namespace wy::assets
