// Weights of the input kinds, and the aiming player's next move.
#include "tests/play/RandomPlayer.h"

#include <array>
#include <cmath>

#include "game/Draw.h"

namespace zelvor::testing {

namespace {

using Random = std::mt19937;

// A fraction from 0 up to 1 with 53 random bits, from the generator's own output as the game's
// figures are, so that libc++ and libstdc++ play the same inputs from a seed.
double DrawFraction(Random& random) {
    const std::uint64_t high = random() >> 5;
    const std::uint64_t low = random() >> 6;
    return static_cast<double>((high << 26) | low) / static_cast<double>(std::uint64_t{1} << 53);
}

template <typename T, std::size_t N>
T Pick(Random& random, const std::array<T, N>& from) {
    return from[static_cast<std::size_t>(DrawUniform(random, 0, static_cast<int>(N) - 1))];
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
const std::array<Kind, std::tuple_size_v<KindWeights>> Kinds{{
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
         return PlayInput::Wait(static_cast<std::uint16_t>(DrawUniform(r, 0, MaxWaitMilliseconds)));
     }},
    {4, [](Random&) { return PlayInput::Answer(); }},
}};

// Each seed scales every weight by up to this factor either way, so seeds play differently.
constexpr double MixSpread = 8.0;
// Aimed play lets time pass now and then, so a figure it cannot steer still lands.
constexpr double WaitShare = 0.25;

KindWeights DrawMix(Random& random) {
    KindWeights weights{};
    for (std::size_t i = 0; i < Kinds.size(); ++i)
        weights[i] = Kinds[i].weight * std::pow(MixSpread, 2 * DrawFraction(random) - 1);
    return weights;
}

// Tidy players clear rows and live long; tower builders stack high beside the columns where new
// figures come in; the rest weigh at random.
AimStyle DrawStyle(Random& random) {
    const auto between = [&](int low, int high) { return DrawUniform(random, low, high); };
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

// The kind whose share of the summed weights the fraction falls in.
std::size_t DrawKind(Random& random, const KindWeights& weights) {
    double total = 0;
    for (double weight : weights)
        total += weight;
    double left = DrawFraction(random) * total;
    for (std::size_t i = 0; i + 1 < weights.size(); ++i) {
        if (left < weights[i]) return i;
        left -= weights[i];
    }
    return weights.size() - 1;
}

}  // namespace

RandomPlayer::RandomPlayer(std::uint32_t seed)
    : random_(seed),
      mix_(DrawMix(random_)),
      aimShare_(DrawFraction(random_)),
      style_(DrawStyle(random_)) {}

PlayInput RandomPlayer::operator()(const PlayDriver& driver) {
    if (DrawFraction(random_) < aimShare_) return aimed(driver);
    return Kinds[DrawKind(random_, mix_)].draw(random_);
}

PlayInput RandomPlayer::aimed(const PlayDriver& driver) {
    if (driver.messageShown()) return PlayInput::Answer();
    if (driver.state() == GameState::Paused) return PlayInput::Click(Button::Pause);
    if (driver.state() != GameState::Running) return PlayInput::Click(Button::Start);
    const GameSnapshot now = driver.snapshot();
    if (!now.falling || DrawFraction(random_) < WaitShare) return PlayInput::NextTick();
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
