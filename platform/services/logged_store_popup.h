#pragma once
// The store's prompts on a desktop: nothing is shown; each request is logged.
#include "engine/services/store_popup.h"
#include "platform/services/log_line.h"

namespace wy::services {

class LoggedStorePopup : public StorePopup {
public:
    explicit LoggedStorePopup(LogLine log) : log_(std::move(log)) {}
    bool show_promotion(const std::string& placement) override {
        write_log(log_, "store pop-up for " + placement + ": not shown");
        return false;
    }
    bool request_review() override {
        write_log(log_, "review request: not shown");
        return false;
    }

private:
    LogLine log_;
};

}  // namespace wy::services
