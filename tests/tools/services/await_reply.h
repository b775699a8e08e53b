#pragma once
// The final reply of one request of a real network; fails the test after 5 seconds.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/net/http_reply.h"
#include "engine/net/network.h"

namespace wy::testing {

inline nlohmann::json await_reply(Network& net, int id) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        for (const AsyncEvent& e : net.take_events()) {
            if (e.data["id"] == id && e.data["status"] != http_in_progress) return e.data;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ADD_FAILURE() << "request " << id << " did not end";
    return {};
}

}  // namespace wy::testing
