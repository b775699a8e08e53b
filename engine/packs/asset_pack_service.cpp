/*
 * Drains take_events() and moves its events, in order, into the runtime.
 */
#include "engine/packs/asset_pack_service.h"

#include "engine/runtime/runtime.h"

namespace wy {

void AssetPackService::poll(Runtime& rt) {
    for (AsyncEvent& e : take_events()) rt.post_async(std::move(e));
}

}  // namespace wy
