/*
 * Loads icon files into sprites that the caller owns and frees them again; assign_icon also hangs
 * the loaded sprite on a skeleton slot.
 */
#include "game/services/promo/promo_icon.h"

#include "engine/files/fs.h"
#include "engine/runtime/runtime.h"
#include "engine/skeleton/instance_api.h"
#include "game/core/util/dlog.h"

namespace wy::game {

SpriteId load_promo_icon(const std::string& file) {
    Renderer& r = Runtime::current().renderer();
    if (!files::file_exists(file)) return -1;
    const SpriteId s = r.sprite_add(file, 1, 0, 0);
    if (s < 0) return -1;
    if (r.sprite_get_width(s) <= 0 || r.sprite_get_height(s) <= 0) {
        // The sprite exists even though it is unusable, so it is deleted before failure is
        // returned.
        r.sprite_delete(s);
        return -1;
    }
    return s;
}

void free_promo_icon(SpriteId& icon) {
    Renderer& r = Runtime::current().renderer();
    if (icon >= 0 && r.sprite_exists(icon)) r.sprite_delete(icon);
    // Resetting the handle makes a second call harmless.
    icon = -1;
}

SpriteId assign_icon(Instance& inst, const std::string& file, int n) {
    dlog("Trying to assign icon " + file);
    const SpriteId icon = load_promo_icon(file);
    if (icon < 0) return -1;
    const int width = Runtime::current().renderer().sprite_get_width(icon);
    // The width cannot be 0 here, as load_promo_icon refuses that; a 512-wide icon gets 276 / 512,
    // about 0.54.
    const double s = (width == 256 ? 180.0 : 276.0) / width;
    skeleton_attachment_create(inst, promo_icon_attachment, icon, 0, 0, s, s, 0);
    skeleton_attachment_set(inst, "icon_" + std::to_string(n), promo_icon_attachment);
    return icon;
}

}  // namespace wy::game
