#pragma once
// The placeholder ad creatives of the local ads service: a full-screen card and a banner strip,
// each marked with a big "AD" so a parent sees at once what it is. No child-facing art.
#include <string>

#include "tools/assets/canvas.h"
#include "tools/assets/manifest.h"

namespace wy::assets {

bool is_ads_look(const std::string& kind);

// The picture of `look` ("ad_card" or "ad_banner") at scale k.
Canvas paint_ads_look(const Look& look, double k);

}  // namespace wy::assets
