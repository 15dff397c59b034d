// Words for the next figure, which the window shows only as a picture, for screen readers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "glass/ColorCode.h"

namespace zelvor {

// Fixed storage: the preview changes with every new figure, and play allocates nothing.
struct DescriptionText {
    std::array<char, 80> chars{};
    std::size_t length = 0;

    std::string_view view() const { return {chars.data(), length}; }
};

// "Next figure: <shape>, <colour>".
DescriptionText NextFigureDescription(std::uint8_t shape, ColorCode colour);

}  // namespace zelvor
