// The shared layer's rectangles, colours and texts as Qt takes them.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <string_view>

#include "frontend/Geometry.h"
#include "frontend/Palette.h"

namespace zelvor {

constexpr QRect ToQRect(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// Goes through width() and height() because QRect's right() is x + width - 1: a rectangle at x 10,
// 5 wide, has its right() at 14.
constexpr Rect FromQRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

constexpr QPoint ToQPoint(Point point) {
    return {point.x, point.y};
}

constexpr QSize ToQSize(Size size) {
    return {size.width, size.height};
}

constexpr Size FromQSize(const QSize& size) {
    return {size.width(), size.height()};
}

inline QColor ToQColor(Rgb colour) {
    return {colour.red, colour.green, colour.blue};
}

// The explicit length lets the view lack a terminating null. Each byte becomes one character, so
// UTF-8 text beyond ASCII would come out garbled.
inline QString ToQString(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace zelvor
