// What a finger's travel means: the first cell width it goes decides between sideways and up or
// down, so a swipe down that wanders does not move the figure, nor a swipe sideways drop it.
#include "frontend/TouchGestures.h"

#include <algorithm>
#include <cmath>

#include "frontend/GlassPainter.h"
#include "glass/GlassGrid.h"

namespace zelvor {
namespace {

constexpr double CellWidth = GlassCellSize;
// A finger that stays within half a cell, and lifts soon, meant a tap and not a swipe.
constexpr double TapTravel = CellWidth / 2;
constexpr double TapTime = 300;
// Two cells down within this time is a flick; a slower finger going down drops nothing, so
// that a figure is not dropped by a finger that was only resting.
constexpr double DropTravel = 2 * CellWidth;
constexpr double DropTime = 300;

}  // namespace

void TouchGestures::begin(TouchPoint at, double milliseconds) {
    reading_ = Reading::Undecided;
    start_ = at;
    startTime_ = milliseconds;
    moved_ = 0;
}

void TouchGestures::move(TouchPoint at, double milliseconds) {
    const double across = at.x - start_.x;
    const double down = at.y - start_.y;
    if (reading_ == Reading::Undecided) {
        if (std::abs(across) >= CellWidth && std::abs(across) >= std::abs(down))
            reading_ = Reading::Sideways;
        else if (std::abs(down) >= CellWidth)
            reading_ = Reading::Vertical;
    }
    if (reading_ == Reading::Sideways) {
        // No figure moves further than the glass is wide, however far the finger goes.
        const int columns = static_cast<int>(
            std::trunc(std::clamp(across / CellWidth, -1.0 * GlassCols, 1.0 * GlassCols)));
        for (; moved_ < columns; ++moved_)
            press(NamedKey::Right);
        for (; moved_ > columns; --moved_)
            press(NamedKey::Left);
    } else if (reading_ == Reading::Vertical && down >= DropTravel &&
               milliseconds - startTime_ <= DropTime) {
        press(NamedKey::Down);
        reading_ = Reading::Spent;
    }
}

void TouchGestures::end(TouchPoint at, double milliseconds) {
    if (reading_ == Reading::None) return;
    move(at, milliseconds);
    const bool still =
        std::abs(at.x - start_.x) < TapTravel && std::abs(at.y - start_.y) < TapTravel;
    if (reading_ == Reading::Undecided && still && milliseconds - startTime_ <= TapTime)
        press(NamedKey::Up);
    reading_ = Reading::None;
}

}  // namespace zelvor
