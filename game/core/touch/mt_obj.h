#pragma once
// The touch base. Everything touchable derives from mtObj and receives its touch events from
// the pool (obj_mtPool); any object may also take the back key through BackKeyTarget.
#include "engine/runtime/instance.h"

namespace wy::game {

// A back-key candidate: the pool gives the key to the smallest-depth instance whose
// track_back_key is set. One that sets the flag and keeps the empty handler swallows the key.
class BackKeyTarget {
public:
    virtual ~BackKeyTarget() = default;
    bool track_back_key = false;
    virtual void on_back_key() {}
};

class mtObj : public Instance, public BackKeyTarget {
    WY_OBJECT(mtObj, Instance)
public:
    int mt_devId_p = -1;      // finger 0-4 that owns the instance, -1 when free
    int mt_globalDevId = -1;  // mt_global only: finger of the last global press
    double mt_mouse_x = 0, mt_mouse_y = 0;
    double mt_mouse_xprev = 0, mt_mouse_yprev = 0;
    bool mt_enable = true;   // false: the pool skips the instance
    bool mt_prec = false;    // hit test on the precise mask instead of its bounding box
    bool mt_over = false;    // the owning finger lies inside
    bool mt_global = false;  // also every finger's press and release anywhere

    void create() override;

    // Touch events, performed by the pool.
    virtual void on_press() {}
    virtual void on_release() {}
    virtual void on_release_global() {}
    virtual void on_press_global() {}

    // Whether the room point lies inside: the bounding box of the mask's solid pixels, or the
    // solid pixels themselves with mt_prec. A skeleton-drawn instance without a mask picture
    // is hit inside the box of its current pose.
    virtual bool contains(double px, double py) const;
    // Moves the finger position into the previous one and takes the new one.
    void follow(double fx, double fy);
    // Hands this instance's touch on to another: both then own the finger.
    void forward_press(mtObj& to) const;
};

}  // namespace wy::game
