// Faults around the modal boxes: the game ending behind the exit question, quitting and closing
// while a box is open, and input storms that an open box must keep from the game.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "tests/GlassText.h"
#include "ui/SpeedButton.h"
#include "ui/Zelvor1.h"
#include "ui/Zelvor2.h"

namespace zelvor::testing {
namespace {

constexpr const char* GameOverText = "Glass is full... Game over!";
constexpr const char* ExitQuestionText = "Exit programm?";
constexpr int PollMs = 5;
constexpr int FastTickMs = 10;
// Long enough for several fast ticks to arrive while a box is open.
constexpr int TicksWhileOpenMs = 100;
// A tick length no test waits out, so that only input could change the game.
constexpr int StillTickMs = 3'600'000;
// A box still open by then means the path under test hung; generous, since under valgrind a
// test runs many times slower.
constexpr int GuardMs = 20000;
// The exit code of a program that was still running when the guard ran out.
constexpr int DidNotQuit = 3;
constexpr int StormRounds = 20;

// Landed cells under the entry place, in no full row: the game ends within a few ticks.
constexpr int TowerTop = 3;
constexpr int TowerLeft = 5;
constexpr int TowerRight = 8;
constexpr ColorCode TowerColour = 2;

const std::array<Qt::Key, 8> StormKeys{Qt::Key_Left,  Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                                       Qt::Key_Space, Qt::Key_S,     Qt::Key_P,  Qt::Key_R};

// Runs act once, as soon as ready holds, from whatever event loop is running then.
void When(std::function<bool()> ready, std::function<void()> act) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(PollMs);
    QObject::connect(poll, &QTimer::timeout,
                     [poll, ready = std::move(ready), act = std::move(act)] {
                         if (!ready()) return;
                         poll->stop();
                         poll->deleteLater();
                         act();
                     });
    poll->start();
}

// The message box with this text when it is the one taking input, else null.
QMessageBox* ActiveBox(const char* text) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box && box->isVisible() && box->text() == QLatin1String(text) ? box : nullptr;
}

void WhenBoxShows(const char* text, std::function<void(QMessageBox&)> answer) {
    When([text] { return ActiveBox(text) != nullptr; },
         [text, answer = std::move(answer)] { answer(*ActiveBox(text)); });
}

// Input as the window system delivers it, through the window, where Qt applies modality.
void SystemKey(QWidget& window, Qt::Key key) {
    QTest::keyClick(window.windowHandle(), key);
}

void SystemClick(QWidget& control) {
    QWidget& top = *control.window();
    QTest::mouseClick(top.windowHandle(), Qt::LeftButton, {},
                      control.mapTo(&top, control.rect().center()));
}

// A screen reader presses a button through its accessibility action; no modality stops it.
void PressThroughAccessibility(QAbstractButton& button) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// All that a tick, a key or a click could change.
struct Shown {
    GlassGrid glass;
    FigureFields figure;
    int level;
    int score;
    bool falling;
    bool ticking;
    std::array<bool, ButtonCount> buttons;

    friend bool operator==(const Shown&, const Shown&) = default;
};

Shown Look(const TMorvo1& window) {
    const Game& game = window.game();
    return {game.model().glass(),
            game.model().figure(),
            game.Level(),
            game.Score(),
            game.Falling(),
            window.Timer1->isActive(),
            {window.SpeedButton1->isEnabled(), window.SpeedButton2->isEnabled(),
             window.SpeedButton3->isEnabled(), window.SpeedButton4->isEnabled(),
             window.SpeedButton5->isEnabled(), window.SpeedButton6->isEnabled(),
             window.SpeedButton7->isEnabled(), window.SpeedButton8->isEnabled(),
             window.SpeedButton9->isEnabled()}};
}

// Every cell holds a colour a figure can have, and a falling figure stands in the glass whole.
void ExpectSound(const Game& game) {
    const GlassGrid& glass = game.model().glass();
    for (ColorCode code : glass.cells())
        EXPECT_LE(code, LastFigureColour);
    if (!game.Falling()) return;
    const FigureBox& box = game.model().box();
    const FigureFields& figure = game.model().figure();
    for (int r = 1; r <= FigureHeight(box); ++r)
        for (int c = 1; c <= FigureWidth(box); ++c)
            if (IsFilled(box.at(r, c))) {
                EXPECT_EQ(glass.at(figure.FigRow + r - 1, figure.FigCol + c - 1), box.at(r, c))
                    << "figure cell " << r << "," << c;
            }
}

void ExpectGameOver(const TMorvo1& window) {
    const Game& game = window.game();
    ExpectSound(game);
    EXPECT_EQ(FilledCells(game.model().glass()), 0);
    EXPECT_FALSE(game.Falling());
    EXPECT_EQ(game.Level(), 1);
    EXPECT_EQ(game.Score(), 0);
    EXPECT_FALSE(window.Timer1->isActive());
    EXPECT_TRUE(window.SpeedButton5->isEnabled());
    EXPECT_FALSE(window.SpeedButton6->isEnabled());
}

// Starts a game whose next few ticks, 10 ms apart, end it.
void StartGameThatEndsSoon(TMorvo1& window) {
    for (int row = TowerTop; row < GlassRows; ++row)
        for (int col = TowerLeft; col <= TowerRight; ++col)
            window.game().model().glass().at(row, col) = TowerColour;
    QTest::keyClick(&window, Qt::Key_S);
    window.behaviour().setTickLength(FastTickMs);
}

// Keys and clicks on every game control, delivered as the window system would.
void Storm(TMorvo1& window) {
    for (int round = 0; round < StormRounds; ++round) {
        for (Qt::Key key : StormKeys)
            SystemKey(window, key);
        for (SpeedButton* button :
             {window.SpeedButton1, window.SpeedButton2, window.SpeedButton3, window.SpeedButton4,
              window.SpeedButton5, window.SpeedButton6, window.SpeedButton7})
            SystemClick(*button);
    }
}

// Answers whatever box is still open when the guard runs out, so a hung path fails, not hangs.
class ModalFaults : public ::testing::Test {
protected:
    ModalFaults() {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            while (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "still open: " << box->text().toStdString();
                box->done(QMessageBox::No);
            }
        });
        guard.start(GuardMs);
    }

    TMorvo1 window;
    QTimer guard;
};

TEST_F(ModalFaults, GameEndingBehindTheExitQuestionStaysOverWhenAnsweredNo) {
    StartGameThatEndsSoon(window);
    bool gameOverShown = false;
    WhenBoxShows(ExitQuestionText, [&](QMessageBox& question) {
        WhenBoxShows(GameOverText, [&](QMessageBox& over) {
            gameOverShown = true;
            EXPECT_TRUE(question.isVisible());
            window.behaviour().setTickLength(FastTickMs);
            // Ticks keep coming; each returns at once rather than running inside this one.
            const Shown atOpen = Look(window);
            QSignalSpy ticks(window.Timer1, &QTimer::timeout);
            QTest::qWait(TicksWhileOpenMs);
            EXPECT_GT(ticks.count(), 0);
            EXPECT_TRUE(Look(window) == atOpen);
            // The question beneath takes no answer while the message is open.
            SystemClick(*question.button(QMessageBox::No));
            SystemKey(question, Qt::Key_Escape);
            EXPECT_TRUE(question.isVisible());
            over.button(QMessageBox::Ok)->click();
        });
        // The ending enables Start with no event processed before it is done, so once Start
        // is enabled the game is wholly over.
        When(
            [&] {
                return gameOverShown && window.SpeedButton5->isEnabled() &&
                       ActiveBox(ExitQuestionText);
            },
            [&] {
                ExpectGameOver(window);
                question.button(QMessageBox::No)->click();
            });
    });
    QTest::mouseClick(window.SpeedButton8, Qt::LeftButton);
    EXPECT_TRUE(gameOverShown);
    EXPECT_TRUE(window.isVisible());
    ExpectGameOver(window);
}

TEST_F(ModalFaults, StormsDoNotReachTheGameWhileAMessageIsOpen) {
    StartGameThatEndsSoon(window);
    int stormed = 0;
    WhenBoxShows(GameOverText, [&](QMessageBox& over) {
        window.behaviour().setTickLength(FastTickMs);
        const Shown atOpen = Look(window);
        Storm(window);
        // Close and Help would open boxes of their own above this one.
        SystemClick(*window.SpeedButton8);
        SystemKey(window, Qt::Key_C);
        SystemClick(*window.SpeedButton9);
        SystemKey(window, Qt::Key_H);
        QTest::qWait(TicksWhileOpenMs);
        EXPECT_EQ(QApplication::activeModalWidget(), &over);
        EXPECT_TRUE(Look(window) == atOpen);
        ExpectSound(window.game());
        ++stormed;
        over.button(QMessageBox::Ok)->click();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.SpeedButton5->isEnabled(); }, GuardMs));
    ExpectGameOver(window);

    // Again with the game running beneath the exit question, its ticks held off.
    QTest::keyClick(&window, Qt::Key_S);
    window.game().Timer1Timer();
    window.behaviour().setTickLength(StillTickMs);
    WhenBoxShows(ExitQuestionText, [&](QMessageBox& question) {
        const Shown atOpen = Look(window);
        Storm(window);
        EXPECT_TRUE(Look(window) == atOpen);
        ++stormed;
        question.button(QMessageBox::No)->click();
    });
    QTest::mouseClick(window.SpeedButton8, Qt::LeftButton);
    EXPECT_EQ(stormed, 2);

    // With no box open the same storm does reach the game.
    const Shown before = Look(window);
    Storm(window);
    EXPECT_FALSE(Look(window) == before);
    ExpectSound(window.game());
}

TEST_F(ModalFaults, ClosingTheWindowDuringTheGameOverMessageLeavesTheGameOver) {
    StartGameThatEndsSoon(window);
    WhenBoxShows(GameOverText, [&](QMessageBox& over) {
        EXPECT_TRUE(window.close());
        EXPECT_FALSE(window.isVisible());
        QTest::qWait(TicksWhileOpenMs);
        ExpectSound(window.game());
        over.button(QMessageBox::Ok)->click();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.SpeedButton5->isEnabled(); }, GuardMs));
    ExpectGameOver(window);
}

// The whole program, as main() runs it, in a child process: quitting must end the main loop
// with code 0 and take the windows down without a fault. Prints what the game showed at the end.
[[noreturn]] void RunProgram(const std::function<void(TMorvo1&)>& play) {
    int code = DidNotQuit;
    {
        TMorvo1 Morvo1;
        TMorvo2 Morvo2(&Morvo1);
        Morvo1.setHelpDialog(Morvo2);
        Morvo1.show();
        QTimer::singleShot(GuardMs, [] { std::_Exit(DidNotQuit); });
        QTimer::singleShot(0, &Morvo1, [&] { play(Morvo1); });
        code = QApplication::exec();
        std::fprintf(stderr, "ended: glass %d, score %d, start %s\n",
                     FilledCells(Morvo1.game().model().glass()), Morvo1.game().Score(),
                     Morvo1.SpeedButton5->isEnabled() ? "on" : "off");
    }
    std::exit(code);
}

// The child runs main() again rather than a fork of this process, which has Qt's threads.
class ProgramDeathTest : public ::testing::Test {
protected:
    ProgramDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(ProgramDeathTest, YesAfterTheGameEndedBehindTheQuestionQuits) {
    EXPECT_EXIT(
        RunProgram([](TMorvo1& window) {
            StartGameThatEndsSoon(window);
            WhenBoxShows(GameOverText,
                         [](QMessageBox& over) { over.button(QMessageBox::Ok)->click(); });
            When([&] { return window.SpeedButton5->isEnabled() && ActiveBox(ExitQuestionText); },
                 [] { ActiveBox(ExitQuestionText)->button(QMessageBox::Yes)->click(); });
            window.SpeedButton8->click();
        }),
        ::testing::ExitedWithCode(0), "ended: glass 0, score 0, start on");
}

TEST_F(ProgramDeathTest, YesPressedWhileTheGameOverMessageIsOpenQuitsOnceItIsAnswered) {
    EXPECT_EXIT(
        RunProgram([](TMorvo1& window) {
            StartGameThatEndsSoon(window);
            WhenBoxShows(ExitQuestionText, [](QMessageBox& question) {
                WhenBoxShows(GameOverText, [&question](QMessageBox& over) {
                    PressThroughAccessibility(*question.button(QMessageBox::Yes));
                    EXPECT_TRUE(QTest::qWaitFor([&] { return !question.isVisible(); }, GuardMs));
                    over.button(QMessageBox::Ok)->click();
                });
            });
            window.SpeedButton8->click();
        }),
        ::testing::ExitedWithCode(0), "ended: glass 0, score 0, start on");
}

TEST_F(ProgramDeathTest, ClosingTheWindowDuringTheGameOverMessageQuits) {
    EXPECT_EXIT(RunProgram([](TMorvo1& window) {
                    StartGameThatEndsSoon(window);
                    WhenBoxShows(GameOverText, [&](QMessageBox&) {
                        QCloseEvent close;
                        QApplication::sendEvent(window.windowHandle(), &close);
                    });
                }),
                ::testing::ExitedWithCode(0), "ended: glass 0, score 0, start on");
}

}  // namespace
}  // namespace zelvor::testing
