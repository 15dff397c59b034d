// The browser platform's timer rules and captions, and its pixel canvas, with the page's side
// played by functions here that record what the page was asked to do.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/Picture.h"
#include "web/PageImports.h"
#include "web/PixelCanvas.h"
#include "web/WebPlatform.h"

namespace {

// A WebPlatform is driven directly, and the functions it calls on the page are played here by ones
// that write to this log or sample the platform's state. The fixture builds a fresh platform for
// each test, points Watched at it and empties the log, so a test sees only the calls it caused
// itself. The canvas tests below need none of this and read pixels straight from a PixelCanvas.
std::vector<std::string> PageCalls;
// The page functions get no platform as an argument, so the fixture leaves its address here for
// them.
zelvor::WebPlatform* Watched = nullptr;
// Keeps what messageOpen() said during the page call, since the answer is different again once
// showGameOver() has returned.
bool MessageOpenWhileShown = false;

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
// This and the next two do nothing, as no test here looks at those calls.
void zelvor_page_set_button_enabled(int, bool) {}
void zelvor_page_painted(int, int, int, int) {}
void zelvor_page_next_figure(const char*, std::size_t) {}
void zelvor_page_show_game_over() {
    MessageOpenWhileShown = Watched->messageOpen();
}
}

namespace zelvor::testing {
namespace {

// The log is cleared in the constructor's body, after the platform is built, so calls made while
// building it are not counted.
class WebPlatformTest : public ::testing::Test {
protected:
    WebPlatformTest() : window({348, 338}), platform(window, painter) {
        Watched = &platform;
        PageCalls.clear();
    }

    // The order matters: members are built as declared, and the platform's constructor is handed
    // the window and the painter.
    PixelCanvas window;
    GlassPainter painter;
    WebPlatform platform;
};

TEST_F(WebPlatformTest, TimerStartsAndStopsThePageOnlyWhenSomethingChanges) {
    // The lambdas capture nothing and so convert to a plain function pointer; each gets the
    // platform passed in.
    struct Step {
        const char* what;
        void (*act)(WebPlatform&);
        std::vector<std::string> calls;
    };
    // The steps run on one platform and build on each other, so their order is part of the test.
    // The length 550 is kept silently until enabling sends it, 10 goes out at once because the
    // timer is running, with no stop before it, and 610 waits for the next enabling.
    const Step steps[] = {
        {"a length while stopped is only kept", [](WebPlatform& p) { p.setTickLength(550); }, {}},
        {"enabling starts a period of it",
         [](WebPlatform& p) { p.setTickEnabled(true); },
         {"start 550"}},
        {"enabling again changes nothing", [](WebPlatform& p) { p.setTickEnabled(true); }, {}},
        {"the same length changes nothing", [](WebPlatform& p) { p.setTickLength(550); }, {}},
        {"a new length starts a new period at once",
         [](WebPlatform& p) { p.setTickLength(10); },
         {"start 10"}},
        {"disabling stops", [](WebPlatform& p) { p.setTickEnabled(false); }, {"stop"}},
        {"disabling again changes nothing", [](WebPlatform& p) { p.setTickEnabled(false); }, {}},
        {"a new length while stopped is kept", [](WebPlatform& p) { p.setTickLength(610); }, {}},
        {"and the next start uses it",
         [](WebPlatform& p) { p.setTickEnabled(true); },
         {"start 610"}},
    };
    for (const Step& step : steps) {
        // Cleared before each step, so an empty list of expected calls really means the step made
        // none.
        PageCalls.clear();
        step.act(platform);
        EXPECT_EQ(PageCalls, step.calls) << step.what;
    }
    EXPECT_TRUE(platform.tickEnabled());
}

TEST_F(WebPlatformTest, CaptionsReachThePageAndReadBack) {
    platform.setCaption(Counter::Score, "12345");
    platform.setCaption(Counter::Level, "7");
    // The page gets a counter as its number, 1 for Score and 0 for Level, in the order the
    // captions were set.
    EXPECT_EQ(PageCalls, (std::vector<std::string>{"caption 1 12345", "caption 0 7"}));
    EXPECT_EQ(platform.caption(Counter::Score).view(), "12345");
    EXPECT_EQ(platform.caption(Counter::Level).view(), "7");
}

// The message counts as open only while the page function runs: false before, true when sampled
// inside the call, false after it returns.
TEST_F(WebPlatformTest, TheWindowTakesNoInputWhileTheMessageWaits) {
    EXPECT_FALSE(platform.messageOpen());
    platform.showGameOver();
    EXPECT_TRUE(MessageOpenWhileShown);
    EXPECT_FALSE(platform.messageOpen());
}

// Reads four bytes, red first and alpha last, from row y and column x. The place is not checked,
// so it must lie inside the canvas.
std::vector<int> PixelAt(const PixelCanvas& canvas, int x, int y) {
    const std::uint8_t* pixel = canvas.pixels() + (y * canvas.size().width + x) * 4;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// Negative corners and overhanging edges are cut to the canvas: (1, 6) is the last column of the
// first fill and (2, 6) is untouched. Taking the drawn area also resets it, so a second take is
// empty until something visible is drawn.
TEST(PixelCanvasTest, FillsAreClippedAndTheDrawnAreaIsHandedOverOnce) {
    PixelCanvas canvas({10, 8});
    canvas.fillRect({-3, 6, 5, 5}, {0, 0, 128});
    canvas.fillRect({8, -2, 4, 3}, {255, 0, 0});
    EXPECT_EQ(PixelAt(canvas, 0, 7), (std::vector<int>{0, 0, 128, 255}));
    EXPECT_EQ(PixelAt(canvas, 1, 6), (std::vector<int>{0, 0, 128, 255}));
    EXPECT_EQ(PixelAt(canvas, 2, 6), (std::vector<int>{255, 255, 255, 255}));
    EXPECT_EQ(PixelAt(canvas, 9, 0), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(canvas.takeDrawnArea(), (Rect{0, 0, 10, 8}));
    EXPECT_TRUE(canvas.takeDrawnArea().empty());
    canvas.fillRect({20, 20, 4, 4}, {1, 2, 3});
    EXPECT_TRUE(canvas.takeDrawnArea().empty());
}

// The two pixel sets are clear in opposite places, so each draw shows one coloured pixel and one
// with the gray 192 background still there. That also proves which set the flag picked.
TEST(PixelCanvasTest, PicturesLeaveTheSurfaceUnderTheirClearPixels) {
    const Argb red = OpaquePixel(255, 0, 0);
    const Argb gray = OpaquePixel(128, 128, 128);
    const Picture picture({2, 1}, {TransparentPixel, red}, {gray, TransparentPixel});
    PixelCanvas canvas({4, 2});
    canvas.fillRect({0, 0, 4, 2}, {192, 192, 192});
    // Without this the fill's 4 by 2 area would be joined to the picture's, and the check for {1,
    // 1, 2, 1} would fail.
    canvas.takeDrawnArea();
    canvas.drawPicture({1, 1}, picture, true);
    EXPECT_EQ(PixelAt(canvas, 1, 1), (std::vector<int>{192, 192, 192, 255}));
    EXPECT_EQ(PixelAt(canvas, 2, 1), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(canvas.takeDrawnArea(), (Rect{1, 1, 2, 1}));
    canvas.drawPicture({0, 0}, picture, false);
    EXPECT_EQ(PixelAt(canvas, 0, 0), (std::vector<int>{128, 128, 128, 255}));
    EXPECT_EQ(PixelAt(canvas, 1, 0), (std::vector<int>{192, 192, 192, 255}));
}

}  // namespace
}  // namespace zelvor::testing
