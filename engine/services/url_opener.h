#pragma once
// Opening a link outside the game: a web page, a store page or a mail. Only http, https,
// mailto and the game's store scheme ("store:") are ever opened; anything else is refused.
// RecordingUrlOpener is the null version: it records what it was asked to open.
#include <string>
#include <string_view>
#include <vector>

namespace wy {

inline constexpr const char* store_scheme = "store";

// True for a link of an allowed scheme (any case) that holds no blank or control character
// and does not begin with '-'.
bool is_openable_link(std::string_view url);

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the link was refused or could not be opened.
    virtual bool open(const std::string& url) = 0;
};

class RecordingUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override;
    std::vector<std::string> opened;  // the links that were allowed, in order
    std::vector<std::string> refused;
};

}  // namespace wy
