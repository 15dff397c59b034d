// A transparent pixel is zero, so the shared pixels are already premultiplied.
#include "ui/PictureImages.h"

#include <array>
#include <cstddef>

#include "frontend/Pictures.h"

namespace zelvor {
namespace {

// The image borrows the picture's pixels, so that buffer must outlive it and its shared copies.
// Rows are packed without padding, hence a stride of width times the size of one Argb.
QImage ImageOver(const Picture& picture, bool enabled) {
    const Size size = picture.size();
    const auto* bits = reinterpret_cast<const uchar*>(picture.pixels(enabled).data());
    return QImage(bits, size.width, size.height,
                  static_cast<qsizetype>(size.width) * static_cast<qsizetype>(sizeof(Argb)),
                  QImage::Format_ARGB32_Premultiplied);
}

struct MadeImages {
    const Picture* picture;
    std::array<QImage, 2> images;  // disabled, enabled
};

std::array<MadeImages, PictureCount> MakeAll() {
    std::array<MadeImages, PictureCount> made;
    for (std::size_t i = 0; i < made.size(); ++i) {
        const Picture& picture = PictureOf(static_cast<PictureName>(i));
        made[i] = {&picture, {ImageOver(picture, false), ImageOver(picture, true)}};
    }
    return made;
}

}  // namespace

QImage PictureImage(const Picture& picture, bool enabled) {
    static const std::array<MadeImages, PictureCount> made = MakeAll();
    // Entries match by address, not by content: a copy of a program picture matches none and gets
    // a fresh view below, valid only as long as that copy's pixels.
    for (const MadeImages& entry : made)
        if (entry.picture == &picture) return entry.images[enabled ? 1 : 0];
    return ImageOver(picture, enabled);
}

}  // namespace zelvor
