/*
 * Keeps two maps that mirror each other, so lookup works from either side; a change to one must be
 * made in the other too.
 */
#include "engine/render/sprite_names.h"

namespace wy {

void SpriteNames::set(int sprite, const std::string& name) {
    forget(sprite);
    if (name.empty()) return;
    auto old = by_name_.find(name);
    // The former owner becomes nameless: after set(3, "a") and set(7, "a"), name_of(3) is empty.
    if (old != by_name_.end()) by_sprite_.erase(old->second);
    by_name_[name] = sprite;
    by_sprite_[sprite] = name;
}

void SpriteNames::forget(int sprite) {
    auto it = by_sprite_.find(sprite);
    if (it == by_sprite_.end()) return;
    by_name_.erase(it->second);
    by_sprite_.erase(it);
}

int SpriteNames::find(const std::string& name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? -1 : it->second;
}

std::string SpriteNames::name_of(int sprite) const {
    auto it = by_sprite_.find(sprite);
    return it == by_sprite_.end() ? std::string() : it->second;
}

}  // namespace wy
