#pragma once
// The asset-pack service as the game sees it. Packs are named sets of files (house art, voice
// lines) that land in the save folder, each in the folder named after it ("house/pack_forge",
// "hospital", "voice_ru"). Downloads run one at a time, in the order they were started; their
// progress and result arrive as AsyncKind::pack events (engine/packs/pack_events.h), delivered
// between frames by poll(). Every started request ends with exactly one "complete", "error" or
// "cancel" event, and every event names its request, so a listener can skip those of others.
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/async_event.h"

namespace wy {

class Runtime;

// The two markers of a state text: a present pack's text contains "ready" and not "not_ready".
inline constexpr std::string_view pack_state_ready = "ready";
inline constexpr std::string_view pack_state_not_ready = "not_ready";

struct PackDownload {
    int request = -1;   // the id its events carry
    std::string reply;  // a line for the log
};

class AssetPackService {
public:
    virtual ~AssetPackService() = default;

    // Starts downloading one pack or several joined by commas ("house,hospital"). A name the
    // service refuses still gets a request id, and its "error" event follows.
    virtual PackDownload start_download(const std::string& request) = 0;
    // The state text of a pack or of a folder inside one ("voice_ru/ru/sound").
    virtual std::string state(const std::string& name) const = 0;
    // Stops the running download and drops the waiting ones; each gets its "cancel" event.
    // False when nothing was left to cancel (no event follows then).
    virtual bool cancel() = 0;
    // Takes stock of the packs on the device and writes the local configuration.
    virtual void scan() = 0;
    // The id of the local configuration on the device; empty while there is none.
    virtual std::string local_config_id() const = 0;
    // True while the packs' source can be reached.
    virtual bool reachable() const = 0;

    // The events that arrived since the last call, oldest first.
    virtual std::vector<AsyncEvent> take_events() = 0;
    // Posts them into the runtime's asynchronous queue; call between frames (Runtime::add_poller).
    void poll(Runtime& rt);
};

}  // namespace wy
