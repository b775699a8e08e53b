/*
 * Draws overview pictures from built asset files, so that a person can check a stage's art at a
 * glance. For a stage it walks the listed rooms, asks for the sprites each one loads, and puts
 * them in labelled cells; four of the rooms also get a large cell first, in which the parts are
 * put together at the positions given by the game's own tables. A file that is missing or does not
 * decode stops the run with an exception when its own cell is loaded. The written paths are
 * collected and returned in the order of writing.
 */
#include "tools/assets/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "game/content/build_scenes.h"
#include "game/content/content_tables.h"
#include "game/content/puzzles.h"
#include "game/content/repair_overlays.h"
#include "game/content/scene_row.h"
#include "game/content/stages.h"
#include "game/content/transport_animations.h"
#include "game/content/transport_sounds.h"
#include "game/core/state/room_table.h"
#include "tools/assets/asset_source.h"
#include "tools/assets/content_rows.h"
#include "tools/assets/machine_fit.h"
#include "tools/assets/manifest.h"
#include "tools/assets/room_walk.h"
#include "tools/assets/skeleton_pose.h"
#include "tools/assets/text.h"

namespace wy::assets {
namespace {

// A cell is 220 high and its picture area 160, which leaves 60 pixels for three lines of text and
// the gaps.
constexpr int cell_w = 260, cell_h = 220, picture_h = 160, columns = 6;
const Colour sheet_back{236, 236, 240, 255};
const Colour checker{214, 214, 222, 255};

// The rooms with a list of their own (the cheat menus load the parental room's).
constexpr int sheet_rooms[] = {game::rm_menu_map,    game::rm_premenu_cards, game::rm_menu,
                               game::rm_g1_assemble, game::rm_g3_fueling,    game::rm_g4_building,
                               game::rm_g5_repair,   game::rm_g2_wash,       game::rm_parental_d,
                               game::rm_langsel};

// A list entry's sd file read from the built tree as a picture, or as a skeleton below.
std::optional<Canvas> read_picture(AssetSource& source, const SpriteEntry& e) {
    std::optional<std::string> bytes = source.read(pack_folder(e.pack), "sd/" + lower(e.file));
    Canvas c;
    if (!bytes || !Canvas::load_memory(bytes->data(), bytes->size(), c)) return std::nullopt;
    return c;
}

std::optional<SkeletonPose> read_pose(AssetSource& source, const SpriteEntry& e,
                                      std::string& error) {
    const std::string path = "sd/" + lower(e.file), pack = pack_folder(e.pack);
    std::optional<std::string> bytes = source.read(pack, path);
    if (!bytes) {
        error = "missing";
        return std::nullopt;
    }
    // A skeleton names its pictures relative to its own file, so the folder is kept with its final
    // slash and put before those names, and they are read from the same pack.
    const std::string dir = path.substr(0, path.find_last_of('/') + 1);
    return SkeletonPose::load(
        *bytes, [&](const std::string& rel) { return source.read(pack, dir + rel); }, error);
}

// The result points into the list, so it is valid as long as the list is not changed or destroyed;
// null means no entry has the name.
const SpriteEntry* find_entry(const std::vector<SpriteEntry>& list, const std::string& name) {
    for (const SpriteEntry& e : list) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

// Draws `picture` centred on (x, y).
void put_centred(Canvas& target, const Canvas& picture, double x, double y) {
    // The halves are whole-number divisions: a picture 5 wide starts 2 pixels left of the centre.
    target.blit(picture, static_cast<int>(std::lround(x - picture.width() / 2)),
                static_cast<int>(std::lround(y - picture.height() / 2)));
}

// The part of `c` that is not transparent, or all of it when nothing shows.
Canvas crop(const Canvas& c) {
    int l, t, r, b;
    if (!c.opaque_box(1, l, t, r, b)) return c;
    Canvas out(r - l + 1, b - t + 1);
    for (int y = t; y <= b; ++y) {
        for (int x = l; x <= r; ++x) out.set(x - l, y - t, c.at(x, y));
    }
    return out;
}

// The animation a layer shows at its most built: a staged layer at the end of its last
// action, any other at the start of its animation (or of the default one). A layer whose
// actions carry a prefix is shown at that prefix's last action; an empty `prefix` takes any.
std::pair<std::string, double> shown_pose(const SkeletonPose& pose, const std::string& prefix,
                                          const std::string& animation) {
    // A name given by the caller wins over the search for actions and is shown at its end time.
    if (!animation.empty()) return {animation, pose.duration(animation)};
    std::string last;
    int best = 0;
    for (const std::string& name : pose.animations()) {
        const std::size_t at = name.rfind("action_");
        // The text before "action_" must equal the prefix exactly, separator included:
        // "door_action_3" has the prefix "door_", so "door" would not match it.
        if (at == std::string::npos || (!prefix.empty() && name.substr(0, at) != prefix)) continue;
        const std::string number = name.substr(at + 7);
        // A tail that isn't purely digits is no stage number: "action_2_b" leaves "2_b" and is
        // passed over.
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) continue;
        const int n = std::atoi(number.c_str());
        // Compared as numbers, so action_10 beats action_9, which sorting by name would get wrong.
        // As best starts at 0, an action_0 is not picked here.
        if (n > best) best = n, last = name;
    }
    if (!last.empty()) return {last, pose.duration(last)};
    const auto names = pose.animations();
    if (names.empty()) return {"", 0};
    // With no numbered action the pose at time 0 is shown, from "__setup" where the skeleton has
    // it and otherwise from its first animation.
    const std::string first =
        std::find(names.begin(), names.end(), "__setup") != names.end() ? "__setup" : names.front();
    return {first, 0};
}

// Gathers labelled pictures and lays them out on one page. Cells are added first and placed only
// by render(), which needs them all to work out the height; the order of adding decides the order
// on the page. The source is held by reference and must outlive the sheet.
class Sheet {
public:
    Sheet(AssetSource& source, std::string title) : source_(source), title_(std::move(title)) {}

    // Besides the picture it fills in the frame count and a text for the cell: the size in pixels,
    // or the animation chosen for a skeleton. Failure is thrown with the file and pack named, so a
    // broken asset can't pass as an empty cell.
    Canvas load(const SpriteEntry& e, int& frames, std::string& kind) {
        const std::string where = "sd/" + lower(e.file) + " (" + e.pack + ")";
        frames = e.strip;
        if (e.file.ends_with(".json")) {
            kind = "skeleton";
            std::string error;
            std::optional<SkeletonPose> pose = read_pose(source_, e, error);
            if (!pose) throw std::runtime_error(where + ": " + error);
            const auto [name, t] = shown_pose(*pose, "", "");
            // The skeleton's origin is put at the middle of a large canvas, since its extent isn't
            // known beforehand, and the empty rest is cropped. Parts more than 800 pixels to the
            // side or 500 up or down are cut off.
            Canvas c(1600, 1000);
            pose->draw(c, name, t, 800, 500, 1);
            kind += " " + name;
            return crop(c);
        }
        std::optional<Canvas> c = read_picture(source_, e);
        if (!c) throw std::runtime_error(where + ": missing or does not decode");
        kind = std::to_string(c->width()) + "x" + std::to_string(c->height());
        return *c;
    }

    void add(const Canvas& picture, const std::string& name, const std::string& file,
             const std::string& info, int span = 1) {
        cells_.push_back({picture, name, file, info, span});
    }

    Canvas render() const {
        int units = 0;
        // A cell of span 2 fills 2 x 2 places and counts as four units.
        for (const Cell& c : cells_) units += c.span * c.span;
        // Rounds the units up to whole rows and adds two spare ones, because large cells can leave
        // gaps. One cell of span 2 with seven of span 1 makes 11 units, so 2 rows and 2 spare;
        // crop_rows removes what stays empty.
        const int rows = 1 + (units + columns - 1) / columns + 1;
        Canvas sheet(columns * cell_w, 60 + rows * cell_h, sheet_back);
        draw_text(sheet, title_, sheet.width() / 2.0, 30, {26, {20, 20, 30, 255}, true});
        std::vector<std::vector<bool>> used(static_cast<std::size_t>(rows),
                                            std::vector<bool>(columns));
        for (const Cell& cell : cells_) {
            // The first free place the cell fits.
            int at_r = 0, at_c = 0;
            bool found = false;
            // The search starts again from the top for every cell, so small ones fill the room
            // beside a large one. With a span 2 cell at the top left, the next four go to columns
            // 2 to 5 of row 0 and the four after them to the same columns of row 1.
            for (int r = 0; r + cell.span <= rows && !found; ++r) {
                for (int c = 0; c + cell.span <= columns && !found; ++c) {
                    bool free = true;
                    for (int dr = 0; dr < cell.span; ++dr) {
                        for (int dc = 0; dc < cell.span; ++dc) free &= !used[r + dr][c + dc];
                    }
                    if (free) at_r = r, at_c = c, found = true;
                }
            }
            for (int dr = 0; dr < cell.span; ++dr) {
                for (int dc = 0; dc < cell.span; ++dc) used[at_r + dr][at_c + dc] = true;
            }
            draw_cell(sheet, cell, at_c * cell_w, 60 + at_r * cell_h);
        }
        return crop_rows(sheet);
    }

private:
    struct Cell {
        Canvas picture;
        std::string name, file, info;
        int span;
    };

    static void draw_cell(Canvas& sheet, const Cell& cell, int x, int y) {
        const int w = cell.span * cell_w - 10, h = cell.span * cell_h - 10;
        // The text strip keeps its 60 pixels at any span, so the picture gets all the extra
        // height: 150 for span 1 and 370 for span 2.
        const int ph = h - (cell_h - picture_h);
        // A checkerboard shows where pictures are transparent.
        for (int cy = 0; cy < ph; cy += 10) {
            for (int cx = 0; cx < w; cx += 10) {
                sheet.fill_rect(x + 5 + cx, y + 5 + cy, std::min(10, w - cx), std::min(10, ph - cy),
                                (cx / 10 + cy / 10) % 2 ? checker : Colour{250, 250, 252, 255});
            }
        }
        // An empty picture is what a composition returns when its contour is missing; the cell
        // then shows the bare checkerboard, and the scale below isn't divided by zero.
        if (cell.picture.width() > 0) {
            // The 1.0 stops small pictures from being enlarged. One of 800 x 300 in a single cell
            // has 242 x 142 to fit into, so the width decides: 242 / 800 = 0.3025.
            double s = std::min({1.0, double(w - 8) / cell.picture.width(),
                                 double(ph - 8) / cell.picture.height()});
            double dx = x + 5 + (w - cell.picture.width() * s) / 2;
            double dy = y + 5 + (ph - cell.picture.height() * s) / 2;
            sheet.draw(cell.picture, Affine::translate(dx, dy) * Affine::scale(s, s));
        }
        const double tx = x + 5 + w / 2.0;
        draw_text(sheet, cell.name, tx, y + ph + 18, {14, {20, 20, 30, 255}, true}, w - 6);
        draw_text(sheet, cell.file, tx, y + ph + 36, {11, {60, 60, 70, 255}, false}, w - 6);
        draw_text(sheet, cell.info, tx, y + ph + 52, {11, {90, 60, 40, 255}, false}, w - 6);
    }

    static Canvas crop_rows(const Canvas& sheet) {
        int l, t, r, b;
        Canvas probe(sheet.width(), sheet.height());
        for (int y = 0; y < sheet.height(); ++y) {
            for (int x = 0; x < sheet.width(); ++x) {
                // opaque_box looks at alpha, but the sheet is opaque throughout, so a second
                // canvas marks the pixels that differ from the background. The full width is kept
                // and just the bottom is cut, a few rows below the last mark.
                if (!(sheet.at(x, y) == sheet_back)) probe.set(x, y, {0, 0, 0, 255});
            }
        }
        if (!probe.opaque_box(1, l, t, r, b)) return sheet;
        Canvas out(sheet.width(), std::min(sheet.height(), b + 10), sheet_back);
        out.blit(sheet, 0, 0);
        return out;
    }

    AssetSource& source_;
    std::string title_;
    std::vector<Cell> cells_;
};

// The building scene as the room shows it: every layer at (512, 288), back to front.
Canvas compose_scene(AssetSource& source, const std::vector<SpriteEntry>& list, SheetStage at) {
    Canvas scene(1024, 576, {255, 255, 255, 255});
    const std::vector<std::string> rows = game::get_build_movie(at.house, at.stage);
    // The list's first entry is not a scene layer and is skipped here, so entry i belongs to row i
    // - 1. The table must have a row for every later entry, in the same order.
    for (std::size_t i = 1; i < list.size(); ++i) {
        const SpriteEntry& e = list[i];
        const game::SceneRow row = game::decode_scene_row(rows[i - 1]);
        if (!e.file.ends_with(".json")) {
            std::optional<Canvas> c = read_picture(source, e);
            // A layer that can't be read is left out here without an error; write_stage_sheets
            // loads the same entry for its own cell and throws there.
            if (!c) continue;
            // A vertical origin from the list says which picture row sits at y = 288; without it
            // the middle does. Horizontally the picture is centred either way, so one 1024 wide
            // starts at x = 0.
            double oy = e.yo ? *e.yo : c->height() / 2.0;
            scene.blit(*c, static_cast<int>(512 - c->width() / 2.0), static_cast<int>(288 - oy));
            continue;
        }
        std::string error;
        std::optional<SkeletonPose> pose = read_pose(source, e, error);
        if (!pose) continue;
        const auto [name, t] =
            shown_pose(*pose, row.pre.value_or(""), row.st.value_or(0) ? "" : row.a.value_or(""));
        pose->draw(scene, name, t, 512, 288, 1);
    }
    return scene;
}

// The finished puzzle: every part on the contour at its row's offsets, back to front.
Canvas compose_puzzle(AssetSource& source, const std::vector<SpriteEntry>& list,
                      const std::string& transport) {
    const SpriteEntry* contour_entry = find_entry(list, "spr_tran_contour");
    std::optional<Canvas> contour =
        contour_entry ? read_picture(source, *contour_entry) : std::nullopt;
    if (!contour) return {};
    // Leaves 100 pixels on each side for parts that reach beyond the contour; what stays unused is
    // cropped at the end.
    Canvas c(contour->width() + 200, contour->height() + 200);
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    put_centred(c, *contour, cx, cy);
    std::vector<game::PuzzleRow> rows =
        game::get_puzzle(transport).value_or(std::vector<game::PuzzleRow>{});
    // Parts with a higher depth_step are painted later and so cover the others. The sort is stable
    // so that parts of equal step keep their table order and overlap the same way in every run.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.depth_step < b.depth_step; });
    for (const game::PuzzleRow& row : rows) {
        const SpriteEntry* e = find_entry(list, "spr_part_" + std::to_string(row.part_index));
        std::optional<Canvas> part = e ? read_picture(source, *e) : std::nullopt;
        if (part) put_centred(c, *part, cx + row.x_offset, cy + row.y_offset);
    }
    return crop(c);
}

// A point the game uses, marked as a ring with a dot so it shows on any colour.
void mark(Canvas& c, double x, double y, Colour colour) {
    c.fill_circle(x, y, 9, {255, 255, 255, 230});
    c.fill_circle(x, y, 7, colour);
    c.fill_circle(x, y, 2.5, {255, 255, 255, 255});
}

const Colour rust_mark{200, 60, 20, 255};
const Colour ground_mark{110, 110, 125, 255};
const Colour paint_mark{220, 40, 200, 255};
const Colour tank_mark{20, 140, 40, 255};

// The stage machine's pose fitted as the game fits it, with its contour; nothing when either
// is missing.
std::optional<Canvas> fitted(AssetSource& source, const std::vector<SpriteEntry>& list,
                             const std::string& animation_name, const std::string& contour_name,
                             MachineFit fit, int margin) {
    const SpriteEntry* contour_entry = find_entry(list, contour_name);
    const SpriteEntry* animation = find_entry(list, animation_name);
    std::optional<Canvas> contour =
        contour_entry ? read_picture(source, *contour_entry) : std::nullopt;
    std::string error;
    std::optional<SkeletonPose> pose =
        animation ? read_pose(source, *animation, error) : std::nullopt;
    if (!contour || !pose) return std::nullopt;
    // The margin is the total for both sides: 240 leaves 120 pixels around the contour, room for
    // spots and marks that lie off the machine.
    return fitted_machine(*pose, *contour, fit, contour->width() + margin,
                          contour->height() + margin);
}

// The machine as the repair game fits it onto its contour, with its five rust spots at their
// row's offsets from its origin and the ground-metal and paint centres marked.
Canvas compose_repair(AssetSource& source, const std::vector<SpriteEntry>& list,
                      const std::string& transport) {
    std::optional<Canvas> c =
        fitted(source, list, "spr_g5_tran_animation", "spr_tran_contour", MachineFit::repair, 240);
    if (!c) return {};
    // The canvas centre serves as the machine's origin, from which the table offsets are counted.
    const double ox = c->width() / 2.0, oy = c->height() / 2.0;
    // The three offset tables are looked up by the repair name, which is derived from the
    // transport's name and need not equal it.
    const std::string repair = game::get_repair_name(transport);
    const game::SpotOffsets rust = game::get_tran_damaged(repair);
    const game::SpotOffsets ground = game::get_tran_stripped(repair);
    const game::SpotOffsets paint = game::get_tran_painted(repair);
    for (std::size_t i = 0; i < rust.size(); ++i) {
        const SpriteEntry* e = find_entry(list, "spr_g5_damage_" + std::to_string(i) + "_0");
        std::optional<Canvas> spot = e ? read_picture(source, *e) : std::nullopt;
        if (spot) put_centred(*c, *spot, ox + rust[i].dx, oy + rust[i].dy);
    }
    // A second loop, so that the marks lie above all the spot pictures; drawn together, a later
    // spot could hide an earlier mark.
    for (std::size_t i = 0; i < rust.size(); ++i) {
        mark(*c, ox + rust[i].dx, oy + rust[i].dy, rust_mark);
        mark(*c, ox + ground[i].dx, oy + ground[i].dy, ground_mark);
        mark(*c, ox + paint[i].dx, oy + paint[i].dy, paint_mark);
    }
    return crop(*c);
}

// The machine as the fueling game fits it, with its tank point marked.
Canvas compose_fueling(AssetSource& source, const std::vector<SpriteEntry>& list,
                       const std::string& transport) {
    std::optional<Canvas> c = fitted(source, list, "spr_g3_tran_animation", "spr_g3_tran_contour",
                                     MachineFit::fueling, 240);
    if (!c) return {};
    const game::TankPos tank = game::get_tank_pos(transport);
    mark(*c, c->width() / 2.0 + tank.dx, c->height() / 2.0 + tank.dy, tank_mark);
    return crop(*c);
}

// Every machine's collection picture on one sheet, as the album loads them.
Canvas collection_sheet(AssetSource& source) {
    Sheet sheet(source, "Collection pictures");
    std::vector<std::string> seen;
    for (const game::TransportRow& row : game::content_tables().transports) {
        const std::string picture = game::get_tran_name_spr(row.name);
        // Rows that share a picture get one cell, labelled with the first row's name.
        if (std::find(seen.begin(), seen.end(), picture) != seen.end()) continue;
        seen.push_back(picture);
        SpriteEntry e;
        e.name = row.name;
        e.file = "collection/transport/" + picture + ".png";
        int frames = 1;
        std::string info;
        sheet.add(sheet.load(e, frames, info), row.name, e.file, info);
    }
    return sheet.render();
}

void save(const Canvas& sheet, const std::string& file, std::vector<std::string>& written) {
    // The path is recorded after the write succeeds, so the list names no file that failed.
    if (!sheet.save_png(file)) throw std::runtime_error(file + ": cannot be written");
    written.push_back(file);
}

// The room sheets of one stage into `out_dir`.
std::vector<std::string> write_stage_sheets(AssetSource& source, const std::string& out_dir,
                                            SheetStage at) {
    std::filesystem::create_directories(out_dir);
    std::vector<std::string> written;
    // A stage without a transport gives an empty name, which the title then leaves out.
    const std::string transport = game::get_stage_tran_name(at.house, at.stage).value_or("");
    for (int room : sheet_rooms) {
        const std::vector<SpriteEntry> list = room_list(room, at.house, at.stage);
        // A room that loads nothing at this stage gets no file, so the number of sheets can differ
        // between stages.
        if (list.empty()) continue;
        const std::string name = room_label(room);
        Sheet sheet(source, "Room " + std::to_string(room) + " " + name + " - house " +
                                std::to_string(at.house) + ", stage " + std::to_string(at.stage) +
                                (transport.empty() ? "" : ", " + transport));
        // The composed cell is added ahead of the sprites so that it lands at the top left, with
        // the single cells flowing around it.
        if (room == game::rm_g4_building) {
            sheet.add(compose_scene(source, list, at), "the scene", "all layers, most built", "",
                      2);
        } else if (room == game::rm_g1_assemble) {
            sheet.add(compose_puzzle(source, list, transport), "the puzzle",
                      "parts at their rows' offsets", "", 2);
        } else if (room == game::rm_g5_repair) {
            sheet.add(compose_repair(source, list, transport), "the repair",
                      "rust spots on the fitted machine", "marks: rust, ground, paint", 2);
        } else if (room == game::rm_g3_fueling) {
            sheet.add(compose_fueling(source, list, transport), "the fueling", "the fitted machine",
                      "mark: the tank point", 2);
        }
        for (const SpriteEntry& e : list) {
            int frames = 1;
            std::string info;
            Canvas c = sheet.load(e, frames, info);
            if (frames > 1) info += ", " + std::to_string(frames) + " frames";
            if (e.xo || e.yo) {
                // A "c" stands for an axis with no origin of its own: ", origin c,40" sets just
                // the vertical one.
                info += ", origin " + (e.xo ? std::to_string(*e.xo) : "c") + "," +
                        (e.yo ? std::to_string(*e.yo) : "c");
            }
            if (e.pack != "default") info += ", pack " + e.pack;
            sheet.add(c, e.name, e.file, info);
        }
        const std::string file = out_dir + "/room_" + std::to_string(room) + "_" + name + ".png";
        save(sheet.render(), file, written);
    }
    return written;
}

}  // namespace

std::vector<std::string> write_contact_sheets(const std::string& assets_dir,
                                              const std::string& packs_dir,
                                              const std::string& out_dir, SheetStage at) {
    AssetSource source(assets_dir, packs_dir);
    // Must come before the collection sheet is saved, as this call creates the output folder. The
    // shared source keeps opened packs for both steps.
    std::vector<std::string> written = write_stage_sheets(source, out_dir, at);
    save(collection_sheet(source), out_dir + "/collection.png", written);
    return written;
}

std::vector<std::string> write_house_sheets(const std::string& assets_dir,
                                            const std::string& packs_dir,
                                            const std::string& out_dir,
                                            const std::vector<int>& houses) {
    AssetSource source(assets_dir, packs_dir);
    std::vector<std::string> written;
    for (int house : houses) {
        const game::House* h = game::content_tables().house(house);
        // Thrown before anything of this house is written; the sheets of houses earlier in the
        // list stay on disk.
        if (!h) throw std::runtime_error("house " + std::to_string(house) + ": no stages");
        const int stages = static_cast<int>(h->transports.size());
        const std::string house_dir = out_dir + "/house_" + std::to_string(house);
        Sheet growth(source,
                     "House " + std::to_string(house) + ": the building scene of every stage");
        for (int stage = 0; stage < stages; ++stage) {
            const SheetStage at{house, stage};
            // Creating the stage's folder also creates the house's folder above it, into which
            // growth.png is saved once the stages are done.
            const std::vector<std::string> stage_files =
                write_stage_sheets(source, house_dir + "/stage_" + std::to_string(stage), at);
            written.insert(written.end(), stage_files.begin(), stage_files.end());
            const std::vector<SpriteEntry> list = room_list(game::rm_g4_building, house, stage);
            if (list.empty()) continue;
            // Stages are added in rising order, so the page reads from the first state of the
            // building to the last, three large cells to a row.
            growth.add(compose_scene(source, list, at), "stage " + std::to_string(stage),
                       game::get_stage_tran_name(house, stage).value_or(""), "", 2);
        }
        save(growth.render(), house_dir + "/growth.png", written);
    }
    // The collection doesn't depend on the house, so it is drawn once, after the loop.
    save(collection_sheet(source), out_dir + "/collection.png", written);
    return written;
}

}  // namespace wy::assets
