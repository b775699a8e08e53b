#pragma once
// The one way into a stage: every caller (house menu, map, cards, album, downloader, the end of
// a stage) goes through it.
namespace wy::game {

// Sets the current house and stage and fades to the assemble room. A stage outside the house's
// stages (the replay mark can equal the stage count) starts stage 0.
void start_stage(int house, int stage);

}  // namespace wy::game
