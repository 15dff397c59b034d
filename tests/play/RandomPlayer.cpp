// Weights of the input kinds, and the aiming player's next move.
#include "tests/play/RandomPlayer.h"

#include <array>
#include <cmath>

namespace zelvor::testing {

namespace {

using Random = std::mt19937;

template <typename T, std::size_t N>
T Pick(Random& random, const std::array<T, N>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

constexpr std::array<std::uint16_t, 2> DropKeys{VkSpace, VkDown};
constexpr std::array<std::uint16_t, 2> SideKeys{VkLeft, VkRight};
// Keys the game ignores: nothing, Enter, Escape, letters the window gives to its buttons, the top.
constexpr std::array<std::uint16_t, 7> OtherKeys{0, 13, 27, 'A', 'P', 'S', 0xFFFF};
constexpr std::array<Button, 4> FigureButtons{Button::MoveLeft, Button::Rotate, Button::MoveRight,
                                              Button::Put};
constexpr std::array<Button, 2> WindowButtons{Button::Close, Button::Help};

struct Kind {
    double weight;
    PlayInput (*draw)(Random&);
};

// Drops and side moves are common, so that games fill the glass, score and end; resets are rare,
// so that some games run long.
const std::array<Kind, 12> Kinds{{
    {10, [](Random& r) { return PlayInput::Key(Pick(r, DropKeys)); }},
    {20, [](Random& r) { return PlayInput::Key(Pick(r, SideKeys)); }},
    {8, [](Random&) { return PlayInput::Key(VkUp); }},
    {2, [](Random& r) { return PlayInput::Key(Pick(r, OtherKeys)); }},
    {4, [](Random&) { return PlayInput::Click(Button::Start); }},
    {1, [](Random&) { return PlayInput::Click(Button::Pause); }},
    {0.3, [](Random&) { return PlayInput::Click(Button::Reset); }},
    {8, [](Random& r) { return PlayInput::Click(Pick(r, FigureButtons)); }},
    {1, [](Random& r) { return PlayInput::Click(Pick(r, WindowButtons)); }},
    {20, [](Random&) { return PlayInput::NextTick(); }},
    {6,
     [](Random& r) {
         return PlayInput::Wait(static_cast<std::uint16_t>(
             std::uniform_int_distribution<int>(0, MaxWaitMilliseconds)(r)));
     }},
    {4, [](Random&) { return PlayInput::Answer(); }},
}};

// Each seed scales every weight by up to this factor either way, so seeds play differently.
constexpr double MixSpread = 8.0;

std::discrete_distribution<std::size_t> DrawMix(Random& random) {
    std::uniform_real_distribution<double> exponent(-1.0, 1.0);
    std::array<double, Kinds.size()> weights{};
    for (std::size_t i = 0; i < Kinds.size(); ++i)
        weights[i] = Kinds[i].weight * std::pow(MixSpread, exponent(random));
    return {weights.begin(), weights.end()};
}

// Tidy players clear rows and live long; tower builders stack high beside the columns where new
// figures come in; the rest weigh at random.
AimStyle DrawStyle(Random& random) {
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    switch (between(0, 2)) {
        case 0:
            return {.fullRow = 40, .hole = 12, .height = 1, .unevenness = 1};
        case 1:
            return {.fullRow = between(0, 40),
                    .hole = between(0, 4),
                    .height = -between(1, 4),
                    .entryHeight = between(10, 30)};
        default:
            return {.fullRow = between(-20, 60),
                    .hole = between(-5, 20),
                    .height = between(-4, 4),
                    .unevenness = between(-2, 2),
                    .entryHeight = between(-5, 5)};
    }
}

}  // namespace

RandomPlayer::RandomPlayer(std::uint32_t seed)
    : random_(seed),
      chooseKind_(DrawMix(random_)),
      aim_(std::uniform_real_distribution<double>(0.0, 1.0)(random_)),
      style_(DrawStyle(random_)) {}

PlayInput RandomPlayer::operator()(const PlayDriver& driver) {
    if (aim_(random_)) return aimed(driver);
    return Kinds[chooseKind_(random_)].draw(random_);
}

PlayInput RandomPlayer::aimed(const PlayDriver& driver) {
    if (driver.messageShown()) return PlayInput::Answer();
    if (driver.state() == GameState::Paused) return PlayInput::Click(Button::Pause);
    if (driver.state() != GameState::Running) return PlayInput::Click(Button::Start);
    const GameSnapshot now = driver.snapshot();
    if (!now.falling || wait_(random_)) return PlayInput::NextTick();
    if (driver.stats().figures != aimedFigure_) {
        aimedFigure_ = driver.stats().figures;
        target_ = BestPlacement(now, style_);
    }
    if (!target_) return PlayInput::NextTick();
    if (now.figure.FigTurn != target_->turn) return PlayInput::Key(VkUp);
    if (now.figure.FigCol < target_->col) return PlayInput::Key(VkRight);
    if (now.figure.FigCol > target_->col) return PlayInput::Key(VkLeft);
    return PlayInput::Key(VkSpace);
}

}  // namespace zelvor::testing
