#pragma once
// Spoken words from the espeak-ng library, at the asset sample rate. The library carries state
// from one reading to the next, so each reading is made in a child process that starts from
// the same freshly started library: the same text always gives the same samples, in any order
// and on any thread.
#include <string>
#include <vector>

namespace wy::assets {

// Samples -1..1 of `text` (UTF-8) read in the synthesiser's voice `voice` ("en", "ru",
// "cmn"...). Throws std::runtime_error when the library or the voice is missing.
std::vector<float> speak(const std::string& text, const std::string& voice);

// The synthesiser's version text, part of a cached voice line's key.
std::string speech_version();

}  // namespace wy::assets
