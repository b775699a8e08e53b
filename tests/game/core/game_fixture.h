#pragma once
// A fresh Game per test, with every subsystem: its own save and asset folders, a fixed seed, a
// scripted network and pack service, and pauses that are recorded instead of slept.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "engine/files/ini_file.h"
#include "engine/files/protected_map.h"
#include "engine/net/fake_network.h"
#include "engine/packs/fake_pack_service.h"
#include "engine/render/null_renderer.h"
#include "engine/runtime/driver.h"
#include "game/compose/subsystems.h"
#include "game/core/game.h"
#include "game/core/room_sprite_lists.h"
#include "game/core/sprites/sprite_loading.h"
#include "tests/engine/files/temp_dir.h"

namespace wy::game::test {

// Remembers what was drawn, for the transitions.
class RecordingRenderer : public NullRenderer {
public:
    struct Draw {
        SpriteId sprite;  // -1 for a surface
        double x, y, alpha;
    };
    std::vector<Draw> stretched, sprites, surfaces;
    int sprite_adds = 0;  // pictures asked for, loaded or not

    SpriteId sprite_add(const std::string& path, int frames, int xorig, int yorig) override {
        ++sprite_adds;
        return NullRenderer::sprite_add(path, frames, xorig, yorig);
    }

    void draw_sprite_stretched_ext(SpriteId s, int, double x, double y, double, double, Colour,
                                   double alpha) override {
        stretched.push_back({s, x, y, alpha});
    }
    void draw_sprite_ext(SpriteId s, int, double x, double y, double, double, double, Colour,
                         double alpha) override {
        sprites.push_back({s, x, y, alpha});
    }
    void draw_surface_ext(SurfaceId, double x, double y, double, double, double, Colour,
                          double alpha) override {
        surfaces.push_back({-1, x, y, alpha});
    }
    void clear() {
        stretched.clear();
        sprites.clear();
        surfaces.clear();
    }
};

class GameTest : public wy::testing::TempDirTest {
protected:
    // Makes the game; `adjust` may change its options first.
    Game& make_game(const std::function<void(GameOptions&)>& adjust = {}) {
        game.reset();
        device.on_sleep = [this](int ms) { waits.push_back(ms); };
        std::filesystem::create_directories(save_dir());
        GameOptions o;
        o.runtime = {.seed = 7, .save_dir = save_dir(), .asset_dir = asset_dir()};
        o.platform = {.renderer = &renderer, .device = &device, .network = &network};
        o.platform.packs = &packs;
        o.subsystems = all_subsystems();
        if (adjust) adjust(o);
        game = std::make_unique<Game>(std::move(o));
        return *game;
    }
    // Makes the game and runs start-up into the start room.
    Game& start_game(const std::function<void(GameOptions&)>& adjust = {}) {
        make_game(adjust).start();
        return *game;
    }

    Runtime& rt() { return game->runtime(); }
    void step(int frames = 1) { Driver(rt()).step(frames); }
    bool logged(const std::string& line) const {
        const auto& lines = game->runtime().log().lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::string save_dir() const { return path("save"); }
    std::string asset_dir() const { return path("assets"); }
    std::string save_file(const std::string& name) const { return save_dir() + "/" + name; }

    void write_text(const std::string& file, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    void write_settings(const std::string& ini_text) const {
        write_text(save_file("settings.ini"), ini_text);
    }
    files::IniFile settings() const {
        files::IniFile ini(save_file("settings.ini"));
        ini.load();
        return ini;
    }
    void write_map(const std::string& name, const nlohmann::json& map) const {
        std::filesystem::create_directories(save_dir());
        ASSERT_TRUE(files::save_protected_map(save_file(name), map));
    }
    nlohmann::json read_map(const std::string& name) const {
        return files::load_protected_map(save_file(name)).value_or(nlohmann::json());
    }
    // A file that holds only a PNG header of the given size, which is all a NullRenderer reads.
    void write_png(const std::string& file, int width, int height) const {
        std::string bytes = "\x89PNG\r\n\x1a\n";
        bytes += std::string("\0\0\0\x0dIHDR", 8);
        for (int v : {width, height}) {
            for (int shift : {24, 16, 8, 0}) bytes += static_cast<char>((v >> shift) & 0xff);
        }
        bytes += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
        write_text(file, bytes);
    }
    // A picture for every entry of the list, in the built-in tree.
    void write_pngs(const std::vector<SpriteEntry>& list, int width, int height) const {
        for (const SpriteEntry& e : list) {
            write_png(asset_dir() + "/" + sprite_tree_path(e.file), width, height);
        }
    }
    // The analytics events written so far, one JSON object each.
    std::vector<nlohmann::json> analytics() const {
        std::vector<nlohmann::json> events;
        std::ifstream in(save_file("analytics.jsonl"));
        for (std::string line; std::getline(in, line);)
            events.push_back(nlohmann::json::parse(line));
        return events;
    }

    RecordingRenderer renderer;
    NullDevice device;
    FakeNetwork network;
    FakePackService packs;
    std::vector<int> waits;
    std::unique_ptr<Game> game;

    ~GameTest() override { game.reset(); }
};

}  // namespace wy::game::test
