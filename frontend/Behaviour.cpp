// The rules above the game that every front end shares: dispatch of input, the dialogs' hold
// on the game, the tick timer's rules and the choice of repaint.
#include "frontend/Behaviour.h"

#include <algorithm>

#include "frontend/Accelerators.h"
#include "frontend/Descriptions.h"
#include "frontend/DialogKeys.h"

namespace zelvor {
namespace {

constexpr bool EnabledAtStart(Button which) {
    return which == Button::Start || which == Button::Close || which == Button::Help;
}

// The command keys' virtual-key codes, which the game's key handler is written for.
std::optional<std::uint16_t> CommandKey(NamedKey key) {
    switch (key) {
        case NamedKey::Left:
            return VkLeft;
        case NamedKey::Up:
            return VkUp;
        case NamedKey::Right:
            return VkRight;
        case NamedKey::Down:
            return VkDown;
        case NamedKey::Space:
            return VkSpace;
        default:
            return std::nullopt;
    }
}

}  // namespace

Behaviour::Behaviour(FrontEnd& frontEnd, Point previewOrigin) : frontEnd_(frontEnd), game_(*this) {
    setUp(previewOrigin);
}

Behaviour::Behaviour(FrontEnd& frontEnd, Point previewOrigin, std::uint32_t seed)
    : frontEnd_(frontEnd), game_(*this, seed) {
    setUp(previewOrigin);
}

void Behaviour::setUp(Point previewOrigin) {
    painter_.setPreviewOrigin(previewOrigin);
    for (int i = 0; i < ButtonCount; ++i)
        setButtonEnabled(static_cast<Button>(i), EnabledAtStart(static_cast<Button>(i)));
    describeGameState();
}

void Behaviour::tick() {
    // A tick the platform had already queued when the timer stopped is dropped here.
    if (ended_ || !timerEnabled_) return;
    game_.Timer1Timer();
    describeGameState();
}

KeyResult Behaviour::key(const KeyPress& press) {
    if (ended_) return {};
    if (dialog_ != Dialog::None) return dialogKey(press);
    if (const std::optional<std::uint16_t> command = CommandKey(press.named)) {
        asOnePaint([&] { game_.FormKeyDown(*command); });
        return {.taken = true, .answer = std::nullopt};
    }
    const std::optional<char> letter = LetterOf(press);
    if (!letter) return {};
    const std::optional<Button> button = ButtonForLetter(*letter);
    if (!button || !buttonEnabled(*button)) return {};
    click(*button);
    return {.taken = true, .answer = std::nullopt};
}

// No command of a figure opens a dialog, so nothing is held while a nested loop runs.
template <typename Command>
void Behaviour::asOnePaint(Command command) {
    holdingPaints_ = true;
    command();
    holdingPaints_ = false;
    if (paintOwed_) {
        paintOwed_ = false;
        PaintChanges();
    }
}

// The open dialog takes every key; the ones it answers to go no further than the dialog.
KeyResult Behaviour::dialogKey(const KeyPress& press) const {
    const std::optional<Answer> answer = DialogAnswer(dialog_, press);
    return {.taken = answer.has_value(), .answer = answer};
}

void Behaviour::click(Button which) {
    if (ended_ || dialog_ != Dialog::None || !buttonEnabled(which)) return;
    press(which);
    describeGameState();
}

void Behaviour::press(Button which) {
    switch (which) {
        case Button::MoveLeft:
            return asOnePaint([&] { game_.MoveLeft(); });
        case Button::Rotate:
            return asOnePaint([&] { game_.Rotate(); });
        case Button::MoveRight:
            return asOnePaint([&] { game_.MoveRight(); });
        case Button::Put:
            return asOnePaint([&] { game_.Put(); });
        case Button::Start:
            return game_.Start();
        case Button::Pause:
            return game_.Pause();
        case Button::Reset:
            return game_.Reset();
        case Button::Close:
            dialog_ = Dialog::ExitQuestion;
            return frontEnd_.open(Dialog::ExitQuestion);
        case Button::Help:
            return showHelp();
    }
}

// Help holds the game: no tick while it is open, then the timer as it found it.
void Behaviour::showHelp() {
    timerBeforeHelp_ = timerEnabled_;
    setTickEnabled(false);
    dialog_ = Dialog::Help;
    frontEnd_.open(Dialog::Help);
}

void Behaviour::closed(Dialog which, Answer answer) {
    // The game-over message answers by returning; a stray report changes nothing.
    if (which != dialog_ || which == Dialog::GameOver) return;
    dialog_ = Dialog::None;
    if (which == Dialog::Help) setTickEnabled(timerBeforeHelp_);
    if (which == Dialog::ExitQuestion && answer == Answer::Yes) end();
    describeGameState();
}

// A tick or a button stops and starts the timer on its way: the state is taken once it is done.
void Behaviour::describeGameState() {
    // Help holds the timer, not the game.
    const bool ticking = dialog_ == Dialog::Help ? timerBeforeHelp_ : timerEnabled_;
    const GameState state = GameStateOf(ticking, buttonEnabled(Button::Pause), aGameHasEnded_);
    if (state == describedState_) return;
    describedState_ = state;
    frontEnd_.describeGameState(GameStateDescription(state));
}

void Behaviour::end() {
    setTickEnabled(false);
    ended_ = true;
    frontEnd_.close();
}

void Behaviour::pauseWhileHidden() {
    if (ended_ || dialog_ != Dialog::None || !timerEnabled_) return;
    click(Button::Pause);
}

void Behaviour::paint(Canvas& canvas, const RepaintAreas& repainted) {
    painter_.FullRepaint = !repaintingChanges_;
    painter_.FormPaint(canvas, game_, repainted);
    painter_.FullRepaint = true;
    if (game_.NextShape() == describedShape_ && game_.NextColor() == describedColour_) return;
    describedShape_ = game_.NextShape();
    describedColour_ = game_.NextColor();
    frontEnd_.describeNextFigure(NextFigureDescription(describedShape_, describedColour_).view());
}

void Behaviour::setTickEnabled(bool enabled) {
    if (enabled == timerEnabled_) return;
    timerEnabled_ = enabled;
    if (enabled)
        frontEnd_.startTimer(tickLength_);
    else
        frontEnd_.stopTimer();
}

void Behaviour::setTickLength(int milliseconds) {
    if (milliseconds == tickLength_) return;
    tickLength_ = milliseconds;
    if (timerEnabled_) frontEnd_.startTimer(tickLength_);
}

void Behaviour::setCaption(Counter which, std::string_view text) {
    CaptionText& caption = captions_[Index(which)];
    caption.length = std::min(text.size(), caption.chars.size());
    std::copy_n(text.begin(), caption.length, caption.chars.begin());
    frontEnd_.setCaption(which, caption.view());
}

void Behaviour::setButtonEnabled(Button which, bool enabled) {
    buttons_[Index(which)] = enabled;
    frontEnd_.setButtonEnabled(which, enabled);
}

void Behaviour::showGameOver() {
    // Over the exit question, if the game ended while it was open.
    const Dialog below = dialog_;
    aGameHasEnded_ = true;
    dialog_ = Dialog::GameOver;
    frontEnd_.showGameOver();
    dialog_ = below;
}

void Behaviour::PaintChanges() {
    if (holdingPaints_) {
        paintOwed_ = true;
        return;
    }
    const RepaintAreas areas = painter_.changedAreas(game_);
    // Most ticks end with a placement that changes nothing: no paint at all.
    if (areas.empty()) return;
    repaintingChanges_ = true;
    frontEnd_.repaint(areas);
    repaintingChanges_ = false;
}

}  // namespace zelvor
