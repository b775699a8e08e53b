/*
 * Reads the JSON list of sounds and hands each usable row to the audio layer, with its file path
 * put under the asset folder. Bad rows are passed over, so one faulty entry does not cost the
 * others.
 */
#include "game/core/sound/sound_assets.h"

#include "engine/audio/audio.h"
#include "engine/files/fs.h"
#include "game/core/util/dlog.h"

namespace wy::game {

int register_sound_assets(Audio& audio, const std::string& asset_dir) {
    const std::string list = asset_dir + "/sounds/sounds.json";
    auto text = files::read_file(list);
    // With exceptions switched off, damaged text parses to a discarded value, which fails the
    // array test just as a missing file's null does.
    nlohmann::json rows = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!rows.is_array()) {
        dlog("sounds: no sound list at " + list);
        return 0;
    }
    int count = 0;
    for (const auto& row : rows) {
        // The object test comes first because value() throws on anything else; an absent key
        // yields null and fails its type test.
        if (!row.is_object() || !row.value("number", nlohmann::json()).is_number_integer() ||
            !row.value("name", nlohmann::json()).is_string() ||
            !row.value("file", nlohmann::json()).is_string()) {
            continue;
        }
        count += audio.add_asset(row["number"].get<int>(), row["name"].get<std::string>(),
                                 asset_dir + "/" + row["file"].get<std::string>());
    }
    return count;
}

}  // namespace wy::game
