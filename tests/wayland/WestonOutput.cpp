// The empty glass is the one navy area of its size; the client area lies around it.
#include "tests/wayland/WestonOutput.h"

#include "tests/real_window/WindowPicture.h"

namespace zelvor::testing {

namespace {

constexpr QSize GlassPixels{GlassCols * GlassCellPixels, GlassRows* GlassCellPixels};

bool AllNavy(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != Navy) return false;
    return true;
}

}  // namespace

std::optional<QRect> FindEmptyGameWindow(const QImage& output) {
    const QImage image = output.convertToFormat(QImage::Format_RGB32);
    for (int y = 1; y < image.height(); ++y)
        for (int x = 1; x < image.width(); ++x) {
            // Only the glass's top-left pixel has no navy above it or to its left.
            if (image.pixel(x, y) != Navy || image.pixel(x - 1, y) == Navy ||
                image.pixel(x, y - 1) == Navy)
                continue;
            const QRect glass(QPoint(x, y), GlassPixels);
            const QRect client(glass.topLeft() - GlassTopLeft, ClientSize);
            if (image.rect().contains(client) && AllNavy(image, glass)) return client;
        }
    return std::nullopt;
}

}  // namespace zelvor::testing
