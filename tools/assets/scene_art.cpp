#include "tools/assets/scene_art.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/content/build_scenes.h"
#include "game/content/content_tables.h"
#include "game/content/scene_row.h"
#include "tools/assets/house_art.h"
#include "tools/assets/random.h"
#include "tools/assets/ui_art.h"

namespace wy::assets {
namespace {

constexpr double action_seconds = 1.6;
constexpr double idle_seconds = 1.2;
constexpr double ambient_seconds = 3.0;
const std::string default_animation = "animation";

// The house is built in this box around the layer's position (512, 288).
constexpr double house_left = -280, house_width = 560, house_bottom = 200, house_height = 400;
constexpr double machine_y = 222;
// A looping layer's cloud drifts this far above the layer's position: low enough to stay in
// sight under the building room's largest view shift on the widest screen.
constexpr double cloud_y = -120, cloud_width = 200, cloud_height = 80;

// One set of building steps of a layer: the animations named prefix + "action_N" / "idle_N".
struct Block {
    std::string prefix;
    int house = 0;
    int stage = 0;
    int slot = 0, slots = 1;
    int actions = 0, idles = 0;
    bool control = false;
    std::string transport;
};

}  // namespace

std::optional<StepName> parse_step_name(const std::string& animation) {
    for (const char* kind : {"action", "idle"}) {
        const std::string marker = std::string(kind) + "_";
        const std::size_t at = animation.rfind(marker);
        if (at == std::string::npos) continue;
        const std::string digits = animation.substr(at + marker.size());
        if (digits.empty() || digits.size() > 6 ||
            !std::all_of(digits.begin(), digits.end(),
                         [](char ch) { return ch >= '0' && ch <= '9'; })) {
            continue;
        }
        return StepName{animation.substr(0, at), kind, std::stoi(digits)};
    }
    return std::nullopt;
}

namespace {

struct Plan {
    std::vector<Block> blocks;         // by stage
    std::vector<std::string> ambient;  // animations without steps, default first
};

Plan plan_of(const std::vector<SceneUse>& uses) {
    Plan plan;
    auto block = [&](const std::string& prefix, const SceneUse& u) -> Block& {
        for (Block& b : plan.blocks) {
            if (b.prefix == prefix) return b;
        }
        plan.blocks.push_back(
            {prefix, u.house, u.stage, u.slot, u.slots, 0, 0, false, u.transport});
        return plan.blocks.back();
    };
    // Staged rows first: they decide where each block stands.
    for (const SceneUse& u : uses) {
        if (!u.staged) continue;
        Block& b = block(u.prefix, u);
        b.actions = std::max(b.actions, u.actions);
        b.idles = std::max(b.idles, u.idles);
        if (u.control) {
            b.control = true;
            b.transport = u.transport;
        }
    }
    bool needs_default = false;
    for (const SceneUse& u : uses) {
        std::optional<StepName> step;
        if (u.animation.empty()) {
            needs_default |= !u.staged;
        } else if ((step = parse_step_name(u.animation))) {
            Block& b = block(step->prefix, u);
            // An idle N needs the action N it rests after.
            b.actions = std::max(b.actions, step->n);
            if (step->kind == "idle") b.idles = std::max(b.idles, step->n);
        } else if (std::find(plan.ambient.begin(), plan.ambient.end(), u.animation) ==
                   plan.ambient.end()) {
            plan.ambient.push_back(u.animation);
        }
    }
    if (needs_default) plan.ambient.insert(plan.ambient.begin(), default_animation);
    std::stable_sort(plan.blocks.begin(), plan.blocks.end(),
                     [](const Block& a, const Block& b) { return a.stage < b.stage; });
    return plan;
}

// The house as built up to a stage, drawn as the house-menu pictures draw it, in a frame
// around the house box wide enough for the roof's overhang and height. Its top left corner in
// layer coordinates:
constexpr double frame_margin_x = 12;
constexpr double frame_left = house_left - frame_margin_x;
constexpr double frame_top = house_bottom - house_height * 1.5;

Canvas house_frame(int house, int stage, double k) {
    Canvas c(static_cast<int>(std::ceil((house_width + 2 * frame_margin_x) * k)),
             static_cast<int>(std::ceil(house_height * 1.5 * k)));
    if (stage < 0) return c;
    paint_house(c, house, stage, frame_margin_x * k, house_height * 0.5 * k, house_width * k,
                house_height * k);
    // A scene shows earlier parts again in layers of their own, one over another: the house's
    // edges are whole pixels, so a doubled layer leaves the outline as it was.
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            const Colour p = c.at(x, y);
            c.set(x, y, p.a >= 128 ? p.with_alpha(255) : Colour{0, 0, 0, 0});
        }
    }
    return c;
}

// What a stage adds to its house: the pixels that differ from the house of the stage before,
// and the columns they span.
struct StagePart {
    Canvas part;
    int left = 0, right = 0, top = 0, bottom = 0;  // box of the part's pixels, in `part`
};

StagePart stage_part(int house, int stage, double k) {
    const Canvas before = house_frame(house, stage - 1, k);
    StagePart p{house_frame(house, stage, k)};
    for (int y = 0; y < p.part.height(); ++y) {
        for (int x = 0; x < p.part.width(); ++x) {
            if (p.part.at(x, y) == before.at(x, y)) p.part.set(x, y, {0, 0, 0, 0});
        }
    }
    if (!p.part.opaque_box(1, p.left, p.top, p.right, p.bottom)) {
        p.left = p.top = 0;
        p.right = p.bottom = 1;
    }
    return p;
}

// One building piece: a strip of its stage's part, the strips of all the stage's staged layers
// side by side across the part.
struct Piece {
    Canvas picture;
    double x = 0, y = 0;  // centre, layer coordinates
};

Piece piece_of(const Block& b, int step, const StagePart& p, double k) {
    const int count = std::max(1, b.slots * std::max(1, b.actions));
    const int index = std::clamp(b.slot * std::max(1, b.actions) + step - 1, 0, count - 1);
    const int span = p.right - p.left + 1;
    const int x0 = p.left + span * index / count, x1 = p.left + span * (index + 1) / count;
    const int w = std::max(1, x1 - x0), h = p.bottom - p.top + 1;
    Piece piece{Canvas(w, h)};
    piece.picture.blit(p.part, -x0, -p.top);
    piece.x = frame_left + (x0 + w / 2.0) / k;
    piece.y = frame_top + (p.top + h / 2.0) / k;
    return piece;
}

// The slot of the house as it stood before a block's stage, drawn by the backmost staged layer.
std::string built_slot(const Block& b) {
    return "built_" + std::to_string(b.stage + 1) + "_" + b.prefix;
}
bool draws_built(const Block& b) { return b.slot == 0 && b.stage > 0; }

std::string piece_slot(const Block& b, int step) {
    return "piece_" + std::to_string(b.stage + 1) + "_" + b.prefix + std::to_string(step);
}

// The alpha of every piece in an animation of block `current` at `step`: earlier blocks built,
// pieces before `step` built, piece `step` growing (or built when resting), later ones hidden.
void key_pieces(SkAnimation& anim, const Plan& plan, const Block* current, int step, bool growing) {
    for (const Block& b : plan.blocks) {
        if (draws_built(b)) anim.slots.push_back({built_slot(b), {{0, &b == current ? 1.0 : 0.0}}});
        for (int s = 1; s <= b.actions; ++s) {
            const std::string slot = piece_slot(b, s);
            const std::string bone = slot;
            bool built = !current || b.stage < current->stage ||
                         (&b == current && (s < step || (s == step && !growing)));
            if (current && &b == current && s == step && growing) {
                const double t = anim.duration;
                anim.slots.push_back({slot, {{0, 0}, {t * 0.4, 0}, {t * 0.75, 1}}});
                anim.bones.push_back(
                    {bone,
                     {},
                     {},
                     {{0, 0.4, 0.4}, {t * 0.4, 0.4, 0.4}, {t * 0.75, 1.06, 1.06}, {t, 1, 1}}});
            } else {
                anim.slots.push_back({slot, {{0, built ? 1.0 : 0.0}}});
            }
        }
    }
}

// Where the control layer's machine rests next to piece `step`, as an offset from its setup x.
double machine_offset(const Block& b, int step) {
    const int count = std::max(1, b.slots * std::max(1, b.actions));
    const int index = b.slot * std::max(1, b.actions) + step - 1;
    const double x = house_left + house_width * (index + 0.5) / count;
    return std::clamp(x - 70, -420.0, 320.0);
}

// A white cloud of overlapping puffs with a soft grey rim.
Canvas paint_cloud(double k) {
    const double w = cloud_width * k, h = cloud_height * k;
    Canvas c(static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)));
    const Colour white{250, 250, 252, 255};
    c.fill_ellipse(w * 0.5, h * 0.68, w * 0.46, h * 0.28, white);
    c.fill_circle(w * 0.32, h * 0.52, h * 0.3, white);
    c.fill_circle(w * 0.56, h * 0.4, h * 0.36, white);
    c.fill_circle(w * 0.76, h * 0.56, h * 0.26, white);
    c.outline_mask(std::max(2, static_cast<int>(2 * k)), {200, 210, 225, 255});
    return c;
}

// Something a building site has lying about, on the ground beside the house: a pallet of
// bricks or a heap of sand.
Canvas paint_site_pile(Random& rng, double k) {
    const double w = 170 * k, h = 70 * k;
    Canvas c(static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)));
    const int line = std::max(2, static_cast<int>(2 * k));
    if (rng.below(2) == 0) {
        const Colour wood{170, 120, 70, 255}, brick{186, 74, 52, 255};
        c.fill_rect(w * 0.1, h * 0.82, w * 0.8, h * 0.12, wood);
        for (double x : {0.14, 0.46, 0.78}) c.fill_rect(w * x, h * 0.94, w * 0.08, h * 0.06, wood);
        const double bw = w * 0.19, bh = h * 0.17;
        for (int row = 0; row < 4; ++row) {
            const double y = h * 0.82 - (row + 1) * bh;
            const double shift = row % 2 ? bw / 2 : 0;
            for (int b = 0; b < 4 - (row % 2); ++b) {
                const double x = w * 0.12 + shift + b * bw;
                c.fill_rect(x + line / 2.0, y + line / 2.0, bw - line, bh - line,
                            b % 2 ? brick : brick.shade(-0.12));
            }
        }
    } else {
        const Colour sand{222, 186, 120, 255};
        c.fill_ellipse(w * 0.5, h, w * 0.46, h * 0.9, sand);
        c.fill_ellipse(w * 0.42, h * 0.55, w * 0.12, h * 0.12, sand.shade(0.12));
        for (int i = 0; i < 14; ++i) {
            const double a = rng.uniform(3.3, 6.1), r = rng.uniform(0.2, 0.8);
            c.fill_circle(w * 0.5 + std::cos(a) * w * 0.4 * r, h + std::sin(a) * h * 0.8 * r,
                          2.2 * k, sand.shade(-0.25));
        }
        // A spade left standing in the heap.
        c.fill_rect(w * 0.66, h * 0.08, 5 * k, h * 0.5, {130, 90, 50, 255});
        c.fill_round_rect(w * 0.63, h * 0.5, 18 * k, 16 * k, 4 * k, {120, 128, 138, 255});
    }
    c.outline_mask(line, {60, 45, 35, 255});
    return c;
}

// A scene drawn only from skeleton layers has no picture behind it: its backmost layer that
// is not building then carries the backdrop.
bool carries_backdrop(const std::vector<SceneUse>& uses) {
    for (const SceneUse& u : uses) {
        if (u.staged || u.control) continue;
        const std::vector<std::string> rows = game::get_build_movie(u.house, u.stage);
        bool has_picture = false;
        int first_plain = -1;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const game::SceneRow r = game::decode_scene_row(rows[i]);
            const std::string file = game::mov_sprite(r.s, u.house).file;
            has_picture |= !file.ends_with(".json");
            if (first_plain < 0 && r.st.value_or(0) == 0 && r.ct.value_or(0) == 0) {
                first_plain = static_cast<int>(i);
            }
        }
        if (!has_picture && first_plain == u.row) return true;
    }
    return false;
}

}  // namespace

SceneSteps scene_steps(int house, int stage) {
    const game::BuildSoundTable* table = game::content_tables().build_sound_table(house);
    const game::BuildSounds* sounds = nullptr;
    if (table && table->all_stages) sounds = &*table->all_stages;
    if (table && !sounds && stage < static_cast<int>(table->stages.size())) {
        sounds = &table->stages[static_cast<std::size_t>(stage)];
    }
    if (!sounds) return {};
    SceneSteps steps{0, 0};
    for (const auto& [key, sound] : *sounds) {
        steps.actions += key.starts_with("action_");
        steps.idles += key.starts_with("idle_");
    }
    return steps;
}

std::vector<AnimationSpec> scene_animations(const std::vector<SceneUse>& uses) {
    const Plan plan = plan_of(uses);
    std::vector<AnimationSpec> names;
    for (const std::string& a : plan.ambient) names.push_back({a, ambient_seconds});
    for (const Block& b : plan.blocks) {
        for (int n = 1; n <= b.actions; ++n)
            names.push_back({b.prefix + "action_" + std::to_string(n), action_seconds});
        const int idles = std::max(b.idles, b.actions - 1);
        for (int n = 1; n <= idles; ++n)
            names.push_back({b.prefix + "idle_" + std::to_string(n), idle_seconds});
    }
    return names;
}

SkeletonArt scene_skeleton(const ManifestFile& file, const std::string& dir, double k) {
    SkeletonArt art;
    Skeleton& sk = art.skeleton;
    const Plan plan = plan_of(file.look.uses);
    sk.bones = {{"root"}};
    if (carries_backdrop(file.look.uses)) {
        ManifestFile picture = file;
        picture.path = file.path + "/backdrop";
        art.images.emplace_back(dir + "/backdrop.png", paint_scene_picture(picture, k));
        sk.bones.push_back({"backdrop", "root", 0, 0});
        sk.slots.push_back({"backdrop", "backdrop", dir + "/backdrop.png"});
    }
    for (const Block& b : plan.blocks) {
        if (draws_built(b)) {
            const std::string name = built_slot(b);
            const std::string image = dir + "/" + name + ".png";
            const Canvas built = house_frame(b.house, b.stage - 1, k);
            art.images.emplace_back(image, built);
            sk.bones.push_back({name, "root", frame_left + built.width() / (2 * k),
                                frame_top + built.height() / (2 * k)});
            sk.slots.push_back({name, name, image, 0, 0, 0});
        }
        const StagePart part = stage_part(b.house, b.stage, k);
        for (int s = 1; s <= b.actions; ++s) {
            const std::string name = piece_slot(b, s);
            const std::string image = dir + "/" + name + ".png";
            Piece piece = piece_of(b, s, part, k);
            sk.bones.push_back({name, "root", piece.x, piece.y});
            art.images.emplace_back(image, std::move(piece.picture));
            sk.slots.push_back({name, name, image, 0, 0, 0});
        }
    }
    const Block* control = nullptr;
    for (const Block& b : plan.blocks) {
        if (b.control) control = &b;
    }
    if (control) {
        Canvas machine = paint_machine(machine_design(control->transport), k, 0.3);
        art.images.emplace_back(dir + "/machine.png", machine);
        sk.bones.push_back({"machine", "root", 0, machine_y});
        sk.slots.push_back({"machine", "machine", dir + "/machine.png"});
    }
    const bool has_ambient = !plan.ambient.empty();
    if (has_ambient) {
        Random rng(file.path);
        const bool sky = std::any_of(file.look.uses.begin(), file.look.uses.end(),
                                     [](const SceneUse& u) { return u.loop; });
        const double x = rng.uniform(-360, 360);
        art.images.emplace_back(dir + "/element.png",
                                sky ? paint_cloud(k) : paint_site_pile(rng, k));
        sk.bones.push_back({"element", "root", x, sky ? cloud_y : 235.0});
        sk.slots.push_back({"element", "element", dir + "/element.png"});
    }
    for (const std::string& name : plan.ambient) {
        SkAnimation anim{name, ambient_seconds, {}, {}};
        key_pieces(anim, plan, nullptr, 0, false);
        anim.bones.push_back({"element",
                              {},
                              {{0, 0, 0}, {ambient_seconds / 2, 60, -4}, {ambient_seconds, 0, 0}},
                              {}});
        sk.animations.push_back(anim);
    }
    for (const Block& b : plan.blocks) {
        for (int n = 1; n <= b.actions; ++n) {
            SkAnimation anim{b.prefix + "action_" + std::to_string(n), action_seconds, {}, {}};
            key_pieces(anim, plan, &b, n, true);
            if (&b == control) {
                const double from = n == 1 ? -560 : machine_offset(b, n - 1);
                anim.bones.push_back({"machine",
                                      {},
                                      {{0, from, 0},
                                       {action_seconds * 0.5, machine_offset(b, n), -6},
                                       {action_seconds, machine_offset(b, n), 0}},
                                      {}});
            }
            sk.animations.push_back(anim);
        }
        const int idles = std::max(b.idles, b.actions - 1);
        for (int n = 1; n <= idles; ++n) {
            const int step = std::min(n, b.actions);
            SkAnimation anim{b.prefix + "idle_" + std::to_string(n), idle_seconds, {}, {}};
            key_pieces(anim, plan, &b, step, false);
            if (&b == control) {
                const double x = machine_offset(b, step);
                anim.bones.push_back({"machine",
                                      {},
                                      {{0, x, 0}, {idle_seconds / 2, x, -4}, {idle_seconds, x, 0}},
                                      {}});
            }
            sk.animations.push_back(anim);
        }
    }
    return art;
}

Canvas paint_scene_picture(const ManifestFile& file, double k) {
    Look look = file.look;
    const bool cutaway = file.path.find("razrez") != std::string::npos;
    look.kind = cutaway ? "panel" : "backdrop";
    look.width = cutaway ? 1024 : 1280;
    look.height = cutaway ? 260 : 720;
    const game::House* h = game::content_tables().house(file.look.house);
    look.label = file.look.subject + (h ? " (" + h->name + ")" : "");
    return paint_look(look, 1, k);
}

}  // namespace wy::assets
