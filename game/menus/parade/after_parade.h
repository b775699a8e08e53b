#pragma once
// What the house menu does when it is entered after a parade: it opens the collection album
// when its after-parade opening is due, else the next-house card of every next-house button.
namespace wy::game {

void house_menu_after_parade();

}  // namespace wy::game
