// Build-time tool: writes the program icon as a Windows icon file for the executable's
// resources: the 32 by 32 image as the windows show it, and every other size from a PNG file.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frontend/Pictures.h"

namespace {

using zelvor::Argb;

constexpr int HeaderBytes = 40;
constexpr int DirectoryHeaderBytes = 6;
constexpr int DirectoryEntryBytes = 16;
constexpr int BitsPerPixel = 32;
// The largest size an icon file's directory can name; 0 stands for it there.
constexpr int LargestSize = 256;

class Bytes {
public:
    void add8(std::uint32_t value) { bytes_.push_back(static_cast<char>(value & 0xFF)); }
    void add16(std::uint32_t value) {
        add8(value);
        add8(value >> 8);
    }
    void add32(std::uint32_t value) {
        add16(value);
        add16(value >> 16);
    }
    void add(const std::vector<char>& more) {
        bytes_.insert(bytes_.end(), more.begin(), more.end());
    }
    const std::vector<char>& bytes() const { return bytes_; }

private:
    std::vector<char> bytes_;
};

struct Image {
    int size = 0;
    std::vector<char> bytes;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "zelvor_ico_writer: %s\n", message.c_str());
    return EXIT_FAILURE;
}

std::uint32_t BigEndian32(const std::vector<char>& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// The picture as a 32-bit image, its transparency both in the alpha channel and in the one-bit
// mask every icon image carries.
Image BitmapImage(const zelvor::Picture& picture) {
    const int size = picture.size().width;
    const auto pixels = picture.pixels(true);
    const int maskRowBytes = (size + 31) / 32 * 4;
    Bytes image;
    image.add32(HeaderBytes);
    image.add32(static_cast<std::uint32_t>(size));
    // The colour image and the mask, one above the other.
    image.add32(static_cast<std::uint32_t>(size * 2));
    image.add16(1);  // planes
    image.add16(BitsPerPixel);
    image.add32(0);  // uncompressed
    image.add32(static_cast<std::uint32_t>((size * 4 + maskRowBytes) * size));
    for (int i = 0; i < 4; ++i)
        image.add32(0);
    const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * size + x)]; };
    // Rows run bottom-up.
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x)
            image.add32(at(x, y));
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(maskRowBytes), 0);
        for (int x = 0; x < size; ++x)
            if ((at(x, y) >> 24) == 0)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        for (const std::uint8_t byte : row)
            image.add8(byte);
    }
    return {size, image.bytes()};
}

// A square PNG goes into the file as it is; Windows from Vista on reads it there.
bool ReadPng(const char* path, Image& image, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    image.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    static const std::string Signature = "\x89PNG\r\n\x1a\n";
    if (image.bytes.size() < 24 ||
        !std::equal(Signature.begin(), Signature.end(), image.bytes.begin())) {
        error = std::string(path) + " is not a PNG file";
        return false;
    }
    // The header chunk comes first: its width and height follow the signature and its own
    // length and type.
    const std::uint32_t width = BigEndian32(image.bytes, 16);
    const std::uint32_t height = BigEndian32(image.bytes, 20);
    if (width != height || width == 0 || width > LargestSize) {
        error = std::string(path) + " is not a square of at most 256 pixels";
        return false;
    }
    image.size = static_cast<int>(width);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Fail("usage: zelvor_ico_writer OUTPUT.ico [SIZE.png...]");
    std::vector<Image> images{BitmapImage(zelvor::PictureOf(zelvor::PictureName::ProgramIcon))};
    for (int i = 2; i < argc; ++i) {
        Image image;
        std::string error;
        if (!ReadPng(argv[i], image, error)) return Fail(error);
        images.push_back(std::move(image));
    }
    std::sort(images.begin(), images.end(),
              [](const Image& a, const Image& b) { return a.size < b.size; });
    for (std::size_t i = 1; i < images.size(); ++i)
        if (images[i].size == images[i - 1].size)
            return Fail("two images of " + std::to_string(images[i].size) + " pixels");

    Bytes file;
    file.add16(0);
    file.add16(1);  // an icon
    file.add16(static_cast<std::uint32_t>(images.size()));
    auto offset =
        static_cast<std::uint32_t>(DirectoryHeaderBytes + DirectoryEntryBytes * images.size());
    for (const Image& image : images) {
        const auto side = static_cast<std::uint32_t>(image.size == LargestSize ? 0 : image.size);
        file.add8(side);
        file.add8(side);
        file.add8(0);  // no palette
        file.add8(0);
        file.add16(1);  // planes
        file.add16(BitsPerPixel);
        file.add32(static_cast<std::uint32_t>(image.bytes.size()));
        file.add32(offset);
        offset += static_cast<std::uint32_t>(image.bytes.size());
    }
    for (const Image& image : images)
        file.add(image.bytes);

    std::ofstream out(argv[1], std::ios::binary);
    out.write(file.bytes().data(), static_cast<std::streamsize>(file.bytes().size()));
    if (!out) return Fail("cannot write the icon file");
    return EXIT_SUCCESS;
}
