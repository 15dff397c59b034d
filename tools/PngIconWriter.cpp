// Build-time tool: writes the program icon as the windows show it, grown pixel by pixel to a
// larger PNG for the browser game; a maskable one sits on the window's silver, small enough for
// any mask a launcher cuts.
#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/Palette.h"
#include "frontend/Pictures.h"

namespace {

using zelvor::Argb;

// A launcher may keep no more of a maskable icon than the circle of this share of its size.
constexpr double MaskableSafeZone = 0.8;
constexpr std::uint8_t BitDepth = 8;
constexpr std::uint8_t RgbaColourType = 6;
constexpr std::uint8_t NoFilter = 0;

int Fail(const char* message) {
    std::fprintf(stderr, "zelvor_png_writer: %s\n", message);
    return EXIT_FAILURE;
}

void Add32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

void Chunk(std::string& out, std::string_view type, const std::string& data) {
    Add32(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + data;
    out += typed;
    Add32(out, static_cast<std::uint32_t>(
                   crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size())));
}

// Square RGBA rows, each led by its filter byte.
std::string Png(int size, const std::vector<Argb>& pixels) {
    std::string rows;
    for (int y = 0; y < size; ++y) {
        rows += static_cast<char>(NoFilter);
        for (int x = 0; x < size; ++x) {
            const Argb pixel = pixels[static_cast<std::size_t>(y * size + x)];
            for (const int shift : {16, 8, 0, 24})
                rows += static_cast<char>((pixel >> shift) & 0xFF);
        }
    }
    uLongf packedSize = compressBound(rows.size());
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(rows.data()), rows.size(),
                  Z_BEST_COMPRESSION) != Z_OK)
        return {};
    packed.resize(packedSize);

    std::string header;
    Add32(header, static_cast<std::uint32_t>(size));
    Add32(header, static_cast<std::uint32_t>(size));
    header += static_cast<char>(BitDepth);
    header += static_cast<char>(RgbaColourType);
    header.append(3, '\0');  // deflate, adaptive filtering, not interlaced
    std::string out = "\x89PNG\r\n\x1a\n";
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", {});
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const bool maskable = argc == 4 && std::string_view(argv[3]) == "--maskable";
    if (argc != 3 && !maskable)
        return Fail("usage: zelvor_png_writer SIZE OUTPUT.png [--maskable]");
    const int size = std::atoi(argv[1]);
    const zelvor::Picture& icon = zelvor::PictureOf(zelvor::PictureName::ProgramIcon);
    const int side = icon.size().width;
    if (icon.size().height != side) return Fail("the icon is not square");
    // The icon's corners stay inside the safe circle.
    const int factor =
        maskable ? static_cast<int>(size * MaskableSafeZone / std::sqrt(2.0) / side) : size / side;
    if (factor < 1 || (!maskable && factor * side != size))
        return Fail("the size is no whole multiple of the icon's");

    const zelvor::Rgb silver = zelvor::Palette::Silver;
    const Argb background = maskable ? zelvor::OpaquePixel(silver.red, silver.green, silver.blue)
                                     : zelvor::TransparentPixel;
    std::vector<Argb> pixels(static_cast<std::size_t>(size * size), background);
    const int margin = (size - factor * side) / 2;
    for (int y = 0; y < factor * side; ++y)
        for (int x = 0; x < factor * side; ++x) {
            const Argb pixel = icon.pixel({x / factor, y / factor}, true);
            if ((pixel >> 24) != 0)
                pixels[static_cast<std::size_t>((margin + y) * size + margin + x)] = pixel;
        }

    const std::string png = Png(size, pixels);
    if (png.empty()) return Fail("cannot compress the pixels");
    std::ofstream out(argv[2], std::ios::binary);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    if (!out) return Fail("cannot write the icon file");
    return EXIT_SUCCESS;
}
