/*
 * Exercises a pack service double whose downloads move only when a test sends progress,
 * completion, an error or a cancel. These calls queue events, which a test takes directly or lets
 * a Runtime deliver to its instances through a poller. Pack states follow the folder structure: a
 * ready pack covers the names below it, but a ready sub-pack says nothing about its group.
 */
#include "engine/packs/fake_pack_service.h"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"

namespace wy {
namespace {

// Shortens events to texts such as "complete#1", the status and the request number, so that order
// and ownership can be compared at once. It needs events that carry both fields.
std::vector<std::string> statuses(const std::vector<AsyncEvent>& events) {
    std::vector<std::string> out;
    for (const AsyncEvent& e : events) {
        out.push_back(e.data["status"].get<std::string>() + "#" +
                      std::to_string(e.data["request"].get<int>()));
    }
    return out;
}

TEST(FakePackService, ACombinedDownloadRunsAsScriptedAndMakesBothPacksReady) {
    FakePackService svc;
    EXPECT_EQ(svc.state("house/pack_forge"), "not_ready");
    PackDownload d = svc.start_download("house,hospital");
    EXPECT_EQ(svc.running_request(), d.request);
    EXPECT_TRUE(svc.take_events().empty());  // nothing happens by itself

    // A total of 0 is accepted as progress too, as before the size of a download is known.
    svc.send_progress(0, 0);
    svc.send_progress(300, 1000);
    svc.send_complete();
    // The request ended with send_complete, so the three events expected below would become four
    // if this error were let through.
    svc.send_error(d.request);  // already finished: no event
    auto events = svc.take_events();
    EXPECT_EQ(statuses(events),
              (std::vector<std::string>{"download#1", "download#1", "complete#1"}));
    EXPECT_EQ(events[1].data["downloaded_size"], 300);
    EXPECT_EQ(events[1].data["total_size"], 1000);
    EXPECT_EQ(events[2].data["pack"], "house,hospital");
    EXPECT_EQ(svc.running_request(), -1);
    // Both names of the combined request become ready, and with them the sub-packs, which were
    // never requested themselves.
    for (const char* name : {"house", "hospital", "house/pack_forge", "hospital/sd"}) {
        EXPECT_EQ(svc.state(name), "ready") << name;
    }
}

TEST(FakePackService, ASubPackDoesNotMakeItsGroupReady) {
    FakePackService svc;
    svc.make_ready("house/pack_fountain");
    EXPECT_EQ(svc.state("house/pack_fountain"), "ready");
    EXPECT_EQ(svc.state("house"), "not_ready");
    EXPECT_EQ(svc.state("house/pack_forge"), "not_ready");
    svc.make_ready("house");
    // Removing the group also takes away the sub-pack that was made ready on its own before.
    svc.make_missing("house");
    EXPECT_EQ(svc.state("house/pack_fountain"), "not_ready");
}

TEST(FakePackService, CancelEndsEveryUnfinishedRequestWithItsCancelEvent) {
    FakePackService svc;
    // With nothing running, cancel returns false, yet the call still counts towards cancel_calls.
    EXPECT_FALSE(svc.cancel());
    int first = svc.start_download("voice_ru").request;
    int second = svc.start_download("hospital").request;
    // Ends the first request, so the cancel below has only the second one left to report.
    svc.send_error(first);
    // send_raw queues the given data as it is, even without a request number, and it keeps its
    // place between the other events.
    svc.send_raw({{"id", "remote_assets"}, {"status", "paused"}});
    EXPECT_TRUE(svc.cancel());
    EXPECT_EQ(svc.cancel_calls(), 2);
    auto events = svc.take_events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].data["status"], "error");
    EXPECT_EQ(events[0].data["request"], first);
    EXPECT_EQ(events[1].data["status"], "paused");
    EXPECT_EQ(events[2].data["status"], "cancel");
    EXPECT_EQ(events[2].data["request"], second);
    EXPECT_EQ(svc.started(), (std::vector<std::string>{"voice_ru", "hospital"}));
}

// Records the status of pack events that reach an instance. Other kinds are skipped before their
// data is read.
class obj_pack_listener : public Instance {
    WY_OBJECT(obj_pack_listener, Instance)
public:
    std::vector<std::string> heard;
    void async_event(const AsyncEvent& e) override {
        if (e.kind == AsyncKind::pack) heard.push_back(e.data["status"]);
    }
};

TEST(FakePackService, EventsReachInstancesBetweenFrames) {
    FakePackService svc;
    Runtime rt;
    rt.add_room({.number = 0, .name = "rm_test"});
    rt.start(0);
    // The poller holds a reference to svc, so svc is declared before rt and outlives it.
    rt.add_poller([&svc](Runtime& r) { svc.poll(r); });
    auto* listener = rt.instance_create<obj_pack_listener>(0, 0);

    svc.start_download("hospital");
    svc.send_complete();
    // The completion waits in the service until rt.step() runs the poller.
    EXPECT_TRUE(listener->heard.empty());
    rt.step();
    EXPECT_EQ(listener->heard, std::vector<std::string>{"complete"});
}

}  // namespace
}  // namespace wy
