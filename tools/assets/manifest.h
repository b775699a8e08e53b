#pragma once
// The manifest: every file the game can ask for, with what the tool draws or plays in it.
// It is built from the rooms' sprite lists for every house and stage, the content tables,
// and the files under data/assets/ that name what the game loads directly.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wy::assets {

enum class FileKind { png, jpg, skeleton };

struct AnimationSpec {
    std::string name;
    double seconds = 1;
};

// One use of a scene sprite by a row of a build scene.
struct SceneUse {
    int house = 0;
    int stage = 0;
    int row = 0;   // 0 is the backmost layer
    int rows = 1;  // layers in the scene
    bool staged = false;
    bool control = false;
    bool loop = false;
    std::string prefix;
    std::string animation;    // `a`, the animation set at creation
    int actions = 0;          // staged: the scene's building steps
    int idles = 0;            // staged: resting loops
    int slot = 0, slots = 1;  // place among the scene's staged layers
    std::string transport;    // the stage's machine
    bool operator==(const SceneUse&) const = default;
};

// What a file shows. `kind` picks the painter: the machine looks take `subject` as the
// transport, the scene looks take `uses`, the generic looks (from data/assets/) a size and a
// label.
struct Look {
    std::string kind;
    std::string subject;
    int index = 0;
    int house = -1;
    int stage = -1;
    int width = 0, height = 0;  // sd pixels; 0: the painter's own size
    std::string label;
    std::vector<SceneUse> uses;
};

struct ManifestFile {
    std::string path;  // below the size folder, lower-case
    std::string pack;  // folder of the pack that holds it; empty: the built-in tree
    FileKind kind = FileKind::png;
    int frames = 1;
    std::vector<AnimationSpec> animations;  // skeletons: every name the game plays
    Look look;
};

struct SoundSpec {
    int number = 0;
    std::string name;
    std::string file;  // below the asset folder, "sounds/snd_053.ogg"
    std::string style;
    double seconds = 0.5;
    bool operator==(const SoundSpec&) const = default;
};

struct Manifest {
    std::vector<ManifestFile> files;       // sorted by pack, then path
    std::vector<SoundSpec> sounds;         // by number
    std::vector<std::string> voice_lines;  // sorted
    std::vector<std::string> languages;    // voice languages, English first

    const ManifestFile* find(const std::string& pack, const std::string& path) const;
};

// The folder of a pack id below the save folder ("pack_forge" -> "house/pack_forge"); empty
// for "default".
std::string pack_folder(const std::string& pack_id);

// The path the game loads: lower-cased, as the room loader does.
std::string lower(std::string text);

// Builds the manifest; `data_dir` is data/assets/. Throws std::runtime_error naming the file
// and the problem when the data files are wrong or a listed file has no look.
Manifest build_manifest(const std::string& data_dir);

// The manifest as JSON text, one file a line: what `wy_make_assets --list` prints.
std::string manifest_json(const Manifest& manifest);

}  // namespace wy::assets
