// The module's entry points reach the shared behaviour and its calls reach the page, which
// functions here play by recording what it was asked to do; and the pixel canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frontend/FrontEnd.h"
#include "frontend/KeyPress.h"
#include "frontend/Picture.h"
#include "web/PageDescription.h"
#include "web/PageImports.h"
#include "frontend/PixelCanvas.h"

namespace {

// Drives the module through its plain C entry points while the functions below stand in for the
// page, each recorded request becoming one line of text in a list the whole process shares. A test
// makes a call, then compares the list, in order, with what the page should have heard. Nothing
// empties the list by itself, so it has to be cleared before each step whose requests are compared
// exactly. The canvas tests at the end use neither the module nor the list, and read pixels
// straight from a canvas of their own.
std::vector<std::string> PageCalls;

}  // namespace

extern "C" {
void zelvor_page_start_timer(int milliseconds) {
    PageCalls.push_back("start " + std::to_string(milliseconds));
}
void zelvor_page_stop_timer() {
    PageCalls.push_back("stop");
}
void zelvor_page_set_caption(int counter, const char* text, std::size_t length) {
    PageCalls.push_back("caption " + std::to_string(counter) + " " + std::string(text, length));
}
void zelvor_page_set_button_enabled(int button, bool enabled) {
    PageCalls.push_back("button " + std::to_string(button) + (enabled ? " on" : " off"));
}
// The area is dropped: a test can tell that a paint was announced, not where.
void zelvor_page_painted(int, int, int, int) {
    PageCalls.push_back("painted");
}
// Unrecorded, so the exact lists compared below hold whether or not it is called.
void zelvor_page_next_figure(const char*, std::size_t) {}
void zelvor_page_show_game_over() {
    PageCalls.push_back("game over");
}
void zelvor_page_open(int dialog) {
    PageCalls.push_back("open " + std::to_string(dialog));
}
void zelvor_page_close() {
    PageCalls.push_back("close");
}

// The module's entry points, as the page's script sees them.
void zelvor_start();
const std::uint8_t* zelvor_window_pixels();
void zelvor_press_button(int button, bool down);
int zelvor_caption_width(int button, int width);
const zelvor::Argb* zelvor_picture(int name, bool enabled);
// The result is KeyTaken, KeyNotTaken or, when the key answers an open dialog, that answer's
// number.
int zelvor_key(int named, int character, bool alt, bool control);
void zelvor_click(int button);
void zelvor_closed(int dialog, int answer);
}

namespace zelvor::testing {
namespace {

constexpr int Start = 4;
constexpr int Close = 7;
constexpr int HelpDialog = 1;
constexpr int ExitQuestion = 2;
constexpr int Yes = 1;
constexpr int Cancel = 3;

class EntryPointTest : public ::testing::Test {
protected:
    EntryPointTest() {
        // Starting may itself call the page; clearing afterwards leaves a test only the requests
        // it causes.
        zelvor_start();
        PageCalls.clear();
    }
    // Returns a copy, since a kept pointer would show later paints too. The size is the window's
    // 348 by 338 pixels at four bytes each, and has to change with the window's.
    static std::vector<std::uint8_t> WindowPixels() {
        const std::uint8_t* pixels = zelvor_window_pixels();
        return {pixels, pixels + 348 * 338 * 4};
    }
};

// A click, a key and a dialog's answer reach the game, and what it does reaches the page.
TEST_F(EntryPointTest, InputReachesTheGameAndItsAnswerThePage) {
    zelvor_click(Start);
    EXPECT_EQ(PageCalls.front(), "start 550");
    // Searched for rather than compared by place: only the timer's start has to come first among
    // the requests.
    EXPECT_NE(std::find(PageCalls.begin(), PageCalls.end(), "button 5 on"), PageCalls.end());
    PageCalls.clear();
    EXPECT_EQ(zelvor_key(0, 'h', false, false), KeyTaken);
    EXPECT_EQ(PageCalls, (std::vector<std::string>{"stop", "open 1"}));
    // With help open the key yields an answer but does not yet resume the game; the timer starts
    // again only once zelvor_closed reports that answer.
    EXPECT_EQ(zelvor_key(0, 'c', true, false), Cancel) << "Alt+C answers help with Cancel";
    PageCalls.clear();
    zelvor_closed(HelpDialog, Cancel);
    EXPECT_EQ(PageCalls, (std::vector<std::string>{"start 550"}));
    EXPECT_EQ(zelvor_key(0, 'r', false, true), KeyNotTaken) << "Ctrl+R stays the browser's";
    zelvor_click(Close);
    PageCalls.clear();
    zelvor_closed(ExitQuestion, Yes);
    EXPECT_EQ(PageCalls, (std::vector<std::string>{"stop", "close"}));
}

struct StrayCall {
    const char* what;
    std::function<void()> call;
};

// A number out of range is ignored whole: no paint, no page call, no game change; a cast of it
// would read and write past the module's tables.
TEST_F(EntryPointTest, NumbersOutOfRangeAreIgnored) {
    // The exit question is opened first so that Y, N and an answer would have an effect if a bad
    // number slipped through.
    zelvor_click(Close);
    PageCalls.clear();
    const std::vector<std::uint8_t> before = WindowPixels();
    // Several numbers would turn valid if narrowed: -254 cut to a byte is 2, the exit question,
    // and 0x110000 + 'y' cut to 16 bits is 'y'.
    const StrayCall calls[] = {
        {"press button -1", [] { zelvor_press_button(-1, true); }},
        {"press button 9", [] { zelvor_press_button(9, true); }},
        {"press button 300", [] { zelvor_press_button(300, true); }},
        {"caption width of button 9", [] { EXPECT_EQ(zelvor_caption_width(9, 40), 0); }},
        {"caption width of button -2", [] { EXPECT_EQ(zelvor_caption_width(-2, 40), 0); }},
        {"click 9", [] { zelvor_click(9); }},
        {"click -1", [] { zelvor_click(-1); }},
        {"picture 8", [] { EXPECT_EQ(zelvor_picture(8, true), nullptr); }},
        {"named key 8 with Y", [] { EXPECT_EQ(zelvor_key(8, 'y', false, false), KeyNotTaken); }},
        {"named key -1 with N", [] { EXPECT_EQ(zelvor_key(-1, 'n', false, false), KeyNotTaken); }},
        {"character past Unicode",
         [] { EXPECT_EQ(zelvor_key(0, 0x110000 + 'y', false, false), KeyNotTaken); }},
        {"answer 4", [] { zelvor_closed(ExitQuestion, 4); }},
        {"answer -1", [] { zelvor_closed(ExitQuestion, -1); }},
        {"dialog 4", [] { zelvor_closed(4, Yes); }},
        {"dialog -254", [] { zelvor_closed(-254, Yes); }},
    };
    for (const StrayCall& stray : calls) {
        stray.call();
        EXPECT_EQ(PageCalls, std::vector<std::string>{}) << stray.what;
        EXPECT_EQ(WindowPixels(), before) << stray.what;
        // Cleared even after a failure, so one stray call's requests are not blamed on the next.
        PageCalls.clear();
    }
    // The exit question is still open: its own letter still answers it.
    EXPECT_EQ(zelvor_key(0, 'n', false, false), static_cast<int>(Answer::No));
}

// Bytes lie in the order red, green, blue, alpha, row after row: on a canvas 10 wide, pixel (1, 6)
// starts at byte (6 * 10 + 1) * 4 = 244. The position is not checked, so it must lie on the
// canvas.
std::vector<int> PixelAt(const PixelCanvas& canvas, int x, int y) {
    const std::uint8_t* pixel = canvas.pixels() + (y * canvas.size().width + x) * 4;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

TEST(PixelCanvasTest, FillsAreClippedAndTheDrawnAreaIsHandedOverOnce) {
    PixelCanvas canvas({10, 8});
    // Clipped to columns 0 and 1 of rows 6 and 7, so (2, 6) below keeps the canvas's initial
    // white.
    canvas.fillRect({-3, 6, 5, 5}, {0, 0, 128});
    // Clipped to columns 8 and 9 of row 0.
    canvas.fillRect({8, -2, 4, 3}, {255, 0, 0});
    EXPECT_EQ(PixelAt(canvas, 0, 7), (std::vector<int>{0, 0, 128, 255}));
    EXPECT_EQ(PixelAt(canvas, 1, 6), (std::vector<int>{0, 0, 128, 255}));
    EXPECT_EQ(PixelAt(canvas, 2, 6), (std::vector<int>{255, 255, 255, 255}));
    EXPECT_EQ(PixelAt(canvas, 9, 0), (std::vector<int>{255, 0, 0, 255}));
    // One rectangle spans both fills, corner to corner, including the pixels neither touched.
    // Taking it resets it, hence the empty area next.
    EXPECT_EQ(canvas.takeDrawnArea(), (Rect{0, 0, 10, 8}));
    EXPECT_TRUE(canvas.takeDrawnArea().empty());
    // Wholly outside the canvas, so nothing is left of it to hand over.
    canvas.fillRect({20, 20, 4, 4}, {1, 2, 3});
    EXPECT_TRUE(canvas.takeDrawnArea().empty());
}

TEST(PixelCanvasTest, PicturesLeaveTheSurfaceUnderTheirClearPixels) {
    const Argb red = OpaquePixel(255, 0, 0);
    const Argb gray = OpaquePixel(128, 128, 128);
    // Two pixels in one row, first as shown enabled, then as shown disabled; the clear pixel
    // changes sides, so each look is told from the other.
    const Picture picture({2, 1}, {TransparentPixel, red}, {gray, TransparentPixel});
    PixelCanvas canvas({4, 2});
    canvas.fillRect({0, 0, 4, 2}, {192, 192, 192});
    // Discards the background's area, so the next one taken is the picture's alone.
    canvas.takeDrawnArea();
    canvas.drawPicture({1, 1}, picture, true);
    EXPECT_EQ(PixelAt(canvas, 1, 1), (std::vector<int>{192, 192, 192, 255}));
    EXPECT_EQ(PixelAt(canvas, 2, 1), (std::vector<int>{255, 0, 0, 255}));
    // The whole picture's rectangle counts as drawn, its clear pixel at (1, 1) included.
    EXPECT_EQ(canvas.takeDrawnArea(), (Rect{1, 1, 2, 1}));
    canvas.drawPicture({0, 0}, picture, false);
    EXPECT_EQ(PixelAt(canvas, 0, 0), (std::vector<int>{128, 128, 128, 255}));
    EXPECT_EQ(PixelAt(canvas, 1, 0), (std::vector<int>{192, 192, 192, 255}));
}

}  // namespace
}  // namespace zelvor::testing
