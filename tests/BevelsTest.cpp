// Bevel frames and the speed button's face, pixel by pixel on a recording canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/Bevels.h"
#include "frontend/Pictures.h"
#include "frontend/SpeedButtonFace.h"
#include "tests/RecordingCanvas.h"

namespace zelvor::testing {
namespace {

// One letter a pixel: G gray, W white, K black, S silver, R red, . untouched, ? anything else.
std::vector<std::string> Letters(const RecordingCanvas& canvas, Rect area) {
    std::vector<std::string> rows;
    for (int y = area.y; y < area.bottom(); ++y) {
        std::string row;
        for (int x = area.x; x < area.right(); ++x) {
            const Rgb pixel = canvas.pixel(x, y);
            row += pixel == Rgb{128, 128, 128}   ? 'G'
                   : pixel == Rgb{255, 255, 255} ? 'W'
                   : pixel == Rgb{0, 0, 0}       ? 'K'
                   : pixel == Rgb{192, 192, 192} ? 'S'
                   : pixel == Rgb{255, 0, 0}     ? 'R'
                   : pixel == Untouched          ? '.'
                                                 : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(BevelTest, LoweredIsGreyAboveAndLeftAndLeavesItsInside) {
    RecordingCanvas canvas(8, 6);
    PaintBevel(canvas, {1, 1, 5, 4}, BevelStyle::Lowered);
    const std::vector<std::string> expected{
        "........", ".GGGGW..", ".G...W..", ".G...W..", ".WWWWW..", "........",
    };
    EXPECT_EQ(Letters(canvas, {0, 0, 8, 6}), expected);
}

TEST(BevelTest, RaisedIsWhiteAboveAndLeft) {
    RecordingCanvas canvas(5, 4);
    PaintBevel(canvas, {0, 0, 5, 4}, BevelStyle::Raised);
    const std::vector<std::string> expected{"WWWWG", "W...G", "W...G", "GGGGG"};
    EXPECT_EQ(Letters(canvas, {0, 0, 5, 4}), expected);
}

TEST(SpeedButtonFaceTest, RaisedAndPressedFrames) {
    RecordingCanvas raised(6, 5);
    PaintSpeedButton(raised, {0, 0, 6, 5}, {});
    EXPECT_EQ(Letters(raised, {0, 0, 6, 5}),
              (std::vector<std::string>{"WWWWWK", "WSSSGK", "WSSSGK", "WGGGGK", "KKKKKK"}));

    RecordingCanvas down(6, 5);
    PaintSpeedButton(down, {0, 0, 6, 5},
                     {.picture = nullptr, .captionWidth = 0, .enabled = true, .down = true});
    EXPECT_EQ(Letters(down, {0, 0, 6, 5}),
              (std::vector<std::string>{"KKKKKW", "KGGGSW", "KGSSSW", "KSSSSW", "WWWWWW"}));
}

TEST(SpeedButtonFaceTest, PictureAndCaptionAreCentredTogetherAndShiftWhenPressed) {
    const Picture& start = PictureOf(PictureName::Start);  // 18 by 18
    struct Case {
        bool down;
        Rect caption;
        Point picture;
    };
    // A 62 by 20 button with a 30-pixel caption: (62 - 18 - 4 - 30) / 2 = 5; the caption's
    // box is a pixel wider than its text.
    for (const Case& c :
         {Case{false, {27, 0, 31, 20}, {5, 1}}, Case{true, {28, 1, 31, 20}, {6, 2}}}) {
        RecordingCanvas canvas(62, 20);
        const Rect caption = PaintSpeedButton(
            canvas, {0, 0, 62, 20},
            {.picture = &start, .captionWidth = 30, .enabled = true, .down = c.down});
        EXPECT_EQ(caption, c.caption) << c.down;
        // The picture's top-left pixel is clear, so its first opaque pixel shows where it went.
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 18; ++x) {
                const Argb argb = start.pixel({x, y}, true);
                if (argb >> 24 == 0) continue;
                const Rgb expected{static_cast<std::uint8_t>(argb >> 16),
                                   static_cast<std::uint8_t>(argb >> 8),
                                   static_cast<std::uint8_t>(argb)};
                ASSERT_EQ(canvas.pixel(c.picture.x + x, c.picture.y + y), expected)
                    << c.down << " " << x << "," << y;
            }
    }
}

TEST(SpeedButtonFaceTest, APictureAloneIsCentredAndGreyedWhenDisabled) {
    const Picture& left = PictureOf(PictureName::MoveLeft);  // 16 by 16
    RecordingCanvas canvas(21, 21);
    const Rect caption =
        PaintSpeedButton(canvas, {0, 0, 21, 21},
                         {.picture = &left, .captionWidth = 0, .enabled = false, .down = false});
    EXPECT_EQ(caption.width, 0);
    // The left arrow's tip at (7, 1) of the picture, placed at (2, 2).
    EXPECT_EQ(canvas.pixel(9, 3), (Rgb{128, 128, 128}));
}

}  // namespace
}  // namespace zelvor::testing
