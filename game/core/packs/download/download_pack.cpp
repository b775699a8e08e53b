/*
 * Starts one download overlay for each folder of a pack that the service still reports as not
 * ready.
 */
#include "game/core/packs/download/download_pack.h"

#include "engine/runtime/runtime.h"
#include "game/core/packs/asset_packs.h"
#include "game/core/packs/download/obj_pack_man.h"
#include "game/core/packs/pack_contents.h"

namespace wy::game {

void download_pack(const std::string& pack_name) {
    for (const std::string& folder : get_pack_content(pack_name)) {
        if (assets_packs_state(folder).find("not_ready") == std::string::npos) continue;
        auto* overlay = rt().instance_create<obj_pack_man>(0, 0);
        overlay->pending_pack = folder;
        // Has to be set before start_download, which passes it on as the request; otherwise the
        // overlay's default request would go out.
        overlay->pack_fetch = folder;
        overlay->start_download();
    }
}

}  // namespace wy::game
