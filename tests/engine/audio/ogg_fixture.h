#pragma once
// Writes small Ogg Vorbis files of an exact length for tests: a quiet mono tone.
#include <cstdint>
#include <string>

namespace wy::test {

// `samples` samples at `rate` a second; throws when the file can't be written.
void write_ogg(const std::string& path, std::int64_t samples, int rate = 8000);

}  // namespace wy::test
