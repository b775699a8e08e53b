/*
 * Turns a skeleton file into a sprite id and back into nothing. Loading runs in a fixed order:
 * read the text, parse it, load the region pictures into the parsed data, then wrap that data in a
 * SkeletonSprite and hand it to the renderer. The picture ids live only in the regions, so freeing
 * means walking the skins again. Lookups go from the id to the custom sprite and its shared data,
 * from which each shown instance gets its own state.
 */
#include "engine/skeleton/skeleton_sprite.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/skeleton/skeleton_json.h"

namespace wy {
namespace {

// An empty file still gives a string, an empty one, so it is the parser that judges it; only a
// file that cannot be opened gives nullopt.
std::optional<std::string> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every picture the regions show, once each.
void free_pictures(Renderer& renderer, const SkeletonData& data) {
    // Regions with the same path share one id, so the set keeps a picture from being deleted
    // twice.
    std::set<SpriteId> pictures;
    for (const Skin& skin : data.skins) {
        for (const auto& regions : skin.slots) {
            for (const auto& [name, region] : regions) {
                if (region.image >= 0) pictures.insert(region.image);
            }
        }
    }
    for (SpriteId p : pictures) renderer.sprite_delete(p);
}

// Loads every region's picture once per path and fills in the sizes the file left out.
// On failure frees what it loaded.
bool load_pictures(Renderer& renderer, SkeletonData& data, const std::filesystem::path& folder,
                   std::string& error) {
    std::map<std::string, SpriteId> loaded;
    for (Skin& skin : data.skins) {
        for (auto& regions : skin.slots) {
            for (auto& [name, region] : regions) {
                // The -1 is a placeholder that only the first region with this path replaces. If
                // two skins both name "arm.png", the second finds the entry and reuses its id
                // without another sprite_add.
                auto [it, added] = loaded.emplace(region.path, -1);
                if (added)
                    it->second = renderer.sprite_add((folder / region.path).string(), 1, 0, 0);
                if (it->second < 0) {
                    error =
                        "skins." + skin.name + ": picture \"" + region.path + "\" does not load";
                    // Regions handled earlier already hold their ids, which is how the pictures
                    // loaded so far are found; the failing region has not been given one.
                    free_pictures(renderer, data);
                    return false;
                }
                region.image = it->second;
                // A size from the file wins; zero or less takes the picture's own.
                if (region.width <= 0) region.width = renderer.sprite_get_width(region.image);
                if (region.height <= 0) region.height = renderer.sprite_get_height(region.image);
                region.origin_x = region.width / 2;
                region.origin_y = region.height / 2;
                place_region(region);
            }
        }
    }
    return true;
}

}  // namespace

// Measures with a throwaway instance, under id -1 because the renderer has not given one yet.
// Sizes round up, so a box 10.2 wide gives 11, and a skeleton without a box keeps 0 by 0.
SkeletonSprite::SkeletonSprite(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    SkeletonInstance setup(-1, data_);
    setup.set_animation("");
    if (auto box = setup.bounds(0, {})) {
        width_ = static_cast<int>(std::ceil(box->right - box->left));
        height_ = static_cast<int>(std::ceil(box->bottom - box->top));
    }
}

int SkeletonSprite::frame_count() const {
    return data_->animations.empty() ? 1 : data_->animations.front().frames;
}

SpriteId skeleton_sprite_add(Renderer& renderer, const std::string& path, int xorig, int yorig,
                             std::string* error) {
    std::string why;
    auto fail = [&](const std::string& reason) {
        if (error) *error = path + ": " + reason;
        return -1;
    };
    std::optional<std::string> text = read_file(path);
    if (!text) return fail("cannot be read");
    std::unique_ptr<SkeletonData> data = skeleton_parse(*text, why);
    if (!data) return fail(why);
    if (!load_pictures(renderer, *data, std::filesystem::path(path).parent_path(), why)) {
        return fail(why);
    }
    // The data becomes shared and const here and `data` is left empty, so the pictures must be
    // filled in before this and are reached through the sprite after it.
    auto sprite = std::make_shared<SkeletonSprite>(std::move(data));
    SpriteId id = renderer.sprite_add_custom(sprite, xorig, yorig);
    if (id < 0) {
        free_pictures(renderer, *sprite->data());
        return fail("the renderer took no sprite");
    }
    return id;
}

void skeleton_sprite_delete(Renderer& renderer, SpriteId sprite) {
    if (const SkeletonSprite* skeleton = skeleton_sprite(renderer, sprite)) {
        // Keep the data alive while the sprite that holds it goes.
        std::shared_ptr<const SkeletonData> data = skeleton->data();
        renderer.sprite_delete(sprite);
        free_pictures(renderer, *data);
        return;
    }
    renderer.sprite_delete(sprite);
}

const SkeletonSprite* skeleton_sprite(const Renderer& renderer, SpriteId sprite) {
    return dynamic_cast<const SkeletonSprite*>(renderer.sprite_custom(sprite));
}

SkeletonInstance* skeleton_state(const Renderer& renderer, SpriteId sprite,
                                 std::shared_ptr<SkeletonInstance>& state) {
    const SkeletonSprite* skeleton = skeleton_sprite(renderer, sprite);
    if (!skeleton) return nullptr;
    // The same sprite keeps its state, so calling this repeatedly does not start the skeleton
    // over.
    if (state && state->sprite() == sprite) return state.get();
    auto fresh = std::make_shared<SkeletonInstance>(sprite, skeleton->data());
    if (state) fresh->set_skin(state->skin());
    // `state` owns the result; the returned pointer lasts only as long as that ownership does.
    state = std::move(fresh);
    return state.get();
}

}  // namespace wy
