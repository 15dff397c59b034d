// The shared text styles in faces a Linux desktop has.
#include "ui/Fonts.h"

#include "frontend/TextStyles.h"

namespace zelvor {

namespace {

// Turns a shared text style into a Qt font; the functions below differ only in the role they pass.
QFont Face(TextRole role) {
    const TextStyle style = StyleOf(role);
    QFont font(style.face == Typeface::Script ? QStringLiteral("Kaushan Script")
                                              : QStringLiteral("Liberation Sans"));
    // Guides Qt's choice of a substitute when the named family is not installed.
    font.setStyleHint(QFont::SansSerif);
    // Pixels rather than points, so the size does not follow the screen's resolution setting.
    font.setPixelSize(style.pixels);
    font.setBold(style.bold);
    return font;
}

}  // namespace

QFont WindowFont() {
    return Face(TextRole::Window);
}
QFont CounterFont() {
    return Face(TextRole::Counter);
}
QFont TitleFont() {
    return Face(TextRole::Title);
}
QFont VersionFont() {
    return Face(TextRole::Version);
}
QFont DialogFont() {
    return Face(TextRole::Dialog);
}
QFont KeyFont() {
    return Face(TextRole::KeyName);
}

}  // namespace zelvor
