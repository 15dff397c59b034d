// The few areas one change of the game repaints.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "frontend/Geometry.h"

namespace zelvor {

// The few areas one change of the game repaints; fixed storage, so a repaint allocates nothing.
class RepaintAreas {
public:
    // Two bands of the glass, and the preview.
    static constexpr std::size_t Capacity = 3;

    void add(Rect area) {
        if (!area.empty() && count_ < rects_.size()) rects_[count_++] = area;
    }
    std::span<const Rect> rects() const { return {rects_.data(), count_}; }
    bool empty() const { return count_ == 0; }
    Rect bounds() const {
        Rect all;
        for (const Rect& rect : rects())
            all = all.united(rect);
        return all;
    }

private:
    std::array<Rect, Capacity> rects_{};
    std::size_t count_ = 0;
};

}  // namespace zelvor
