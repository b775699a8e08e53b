#pragma once
// Copies the remote configuration into the global game state: the apply of each package
// controller, run two steps after its start and three steps after each successful fetch.
namespace wy::game {

// obj_QIB_andr: switches, banners, the collection and the two A/B tests; rebuilds the house
// order.
void apply_andr_remote_config();
// obj_QIB: the tutorial, the static promotion, the collection and racing.
void apply_other_remote_config();

// Rebuilds the house order; the house being played stays the same house.
void rebuild_house_order();

}  // namespace wy::game
