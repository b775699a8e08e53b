#pragma once
// The language screen's round flag buttons: each language's flag in vector shapes, no words.
#include <string>

#include "tools/assets/canvas.h"
#include "tools/assets/manifest.h"

namespace wy::assets {

// Whether `kind` is the look painted here.
bool is_flag_look(const std::string& kind);

// The round flag of the language whose code ends the look's label ("btn_lang_de"), at scale k.
Canvas paint_flag_look(const Look& look, double k);

}  // namespace wy::assets
