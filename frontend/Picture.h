// A decoded picture: a normal and a disabled image of one size, as 0xAARRGGBB pixels.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "frontend/Geometry.h"

namespace zelvor {

using Argb = std::uint32_t;
// A transparent pixel is zero, so the pixels are valid premultiplied as well as straight.
inline constexpr Argb TransparentPixel = 0;

class Picture {
public:
    Picture(Size size, std::vector<Argb> normal, std::vector<Argb> disabled);

    Size size() const { return size_; }
    // Row after row, width pixels each, top row first.
    std::span<const Argb> pixels(bool enabled) const { return enabled ? normal_ : disabled_; }
    Argb pixel(Point at, bool enabled) const;

private:
    Size size_;
    std::vector<Argb> normal_;
    std::vector<Argb> disabled_;
};

constexpr Argb OpaquePixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return 0xFF000000u | (Argb{red} << 16) | (Argb{green} << 8) | Argb{blue};
}

}  // namespace zelvor
