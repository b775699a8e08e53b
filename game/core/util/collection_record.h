#pragma once
// Recording an assembled machine in the collection. The album's subsystem installs the
// recorder; without one nothing is recorded.
#include <functional>
#include <string>

namespace wy::game {

using CollectionRecorder = std::function<void(const std::string& name, int house, int stage)>;

void set_collection_recorder(CollectionRecorder recorder);
void record_in_collection(const std::string& name, int house, int stage);

}  // namespace wy::game
