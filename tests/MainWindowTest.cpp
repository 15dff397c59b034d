// The main window: its layout, keys, clicks, accelerators, Help, Close and game over.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "tests/GlassText.h"
#include "tests/KnownColours.h"
#include "tests/ModalAnswer.h"
#include "ui/QtTypes.h"
#include "ui/SpeedButton.h"
#include "ui/Zelvor1.h"

namespace zelvor::testing {
namespace {

// Drives a real, shown window with key and mouse events and checks what a player would meet:
// control places, enabled buttons, painted cells, dialogs and the timer. Most tests start a game
// and then call the timer's handler by hand, so a fall happens exactly when the test asks for it;
// two shorten the tick and let the real timer run. Painting is judged by the painter's own cell
// count, by paint events counted in a filter, and by pixels read back from the screen. A test that
// opens a modal box must arrange its answer first, because the call that opens the box does not
// return until it closes.
class MainWindowTest : public ::testing::Test {
protected:
    // Waits until the window is on the screen, since the pixel and paint checks need that. EXPECT
    // is used because a googletest ASSERT returns from its function, which a constructor does not
    // allow.
    MainWindowTest() {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Brings the first figure in without waiting a real tick.
    void StartAndSpawn() {
        QTest::keyClick(&window, Qt::Key_S);
        // Start alone brings no figure in; the first tick does. The ASSERT below leaves only this
        // helper when it fails, and the calling test runs on.
        window.game().Timer1Timer();
        ASSERT_TRUE(window.game().Falling());
    }

    // Reads the pixels back from the screen instead of rendering the widget afresh, so a cell that
    // changed in the model but was never painted shows up. Tests index the image with window
    // coordinates, which match its pixels only at a device pixel ratio of 1.
    QImage Screen() { return window.screen()->grabWindow(window.winId()).toImage(); }

    // The order is that of the first seven flags in KeyPath::expected, not that of the button
    // numbers; change both together. Exit and Help are left out.
    std::array<bool, 7> GameButtons() const {
        return {window.SpeedButton5->isEnabled(), window.SpeedButton6->isEnabled(),
                window.SpeedButton7->isEnabled(), window.SpeedButton1->isEnabled(),
                window.SpeedButton2->isEnabled(), window.SpeedButton3->isEnabled(),
                window.SpeedButton4->isEnabled()};
    }

    // googletest builds a new fixture for each test and each parameter, so every one begins with
    // its own window and a game not yet started.
    TMorvo1 window;
};

TEST_F(MainWindowTest, LayoutAfterCreation) {
    EXPECT_EQ(window.size(), QSize(348, 338));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.windowTitle(), "Zelvor 2.0");
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    const std::vector<std::pair<QWidget*, QRect>> expected{
        {window.Bevel3, {1, 2, 274, 330}},         {window.SpeedButton1, {280, 166, 21, 21}},
        {window.SpeedButton2, {302, 166, 21, 21}}, {window.SpeedButton3, {324, 166, 21, 21}},
        {window.SpeedButton4, {302, 188, 21, 21}}, {window.SpeedButton5, {282, 44, 62, 20}},
        {window.SpeedButton6, {282, 66, 62, 21}},  {window.SpeedButton7, {282, 89, 62, 20}},
        {window.SpeedButton8, {282, 287, 62, 21}}, {window.SpeedButton9, {282, 112, 62, 20}},
        {window.Bevel1, {282, 225, 62, 18}},       {window.Bevel2, {282, 260, 62, 17}},
        {window.Bevel4, {293, 136, 44, 31}},
    };
    for (const auto& [control, rect] : expected)
        EXPECT_EQ(control->geometry(), rect);
    const std::vector<std::tuple<QLabel*, QPoint, QString>> labels{
        {window.Label1, {282, 211}, "Level"}, {window.Label2, {282, 246}, "Score"},
        {window.Label3, {286, 228}, "1"},     {window.Label4, {286, 263}, "0"},
        {window.Label5, {282, 0}, "Zelvor"},  {window.Label6, {282, 24}, "Ver:2.0"},
    };
    for (const auto& [label, place, text] : labels) {
        EXPECT_EQ(label->pos(), place) << text.toStdString();
        EXPECT_EQ(label->text(), text);
        // A label must be exactly as large as its text needs, so text is neither cut off nor
        // surrounded by spare space.
        EXPECT_EQ(label->size(), label->sizeHint()) << text.toStdString();
    }
    // The preview starts 4 pixels inside the corner of Bevel4: 293 + 4 = 297 and 136 + 4 = 140.
    // Moving the frame means moving this point too.
    EXPECT_EQ(window.painter().previewOrigin(), (Point{297, 140}));
    // If a child could take the focus, a click on a button would draw the keyboard away from the
    // window, which handles the game's keys.
    for (QWidget* child : window.findChildren<QWidget*>())
        EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->metaObject()->className();
}

TEST_F(MainWindowTest, SystemPaintDrawsEveryCellAndGameRepaintOnlyTheFallsRows) {
    // The pixel is 4 right of and 4 below the corner of Bevel3 at (1, 2), so it lies inside the
    // glass, which is empty before the start.
    EXPECT_EQ(Screen().pixelColor(5, 6), Navy);
    StartAndSpawn();
    const int row = window.game().model().figure().FigRow;
    window.game().Timer1Timer();
    ASSERT_EQ(window.game().model().figure().FigRow, row + 1);
    // The rows a new figure left and entered, across its width: at most three by three cells.
    EXPECT_LE(window.painter().cellsPaintedLast(), 9);

    // repaint() paints before it returns, unlike update(), so the count can be read on the next
    // line without running the event loop.
    window.repaint();
    EXPECT_EQ(window.painter().cellsPaintedLast(), GlassCells);
}

// Counts the paint events that reach one widget.
class PaintCounter : public QObject {
public:
    // The widget does not own its filter. Qt drops the filter when the counter is destroyed, so a
    // counter may be a local that dies before the window.
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        // Returning false lets the event go on to the widget, which still paints; true would
        // swallow the paint being counted.
        return false;
    }
};

// At the fastest level this happens a hundred times a second: a second paint per tick, or a
// paint for a placement that changed no cell, costs a round trip to the display each time.
TEST_F(MainWindowTest, AFallPaintsTheWindowOnceAndAnUnchangedGlassNotAtAll) {
    StartAndSpawn();
    PaintCounter paints(window);
    // The tick places the figure twice: one row down, then where it is as full rows are
    // looked for. Only the first changes a cell.
    window.game().Timer1Timer();
    // No events are processed after the tick, so the one paint must have been made inside the call
    // itself.
    EXPECT_EQ(paints.count, 1);
}

// A player switching windows back and forth: the game looks the same with the keyboard as
// without it, so the whole window is not painted again.
TEST_F(MainWindowTest, AChangeOfFocusPaintsNothing) {
    StartAndSpawn();
    // Lets paints left over from the start happen before the counter is attached, so they are not
    // blamed on the focus change.
    QApplication::processEvents();
    PaintCounter paints(window);
    for (const QEvent::Type change : {QEvent::FocusOut, QEvent::FocusIn}) {
        QFocusEvent focus(change, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(&window, &focus);
        // A repaint asked for through update() is only queued by sendEvent's handler; running the
        // loop here delivers it in time to be counted.
        QApplication::processEvents();
    }
    EXPECT_EQ(paints.count, 0);
}

// The frames are the window's own paint: a fall inside the glass frame or the preview's reaches
// no child widget, which Qt would paint and flush on its own.
TEST_F(MainWindowTest, AFallPaintsNoChildOfTheWindow) {
    StartAndSpawn();
    QApplication::processEvents();
    // A QObject can be neither copied nor moved, so the vector holds pointers to the counters.
    std::vector<std::unique_ptr<PaintCounter>> children;
    for (QWidget* child : window.findChildren<QWidget*>())
        children.push_back(std::make_unique<PaintCounter>(*child));
    for (int fall = 0; fall < 3; ++fall)
        window.game().Timer1Timer();
    for (const auto& child : children)
        EXPECT_EQ(child->count, 0);
}

TEST_F(MainWindowTest, RepaintShowsTheMovedFigureOnScreen) {
    StartAndSpawn();
    QTest::keyClick(&window, Qt::Key_Down);
    const FigureFields& figure = window.game().model().figure();
    const QImage screen = Screen();
    const GlassGrid& glass = window.game().model().glass();
    for (int r = 0; r < GlassRows; ++r)
        for (int c = 0; c < GlassCols; ++c) {
            const QRect cell = ToQRect(GlassPainter::GlassCellRect(r, c));
            // The centre of a cell is clear of the bevel lines along its edges, so it shows the
            // plain colour of the cell's code.
            const QColor inside = screen.pixelColor(cell.center());
            EXPECT_EQ(inside, CodeColours[glass.at(r, c)]) << r << "," << c;
        }
    // Guards the comparison above, which would also pass if the key had done nothing: the figure
    // must really have dropped far down from the top.
    EXPECT_GT(figure.FigRow, 15);
}

// One row of the table below: keys pressed in order on a fresh window, then the state they must
// leave. The name becomes part of the test's name, so it must be unique and hold only letters and
// digits.
struct KeyPath {
    const char* name;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    // Start, Pause, Reset, Move left, Rotate, Move right, Put; then the timer.
    std::array<bool, 8> expected;
};

class AcceleratorTest : public MainWindowTest, public ::testing::WithParamInterface<KeyPath> {};

TEST_P(AcceleratorTest, LettersPressTheirEnabledButtons) {
    for (const auto& [key, modifiers] : GetParam().keys)
        QTest::keyClick(&window, key, modifiers);
    const auto buttons = GameButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(buttons[i], GetParam().expected[i]) << "button " << i;
    EXPECT_EQ(window.Timer1->isActive(), GetParam().expected[7]);
}

constexpr bool on = true, off = false;
const auto None = Qt::NoModifier;
const auto Alt = Qt::AltModifier;
const auto Shift = Qt::ShiftModifier;

// Three states recur: before the start only Start is on; running, everything but Start; paused,
// only Pause, with the timer off. A key that must be ignored is checked by expecting the state
// before it, so PausedResetIgnoresR has the same flags as SThenP.
INSTANTIATE_TEST_SUITE_P(
    Keys, AcceleratorTest,
    ::testing::Values(KeyPath{"DisabledPauseIgnoresItsLetter",
                              {{Qt::Key_P, None}},
                              {on, off, off, off, off, off, off, off}},
                      KeyPath{"S", {{Qt::Key_S, None}}, {off, on, on, on, on, on, on, on}},
                      KeyPath{"CapitalS", {{Qt::Key_S, Shift}}, {off, on, on, on, on, on, on, on}},
                      KeyPath{"AltS", {{Qt::Key_S, Alt}}, {off, on, on, on, on, on, on, on}},
                      KeyPath{"SThenP",
                              {{Qt::Key_S, None}, {Qt::Key_P, Shift}},
                              {off, on, off, off, off, off, off, off}},
                      KeyPath{"SThenPThenAltP",
                              {{Qt::Key_S, None}, {Qt::Key_P, None}, {Qt::Key_P, Alt}},
                              {off, on, on, on, on, on, on, on}},
                      KeyPath{"PausedResetIgnoresR",
                              {{Qt::Key_S, None}, {Qt::Key_P, None}, {Qt::Key_R, None}},
                              {off, on, off, off, off, off, off, off}},
                      KeyPath{"CtrlSIsNoAccelerator",
                              {{Qt::Key_S, Qt::ControlModifier}},
                              {on, off, off, off, off, off, off, off}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every button by a real click; each figure button must change the figure in its own way only.
TEST_F(MainWindowTest, EveryButtonRunsItsOwnCommand) {
    // Declared after the fixture's window exists and destroyed before it, so the dialog leaves its
    // parent's child list in time; otherwise the window would try to delete an object on the
    // stack.
    QDialog help(&window);
    window.setHelpDialog(help);
    const Game& game = window.game();
    // Bound once and read after every command below, so it has to refer to the model's live figure
    // and not to a copy.
    const FigureFields& figure = game.model().figure();
    const auto click = [](QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); };

    click(window.SpeedButton5);  // Start
    EXPECT_TRUE(window.Timer1->isActive());
    EXPECT_FALSE(window.SpeedButton5->isEnabled());
    window.game().Timer1Timer();
    ASSERT_TRUE(game.Falling());
    ASSERT_EQ(figure.FigCol, 5);
    ASSERT_EQ(figure.FigTurn, 3);

    struct Expected {
        const char* button;
        SpeedButton* control;
        int col;
        int turn;
    };
    // The steps build on each other: column 5 goes to 6, turn 3 goes to 2 with the column kept,
    // then the column returns to 5 with the turn kept. Row 0 and score 0 show that no step also
    // dropped the figure.
    for (const Expected& step : {Expected{"Move right", window.SpeedButton3, 6, 3},
                                 Expected{"Rotate", window.SpeedButton2, 6, 2},
                                 Expected{"Move left", window.SpeedButton1, 5, 2}}) {
        click(step.control);
        EXPECT_EQ(figure.FigCol, step.col) << step.button;
        EXPECT_EQ(figure.FigTurn, step.turn) << step.button;
        EXPECT_EQ(figure.FigRow, 0) << step.button;
        EXPECT_EQ(game.Score(), 0) << step.button;
    }
    click(window.SpeedButton4);  // Put
    EXPECT_EQ(figure.FigCol, 5);
    EXPECT_EQ(figure.FigTurn, 2);
    // Row plus height is the first row below the figure, so 23 means it rests on the floor: a
    // figure three high stands at row 20 and fills rows 20 to 22.
    EXPECT_EQ(figure.FigRow + window.game().model().FigureHeight(), 23);
    // Only the 5 points for the drop are in yet; the landing's points are not part of the score at
    // this moment.
    EXPECT_EQ(game.Score(), 5);

    click(window.SpeedButton6);  // Pause
    EXPECT_FALSE(window.Timer1->isActive());
    click(window.SpeedButton4);  // disabled while paused
    EXPECT_EQ(game.Score(), 5);
    click(window.SpeedButton6);  // and on again
    EXPECT_TRUE(window.Timer1->isActive());

    click(window.SpeedButton7);  // Reset
    EXPECT_EQ(game.Score(), 0);
    EXPECT_FALSE(game.Falling());
    EXPECT_EQ(FilledCells(game.model().glass()), 0);
    EXPECT_TRUE(window.Timer1->isActive());

    bool helpShown = false;
    // Set up before the click, because the click returns only after the dialog has closed.
    // Comparing addresses proves that the dialog handed to setHelpDialog is the one shown.
    WhenModalOpens([&](QWidget& modal) {
        helpShown = &modal == &help;
        QTest::keyClick(&modal, Qt::Key_Escape);
    });
    click(window.SpeedButton9);
    EXPECT_TRUE(helpShown);

    QString question;
    WhenModalOpens([&](QWidget& modal) {
        // A cast to a reference throws std::bad_cast if some other kind of modal window has
        // opened, so a wrong dialog cannot pass for the question.
        auto& box = dynamic_cast<QMessageBox&>(modal);
        question = box.text();
        box.button(QMessageBox::No)->click();
    });
    click(window.SpeedButton8);
    EXPECT_EQ(question, "Exit programm?");
    EXPECT_TRUE(window.isVisible());
}

// The title and version are drawn over the window's corner above Start; clicks there must
// still reach the button, over the whole of its face.
TEST_F(MainWindowTest, StartTakesClicksOverItsWholeFaceEvenUnderTheTitles) {
    const QRect start{282, 44, 62, 20};
    // QRect's corners are the last pixels inside it: bottomRight() is (282 + 62 - 1, 44 + 20 - 1)
    // = (343, 63). The first two points lie on the button's top row, where the version label,
    // which starts 20 pixels higher, may reach.
    for (const QPoint point : {QPoint(300, 44), QPoint(320, 44), start.topLeft(), start.topRight(),
                               start.bottomLeft(), start.bottomRight(), start.center()}) {
        EXPECT_EQ(window.childAt(point), window.SpeedButton5) << point.x() << "," << point.y();
    }
    // Sent to the native window, so Qt itself picks the widget under the point; a click sent
    // straight to the button would arrive even with a label in the way.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 44));
    EXPECT_TRUE(window.Timer1->isActive()) << "the click did not start the game";
    EXPECT_FALSE(window.SpeedButton5->isEnabled());
}

TEST_F(MainWindowTest, HelpStopsTheTimerAndGivesBackItsFormerState) {
    QDialog help(&window);
    window.setHelpDialog(help);
    // The first pass opens Help with the timer stopped, the second with it running, so a Help that
    // simply starts the timer on closing fails the first.
    for (bool started : {false, true}) {
        if (started) QTest::keyClick(&window, Qt::Key_S);
        // Starts as true so that the check fails if no dialog opens and the lambda never runs.
        bool enabledWhileOpen = true;
        WhenModalOpens([&](QWidget& modal) {
            enabledWhileOpen = window.Timer1->isActive();
            QTest::keyClick(&modal, Qt::Key_Escape);
        });
        QTest::keyClick(&window, Qt::Key_H);
        EXPECT_FALSE(enabledWhileOpen);
        EXPECT_EQ(window.Timer1->isActive(), started);
    }
}

// The dialog is no part of the first frame: it is made at the first Help, and only then.
TEST_F(MainWindowTest, TheHelpDialogIsMadeAtTheFirstHelp) {
    // The fixture's window is already shown, so a second one is needed to install the maker before
    // the first frame and see that showing does not call it.
    TMorvo1 fresh;
    int made = 0;
    fresh.makeHelpDialogWith([&]() -> QDialog& {
        ++made;
        // The window is the dialog's parent and deletes it, so the bare new does not leak.
        return *new QDialog(&fresh);
    });
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(fresh.findChildren<QDialog*>().isEmpty());
    // The second Help must open a dialog again while made stays at 1: the first dialog is kept and
    // reused.
    for (int shown = 1; shown <= 2; ++shown) {
        bool opened = false;
        WhenModalOpens([&](QWidget& modal) {
            opened = true;
            QTest::keyClick(&modal, Qt::Key_Escape);
        });
        QTest::keyClick(&fresh, Qt::Key_H);
        EXPECT_TRUE(opened);
        EXPECT_EQ(made, 1);
    }
}

TEST_F(MainWindowTest, ExitQuestionAnsweredNoLeavesTheGameTicking) {
    StartAndSpawn();
    window.behaviour().setTickLength(10);
    const int row = window.game().model().figure().FigRow;
    QString question;
    WhenModalOpens([&](QWidget& modal) {
        auto& box = dynamic_cast<QMessageBox&>(modal);
        question = box.text();
        // Runs the event loop inside the open question, leaving time for about 200 / 10 = 20
        // ticks, so the figure must have fallen by the time No is clicked.
        QTest::qWait(200);
        box.button(QMessageBox::No)->click();
    });
    QTest::mouseClick(window.SpeedButton8, Qt::LeftButton);
    EXPECT_EQ(question, "Exit programm?");
    EXPECT_GT(window.game().model().figure().FigRow, row);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.Timer1->isActive());
}

TEST_F(MainWindowTest, GameOverShowsTheMessageAndEmptiesTheGlass) {
    // Blocks the entry before the start. Each shape comes in at column 5 with a filled cell in
    // column 6 of its top row, so whichever is drawn, it meets this cell.
    window.game().model().glass().at(0, 6) = 2;
    window.behaviour().setTickLength(10);
    QString title, text;
    bool timerRanDuringMessage = false;
    WhenModalOpens([&](QWidget& modal) {
        auto& box = dynamic_cast<QMessageBox&>(modal);
        title = box.windowTitle();
        text = box.text();
        timerRanDuringMessage = window.Timer1->isActive();
        // Lets about five more ticks come due while the message is open. WhenModalOpens answers
        // one box only, so a tick that opened a second message would leave it unanswered.
        QTest::qWait(50);
        box.button(QMessageBox::Ok)->click();
    });
    QTest::keyClick(&window, Qt::Key_S);
    // Start being enabled again marks the end of the game, after the message has been answered.
    // The real timer drives this test, so the wait is capped at 5 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.SpeedButton5->isEnabled(); }, 5000));
    EXPECT_EQ(title, "Information");
    EXPECT_EQ(text, "Glass is full... Game over!");
    EXPECT_TRUE(timerRanDuringMessage);
    EXPECT_FALSE(window.Timer1->isActive());
    EXPECT_EQ(FilledCells(window.game().model().glass()), 0);
    EXPECT_EQ(window.painter().cellsPaintedLast(), GlassCells);
    // Checks the planted cell on the screen as well as in the model: it was red and must be
    // painted over.
    EXPECT_EQ(Screen().pixelColor(ToQRect(GlassPainter::GlassCellRect(0, 6)).center()), Navy);
}

TEST_F(MainWindowTest, EveryButtonKeepsItsHintEnabledOrDisabled) {
    const std::vector<std::pair<SpeedButton*, QString>> hints{
        {window.SpeedButton1, "Move left"},  {window.SpeedButton2, "Rotate"},
        {window.SpeedButton3, "Move right"}, {window.SpeedButton4, "Put"},
        {window.SpeedButton5, "Start game"}, {window.SpeedButton6, "Pause game"},
        {window.SpeedButton7, "Reset game"}, {window.SpeedButton8, "Exit program"},
        {window.SpeedButton9, "Show help"},
    };
    // Before the start Pause is disabled; after it, Start is.
    for (const bool started : {false, true}) {
        // The second pass repeats the check with the enabled states swapped, so a hint that is
        // lost or changed when its button is switched on or off is caught.
        if (started) StartAndSpawn();
        EXPECT_EQ(window.SpeedButton5->isEnabled(), !started);
        EXPECT_EQ(window.SpeedButton6->isEnabled(), started);
        for (const auto& [button, hint] : hints)
            EXPECT_EQ(button->toolTip(), hint)
                << hint.toStdString() << (button->isEnabled() ? " enabled" : " disabled");
    }
}

}  // namespace
}  // namespace zelvor::testing
