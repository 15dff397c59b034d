// Every button, letter and named key in each state of a game, every answer to each dialog, and
// the tick timer's edges, given to the real Qt window as a player gives them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/GlassText.h"
#include "ui/LinkLabel.h"
#include "ui/SpeedButton.h"
#include "ui/Zelvor1.h"
#include "ui/Zelvor2.h"

namespace zelvor::testing {
namespace {

enum class State { NotStarted, Running, Paused, Over };

const char* NameOf(State state) {
    switch (state) {
        case State::NotStarted:
            return "NotStarted";
        case State::Running:
            return "Running";
        case State::Paused:
            return "Paused";
        case State::Over:
            return "Over";
    }
    return "";
}

void PrintTo(State state, std::ostream* out) {
    *out << NameOf(state);
}

// Enabled buttons in the order Move left, Rotate, Move right, Put, Start, Pause, Reset, Close,
// Help, in each state of a game.
std::string ButtonsOf(State state) {
    switch (state) {
        case State::NotStarted:
        case State::Over:
            return "000010011";
        case State::Running:
            return "111101111";
        case State::Paused:
            return "000001011";
    }
    return "";
}

// What the window shows of a game: its buttons, its timer, the figure and the counters.
struct Seen {
    std::string buttons;
    bool timer = false;
    bool falling = false;
    int col = 0;
    int turn = 0;
    int row = 0;
    int score = 0;
    int filled = 0;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << "buttons " << seen.buttons << (seen.timer ? ", ticking" : ", stopped")
               << (seen.falling ? ", figure at column " : ", no figure, column ") << seen.col
               << " turn " << seen.turn << " row " << seen.row << ", score " << seen.score << ", "
               << seen.filled << " cells filled";
}

// A title for each modal the window can open, as its player reads it.
const QString HelpTitle = "Help";

class PlayerInput : public ::testing::Test {
protected:
    PlayerInput() {
        window.setHelpDialog(help);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // A modal that opens is handed to whoever the case has set, from its own event loop.
        modalWatch.setInterval(5);
        QObject::connect(&modalWatch, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !whenModal) return;
            auto answer = std::exchange(whenModal, nullptr);
            answer(*modal);
        });
        modalWatch.start();
    }

    Seen Look() const {
        std::string buttons;
        for (const SpeedButton* button :
             {window.SpeedButton1, window.SpeedButton2, window.SpeedButton3, window.SpeedButton4,
              window.SpeedButton5, window.SpeedButton6, window.SpeedButton7, window.SpeedButton8,
              window.SpeedButton9})
            buttons += button->isEnabled() ? '1' : '0';
        const Game& game = window.game();
        const FigureFields& figure = game.model().figure();
        return {buttons,        window.Timer1->isActive(),
                game.Falling(), figure.FigCol,
                figure.FigTurn, figure.FigRow,
                game.Score(),   FilledCells(game.model().glass())};
    }

    // Brings the game into the state; a figure is in play in a running or paused game.
    void Reach(State state) {
        if (state == State::NotStarted) return;
        if (state == State::Over) {
            // A cell in the entry row: the first figure cannot come in.
            window.game().model().glass().at(0, 6) = 2;
            whenModal = [](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); };
        }
        window.SpeedButton5->click();
        // No real tick comes while the case runs; the test gives them.
        window.behaviour().setTickLength(60000);
        window.behaviour().tick();
        if (state == State::Paused) window.SpeedButton6->click();
        ASSERT_EQ(Look().buttons, ButtonsOf(state));
    }

    TMorvo1 window;
    TMorvo2 help{&window};
    QTimer modalWatch;
    std::function<void(QWidget&)> whenModal;
};

// A command the player can give, whatever the way.
enum class Command { None, Start, Pause, Reset, MoveLeft, Rotate, MoveRight, Put, Close, Help };

struct Input {
    std::string name;
    Command command;
    // By a click, or else by a key.
    int button = -1;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

void PrintTo(const Input& input, std::ostream* out) {
    *out << input.name;
}

std::vector<Input> EveryInput() {
    std::vector<Input> inputs;
    // In the order of SpeedButton1 to SpeedButton9.
    const std::vector<std::pair<const char*, Command>> buttons{{"MoveLeft", Command::MoveLeft},
                                                               {"Rotate", Command::Rotate},
                                                               {"MoveRight", Command::MoveRight},
                                                               {"Put", Command::Put},
                                                               {"Start", Command::Start},
                                                               {"Pause", Command::Pause},
                                                               {"Reset", Command::Reset},
                                                               {"Close", Command::Close},
                                                               {"Help", Command::Help}};
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        inputs.push_back({std::string("Click") + buttons[i].first, buttons[i].second, i});
    const std::vector<std::tuple<char, Qt::Key, Command>> letters{
        {'S', Qt::Key_S, Command::Start}, {'P', Qt::Key_P, Command::Pause},
        {'R', Qt::Key_R, Command::Reset}, {'C', Qt::Key_C, Command::Close},
        {'H', Qt::Key_H, Command::Help},  {'X', Qt::Key_X, Command::None},
        {'O', Qt::Key_O, Command::None}};
    for (const auto& [letter, key, command] : letters) {
        inputs.push_back({std::string(1, letter), command, -1, key});
        inputs.push_back({std::string("Shift") + letter, command, -1, key, Qt::ShiftModifier});
        inputs.push_back({std::string("Alt") + letter, command, -1, key, Qt::AltModifier});
        inputs.push_back(
            {std::string("Ctrl") + letter, Command::None, -1, key, Qt::ControlModifier});
    }
    const std::vector<std::tuple<const char*, Qt::Key, Command>> named{
        {"Left", Qt::Key_Left, Command::MoveLeft}, {"Right", Qt::Key_Right, Command::MoveRight},
        {"Up", Qt::Key_Up, Command::Rotate},       {"Space", Qt::Key_Space, Command::Put},
        {"Down", Qt::Key_Down, Command::Put},      {"Enter", Qt::Key_Return, Command::None},
        {"Escape", Qt::Key_Escape, Command::None}, {"Tab", Qt::Key_Tab, Command::None}};
    for (const auto& [name, key, command] : named)
        inputs.push_back({name, command, -1, key});
    return inputs;
}

// Which button a command's click or letter needs enabled; the arrows and Space need a game
// that runs.
int ButtonOf(Command command) {
    switch (command) {
        case Command::MoveLeft:
            return 0;
        case Command::Rotate:
            return 1;
        case Command::MoveRight:
            return 2;
        case Command::Put:
            return 3;
        case Command::Start:
            return 4;
        case Command::Pause:
            return 5;
        case Command::Reset:
            return 6;
        case Command::Close:
            return 7;
        case Command::Help:
            return 8;
        case Command::None:
            return -1;
    }
    return -1;
}

// What the command does to the game the window showed, worked out from the game's rules; the
// figure is height rows tall.
Seen After(const Seen& before, State state, Command command, int height, bool* opensModal) {
    *opensModal = false;
    const int button = ButtonOf(command);
    if (button < 0 || before.buttons[button] == '0') return before;
    Seen after = before;
    switch (command) {
        case Command::Start:
            after.buttons = ButtonsOf(State::Running);
            after.timer = true;
            break;
        case Command::Pause:
            after.buttons = ButtonsOf(state == State::Running ? State::Paused : State::Running);
            after.timer = state != State::Running;
            break;
        case Command::Reset:
            after.falling = false;
            after.score = 0;
            after.filled = 0;
            break;
        case Command::MoveLeft:
            --after.col;
            break;
        case Command::MoveRight:
            ++after.col;
            break;
        // The first figure turns from its spawn turn 3 to 2.
        case Command::Rotate:
            after.turn = 2;
            break;
        // It falls to the floor of the 23-row glass, for 5 points.
        case Command::Put:
            after.row = 23 - height;
            after.score += 5;
            break;
        case Command::Close:
        case Command::Help:
            *opensModal = true;
            break;
        case Command::None:
            break;
    }
    return after;
}

class EveryInputInEveryState : public PlayerInput,
                               public ::testing::WithParamInterface<std::tuple<State, Input>> {};

// Clicks, letters and named keys act as the game's rules say in each of its states, and no
// other way; the modal they open is answered at once.
TEST_P(EveryInputInEveryState, ActsAsTheRulesSay) {
    const auto& [state, input] = GetParam();
    ASSERT_NO_FATAL_FAILURE(Reach(state));
    const Seen before = Look();
    bool opensModal = false;
    const Seen expected =
        After(before, state, input.command, window.game().model().FigureHeight(), &opensModal);

    QString opened;
    bool tickingWhileOpen = false;
    whenModal = [&](QWidget& modal) {
        opened = modal.windowTitle();
        tickingWhileOpen = window.Timer1->isActive();
        QTest::keyClick(&modal, Qt::Key_Escape);
    };
    if (input.button >= 0) {
        SpeedButton* const buttons[] = {
            window.SpeedButton1, window.SpeedButton2, window.SpeedButton3,
            window.SpeedButton4, window.SpeedButton5, window.SpeedButton6,
            window.SpeedButton7, window.SpeedButton8, window.SpeedButton9};
        QTest::mouseClick(buttons[input.button], Qt::LeftButton);
    } else {
        QTest::keyClick(&window, input.key, input.modifiers);
    }
    QApplication::processEvents();

    EXPECT_EQ(Look(), expected);
    if (!opensModal) {
        EXPECT_TRUE(opened.isEmpty()) << opened.toStdString() << " opened";
        return;
    }
    const bool help = input.command == Command::Help;
    EXPECT_EQ(opened, help ? HelpTitle : QString("Confirm"));
    // Help holds the game while it is open; the exit question lets it run.
    EXPECT_EQ(tickingWhileOpen, !help && before.timer);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<State, Input>>& info) {
    return std::string(NameOf(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Table, EveryInputInEveryState,
                         ::testing::Combine(::testing::Values(State::NotStarted, State::Running,
                                                              State::Paused, State::Over),
                                            ::testing::ValuesIn(EveryInput())),
                         CaseName);

// The dialogs a player meets, and the state of the game behind each.
enum class Meeting { HelpNotStarted, HelpRunning, HelpPaused, ExitQuestion, GameOver };

struct Way {
    std::string name;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    // A click on the button of this answer, or else the keys.
    std::optional<Answer> click;
};

std::vector<Way> EveryWay() {
    std::vector<Way> ways;
    for (const auto& [letter, key] : std::vector<std::pair<char, Qt::Key>>{{'S', Qt::Key_S},
                                                                           {'P', Qt::Key_P},
                                                                           {'R', Qt::Key_R},
                                                                           {'C', Qt::Key_C},
                                                                           {'H', Qt::Key_H},
                                                                           {'Y', Qt::Key_Y},
                                                                           {'N', Qt::Key_N},
                                                                           {'O', Qt::Key_O}}) {
        ways.push_back({std::string(1, letter), {{key, Qt::NoModifier}}, {}});
        ways.push_back({std::string("Shift") + letter, {{key, Qt::ShiftModifier}}, {}});
        ways.push_back({std::string("Alt") + letter, {{key, Qt::AltModifier}}, {}});
        ways.push_back(
            {std::string("AltShift") + letter, {{key, Qt::AltModifier | Qt::ShiftModifier}}, {}});
    }
    for (const auto& [name, key] :
         std::vector<std::pair<const char*, Qt::Key>>{{"Enter", Qt::Key_Return},
                                                      {"Space", Qt::Key_Space},
                                                      {"Escape", Qt::Key_Escape},
                                                      {"Left", Qt::Key_Left},
                                                      {"Right", Qt::Key_Right},
                                                      {"Up", Qt::Key_Up},
                                                      {"Down", Qt::Key_Down}})
        ways.push_back({name, {{key, Qt::NoModifier}}, {}});
    ways.push_back(
        {"TabThenSpace", {{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier}}, {}});
    ways.push_back(
        {"TabThenEnter", {{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}}, {}});
    for (const auto& [name, answer] :
         std::vector<std::pair<const char*, Answer>>{{"ClickOk", Answer::Ok},
                                                     {"ClickYes", Answer::Yes},
                                                     {"ClickNo", Answer::No},
                                                     {"ClickCancel", Answer::Cancel}})
        ways.push_back({name, {}, answer});
    return ways;
}

bool IsHelp(Meeting meeting) {
    return meeting != Meeting::ExitQuestion && meeting != Meeting::GameOver;
}

// The answer a way gives each dialog, from the captions of its buttons and which of them has
// the focus; none when the dialog stays open.
std::optional<Answer> AnswerOf(Meeting meeting, const Way& way) {
    const std::string& n = way.name;
    const bool letter = !n.starts_with("Click") && !n.starts_with("Tab") && n != "Enter" &&
                        n != "Space" && n != "Escape" && n != "Left" && n != "Right" && n != "Up" &&
                        n != "Down";
    const char typed = letter ? n.back() : 0;
    if (IsHelp(meeting)) {
        // Cancel, focused, is the help's only button; Tab keeps it focused.
        if (typed == 'C' || n == "Enter" || n == "Space" || n == "Escape" || n == "TabThenSpace" ||
            n == "TabThenEnter" || way.click == Answer::Cancel)
            return Answer::Cancel;
        return std::nullopt;
    }
    if (meeting == Meeting::GameOver) {
        // OK alone, with no letter of its own.
        if (n == "Enter" || n == "Space" || n == "Escape" || n == "TabThenSpace" ||
            n == "TabThenEnter" || way.click == Answer::Ok)
            return Answer::Ok;
        return std::nullopt;
    }
    // Yes has the focus first; Tab gives it to No.
    if (typed == 'Y' || n == "Enter" || n == "Space" || way.click == Answer::Yes)
        return Answer::Yes;
    if (typed == 'N' || n == "Escape" || n == "TabThenSpace" || n == "TabThenEnter" ||
        way.click == Answer::No)
        return Answer::No;
    return std::nullopt;
}

const char* NameOf(Meeting meeting) {
    switch (meeting) {
        case Meeting::HelpNotStarted:
            return "HelpNotStarted";
        case Meeting::HelpRunning:
            return "HelpRunning";
        case Meeting::HelpPaused:
            return "HelpPaused";
        case Meeting::ExitQuestion:
            return "ExitQuestion";
        case Meeting::GameOver:
            return "GameOver";
    }
    return "";
}

struct DialogCase {
    Meeting meeting;
    Way way;
};

void PrintTo(const DialogCase& dialogCase, std::ostream* out) {
    *out << NameOf(dialogCase.meeting) << "_" << dialogCase.way.name;
}

// Every way for every dialog, but clicks only on the buttons the dialog has.
std::vector<DialogCase> EveryDialogCase() {
    std::vector<DialogCase> cases;
    for (const Meeting meeting : {Meeting::HelpNotStarted, Meeting::HelpRunning,
                                  Meeting::HelpPaused, Meeting::ExitQuestion, Meeting::GameOver})
        for (const Way& way : EveryWay()) {
            if (way.click && !AnswerOf(meeting, way)) continue;
            cases.push_back({meeting, way});
        }
    return cases;
}

class EveryAnswerToEveryDialog : public PlayerInput,
                                 public ::testing::WithParamInterface<DialogCase> {
protected:
    QAbstractButton* ButtonFor(QWidget& dialog, Answer answer) {
        if (&dialog == &help) return help.BitBtn1;
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        switch (answer) {
            case Answer::Ok:
                return box.button(QMessageBox::Ok);
            case Answer::Yes:
                return box.button(QMessageBox::Yes);
            case Answer::No:
                return box.button(QMessageBox::No);
            case Answer::Cancel:
                return nullptr;
        }
        return nullptr;
    }
};

// Each dialog closes on exactly the ways that answer it, takes every other key without
// passing it to the game, and leaves the game as its answer says: Help gives back exactly what
// it found, No keeps the game, Yes ends it, and after the game-over box only Start is left.
TEST_P(EveryAnswerToEveryDialog, ClosesOnItsAnswersOnly) {
    const Meeting meeting = GetParam().meeting;
    const Way& way = GetParam().way;
    const std::optional<Answer> answer = AnswerOf(meeting, way);
    const State state = meeting == Meeting::HelpNotStarted ? State::NotStarted
                        : meeting == Meeting::HelpPaused   ? State::Paused
                        : meeting == Meeting::GameOver     ? State::NotStarted
                                                           : State::Running;
    ASSERT_NO_FATAL_FAILURE(Reach(state));
    const Seen before = Look();

    bool met = false;
    whenModal = [&](QWidget& dialog) {
        met = true;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return dialog.isAncestorOf(QApplication::focusWidget()); }, 10000))
            << "the dialog never took the focus";
        const std::string buttonsWhileOpen = Look().buttons;
        if (way.click) {
            ButtonFor(dialog, *way.click)->click();
        } else {
            for (const auto& [key, modifiers] : way.keys)
                QTest::keyClick(dialog.windowHandle(), key, modifiers);
        }
        // A letter presses its button as an animated click, a moment later.
        const bool closed = QTest::qWaitFor(
            [&] { return QApplication::activeModalWidget() != &dialog; }, answer ? 5000 : 150);
        EXPECT_EQ(closed, answer.has_value()) << (closed ? "closed" : "still open");
        if (closed) return;
        EXPECT_EQ(Look().buttons, buttonsWhileOpen) << "a key reached the window";
        ButtonFor(dialog, IsHelp(meeting)                ? Answer::Cancel
                          : meeting == Meeting::GameOver ? Answer::Ok
                                                         : Answer::No)
            ->click();
    };
    if (meeting == Meeting::GameOver) {
        window.game().model().glass().at(0, 6) = 2;
        window.SpeedButton5->click();
        window.behaviour().tick();
    } else {
        QTest::mouseClick(IsHelp(meeting) ? window.SpeedButton9 : window.SpeedButton8,
                          Qt::LeftButton);
    }
    ASSERT_TRUE(met) << "no dialog opened";

    if (answer == Answer::Yes) {
        EXPECT_TRUE(window.behaviour().ended());
        return;
    }
    EXPECT_FALSE(window.behaviour().ended());
    if (meeting == Meeting::GameOver) {
        const Seen over = Look();
        EXPECT_EQ(over.buttons, ButtonsOf(State::Over));
        EXPECT_FALSE(over.timer);
        EXPECT_EQ(over.filled, 0);
        return;
    }
    EXPECT_EQ(Look(), before);
}

INSTANTIATE_TEST_SUITE_P(Table, EveryAnswerToEveryDialog, ::testing::ValuesIn(EveryDialogCase()),
                         [](const auto& info) {
                             return std::string(NameOf(info.param.meeting)) + "_" +
                                    info.param.way.name;
                         });

class TimerEdges : public PlayerInput {};

// A tick the timer had already queued when Pause stopped it must not move the figure.
TEST_F(TimerEdges, ATickQueuedBeforeAPauseIsDropped) {
    ASSERT_NO_FATAL_FAILURE(Reach(State::Running));
    const Seen before = Look();
    // The timer's signal, emitted from the event queue after the click has stopped the timer.
    ASSERT_TRUE(QMetaObject::invokeMethod(window.Timer1, "timeout", Qt::QueuedConnection));
    window.SpeedButton6->click();
    QApplication::processEvents();
    EXPECT_EQ(Look().row, before.row);
}

// The first figure falls at 550 ms a row; its landing at level 1 sets 610 ms, which starts a
// new period at once.
TEST_F(TimerEdges, ALandingsTickLengthTakesEffectAtOnce) {
    window.SpeedButton5->click();
    EXPECT_EQ(window.Timer1->interval(), 550);
    window.behaviour().tick();
    window.SpeedButton4->click();
    window.behaviour().tick();
    ASSERT_FALSE(window.game().Falling()) << "the figure has not landed";
    EXPECT_TRUE(window.Timer1->isActive());
    EXPECT_EQ(window.Timer1->interval(), 610);
    EXPECT_GT(window.Timer1->remainingTime(), 550);
}

// Help holds the game: no tick while it is open, and they come again once it is closed.
TEST_F(TimerEdges, NoTickWhileHelpIsOpen) {
    ASSERT_NO_FATAL_FAILURE(Reach(State::Running));
    window.behaviour().setTickLength(10);
    const int row = Look().row;
    int rowWhileOpen = -1;
    whenModal = [&](QWidget& dialog) {
        QTest::qWait(200);
        rowWhileOpen = Look().row;
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    window.SpeedButton9->click();
    EXPECT_EQ(rowWhileOpen, row);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Look().row > row; }, 5000));
}

}  // namespace
}  // namespace zelvor::testing
