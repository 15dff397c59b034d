// The shared behaviour against the recording front end: what every key, click, dialog answer
// and tick does, and what reaches the screen.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "tests/KnownRules.h"
#include "tests/RecordingFrontEnd.h"

namespace zelvor::testing {
namespace {

KeyPress Typed(char32_t character, bool alt = false) {
    return {.character = character, .alt = alt};
}
KeyPress Named(NamedKey key) {
    return {.named = key};
}

class BehaviourTest : public ::testing::Test {
protected:
    Behaviour& behaviour() { return window.behaviour(); }
    void StartAndSpawn() {
        behaviour().click(Button::Start);
        window.nextTick();
        ASSERT_TRUE(window.game().Falling());
    }
    // Every button's shown state, in the order of Button.
    std::string ShownButtons() const {
        std::string shown;
        for (int i = 0; i < ButtonCount; ++i)
            shown += window.shownEnabled(static_cast<Button>(i)) ? '1' : '0';
        return shown;
    }

    RecordingFrontEnd window;
};

TEST_F(BehaviourTest, StartsWithOnlyStartCloseAndHelpAndTheTimerStopped) {
    //                        L R R P S P R C H
    EXPECT_EQ(ShownButtons(), "000010011");
    EXPECT_FALSE(window.timerRunning());
    EXPECT_EQ(window.shownCaption(Counter::Level), "1");
    EXPECT_EQ(window.shownCaption(Counter::Score), "0");
    EXPECT_EQ(behaviour().tickLength(), StartTickLength);
    EXPECT_FALSE(window.nextFigureWords().empty());
}

struct ClickStep {
    const char* name;
    Button button;
    const char* buttonsAfter;  // MoveLeft Rotate MoveRight Put Start Pause Reset Close Help
    bool timerAfter;
};

// The enabled states after each step of a game, as the player sees them.
TEST_F(BehaviourTest, ButtonsAndTimerFollowTheGameThroughItsStates) {
    const ClickStep steps[] = {
        {"Start", Button::Start, "111101111", true},
        {"Pause", Button::Pause, "000001011", false},
        {"Pause again", Button::Pause, "111101111", true},
        {"Reset", Button::Reset, "111101111", true},
        // Start is disabled while running: its click does nothing.
        {"Start while running", Button::Start, "111101111", true},
    };
    for (const ClickStep& step : steps) {
        behaviour().click(step.button);
        EXPECT_EQ(ShownButtons(), step.buttonsAfter) << step.name;
        EXPECT_EQ(window.timerRunning(), step.timerAfter) << step.name;
    }
}

TEST_F(BehaviourTest, DisabledButtonsDoNothingWhenClicked) {
    for (Button button : {Button::MoveLeft, Button::Rotate, Button::MoveRight, Button::Put,
                          Button::Pause, Button::Reset}) {
        behaviour().click(button);
        EXPECT_EQ(ShownButtons(), "000010011") << static_cast<int>(button);
        EXPECT_FALSE(window.timerRunning());
    }
}

struct LetterCase {
    KeyPress press;
    bool presses;
};

// Letters act by the character typed, either case, with or without Alt; never with Ctrl.
TEST_F(BehaviourTest, StartIsPressedByItsLetterInEveryForm) {
    const LetterCase cases[] = {
        {Typed(U's'), true},
        {Typed(U'S'), true},
        {Typed(U's', true), true},
        {Typed(U'S', true), true},
        {{.character = U's', .control = true}, false},
        {Typed(U'x'), false},
        {Typed(U'z'), false},
        {Named(NamedKey::Enter), false},
    };
    for (const LetterCase& test : cases) {
        window.restart(1);
        const KeyResult result = behaviour().key(test.press);
        EXPECT_EQ(result.taken, test.presses) << char(test.press.character);
        EXPECT_EQ(window.timerRunning(), test.presses) << char(test.press.character);
        EXPECT_FALSE(result.answer.has_value());
    }
}

TEST_F(BehaviourTest, EachLetterPressesItsOwnButton) {
    behaviour().key(Typed(U's'));
    ASSERT_TRUE(window.timerRunning());
    behaviour().key(Typed(U'p'));
    EXPECT_FALSE(window.timerRunning()) << "P pauses";
    // Reset is disabled while paused: R does nothing and is not taken.
    EXPECT_FALSE(behaviour().key(Typed(U'r')).taken);
    behaviour().key(Typed(U'P'));
    EXPECT_TRUE(window.timerRunning()) << "P resumes";
    behaviour().key(Typed(U'h'));
    EXPECT_EQ(window.opened(), std::vector<Dialog>{Dialog::Help});
    behaviour().closed(Dialog::Help, Answer::Cancel);
    behaviour().key(Typed(U'c'));
    EXPECT_EQ(window.opened(), (std::vector<Dialog>{Dialog::Help, Dialog::ExitQuestion}));
}

struct ArrowCase {
    NamedKey key;
    int columnChange;
    int scoreChange;
};

TEST_F(BehaviourTest, NamedKeysDriveTheFigure) {
    const ArrowCase cases[] = {
        {NamedKey::Left, -1, 0},
        {NamedKey::Right, +1, 0},
        {NamedKey::Space, 0, PointsPerDrop},
        {NamedKey::Down, 0, PointsPerDrop},
    };
    for (const ArrowCase& test : cases) {
        window.restart(1);
        StartAndSpawn();
        const int column = window.game().model().figure().FigCol;
        const int score = window.game().Score();
        EXPECT_TRUE(behaviour().key(Named(test.key)).taken);
        EXPECT_EQ(window.game().model().figure().FigCol, column + test.columnChange);
        EXPECT_EQ(window.game().Score(), score + test.scoreChange);
    }
    window.restart(1);
    StartAndSpawn();
    const int turn = window.game().model().figure().FigTurn;
    behaviour().key(Named(NamedKey::Up));
    EXPECT_NE(window.game().model().figure().FigTurn, turn) << "Up turns the figure";
}

// The timer's rules on a bare timer that only starts and stops.
TEST_F(BehaviourTest, TimerStartsANewPeriodOnlyWhenSomethingChanges) {
    behaviour().click(Button::Start);
    EXPECT_EQ(window.timerPeriod(), 550);
    EXPECT_EQ(window.nextTickAt(), 550);
    const int starts = window.timerStarts();
    window.advance(200);
    // A key does not touch the timer; a figure button restarts its period.
    behaviour().key(Named(NamedKey::Left));
    EXPECT_EQ(window.timerStarts(), starts);
    behaviour().click(Button::Rotate);
    EXPECT_EQ(window.nextTickAt(), 200 + 550);
}

TEST_F(BehaviourTest, ATickTheTimerHadQueuedBeforeItStoppedIsDropped) {
    StartAndSpawn();
    behaviour().click(Button::Pause);
    const int row = window.game().model().figure().FigRow;
    behaviour().tick();
    EXPECT_EQ(window.game().model().figure().FigRow, row);
}

struct HelpCase {
    const char* name;
    bool pausedBefore;
};

// Help holds the game while it is open and gives back exactly the state it found.
TEST_F(BehaviourTest, HelpHoldsTheGameAndGivesItBack) {
    for (const HelpCase test : {HelpCase{"running", false}, HelpCase{"paused", true}}) {
        window.restart(1);
        StartAndSpawn();
        if (test.pausedBefore) behaviour().click(Button::Pause);
        const std::string buttons = ShownButtons();
        const int row = window.game().model().figure().FigRow;
        behaviour().click(Button::Help);
        EXPECT_FALSE(window.timerRunning()) << test.name;
        window.advance(5000);
        EXPECT_EQ(window.game().model().figure().FigRow, row) << test.name;
        behaviour().closed(Dialog::Help, Answer::Cancel);
        EXPECT_EQ(window.timerRunning(), !test.pausedBefore) << test.name;
        EXPECT_EQ(ShownButtons(), buttons) << test.name;
        EXPECT_EQ(behaviour().openDialog(), Dialog::None) << test.name;
    }
}

// The key that closes a dialog stays in it: C closes help and opens nothing else.
TEST_F(BehaviourTest, HelpClosedByItsLetterOpensNothingElse) {
    for (const KeyPress press : {Typed(U'c'), Typed(U'C'), Typed(U'c', true), Typed(U'C', true),
                                 Named(NamedKey::Escape)}) {
        window.restart(1);
        StartAndSpawn();
        behaviour().click(Button::Help);
        const KeyResult result = behaviour().key(press);
        EXPECT_TRUE(result.taken);
        ASSERT_EQ(result.answer, Answer::Cancel);
        behaviour().closed(Dialog::Help, *result.answer);
        EXPECT_EQ(window.opened(), std::vector<Dialog>{Dialog::Help});
        EXPECT_TRUE(window.timerRunning());
    }
}

TEST_F(BehaviourTest, AnOpenDialogTakesEveryKeyAndTheWindowNoClick) {
    StartAndSpawn();
    behaviour().click(Button::Help);
    const int column = window.game().model().figure().FigCol;
    for (const KeyPress press : {Named(NamedKey::Left), Named(NamedKey::Space), Typed(U'p'),
                                 Typed(U'r'), Typed(U'h'), Named(NamedKey::Enter)}) {
        const KeyResult result = behaviour().key(press);
        EXPECT_FALSE(result.answer.has_value());
    }
    behaviour().click(Button::Pause);
    behaviour().click(Button::Close);
    EXPECT_EQ(window.game().model().figure().FigCol, column);
    EXPECT_EQ(window.opened(), std::vector<Dialog>{Dialog::Help});
    EXPECT_EQ(ShownButtons(), "111101111");
}

struct ExitCase {
    KeyPress press;
    Answer answer;
};

TEST_F(BehaviourTest, TheExitQuestionIsAnsweredByItsLettersAndEsc) {
    const ExitCase cases[] = {
        {Typed(U'y'), Answer::Yes},
        {Typed(U'Y', true), Answer::Yes},
        {Typed(U'n'), Answer::No},
        {Typed(U'N', true), Answer::No},
        {Named(NamedKey::Escape), Answer::No},
    };
    for (const ExitCase& test : cases) {
        window.restart(1);
        behaviour().click(Button::Close);
        ASSERT_EQ(behaviour().openDialog(), Dialog::ExitQuestion);
        EXPECT_EQ(behaviour().key(test.press).answer, test.answer);
    }
    // Z is not Y, whatever key it sits on.
    EXPECT_FALSE(behaviour().key(Typed(U'z')).answer.has_value());
}

TEST_F(BehaviourTest, NoKeepsTheGameGoingAndTicksRunWhileTheQuestionIsOpen) {
    StartAndSpawn();
    behaviour().click(Button::Close);
    const int row = window.game().model().figure().FigRow;
    window.nextTick();
    EXPECT_EQ(window.game().model().figure().FigRow, row + 1);
    behaviour().closed(Dialog::ExitQuestion, Answer::No);
    EXPECT_EQ(window.closeCount(), 0);
    EXPECT_TRUE(window.timerRunning());
    EXPECT_TRUE(behaviour().key(Named(NamedKey::Left)).taken);
}

// Once the player has said Yes, the game takes no input at all.
TEST_F(BehaviourTest, AnEndedGameTakesNoInput) {
    StartAndSpawn();
    behaviour().click(Button::Close);
    behaviour().closed(Dialog::ExitQuestion, Answer::Yes);
    EXPECT_EQ(window.closeCount(), 1);
    EXPECT_FALSE(window.timerRunning());
    const Game& game = window.game();
    const GlassGrid glass = game.model().glass();
    for (const KeyPress press : {Named(NamedKey::Left), Typed(U'h'), Typed(U'p'), Typed(U'c'),
                                 Typed(U's'), Named(NamedKey::Escape)})
        EXPECT_FALSE(behaviour().key(press).taken);
    for (int i = 0; i < ButtonCount; ++i)
        behaviour().click(static_cast<Button>(i));
    behaviour().tick();
    behaviour().pauseWhileHidden();
    EXPECT_EQ(game.model().glass(), glass);
    EXPECT_EQ(window.opened(), std::vector<Dialog>{Dialog::ExitQuestion});
    EXPECT_EQ(window.closeCount(), 1);
    EXPECT_FALSE(window.timerRunning());
}

TEST_F(BehaviourTest, GameOverTakesEscAsOkAndLeavesOnlyStart) {
    StartAndSpawn();
    // Landed cells under the entry row, one short of a full row: the figure lands at the top
    // and the next one cannot come in.
    for (int col = 1; col < 19; ++col)
        window.game().model().glass().at(1, col) = 1;
    std::optional<KeyResult> escape;
    window.whileGameOverShown = [&] {
        EXPECT_EQ(behaviour().openDialog(), Dialog::GameOver);
        // Ticks keep coming while the message is open; none of them moves anything.
        window.advance(2000);
        behaviour().click(Button::Pause);
        escape = behaviour().key(Named(NamedKey::Escape));
    };
    while (window.gameOverCount() == 0 && window.timerRunning())
        window.nextTick();
    ASSERT_EQ(window.gameOverCount(), 1);
    ASSERT_TRUE(escape);
    EXPECT_EQ(escape->answer, Answer::Ok);
    EXPECT_EQ(behaviour().openDialog(), Dialog::None);
    EXPECT_EQ(ShownButtons(), "000010011");
    EXPECT_FALSE(window.timerRunning());
}

// Screen readers are told the game's state at each change, and only then: Help holds the timer
// but not the game, and Reset starts the game again without stopping it.
TEST_F(BehaviourTest, TheGameStateIsDescribedAtEachChange) {
    using Words = std::vector<std::string>;
    EXPECT_EQ(window.gameStateWords(), Words{"Game not started"});
    // Help stays open until it is closed, as on the page, between two steps.
    const auto openHelp = [&] { behaviour().click(Button::Help); };
    const auto closeHelp = [&] { behaviour().closed(Dialog::Help, Answer::Cancel); };
    const std::pair<std::function<void()>, Words> steps[] = {
        {openHelp, {}},
        {closeHelp, {}},
        {[&] { behaviour().click(Button::Start); }, {"Game running"}},
        {[&] { window.nextTick(); }, {}},
        {openHelp, {}},
        {[&] { window.advance(2000); }, {}},
        {closeHelp, {}},
        {[&] { behaviour().click(Button::Pause); }, {"Game paused"}},
        {openHelp, {}},
        {closeHelp, {}},
        {[&] { behaviour().key(Typed('p')); }, {"Game running"}},
        {[&] { behaviour().click(Button::Reset); }, {}},
        {[&] { behaviour().pauseWhileHidden(); }, {"Game paused"}},
        {[&] { behaviour().click(Button::Pause); }, {"Game running"}},
    };
    std::size_t heard = window.gameStateWords().size();
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i].first();
        const Words& words = window.gameStateWords();
        EXPECT_EQ(Words(words.begin() + static_cast<std::ptrdiff_t>(heard), words.end()),
                  steps[i].second)
            << "step " << i;
        heard = words.size();
    }

    // Landed cells under the entry row: the next figure cannot come in.
    window.nextTick();
    for (int col = 1; col < 19; ++col)
        window.game().model().glass().at(1, col) = 1;
    window.whileGameOverShown = [&] {
        EXPECT_EQ(window.gameStateWords().back(), "Game running") << "while the message is open";
    };
    while (window.gameOverCount() == 0 && window.timerRunning())
        window.nextTick();
    ASSERT_EQ(window.gameOverCount(), 1);
    EXPECT_EQ(window.gameStateWords().back(), "Game over");
    behaviour().click(Button::Start);
    EXPECT_EQ(window.gameStateWords().back(), "Game running");
    EXPECT_EQ(window.gameStateWords().size(), heard + 2);
}

TEST_F(BehaviourTest, AHiddenWindowPausesARunningGameOnly) {
    behaviour().pauseWhileHidden();
    EXPECT_EQ(ShownButtons(), "000010011") << "not started: nothing to pause";
    behaviour().click(Button::Start);
    behaviour().pauseWhileHidden();
    EXPECT_FALSE(window.timerRunning());
    behaviour().pauseWhileHidden();
    EXPECT_FALSE(window.timerRunning()) << "a paused game stays paused";
}

// A drop puts its figure in every row on the way down; the screen sees it once it has landed,
// as the two areas where it left and where it lies. A move or a click is one repaint too.
TEST_F(BehaviourTest, EachFigureCommandReachesTheScreenAsOneRepaint) {
    StartAndSpawn();
    struct Command {
        const char* name;
        std::function<void()> run;
        std::size_t areas;
    };
    const Command commands[] = {
        {"Left", [&] { behaviour().key(Named(NamedKey::Left)); }, 1},
        {"Put", [&] { behaviour().click(Button::Put); }, 2},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        const std::size_t before = window.repaints().size();
        command.run();
        ASSERT_EQ(window.repaints().size(), before + 1);
        EXPECT_EQ(window.repaints().back().rects().size(), command.areas);
    }
    window.nextTick();
    window.nextTick();
    ASSERT_TRUE(window.game().Falling());
    const std::size_t before = window.repaints().size();
    behaviour().key(Named(NamedKey::Space));
    ASSERT_EQ(window.repaints().size(), before + 1);
    EXPECT_EQ(window.repaints().back().rects().size(), 2u);
}

// What the partial repaint leaves on the screen is what a full repaint draws, step by step.
TEST_F(BehaviourTest, PartialRepaintsLeaveTheScreenAFullPaintWouldShow) {
    std::mt19937 random(7);
    const Rect client = MakeRect({}, MainWindowLayout::ClientSize());
    behaviour().click(Button::Start);
    for (int step = 0; step < 3000 && window.timerRunning(); ++step) {
        switch (random() % 6) {
            case 0:
                window.nextTick();
                break;
            // Runs to either wall, so the edge columns change too.
            case 1:
                for (int n = random() % GlassCols; n > 0; --n)
                    behaviour().key(Named(NamedKey::Left));
                break;
            case 2:
                for (int n = random() % GlassCols; n > 0; --n)
                    behaviour().key(Named(NamedKey::Right));
                break;
            case 3:
                behaviour().key(Named(NamedKey::Up));
                break;
            case 4:
                behaviour().key(Named(NamedKey::Space));
                break;
            default:
                window.nextTick();
                window.nextTick();
        }
        for (const RepaintAreas& areas : window.repaints())
            for (const Rect& area : areas.rects())
                ASSERT_EQ(area.united(client), client) << "step " << step;
        window.behaviour().painter().forgetShownGlass();
        RecordingCanvas partial = window.screen();
        window.paintAll();
        for (int y = 0; y < client.height; ++y)
            for (int x = 0; x < client.width; ++x)
                ASSERT_EQ(partial.pixel(x, y), window.screen().pixel(x, y))
                    << "step " << step << " at " << x << "," << y;
    }
}

}  // namespace
}  // namespace zelvor::testing
