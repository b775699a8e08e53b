#pragma once
// What the analytics hub reads of the collection album when the album room ends: how the
// album was opened ("self" or "auto"). The album's controller implements it.
#include <string>

namespace wy::game {

class AlbumEnterSource {
public:
    virtual ~AlbumEnterSource() = default;
    virtual std::string analytics_enter_source() const = 0;
};

}  // namespace wy::game
