// Points, sizes and rectangles in client-area pixels, x to the right and y downward.
#pragma once

#include <algorithm>

namespace zelvor {

struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    // One past the last column and row.
    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }

    constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }

    // Whether the two share a pixel.
    constexpr bool overlaps(const Rect& other) const {
        return !empty() && !other.empty() && x < other.right() && other.x < right() &&
               y < other.bottom() && other.y < bottom();
    }

    // The smallest rectangle holding both; an empty one adds nothing.
    constexpr Rect united(const Rect& other) const {
        if (other.empty()) return *this;
        if (empty()) return other;
        const int left = std::min(x, other.x);
        const int top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left,
                std::max(bottom(), other.bottom()) - top};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

constexpr Rect MakeRect(Point topLeft, Size size) {
    return {topLeft.x, topLeft.y, size.width, size.height};
}

}  // namespace zelvor
