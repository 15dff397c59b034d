// The Qt window as its player sees it: what a partial repaint leaves on the screen against a
// full one, the message boxes as read off the real dialogs, every way of answering the exit
// question, and the cursor.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <ostream>

#include "tests/ModalAnswer.h"
#include "tests/RandomWindowPlay.h"
#include "ui/LinkLabel.h"
#include "ui/SpeedButton.h"
#include "ui/Zelvor1.h"
#include "ui/Zelvor2.h"

namespace zelvor::testing {
namespace {

class PlayerView : public ::testing::Test {
protected:
    PlayerView() {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QImage Screen() { return window.screen()->grabWindow(window.winId()).toImage(); }

    TMorvo1 window;
};

// The box is active before it has given the focus to its button; a player's keys come after.
void WaitForFocusIn(QMessageBox& box) {
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return box.isAncestorOf(QApplication::focusWidget()); }, 10000))
        << "the box never took the focus";
}

// Every step of random play by keys, clicks and ticks leaves the pixels a full paint draws.
TEST_F(PlayerView, PartialRepaintsLeaveWhatAFullRepaintDraws) {
    RandomWindowPlay play(window, 11);
    int highestLevel = 1;
    for (int step = 0; step < 1000; ++step) {
        play.step();
        highestLevel = std::max<int>(highestLevel, window.game().Level());

        // The labels paint themselves once the events are through, as the player sees them.
        QApplication::processEvents();
        const QImage partial = Screen();
        window.painter().forgetShownGlass();
        window.repaint();
        const QImage full = Screen();
        if (partial == full) continue;
        const QRect differing = Difference(partial, full);
        ASSERT_TRUE(differing.isEmpty())
            << "step " << step << ": the partial repaint differs at x " << differing.x() << ", y "
            << differing.y() << ", " << differing.width() << " by " << differing.height();
    }
    RecordProperty("highest level", highestLevel);
}

// A whole-window update left pending, as uncovering the window leaves one, joins the next game
// repaint: the cells and the preview under it must come out as a full paint draws them.
TEST_F(PlayerView, AGameRepaintJoinedByAPendingUpdateDrawsTheWholeWindow) {
    window.SpeedButton5->click();
    for (int tick = 0; tick < 30; ++tick)
        window.behaviour().tick();
    QApplication::processEvents();
    window.update();
    window.behaviour().tick();
    const QImage joined = Screen();
    window.painter().forgetShownGlass();
    window.repaint();
    const QRect differing = Difference(joined, Screen());
    EXPECT_TRUE(differing.isEmpty()) << "differs at x " << differing.x() << ", y " << differing.y()
                                     << ", " << differing.width() << " by " << differing.height();
}

struct BoxLook {
    const char* name;
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton focused;
};

// By name: printed as raw bytes, the cases' padding would read as uninitialised memory.
void PrintTo(const BoxLook& look, std::ostream* out) {
    *out << look.name;
}

class MessageBoxLook : public PlayerView, public ::testing::WithParamInterface<BoxLook> {
protected:
    // Opens the box the case names; the box is read, then answered by its last button.
    void OpenAndRead(const std::function<void(QMessageBox&)>& read) {
        WhenModalOpens([&](QWidget& modal) {
            auto& box = dynamic_cast<QMessageBox&>(modal);
            WaitForFocusIn(box);
            read(box);
            box.button(GetParam().buttons.testFlag(QMessageBox::No) ? QMessageBox::No
                                                                    : QMessageBox::Ok)
                ->click();
        });
        if (GetParam().buttons.testFlag(QMessageBox::No)) {
            window.SpeedButton8->click();
            return;
        }
        // A figure cell in the entry row: the first figure cannot come in.
        window.game().model().glass().at(0, 6) = 2;
        window.SpeedButton5->click();
        window.behaviour().tick();
    }
};

TEST_P(MessageBoxLook, ShowsItsTitleTextIconButtonsAndFocus) {
    bool read = false;
    OpenAndRead([&](QMessageBox& box) {
        read = true;
        EXPECT_EQ(box.windowTitle(), GetParam().title);
        EXPECT_EQ(box.text(), GetParam().text);
        EXPECT_EQ(box.icon(), GetParam().icon);
        EXPECT_EQ(box.standardButtons(), GetParam().buttons);
        EXPECT_EQ(QApplication::focusWidget(), box.button(GetParam().focused));
    });
    EXPECT_TRUE(read);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxLook,
    ::testing::Values(BoxLook{"GameOver", "Information", "Glass is full... Game over!",
                              QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok},
                      BoxLook{"ExitQuestion", "Confirm", "Exit programm?", QMessageBox::Question,
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes}),
    [](const auto& info) { return std::string(info.param.name); });

struct ExitAnswer {
    const char* name;
    std::function<void(QMessageBox&)> give;
    bool ends;
};

void PrintTo(const ExitAnswer& answer, std::ostream* out) {
    *out << answer.name;
}

class ExitAnswers : public PlayerView, public ::testing::WithParamInterface<ExitAnswer> {};

// Each way a player answers the question; Yes ends the game, No leaves it as it was.
TEST_P(ExitAnswers, ReachTheGame) {
    window.SpeedButton5->click();
    // An answer that does not reach the box would leave it open for good: fail, do not hang.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "the answer did not close the question";
            box->done(QMessageBox::No);
        }
    });
    guard.start(20000);
    WhenModalOpens([](QWidget& modal) {
        auto& box = dynamic_cast<QMessageBox&>(modal);
        WaitForFocusIn(box);
        GetParam().give(box);
    });
    window.SpeedButton8->click();
    EXPECT_EQ(window.behaviour().ended(), GetParam().ends);
    EXPECT_EQ(window.Timer1->isActive(), !GetParam().ends);
    EXPECT_EQ(window.behaviour().openDialog(), Dialog::None);
}

void Key(QMessageBox& box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(box.windowHandle(), key, modifiers);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ExitAnswers,
    ::testing::Values(
        ExitAnswer{"ClickNo", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); },
                   false},
        ExitAnswer{"LetterN", [](QMessageBox& box) { Key(box, Qt::Key_N); }, false},
        ExitAnswer{"AltN", [](QMessageBox& box) { Key(box, Qt::Key_N, Qt::AltModifier); }, false},
        ExitAnswer{"Esc", [](QMessageBox& box) { Key(box, Qt::Key_Escape); }, false},
        ExitAnswer{"TabToNoThenSpace",
                   [](QMessageBox& box) {
                       Key(box, Qt::Key_Tab);
                       Key(box, Qt::Key_Space);
                   },
                   false},
        ExitAnswer{"ClickYes", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); },
                   true},
        ExitAnswer{"LetterY", [](QMessageBox& box) { Key(box, Qt::Key_Y); }, true},
        ExitAnswer{"EnterOnYes", [](QMessageBox& box) { Key(box, Qt::Key_Return); }, true},
        ExitAnswer{"SpaceOnYes", [](QMessageBox& box) { Key(box, Qt::Key_Space); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The hand is the window's pointer over all of its client area, controls included.
TEST_F(PlayerView, ThePointerIsAHandOverTheWholeWindow) {
    // It is set once the window has painted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.cursor().shape() == Qt::PointingHandCursor; }));
    for (int y = 0; y < window.height(); y += 7)
        for (int x = 0; x < window.width(); x += 7) {
            QWidget* under = window.childAt(x, y);
            const QWidget& shown = under ? *under : window;
            EXPECT_EQ(shown.cursor().shape(), Qt::PointingHandCursor)
                << x << "," << y << " over " << shown.metaObject()->className();
        }
}

// The help dialog keeps the ordinary pointer everywhere, over its link too: the link shows
// itself by its colour and underline only.
TEST_F(PlayerView, TheHelpDialogKeepsTheOrdinaryPointerOverItsLink) {
    TMorvo2 help(&window);
    help.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    const QPoint link = help.WebLabel1->geometry().center();
    for (const QPoint point : {link, help.WebLabel1->geometry().topLeft(), QPoint(5, 5)}) {
        const QWidget* under = help.childAt(point);
        const QWidget& shown = under ? *under : help;
        EXPECT_EQ(shown.cursor().shape(), Qt::ArrowCursor)
            << point.x() << "," << point.y() << " over " << shown.metaObject()->className();
    }
}

}  // namespace
}  // namespace zelvor::testing
