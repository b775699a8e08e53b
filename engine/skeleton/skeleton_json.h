#pragma once
// Reads the text of a skeleton file (docs/skeleton-format.md) into SkeletonData. Every field is
// checked: a missing or mistyped field, a name that refers to nothing, a cycle of bones or an
// image path that leaves the skeleton's folder gives null and an error naming the field.
// Pictures are not loaded here; regions keep their paths.
#include <memory>
#include <string>

#include "engine/skeleton/skeleton_data.h"

namespace wy {

std::unique_ptr<SkeletonData> skeleton_parse(const std::string& text, std::string& error);

}  // namespace wy
