#pragma once
// The parent corner's links to the maker's web site and the count of finished houses. A link
// opens through the game's URL opener: at once in the parent corner, which is behind the
// parental gate already, and elsewhere only once the gate is solved.
#include <string>

#include "engine/runtime/instance.h"

namespace wy::game {

inline constexpr const char* privacy_policy_path = "/privacy-policy/";
inline constexpr const char* terms_of_use_path = "/terms";

// Holds a link while the parental gate is up: the solved gate opens it, the gate's going
// removes the holder.
class obj_gated_link : public Instance {
    WY_OBJECT(obj_gated_link, Instance)
public:
    static constexpr int open_event = 14;
    static constexpr int gate_gone_event = 13;
    std::string url;
    void user_event(int n) override;
};

// Opens the link in the parent corner, else after the parental gate.
void open_link_behind_gate(const std::string& url);

// Link actions for text zones: the privacy-policy and terms-of-use pages of the maker's site.
void scr_privace_policy();
void scr_tems_of_use();

// How many of the houses 0 to 5 are complete, as a decimal text.
std::string qib_get_lvl_finish();

}  // namespace wy::game
