#pragma once
// The other platform set's twin of the package text table: a short key list of its own and a
// value list for the same 19 languages, English for any other code. Its controller obj_QIB
// holds it; qib_get_loc_text reads it while global.apk_os_version is 1.
#include <string>
#include <vector>

#include "game/languages/package_texts.h"

namespace wy::game {

// Replaces the key list with the other set's keys in their fixed order.
void qib_scr_loc_key(PackageTextTable& table);

// Makes the value list for global.current_mod, one text per key of the other set's key list;
// a code without texts ("XX" included) gets the English ones.
void qib_scr_loc_val(PackageTextTable& table);

// The other set's keys in table order.
const std::vector<std::string>& other_set_text_keys();

}  // namespace wy::game
