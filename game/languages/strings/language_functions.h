#pragma once
// The small language functions around the interface texts: the Russian frame of two-frame
// pictures, and codes, lists and numbers that no screen depends on.
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/instance.h"

namespace wy::game {

// Frame 1 (the Russian picture) while the language is "ru", else frame 0.
void locaSprite(Instance& self);
// "ru" while the language is "ru", else "en".
std::string sp_loc();
// The code's number in the older language table; 0 (English's) for a code it does not know.
int get_lng_numb(std::string_view code);
// 1 for exactly "en" or "EN".
int is_local_lng(std::string_view code);
// 1 when the older flag buttons' manager (obj_loc_m) lists the code in its rloc_data.
int is_loaded_lng(std::string_view code);
std::vector<std::string> local_langs();
std::vector<std::string> loadable_langs();
int getFont(std::string_view code);

// The older flag buttons' manager: no events; nothing fills its list of loaded languages.
class obj_loc_m : public Instance {
    WY_OBJECT(obj_loc_m, Instance)
public:
    std::vector<std::string> rloc_data;
};

}  // namespace wy::game
