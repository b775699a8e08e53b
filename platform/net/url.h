#pragma once
// The addresses the game fetches from: http, https and file URLs only.
#include <optional>
#include <string>
#include <string_view>

namespace wy::net {

// True for an http://, https:// or file:// address (the scheme in any case).
bool is_supported_url(std::string_view url);
bool is_file_url(std::string_view url);

// The file:// address of an absolute local path, with the bytes a URL can't hold escaped.
std::string file_url(const std::string& absolute_path);
// The local path of a file:// address; nullopt for any other address or a malformed one.
std::optional<std::string> file_url_path(const std::string& url);

}  // namespace wy::net
