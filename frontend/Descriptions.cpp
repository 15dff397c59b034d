// Shape and colour names as a player would say them.
#include "frontend/Descriptions.h"

#include <algorithm>

#include "frontend/Texts.h"
#include "glass/ShapeTemplates.h"

namespace zelvor {
namespace {

// Builds one sentence for the next figure by appending pieces into fixed storage, with the shape
// number and the colour code used directly as indexes into two word tables. Neither index is
// checked, so callers must pass a shape below ShapeCount and a colour up to HighestColourCode.
constexpr std::array<std::string_view, ShapeCount> ShapeNames{
    "three in a row, one above the middle",
    "three in a row, one below the left end",
    "three in a row, one below the right end",
    "two over two, shifted right",
    "two over two, shifted left",
    "four in a row",
    "a square",
};

constexpr std::array<std::string_view, HighestColourCode + 1> ColourNames{
    "none", "silver", "red", "lime", "blue", "fuchsia", "aqua", "yellow", "white",
};

void Append(DescriptionText& text, std::string_view part) {
    // Text past the end is cut: with 75 of 80 characters used, a ten-character part adds only its
    // first five.
    const std::size_t room = text.chars.size() - text.length;
    const std::size_t taken = std::min(room, part.size());
    std::copy_n(part.begin(), taken, text.chars.begin() + static_cast<std::ptrdiff_t>(text.length));
    text.length += taken;
}

}  // namespace

DescriptionText NextFigureDescription(std::uint8_t shape, ColorCode colour) {
    DescriptionText text;
    Append(text, Texts::NextFigureName);
    Append(text, ": ");
    Append(text, ShapeNames[shape]);
    Append(text, ", ");
    Append(text, ColourNames[colour]);
    return text;
}

}  // namespace zelvor
