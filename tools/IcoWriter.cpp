// Build-time tool: writes the program icon, as the windows show it, as a 32 by 32 pixel,
// 16-colour Windows icon file for the executable's resources.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "frontend/Pictures.h"

namespace {

using zelvor::Argb;

constexpr int PaletteSize = 16;
constexpr int BitsPerPixel = 4;
constexpr int HeaderBytes = 40;
// The directory's 6-byte header and its single 16-byte entry. The image follows at once, so this
// sum, 22, is also the image offset written into the entry.
constexpr int DirectoryBytes = 6 + 16;

class Bytes {
public:
    // Keeps the low 8 bits only, so callers can pass a shifted value without masking it first, as
    // the palette loop does.
    void add8(std::uint32_t value) { bytes_.push_back(static_cast<char>(value & 0xFF)); }
    // Low byte first, as icon files need: 0x0102 goes out as 02 01. The 32-bit version splits its
    // value the same way.
    void add16(std::uint32_t value) {
        add8(value);
        add8(value >> 8);
    }
    void add32(std::uint32_t value) {
        add16(value);
        add16(value >> 16);
    }
    const std::vector<char>& bytes() const { return bytes_; }

private:
    std::vector<char> bytes_;
};

int Fail(const char* message) {
    std::fprintf(stderr, "zelvor_ico_writer: %s\n", message);
    return EXIT_FAILURE;
}

// Any alpha above zero counts as opaque, because the file's mask has one bit per pixel and cannot
// hold partial transparency.
bool Opaque(Argb pixel) {
    return (pixel >> 24) != 0;
}

}  // namespace

// The whole file is built in memory before the output is opened, so an icon refused for its
// colours leaves an existing output untouched.
int main(int argc, char** argv) {
    if (argc != 2) return Fail("usage: zelvor_ico_writer OUTPUT.ico");
    const zelvor::Picture& icon = zelvor::PictureOf(zelvor::PictureName::ProgramIcon);
    const int width = icon.size().width;
    const int height = icon.size().height;
    const auto pixels = icon.pixels(true);

    // Distinct opaque colours in order of first appearance. A colour's place here is the index its
    // pixels get below.
    std::vector<Argb> colours;
    for (const Argb pixel : pixels)
        if (Opaque(pixel) && std::find(colours.begin(), colours.end(), pixel) == colours.end())
            colours.push_back(pixel);
    // Must come before the resize, which would cut a longer list to 16 and leave pixels whose
    // colour is no longer found.
    if (colours.size() > PaletteSize) return Fail("the icon has more than 16 colours");
    colours.resize(PaletteSize, zelvor::OpaquePixel(0, 0, 0));

    // Rows run bottom-up and are padded to whole 32-bit words.
    const int colourRowBytes = (width * BitsPerPixel + 31) / 32 * 4;
    const int maskRowBytes = (width + 31) / 32 * 4;
    // For 32 by 32 pixels a colour row takes 16 bytes and a mask row 4, so this is 40 + 64 + 20 *
    // 32 = 744.
    const int imageBytes = HeaderBytes + PaletteSize * 4 + (colourRowBytes + maskRowBytes) * height;

    Bytes file;
    file.add16(0);
    file.add16(1);  // an icon
    file.add16(1);  // one image
    file.add8(static_cast<std::uint32_t>(width));
    file.add8(static_cast<std::uint32_t>(height));
    file.add8(PaletteSize);
    file.add8(0);
    file.add16(1);  // planes
    file.add16(BitsPerPixel);
    file.add32(static_cast<std::uint32_t>(imageBytes));
    file.add32(DirectoryBytes);

    file.add32(HeaderBytes);
    file.add32(static_cast<std::uint32_t>(width));
    // The colour image and the transparency mask, one above the other.
    file.add32(static_cast<std::uint32_t>(height * 2));
    file.add16(1);
    file.add16(BitsPerPixel);
    file.add32(0);  // uncompressed
    // Only the two pixel blocks count here, while the directory entry's size also covers the
    // header and the palette.
    file.add32(static_cast<std::uint32_t>(imageBytes - HeaderBytes - PaletteSize * 4));
    file.add32(0);
    file.add32(0);
    file.add32(PaletteSize);
    file.add32(0);
    // Each entry is stored as blue, green, red and a zero, which is the colour's low byte first
    // with the alpha dropped.
    for (const Argb colour : colours) {
        file.add8(colour);
        file.add8(colour >> 8);
        file.add8(colour >> 16);
        file.add8(0);
    }

    const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; };
    for (int y = height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(colourRowBytes), 0);
        for (int x = 0; x < width; ++x) {
            const Argb pixel = at(x, y);
            // An opaque pixel is found in the list, since the first loop stored its colour. A
            // transparent one may match nothing and takes index 0.
            const auto index = static_cast<std::uint8_t>(
                Opaque(pixel) ? std::find(colours.begin(), colours.end(), pixel) - colours.begin()
                              : 0);
            // Two pixels share a byte, the left one in the high half: indexes 3 and 5 give 0x35.
            row[static_cast<std::size_t>(x / 2)] |=
                static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
        }
        for (const std::uint8_t byte : row)
            file.add8(byte);
    }
    for (int y = height - 1; y >= 0; --y) {
        // A set bit marks a transparent pixel, the leftmost in the highest bit: x = 10 sets 0x20
        // in byte 1.
        std::vector<std::uint8_t> row(static_cast<std::size_t>(maskRowBytes), 0);
        for (int x = 0; x < width; ++x)
            if (!Opaque(at(x, y)))
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        for (const std::uint8_t byte : row)
            file.add8(byte);
    }

    std::ofstream out(argv[1], std::ios::binary);
    out.write(file.bytes().data(), static_cast<std::streamsize>(file.bytes().size()));
    if (!out) return Fail("cannot write the icon file");
    return EXIT_SUCCESS;
}
