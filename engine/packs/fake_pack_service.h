#pragma once
// A scripted asset-pack service for tests of game code. Nothing happens by itself: the test makes
// packs present and sends the events of the requests the game started. Like the real service,
// a cancel answers with the "cancel" event of every unfinished request.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/packs/asset_pack_service.h"

namespace wy {

class FakePackService : public AssetPackService {
public:
    // Names the newest unfinished request in the send_* calls below.
    static constexpr int newest = -1;

    // --- Script ---
    // The pack and every folder inside it report "ready" / "not_ready" (the packs inside it too).
    void make_ready(const std::string& pack);
    void make_missing(const std::string& pack);
    void set_reachable(bool on) { reachable_ = on; }
    void set_local_config_id(std::string id) { config_id_ = std::move(id); }

    // Events of an unfinished request; requests that are unknown or finished get none.
    void send_progress(std::int64_t downloaded, std::int64_t total, int request = newest);
    // Makes every pack of the request ready, then sends "complete".
    void send_complete(int request = newest);
    void send_error(int request = newest);
    void send_cancel(int request = newest);
    // Any payload as a pack event, e.g. a status the game does not know.
    void send_raw(nlohmann::json data);

    // --- What the game did ---
    const std::vector<std::string>& started() const { return started_; }
    // The newest unfinished request; -1 when none is running.
    int running_request() const;
    int cancel_calls() const { return cancel_calls_; }
    int scan_calls() const { return scan_calls_; }

    // --- The service ---
    PackDownload start_download(const std::string& request) override;
    std::string state(const std::string& name) const override;
    bool cancel() override;
    void scan() override { ++scan_calls_; }
    std::string local_config_id() const override { return config_id_; }
    bool reachable() const override { return reachable_; }
    std::vector<AsyncEvent> take_events() override;

private:
    // Request ids are positions in started_ plus one; -1 when the request can't take events.
    int unfinished(int request) const;
    void finish(int request, AsyncEvent e);

    std::vector<std::string> started_;
    std::vector<bool> finished_;
    std::set<std::string> ready_;
    std::vector<AsyncEvent> events_;
    std::string config_id_;
    bool reachable_ = true;
    int cancel_calls_ = 0;
    int scan_calls_ = 0;
};

}  // namespace wy
