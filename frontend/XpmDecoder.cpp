// XPM: a header line "width height colours characters-per-pixel", the colour lines, the rows.
#include "frontend/XpmDecoder.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

namespace zelvor {
namespace {

// Turns XPM lines into two equally sized pixel arrays, normal and disabled. The header gives the
// dimensions and says how many colour lines follow, those lines fill a table indexed by character,
// and each pixel of the rows is then looked up in it. The fourth header number is not read,
// because one character per pixel is assumed throughout.
struct Header {
    int width = 0;
    int height = 0;
    int colours = 0;
};

Header ReadHeader(std::string_view line) {
    std::array<int, 3> numbers{};
    const char* at = line.data();
    const char* end = line.data() + line.size();
    for (int& number : numbers) {
        // from_chars does not skip leading spaces, so without this loop the second number would
        // fail to parse and stay 0.
        while (at < end && *at == ' ')
            ++at;
        at = std::from_chars(at, end, number).ptr;
    }
    return {numbers[0], numbers[1], numbers[2]};
}

std::uint8_t HexByte(std::string_view digits) {
    std::uint8_t value = 0;
    std::from_chars(digits.data(), digits.data() + 2, value, 16);
    return value;
}

// A colour line is "<char> c <colour>", with one character a pixel.
Argb ColourOf(std::string_view line, std::optional<Rgb> transparent) {
    // Searching from the end also works when the pixel's own character is a space.
    const std::string_view colour = line.substr(line.rfind(' ') + 1);
    if (colour == "None") return TransparentPixel;
    // "#808000" is read at offsets 1, 3 and 5 as 128, 128, 0, which matches Palette::Olive when
    // that is the transparent colour.
    const Rgb rgb{HexByte(colour.substr(1)), HexByte(colour.substr(3)), HexByte(colour.substr(5))};
    if (transparent && rgb == *transparent) return TransparentPixel;
    return OpaquePixel(rgb.red, rgb.green, rgb.blue);
}

}  // namespace

Picture DecodeXpm(const char* const* xpm, XpmImages images, std::optional<Rgb> transparent) {
    const Header header = ReadHeader(xpm[0]);
    std::array<Argb, 256> colourOf{};
    for (int i = 1; i <= header.colours; ++i) {
        const std::string_view line = xpm[i];
        // The cast keeps a character above 127 from becoming a negative index where char is
        // signed.
        colourOf[static_cast<unsigned char>(line[0])] = ColourOf(line, transparent);
    }

    const bool split = images == XpmImages::NormalAndDisabled;
    // A 40-pixel row splits into columns 0-19 for normal and 20-39 for disabled.
    const Size size{split ? header.width / 2 : header.width, header.height};
    const auto count = static_cast<std::size_t>(size.width * size.height);
    std::vector<Argb> normal(count);
    std::vector<Argb> disabled(count);
    for (int y = 0; y < size.height; ++y) {
        const std::string_view row = xpm[1 + header.colours + y];
        for (int x = 0; x < size.width; ++x) {
            const auto at = static_cast<std::size_t>(y * size.width + x);
            normal[at] = colourOf[static_cast<unsigned char>(row[static_cast<std::size_t>(x)])];
            const auto disabledX = static_cast<std::size_t>(split ? x + size.width : x);
            disabled[at] = colourOf[static_cast<unsigned char>(row[disabledX])];
        }
    }
    return Picture(size, std::move(normal), std::move(disabled));
}

}  // namespace zelvor
