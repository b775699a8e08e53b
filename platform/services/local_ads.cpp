/*
 * Runs two creatives, the interstitial and the banner, through one cycle: a load requests the
 * picture file, the network reply marks it ready or not, and an event reports the result. Events
 * gather in one queue that take_events empties after it has handled the replies, so that call must
 * be repeated for loads to finish. Showing uses up the interstitial, while the banner stays ready
 * until it is removed.
 */
#include "platform/services/local_ads.h"

#include <filesystem>

#include "engine/files/fs.h"
#include "engine/net/http_reply.h"
#include "platform/net/url.h"

namespace wy::services {
namespace {

constexpr std::int64_t max_picture_bytes = 4 << 20;

}  // namespace

LocalAds::LocalAds(Network& network, LocalAdsOptions options)
    : network_(network), options_(std::move(options)) {
    // A folder becomes an absolute file address, so both kinds of source are fetched the same way.
    // Trailing slashes go because load adds its own: "ads//" ends as "ads".
    base_ = options_.source;
    if (!base_.empty() && !net::is_supported_url(base_)) {
        std::error_code ec;
        base_ = net::file_url(std::filesystem::absolute(base_, ec).string());
    }
    while (!base_.empty() && base_.back() == '/') base_.pop_back();
}

void LocalAds::init(const std::string& app_key, const std::string&) {
    write_log(options_.log, "ads: local placeholder service, app key " + app_key +
                                (base_.empty() ? ", no creatives" : ", creatives from " + base_));
}

std::string LocalAds::picture_path(const Creative& c) const {
    return options_.cache_dir + "/" + c.file;
}

// Leads to one "load" event per request: at once when the picture is ready or can't be fetched,
// otherwise when the reply comes. A repeated call during a request adds neither a second request
// nor a second event.
void LocalAds::load(Creative& c) {
    if (c.request >= 0) return;  // its report is on the way
    if (c.ready) {
        events_.push_back(ads_event(c.type, "load", true));
        return;
    }
    if (base_.empty() || !files::make_directory(options_.cache_dir)) {
        events_.push_back(ads_event(c.type, "load", false));
        return;
    }
    c.request = network_.http_get_file(base_ + "/" + c.file, picture_path(c), max_picture_bytes);
}

void LocalAds::load_interstitial() { load(inter_); }

void LocalAds::show_interstitial() {
    // Showing without a finished load, or while the card is up, does nothing.
    if (!inter_.ready || showing_) return;
    inter_.ready = false;  // a shown interstitial is used up
    showing_ = true;
    write_log(options_.log, "ads: interstitial shown");
}

void LocalAds::close_interstitial() {
    // A second close finds showing_ false, so one showing reports at most one "close".
    if (!showing_) return;
    showing_ = false;
    if (options_.close_reports) events_.push_back(ads_event(ads_inter, "close", true));
}

void LocalAds::add_banner() { load(banner_); }

void LocalAds::set_banner_position(int, int) {}  // the game always puts it at the top left

// Remembered even with no banner loaded; banner_visible() also needs the picture, so a banner made
// visible early appears once its load succeeds.
void LocalAds::set_banner_visible(bool visible) { banner_visible_ = visible; }

void LocalAds::remove_banner() {
    banner_.ready = false;
    // A banner added later stays hidden until set_banner_visible(true) is called again.
    banner_visible_ = false;
}

std::string LocalAds::interstitial_picture() const {
    // showing_ has to count too, because show_interstitial has already cleared ready while the
    // card is up.
    return showing_ || inter_.ready ? picture_path(inter_) : "";
}

std::string LocalAds::banner_picture() const { return banner_.ready ? picture_path(banner_) : ""; }

void LocalAds::click(const std::string& type) {
    // Taps count just for a creative that is on screen; other types and hidden ads report nothing.
    if ((type == ads_inter && showing_) || (type == ads_banner && banner_visible()))
        events_.push_back(ads_event(type, "click", true));
}

std::vector<AsyncEvent> LocalAds::take_events() {
    for (const AsyncEvent& e : network_.take_events()) {
        int id = e.data.value("id", -1);
        int status = e.data.value("status", http_failed);
        if (status == http_in_progress) continue;
        for (Creative* c : {&inter_, &banner_}) {
            // An idle creative has request -1, and so has a reply without an id; the first test
            // keeps the two from matching.
            if (c->request < 0 || c->request != id) continue;
            c->request = -1;
            // Set before the event is queued, so the picture path is there when the game handles
            // "load".
            c->ready = status == http_done;
            if (!c->ready)
                write_log(options_.log, std::string("ads: no ") + c->type +
                                            " creative: " + e.data.value("error", std::string()));
            events_.push_back(ads_event(c->type, "load", c->ready));
        }
    }
    std::vector<AsyncEvent> out;
    out.swap(events_);
    return out;
}

}  // namespace wy::services
