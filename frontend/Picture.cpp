// A picture's pixels, read by position.
#include "frontend/Picture.h"

#include <cstddef>
#include <utility>

namespace zelvor {

Picture::Picture(Size size, std::vector<Argb> normal, std::vector<Argb> disabled)
    : size_(size), normal_(std::move(normal)), disabled_(std::move(disabled)) {}

Argb Picture::pixel(Point at, bool enabled) const {
    return pixels(enabled)[static_cast<std::size_t>(at.y * size_.width + at.x)];
}

}  // namespace zelvor
