/*
 * Replaces the measured rows in four JSON data files and prints the files back in a fixed layout.
 * write_content_rows takes the files in turn: it parses one, walks one of its lists in step with
 * the tables, checks each row's key and lets put overwrite the rows that are not given by the
 * design. Rows pair up by index, so each_row compares the counts before a table is indexed. A file
 * is written after its whole list has passed the checks, and the ordered JSON type keeps its
 * members in the order they were read.
 */
#include "tools/assets/content_writer.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "tools/assets/given_rows.h"

namespace wy::assets {
namespace {

using Json = nlohmann::ordered_json;

// Limits lists of objects alone: what one_line accepts goes on one line however long it is.
constexpr std::size_t line_width = 100;

// Plain values, lists of them and objects of them, which go on one line.
bool one_line(const Json& v) {
    if (v.is_primitive()) return true;
    for (const Json& member : v) {
        if (member.is_primitive()) continue;
        // A list may hold lists to any depth, but an object with a list in it, or a list with an
        // object in it, fails. So [[1, 2], [3, 4]] passes and {"a": [1]} does not. Empty lists and
        // objects pass.
        if (v.is_object() || member.is_object() || !one_line(member)) return false;
    }
    return true;
}

std::string line_text(const Json& v) {
    if (v.is_primitive()) return v.dump();
    std::string text = v.is_object() ? "{" : "[";
    bool first = true;
    for (const auto& [key, member] : v.items()) {
        // Dumping the key as a JSON value adds the quotes and escapes.
        text += (first ? "" : ", ") + (v.is_object() ? Json(key).dump() + ": " : "");
        text += line_text(member);
        first = false;
    }
    return text + (v.is_object() ? "}" : "]");
}

// Whether `v`, starting at `column`, is written on one line: plain values always, a list of
// one-line objects when the line stays within the width.
bool on_one_line(const Json& v, std::size_t column) {
    if (one_line(v)) return true;
    if (!v.is_array()) return false;
    for (const Json& element : v) {
        if (!element.is_object() || !one_line(element)) return false;
    }
    return column + line_text(v).size() <= line_width;
}

// `indent` is that of the line `v` begins on and places the closing bracket; `column` is where the
// text of `v` itself begins. For a member "rows" of the outermost object the pad is 2 and the
// quoted name with its colon and space takes 8, so its value starts at column 10.
void write(std::ostream& out, const Json& v, std::size_t indent, std::size_t column) {
    if (on_one_line(v, column)) {
        out << line_text(v);
        return;
    }
    const std::string pad(indent + 2, ' ');
    out << (v.is_object() ? "{" : "[");
    bool first = true;
    for (const auto& [key, member] : v.items()) {
        out << (first ? "\n" : ",\n") << pad;
        std::size_t at = pad.size();
        if (v.is_object()) {
            const std::string name = Json(key).dump() + ": ";
            out << name;
            at += name.size();
        }
        write(out, member, indent + 2, at);
        first = false;
    }
    out << "\n" << std::string(indent, ' ') << (v.is_object() ? "}" : "]");
}

Json read_file(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    // With exceptions switched off a syntax error gives a discarded value, so the message below
    // can name the path.
    Json j = Json::parse(in, nullptr, false);
    if (j.is_discarded()) throw std::runtime_error(path + ": not JSON");
    return j;
}

void write_file(const std::string& path, const Json& j) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content_json_text(j);
    if (!out) throw std::runtime_error(path + ": cannot be written");
}

// Writes `values` into the row when it is the art's, and counts it.
void put(Json& row, const Json& values, ContentWriteReport& report) {
    // Kept so that a row counts as changed only when a value differs or the flag was there to
    // drop; a second run on the same measurements then reports no changes.
    const Json before = row;
    // An existing key keeps its place in the row, and members not named in `values` stay
    // untouched.
    for (const auto& [key, value] : values.items()) row[key] = value;
    row.erase("provisional");
    ++report.rows;
    report.changed += row != before;
}

// Calls `each` for every row of the list under `list` in the file, with its index, after
// checking the file holds as many rows as the tables.
void each_row(Json& file, const char* list, std::size_t expected, const std::string& name,
              const std::function<void(Json&, std::size_t)>& each) {
    Json& rows = file.at(list);
    if (rows.size() != expected) {
        throw std::runtime_error(name + ": " + std::to_string(rows.size()) + " rows, the tables " +
                                 std::to_string(expected));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) each(rows[i], i);
}

// Guards the pairing by index: equal counts alone would let a reordered file take another row's
// values.
void expect_key(const std::string& name, const std::string& file_key, const std::string& key) {
    if (file_key != key) {
        throw std::runtime_error(name + ": row " + file_key + " where the tables have " + key);
    }
}

Json offsets(const game::SpotOffsets& spots) {
    Json out = Json::array();
    // Each spot becomes a list of two numbers, which one_line accepts, so the whole list is
    // printed on one line.
    for (const game::SpotOffset& s : spots) out.push_back({s.dx, s.dy});
    return out;
}

}  // namespace

std::string content_json_text(const Json& value) {
    std::ostringstream out;
    write(out, value, 0, 0);
    out << "\n";
    return out.str();
}

// The four files are finished one after another, so a throw at a later file leaves the earlier
// ones already rewritten.
ContentWriteReport write_content_rows(const game::ContentTables& t, const std::string& dir) {
    ContentWriteReport report;

    const std::string puzzles = dir + "/puzzles.json";
    Json file = read_file(puzzles);
    each_row(file, "layouts", t.layouts.size(), puzzles, [&](Json& j, std::size_t i) {
        const game::PuzzleLayout& layout = t.layouts[i];
        expect_key(puzzles, j.at("transports").at(0), layout.transports.front());
        // Leaves before put, so a given row keeps its values and its provisional flag and is not
        // counted in the report.
        if (given_layout(layout.transports.front())) return;
        Json rows = Json::array();
        for (const game::PuzzleRow& r : layout.rows) {
            rows.push_back({r.part_index, r.x_offset, r.y_offset, r.depth_step});
        }
        put(j, {{"rows", rows}}, report);
    });
    write_file(puzzles, file);

    const std::string scenes = dir + "/scenes.json";
    file = read_file(scenes);
    each_row(file, "scenes", t.scenes.size(), scenes, [&](Json& j, std::size_t i) {
        const game::Scene& scene = t.scenes[i];
        Json& rows = j.at("rows");
        expect_key(scenes, std::to_string(j.at("house").get<int>()), std::to_string(scene.house));
        if (rows.size() != scene.layers.size()) {
            throw std::runtime_error(scenes + ": house " + std::to_string(scene.house) +
                                     " has another number of rows");
        }
        // Scenes are decided row by row, since one scene can mix given rows with measured ones.
        // Each measured row counts by itself in the report.
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (given_scene_row(scene.house, scene.stage, static_cast<int>(r))) continue;
            put(rows[r], {{"row", scene.layers[r].text}}, report);
        }
    });
    write_file(scenes, file);

    const std::string repairs = dir + "/repair_offsets.json";
    file = read_file(repairs);
    each_row(file, "rows", t.repair_offsets.size(), repairs, [&](Json& j, std::size_t i) {
        const game::RepairOffsets& row = t.repair_offsets[i];
        expect_key(repairs, j.at("key"), row.key);
        if (given_repair_row(row.key)) return;
        put(j,
            {{"rust", offsets(row.rust)},
             {"ground", offsets(row.ground)},
             {"paint", offsets(row.paint)}},
            report);
    });
    write_file(repairs, file);

    const std::string dims = dir + "/anim_dims.json";
    file = read_file(dims);
    each_row(file, "rows", t.anim_dims.size(), dims, [&](Json& j, std::size_t i) {
        const game::AnimDimEntry& entry = t.anim_dims[i];
        expect_key(dims, j.at("keys").at(0), entry.keys.front());
        if (given_anim_dim_row(entry.keys.front())) return;
        const game::AnimDim& d = entry.row.dim;
        put(j,
            {{"dims",
              {d.width, d.height, d.xoffset, d.yoffset, d.bb_left, d.bb_right, d.bb_top,
               d.bb_bot}}},
            report);
    });
    write_file(dims, file);
    return report;
}

}  // namespace wy::assets
