#pragma once
// The names of built-in sprites: one sprite per name, one name per sprite.
#include <map>
#include <string>

namespace wy {

class SpriteNames {
public:
    // Gives the sprite the name, taking it from any sprite that had it; "" drops its name.
    void set(int sprite, const std::string& name);
    void forget(int sprite);
    int find(const std::string& name) const;  // -1 when none
    std::string name_of(int sprite) const;

private:
    std::map<std::string, int> by_name_;
    std::map<int, std::string> by_sprite_;
};

}  // namespace wy
