// The virtual clock and its timer rules.
#include "harness/FakePlatform.h"

#include <algorithm>

namespace zelvor::harness {

void FakePlatform::setTickEnabled(bool enabled) {
    if (enabled == tickEnabled_) return;
    tickEnabled_ = enabled;
    if (enabled) nextTickAt_ = now_ + tickLength_;
}

void FakePlatform::setTickLength(int milliseconds) {
    if (milliseconds == tickLength_) return;
    tickLength_ = milliseconds;
    // A disabled timer keeps only the new length, which counts once it is enabled.
    if (tickEnabled_) nextTickAt_ = now_ + tickLength_;
}

void FakePlatform::advance(std::int64_t milliseconds) {
    const std::int64_t until = now_ + milliseconds;
    while (tickEnabled_ && nextTickAt_ <= until) {
        now_ = nextTickAt_;
        // Set before the tick runs, so a length change in the tick can replace it and a nested
        // advance does not deliver this tick again.
        nextTickAt_ = now_ + tickLength_;
        game_->Timer1Timer();
    }
    // A tick may have run the clock further while a message was open.
    now_ = std::max(now_, until);
}

void FakePlatform::nextTick() {
    // With the timer disabled the clock stays where it is.
    if (tickEnabled_) advance(nextTickAt_ - now_);
}

CaptionText FakePlatform::caption(Counter which) const {
    return captions_[Index(which)];
}

void FakePlatform::setCaption(Counter which, std::string_view text) {
    CaptionText& caption = captions_[Index(which)];
    // Text beyond the 16 characters of storage is cut off.
    caption.length = std::min(text.size(), caption.chars.size());
    std::copy_n(text.begin(), caption.length, caption.chars.begin());
}

void FakePlatform::showGameOver() {
    ++gameOverCount_;
    // The callback may call advance; ticks arriving then return at once, as the game is still
    // inside its own tick.
    if (whileGameOverShown) whileGameOverShown();
}

void FakePlatform::PaintChanges() {
    ++paintCount_;
    // Before attach, a repaint is only counted.
    if (game_) shownGlass_ = game_->model().glass();
}

void FakePlatform::forgetShownGlass() {
    ++forgetCount_;
    paintCountAtForget_ = paintCount_;
}

}  // namespace zelvor::harness
