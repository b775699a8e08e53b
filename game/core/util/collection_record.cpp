/*
 * Holds one replaceable callback for the whole program and forwards records to it while it is set.
 */
#include "game/core/util/collection_record.h"

namespace wy::game {
namespace {
CollectionRecorder& recorder() {
    static CollectionRecorder r;
    return r;
}
}  // namespace

// Replaces the previous recorder; an empty function turns recording off.
void set_collection_recorder(CollectionRecorder r) { recorder() = std::move(r); }

void record_in_collection(const std::string& name, int house, int stage) {
    if (recorder()) recorder()(name, house, stage);
}

}  // namespace wy::game
