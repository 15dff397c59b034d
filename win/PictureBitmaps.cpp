// One top-down 32-bit bitmap per image; the pixels' alpha is all or nothing, so they blend as
// they are.
#include "win/PictureBitmaps.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "frontend/Pictures.h"

namespace zelvor {
namespace {

struct PictureBitmap {
    const Picture* picture = nullptr;
    HBITMAP normal = nullptr;
    HBITMAP disabled = nullptr;
};

std::array<PictureBitmap, PictureCount> bitmaps;
// Holds whichever bitmap is being blended.
HDC source = nullptr;

HBITMAP MakeBitmap(const Picture& picture, bool enabled) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = picture.size().width;
    info.bmiHeader.biHeight = -picture.size().height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // A 32-bit DIB pixel is 0xAARRGGBB in memory order, as a Picture's pixel is.
    const auto pixels = picture.pixels(enabled);
    std::memcpy(bits, pixels.data(), pixels.size_bytes());
    return bitmap;
}

}  // namespace

void MakePictureBitmaps() {
    source = CreateCompatibleDC(nullptr);
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        const Picture& picture = PictureOf(static_cast<PictureName>(i));
        bitmaps[i] = {&picture, MakeBitmap(picture, true), MakeBitmap(picture, false)};
    }
}

void BlendPicture(HDC dc, Point topLeft, const Picture& picture, bool enabled) {
    for (const PictureBitmap& bitmap : bitmaps) {
        if (bitmap.picture != &picture) continue;
        const HGDIOBJ before = SelectObject(source, enabled ? bitmap.normal : bitmap.disabled);
        const int width = picture.size().width;
        const int height = picture.size().height;
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        AlphaBlend(dc, topLeft.x, topLeft.y, width, height, source, 0, 0, width, height, blend);
        SelectObject(source, before);
        return;
    }
}

}  // namespace zelvor
