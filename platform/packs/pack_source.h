#pragma once
// Where packs come from: a base address under which the pack "house/pack_forge" is the archive
// "<base>/house/pack_forge.zip". A file:// base may hold a pack as a plain folder
// "<base>/house/pack_forge/" instead.
#include <optional>
#include <string>

namespace wy::packs {

struct PackOrigin {
    std::string archive_url;  // set for an archive
    std::string folder;       // set for a folder at a file:// base
};

class PackSource {
public:
    explicit PackSource(std::string base_url);

    // Finds a pack. Returns why it can't be fetched, empty when `origin` is set. Only a file://
    // base can tell a missing pack at once; elsewhere the fetch finds out.
    std::string locate(const std::string& name, PackOrigin& origin) const;
    // A file:// base is reachable while its folder exists, any other while the network is.
    bool reachable() const;

private:
    std::string base_;  // without a trailing '/'
    std::optional<std::string> folder_;
};

// The default base: the folder "packs" beside the game, as a file:// address.
std::string default_pack_source(const std::string& game_dir);

}  // namespace wy::packs
