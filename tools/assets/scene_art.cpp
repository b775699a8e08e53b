#include "tools/assets/scene_art.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/content/content_tables.h"
#include "tools/assets/random.h"
#include "tools/assets/text.h"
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

int house_stages(int house) {
    const game::House* h = game::content_tables().house(house);
    return h ? std::max<int>(1, static_cast<int>(h->transports.size())) : 1;
}

struct PieceBox {
    double x, y, w, h;  // centre and size
};

PieceBox piece_box(const Block& b, int step) {
    const int stages = house_stages(b.house);
    const double band = house_height / stages;
    const double slot_w = house_width / b.slots;
    const double piece_w = slot_w / std::max(1, b.actions);
    return {house_left + b.slot * slot_w + (step - 0.5) * piece_w,
            house_bottom - (std::min(b.stage, stages - 1) + 0.5) * band, piece_w - 4,
            std::max(14.0, band - 4)};
}

Canvas paint_piece(const Block& b, int step, double k) {
    const PieceBox box = piece_box(b, step);
    Canvas c(static_cast<int>(std::ceil(box.w * k)), static_cast<int>(std::ceil(box.h * k)));
    const bool roof = b.stage == house_stages(b.house) - 1 && house_stages(b.house) > 1;
    const Colour fill = roof ? Colour{160, 62, 50, 255}
                             : house_colour(b.house).shade(((b.stage + step) % 3 - 1) * 0.12);
    if (roof) {
        c.fill_polygon({{0, double(c.height())},
                        {c.width() * 0.5, 0},
                        {double(c.width()), double(c.height())}},
                       fill);
    } else {
        c.fill_round_rect(0, 0, c.width(), c.height(), 4 * k, fill);
    }
    c.outline_mask(std::max(1, static_cast<int>(2 * k)), fill.shade(-0.6));
    draw_text(c, std::to_string(b.stage + 1) + "." + std::to_string(step), c.width() / 2.0,
              c.height() * (roof ? 0.7 : 0.5),
              {static_cast<int>(std::clamp(box.h * 0.45, 9.0, 18.0) * k),
               {20, 20, 25, 255},
               true,
               static_cast<int>(std::lround(1.5 * k))},
              c.width() * 0.9);
    return c;
}

std::string piece_slot(const Block& b, int step) {
    return "piece_" + std::to_string(b.stage + 1) + "_" + b.prefix + std::to_string(step);
}

// The alpha of every piece in an animation of block `current` at `step`: earlier blocks built,
// pieces before `step` built, piece `step` growing (or built when resting), later ones hidden.
void key_pieces(SkAnimation& anim, const Plan& plan, const Block* current, int step, bool growing) {
    for (const Block& b : plan.blocks) {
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
    return std::clamp(piece_box(b, step).x - 70, -420.0, 320.0);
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
    for (const Block& b : plan.blocks) {
        for (int s = 1; s <= b.actions; ++s) {
            const std::string name = piece_slot(b, s);
            const PieceBox box = piece_box(b, s);
            const std::string image = dir + "/" + name + ".png";
            art.images.emplace_back(image, paint_piece(b, s, k));
            sk.bones.push_back({name, "root", box.x, box.y});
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
        Look look = file.look;
        look.kind = "prop";
        look.width = sky ? 220 : 170;
        look.height = sky ? 60 : 70;
        art.images.emplace_back(dir + "/element.png", paint_look(look, 1, k));
        sk.bones.push_back({"element", "root", rng.uniform(-360, 360), sky ? -230.0 : 235.0});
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
