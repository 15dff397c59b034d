// Font choices, in pixel sizes, since the layout is given in pixels.
#include "ui/Fonts.h"

namespace zelvor {

namespace {

constexpr int WindowFontPixels = 12;
constexpr int TitleFontPixels = 21;
constexpr int VersionFontPixels = 15;
constexpr int DialogFontPixels = 11;
// Bold 12 pixels gives the key names the widths of their classic boxes within 3 pixels;
// the classic 9 left them narrower than their actions' smaller text.
constexpr int KeyFontPixels = 12;

QFont Face(const char* family, int pixels, bool bold) {
    QFont font(QString::fromLatin1(family));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

QFont WindowFont() {
    return Face("Liberation Sans", WindowFontPixels, false);
}
QFont TitleFont() {
    return Face("Kaushan Script", TitleFontPixels, true);
}
QFont VersionFont() {
    return Face("Kaushan Script", VersionFontPixels, true);
}
QFont DialogFont() {
    return Face("Liberation Sans", DialogFontPixels, false);
}
QFont KeyFont() {
    return Face("Liberation Sans", KeyFontPixels, true);
}

}  // namespace zelvor
