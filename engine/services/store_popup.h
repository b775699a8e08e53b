#pragma once
// The store's own prompts: the promotion pop-up for a placement ("start", "pc") and the review
// request. Each answers whether something was shown.
#include <string>

namespace wy {

class StorePopup {
public:
    virtual ~StorePopup() = default;
    virtual bool show_promotion(const std::string& placement) = 0;
    virtual bool request_review() = 0;
};

// Never shows anything.
class NullStorePopup : public StorePopup {
public:
    bool show_promotion(const std::string&) override { return false; }
    bool request_review() override { return false; }
};

}  // namespace wy
