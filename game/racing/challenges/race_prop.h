#pragma once
// A skeletal prop beside the track: it shows its picture in a start pose, plays one action when
// its challenge is answered, and reacts only to the end of that action.
#include <string>

#include "engine/runtime/instance.h"

namespace wy::game {

class RaceProp : public Instance {
    WY_OBJECT(RaceProp, Instance)
public:
    // Loads the skeleton under its global name and starts the pose.
    void show(const std::string& global_name, const std::string& file, const std::string& pose);
    // Starts the action; its end runs action_ended once.
    void act(const std::string& animation);
    void pose(const std::string& animation);
    bool acting() const { return !action_.empty(); }

    void animation_end() override;

protected:
    // The action that has just ended.
    virtual void action_ended(const std::string& /*action*/) {}

private:
    std::string action_;
};

}  // namespace wy::game
