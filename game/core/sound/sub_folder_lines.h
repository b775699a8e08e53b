#pragma once
// Voice lines looked up in sub-folders of an older file layout. Nothing calls these; both end
// and call back as sndPlay does, also when no file is found.
#include <string>

#include "engine/runtime/instance.h"

namespace wy::game {

// sndPlay with the file in <language folder>/<folder>/, else in <language folder>/sound/.
InstanceId sndPlay_sfx(const std::string& folder, const std::string& name, bool loop = false,
                       int pla_cnt = 0, int cb_obj = noone, int cb_num = -1);

// sndPlay with the file in soundsvoice_<code>/<folder>/, else in soundsvoice_<code>/, among the
// game's own files.
InstanceId sndPlay_voice(const std::string& folder, const std::string& name, bool loop = false,
                         int pla_cnt = 0, int cb_obj = noone, int cb_num = -1);

}  // namespace wy::game
