#pragma once
// The start-up self-test: it only brackets itself in the log.
namespace wy::game {

void s_test();

}  // namespace wy::game
