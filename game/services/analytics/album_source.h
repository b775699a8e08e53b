#pragma once
// What the analytics hub reads of the collection album when the album room ends: how the
// album was opened ("self" or "auto") and the room it was entered from, kept at entry since the
// package controller records the album itself as the room left at the same room end. The album's
// controller implements it.
#include <string>

namespace wy::game {

class AlbumEnterSource {
public:
    virtual ~AlbumEnterSource() = default;
    virtual std::string analytics_enter_source() const = 0;
    virtual int analytics_entered_from() const = 0;
};

}  // namespace wy::game
