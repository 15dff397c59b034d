// The recording front end's clock and screen.
#include "tests/RecordingFrontEnd.h"

namespace zelvor::testing {

// Runs a Behaviour without a real window: the behaviour calls back to start or stop the timer,
// repaint and open dialogs, and advance moves the clock and delivers the ticks.
RecordingFrontEnd::RecordingFrontEnd()
    : screen_(MainWindowLayout::ClientSize().width, MainWindowLayout::ClientSize().height) {
    restart(1);
}

void RecordingFrontEnd::restart(std::uint32_t seed) {
    timerRunning_ = false;
    repaints_.clear();
    opened_.clear();
    gameStateWords_.clear();
    behaviour_.reset();
    behaviour_.emplace(*this, MainWindowLayout::PreviewOrigin(), seed);
    paintAll();
}

void RecordingFrontEnd::advance(std::int64_t milliseconds) {
    const std::int64_t until = now_ + milliseconds;
    while (timerRunning_ && nextTickAt_ <= until) {
        now_ = nextTickAt_;
        // The next due time is set before the tick runs, so a startTimer called during the tick
        // has the last word. With a period of 550 started at 0, advance(1200) ticks at 550 and
        // 1100 and leaves the clock at 1200.
        nextTickAt_ += period_;
        behaviour_->tick();
    }
    now_ = until;
}

void RecordingFrontEnd::nextTick() {
    // A stopped timer leaves its old due time behind, and running to it could turn the clock back.
    if (!timerRunning_) return;
    advance(nextTickAt_ - now_);
}

void RecordingFrontEnd::startTimer(int milliseconds) {
    timerRunning_ = true;
    period_ = milliseconds;
    nextTickAt_ = now_ + milliseconds;
    ++timerStarts_;
}

void RecordingFrontEnd::stopTimer() {
    timerRunning_ = false;
}

void RecordingFrontEnd::paintAll() {
    behaviour_->paint(screen_);
}

// The paint reaches the screen only inside the areas asked for, as on a real window, and
// finds nothing of the earlier frame there, as in Qt's Wayland backing store.
void RecordingFrontEnd::repaint(const RepaintAreas& areas) {
    repaints_.push_back(areas);
    // The copy is dropped at the end, so fills made by a partial repaint do not show up in
    // screen_.fills().
    RecordingCanvas painted = screen_;
    for (const Rect& area : areas.rects())
        painted.fillRect(area, Untouched);
    behaviour_->paint(painted, areas);
    for (const Rect& area : areas.rects())
        screen_.copyArea(painted, area);
}

void RecordingFrontEnd::setCaption(Counter which, std::string_view text) {
    captions_[Index(which)] = text;
}

void RecordingFrontEnd::setButtonEnabled(Button which, bool enabled) {
    buttons_[Index(which)] = enabled;
}

void RecordingFrontEnd::showGameOver() {
    ++gameOverCount_;
    if (whileGameOverShown) whileGameOverShown();
}

void RecordingFrontEnd::open(Dialog which) {
    opened_.push_back(which);
    if (answerAtOnce) behaviour_->closed(which, *answerAtOnce);
}

}  // namespace zelvor::testing
