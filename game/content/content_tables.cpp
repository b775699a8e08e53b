/*
 * Searches the loaded tables one list at a time. The row lookups go through find_row, which scans
 * from the front and answers with a pointer to the first match, or null when there is none, so
 * file order settles which of two matching rows wins. The pointers reach into the vectors of the
 * ContentTables asked and hold only while it lives and those lists stay unchanged.
 */
#include "game/content/content_tables.h"

#include <algorithm>

namespace wy::game {
namespace {

template <typename Rows, typename Match>
auto find_row(const Rows& rows, Match match) -> decltype(&*rows.begin()) {
    const auto it = std::ranges::find_if(rows, match);
    return it == rows.end() ? nullptr : &*it;
}

bool contains(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

const House* ContentTables::house(int id) const {
    // Matches the stored number, not the position in the list.
    return find_row(houses, [&](const House& h) { return h.house == id; });
}

const TransportRow* ContentTables::transport(std::string_view name) const {
    return find_row(transports, [&](const TransportRow& t) { return t.name == name; });
}

const TransportRow* ContentTables::transport_by_long_name(std::string_view long_name) const {
    // An unset long_name equals no text, not even an empty one.
    return find_row(transports, [&](const TransportRow& t) { return t.long_name == long_name; });
}

bool ContentTables::is_numbered_alias(std::string_view name) const {
    return contains(numbered_aliases, name);
}

const PuzzleLayout* ContentTables::layout(std::string_view transport) const {
    return find_row(layouts,
                    [&](const PuzzleLayout& l) { return contains(l.transports, transport); });
}

const Scene* ContentTables::scene(int house, int stage) const {
    return find_row(scenes, [&](const Scene& s) {
        // A scene without a stage fits every stage, so if it stands before a scene for stage 3 of
        // the same house, that one is never reached.
        return s.house == house && (!s.stage || *s.stage == stage);
    });
}

const SceneSpriteRule* ContentTables::scene_sprite_rule(std::string_view sprite) const {
    return find_row(scene_sprite_rules, [&](const SceneSpriteRule& r) {
        // Reading the prefix relies on the loader's check that a rule without a name has one.
        return r.name ? *r.name == sprite : sprite.starts_with(*r.prefix);
    });
}

const BuildSoundTable* ContentTables::build_sound_table(int house) const {
    return find_row(build_sounds, [&](const BuildSoundTable& t) { return t.house == house; });
}

const RepairOffsets* ContentTables::repair(std::string_view key) const {
    return find_row(repair_offsets, [&](const RepairOffsets& r) { return r.key == key; });
}

const AnimDimEntry* ContentTables::anim_dim(std::string_view animation) const {
    return find_row(anim_dims, [&](const AnimDimEntry& e) { return contains(e.keys, animation); });
}

}  // namespace wy::game
