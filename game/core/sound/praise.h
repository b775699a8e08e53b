#pragma once
// Praise lines, played when the child finishes a task.
#include <array>
#include <string_view>

namespace wy::game {

inline constexpr std::array<std::string_view, 9> praise_lines = {
    "gc_inspiration_1", "gc_inspiration_2", "gc_inspiration_3",
    "gc_inspiration_4", "gc_inspiration_6", "gc_inspiration_7",
    "gc_inspiration_8", "gc_inspiration_9", "gc_inspiration_10"};

// Plays a praise line picked at random, never the one played last.
void randomInsp();

}  // namespace wy::game
