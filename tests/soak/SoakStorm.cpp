// The storm's kinds of input, picked at random: taps, held keys, clicks and button letters.
#include <QPoint>
#include <QThread>
#include <array>

#include "tests/soak/Soak.h"

namespace zelvor::soak {

namespace {

constexpr int MaxTaps = 8;
constexpr int MaxTapDelayMs = 30;
constexpr int MinHoldMs = 100;
constexpr int MaxHoldMs = 700;
constexpr int MinIdleMs = 50;
constexpr int MaxIdleMs = 300;
constexpr int MaxPauseMs = 500;

const QStringList MoveKeys{QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Up"),
                           QStringLiteral("Down"), QStringLiteral("space")};

// The centres of Move left, Rotate, Move right and Put.
constexpr std::array<QPoint, 4> FigureButtons{{{290, 176}, {312, 176}, {334, 176}, {312, 198}}};

enum class Action { Taps, Hold, Idle, Click, PausePair, Help, Reset, StartKey, ExitQuestion };
constexpr std::array<Action, 9> Actions{Action::Taps,  Action::Hold,      Action::Idle,
                                        Action::Click, Action::PausePair, Action::Help,
                                        Action::Reset, Action::StartKey,  Action::ExitQuestion};
// Mostly moves, now and then a button letter or a dialog.
constexpr std::array<double, 9> ActionWeights{40, 20, 10, 8, 5, 5, 3, 3, 4};

}  // namespace

bool Soak::Taps(const QString& window) {
    QStringList keys;
    for (int i = Between(1, MaxTaps); i > 0; --i)
        keys << MoveKeys[Between(0, static_cast<int>(MoveKeys.size()) - 1)];
    counts_.keyPresses += static_cast<int>(keys.size());
    return TypeInto(window, keys, Between(0, MaxTapDelayMs)) || Fail("could not tap");
}

// Held past the X server's repeat delay, the key comes again and again, as from a keyboard.
bool Soak::HoldKey() {
    ++counts_.heldKeys;
    const QString key = MoveKeys[Between(0, static_cast<int>(MoveKeys.size()) - 1)];
    const bool down = x_.focus(main_) && x_.hold(key, true);
    QThread::msleep(static_cast<unsigned long>(Between(MinHoldMs, MaxHoldMs)));
    return (x_.hold(key, false) && down) || Fail("could not hold " + key.toStdString());
}

bool Soak::ClickFigureButton() {
    ++counts_.clicks;
    const QPoint at = FigureButtons[static_cast<std::size_t>(
        Between(0, static_cast<int>(FigureButtons.size()) - 1))];
    return x_.click(main_, at.x(), at.y()) || Fail("could not click");
}

// Moves sent while paused must do nothing; the second p resumes.
bool Soak::PausePair() {
    ++counts_.pauses;
    if (!Press({QStringLiteral("p")})) return false;
    QThread::msleep(static_cast<unsigned long>(Between(0, MaxPauseMs)));
    return Taps(main_) && Press({QStringLiteral("p")});
}

bool Soak::RandomAction() {
    std::discrete_distribution<std::size_t> pick(ActionWeights.begin(), ActionWeights.end());
    switch (Actions[pick(random_)]) {
        case Action::Taps:
            return Taps(main_);
        case Action::Hold:
            return HoldKey();
        case Action::Idle:
            QThread::msleep(static_cast<unsigned long>(Between(MinIdleMs, MaxIdleMs)));
            return true;
        case Action::Click:
            return ClickFigureButton();
        case Action::PausePair:
            return PausePair();
        case Action::Help:
            return OpenHelpAndClose();
        case Action::Reset:
            ++counts_.resets;
            return Press({QStringLiteral("r")});
        case Action::StartKey:
            return Press({QStringLiteral("s")});
        case Action::ExitQuestion:
            return AskExitAndAnswerNo();
    }
    return true;
}

}  // namespace zelvor::soak
