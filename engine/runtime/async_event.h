#pragma once
// An asynchronous reply: delivered between frames to every instance, like the replies of a
// download, a pack service, an ads service or the audio layer. The payload is a JSON object
// whose keys depend on the kind (for HTTP: "id", "status", "result", ...).
#include <string>

#include <nlohmann/json.hpp>

namespace wy {

enum class AsyncKind { http, pack, ads, audio, system, social };

struct AsyncEvent {
    AsyncKind kind;
    nlohmann::json data;
};

}  // namespace wy
