#pragma once
// What the downloads read and write of objects that belong to the screens above them (the map,
// the house menu, the cards, the language screen and its dialog). Those objects derive from
// these, and are found by their object names, so this module needs none of them.
#include <string_view>
#include <vector>

#include "engine/runtime/instance.h"
#include "game/core/util/instances_named.h"

namespace wy::game {

// The instance that a downloader reports failure to and that shows the download's progress
// (the overlay, the language manager); the service's cancel hides it again.
class PackProgressShown {
public:
    virtual ~PackProgressShown() = default;
    int load_ = 0;  // 1 while its progress shows
};

// A house on the map (obj_menu_map_house): the overlay keeps its network and pack state.
class MapHousePackState {
public:
    virtual ~MapHousePackState() = default;
    int online = 1;  // the device's network state
    int loaded = 0;  // the house's pack is present
};

// A next-house card (obj_menu_map_blur_next_prev) naming the house it offers.
class NextHouseCard {
public:
    virtual ~NextHouseCard() = default;
    int target = -1;  // house id
};

// The house menu's next-house button (obj_btn_next_house).
class NextHouseButton {
public:
    virtual ~NextHouseButton() = default;
    static constexpr int load_look_event = 0;
    int house = -1;
};

// The download and connection-error dialog (obj_load_dlg) of the language screen.
class DownloadDialog {
public:
    virtual ~DownloadDialog() = default;
    int sta = 0;         // 0 downloading, 1 or 2 connection error
    int btn_ok = noone;  // its OK button; whoever opens the error face shows it
    // Closes the dialog, its button and its layer.
    virtual void close() = 0;
};

inline constexpr std::string_view obj_load_dlg_name = "obj_load_dlg";
inline constexpr std::string_view obj_menu_map_name = "obj_menu_map";
inline constexpr std::string_view obj_menu_map_blur_name = "obj_menu_map_blur";
inline constexpr std::string_view obj_menu_map_house_name = "obj_menu_map_house";
inline constexpr std::string_view obj_menu_map_blur_next_prev_name = "obj_menu_map_blur_next_prev";
inline constexpr std::string_view obj_btn_next_house_name = "obj_btn_next_house";
inline constexpr std::string_view obj_collection_dlg_name = "obj_collection_dlg";
inline constexpr std::string_view obj_btn_lang_name = "obj_btn_lang";

// Every touchable takes touches again, or none does.
void set_all_touchable(bool on);
// The map screens (obj_menu_map, obj_menu_map_blur) take the back key, or give it up.
void set_map_back_key(bool on);

}  // namespace wy::game
