// Delivering inputs as the window would, one checked step at a time.
#include "tests/play/PlayDriver.h"

#include <algorithm>

namespace zelvor::testing {

namespace {

// What a key asks of the figure in play; Nothing for a key that is no command.
StepKind KeyCommand(std::uint16_t key) {
    switch (key) {
        case VkSpace:
        case VkDown:
            return StepKind::Drop;
        case VkLeft:
            return StepKind::MoveLeft;
        case VkUp:
            return StepKind::Turn;
        case VkRight:
            return StepKind::MoveRight;
        default:
            return StepKind::Nothing;
    }
}

}  // namespace

PlayDriver::PlayDriver(std::uint32_t gameSeed) : game_(platform_, gameSeed) {
    platform_.attach(game_);
    platform_.whileGameOverShown = [this] { whileGameOverShown(); };
}

std::optional<PlayFailure> PlayDriver::play(std::span<const PlayInput> inputs) {
    const std::size_t first = played_.size();
    return play([&](const PlayDriver&) { return inputs[played_.size() - first]; }, inputs.size());
}

std::optional<PlayFailure> PlayDriver::play(const InputSource& source, std::size_t count) {
    source_ = &source;
    count_ = played_.size() + count;
    while (!failure_) {
        const std::optional<PlayInput> input = takeNext();
        if (!input) break;
        apply(*input);
    }
    source_ = nullptr;
    return failure_;
}

std::optional<PlayInput> PlayDriver::takeNext() {
    if (played_.size() == count_) return std::nullopt;
    played_.push_back((*source_)(*this));
    ++stats_.steps;
    return played_.back();
}

template <typename Action>
void PlayDriver::step(StepKind kind, Action action) {
    const GameSnapshot before = snapshot();
    action();
    // A rule broken inside the action, while the message was open, is the one to report.
    if (failure_) return;
    const GameSnapshot after = snapshot();
    std::optional<Violation> broken = shown_ ? Invariants::whileMessageShown(*shown_, after)
                                             : invariants_.afterStep(before, after, kind);
    if (broken) failure_ = PlayFailure{played_.size() - 1, std::move(*broken)};
}

void PlayDriver::apply(const PlayInput& input) {
    switch (input.kind) {
        case InputKind::Key:
            press(input.key);
            break;
        case InputKind::Click:
            click(input.button);
            break;
        case InputKind::NextTick:
        case InputKind::Wait:
            passTime(input);
            break;
        case InputKind::Answer:
            // No message is open.
            step(StepKind::Nothing, [] {});
            break;
    }
}

void PlayDriver::press(std::uint16_t key) {
    const bool acts = game_.Falling() && platform_.tickEnabled();
    step(acts ? KeyCommand(key) : StepKind::Nothing, [&] { game_.FormKeyDown(key); });
}

void PlayDriver::click(Button which) {
    // A disabled button cannot be clicked.
    if (!platform_.buttonEnabled(which)) {
        step(StepKind::Nothing, [] {});
        return;
    }
    // The figure buttons act only on a figure in play.
    const auto onFigure = [&](StepKind command) {
        return game_.Falling() ? command : StepKind::Nothing;
    };
    switch (which) {
        case Button::Start:
            step(StepKind::Start, [&] { game_.Start(); });
            break;
        case Button::Pause:
            step(StepKind::Pause, [&] { game_.Pause(); });
            break;
        case Button::Reset:
            step(StepKind::Reset, [&] { game_.Reset(); });
            break;
        case Button::MoveLeft:
            step(onFigure(StepKind::MoveLeft), [&] { game_.MoveLeft(); });
            break;
        case Button::Rotate:
            step(onFigure(StepKind::Turn), [&] { game_.Rotate(); });
            break;
        case Button::MoveRight:
            step(onFigure(StepKind::MoveRight), [&] { game_.MoveRight(); });
            break;
        case Button::Put:
            step(onFigure(StepKind::Drop), [&] { game_.Put(); });
            break;
        case Button::Close:
            // The player declines to close: the game goes on.
            step(StepKind::Nothing, [] {});
            break;
        case Button::Help:
            // The window holds the timer while the help dialog is open.
            step(StepKind::Nothing, [&] {
                const bool wasRunning = platform_.tickEnabled();
                platform_.setTickEnabled(false);
                platform_.setTickEnabled(wasRunning);
            });
            break;
    }
}

// Every tick on the way is a step of its own, so each is checked.
void PlayDriver::passTime(const PlayInput& input) {
    const std::int64_t until =
        platform_.now() + (input.kind == InputKind::Wait ? input.milliseconds : 0);
    const bool toNextTick = input.kind == InputKind::NextTick;
    while (!failure_ && platform_.tickEnabled() &&
           (toNextTick || platform_.nextTickAt() <= until)) {
        if (shown_) ++stats_.ticksWhileMessageShown;
        step(StepKind::Tick, [&] { platform_.nextTick(); });
        if (toNextTick) return;
    }
    if (failure_) return;
    step(StepKind::Nothing,
         [&] { platform_.advance(std::max<std::int64_t>(0, until - platform_.now())); });
}

void PlayDriver::whileGameOverShown() {
    shown_ = snapshot();
    while (!failure_) {
        const std::optional<PlayInput> input = takeNext();
        if (!input || input->kind == InputKind::Answer) break;
        // The message is modal: keys and clicks do not reach the window while it is open.
        if (input->kind == InputKind::NextTick || input->kind == InputKind::Wait) passTime(*input);
    }
    shown_.reset();
}

}  // namespace zelvor::testing
