// Decoding of the XPM pictures into the pixels every front end blits.
#include <gtest/gtest.h>

#include "frontend/Pictures.h"
#include "frontend/XpmDecoder.h"

namespace zelvor::testing {
namespace {

// The top byte is alpha. Pixels are compared as whole values, so a clear pixel must have zero
// colour bits as well as zero alpha.
constexpr Argb Clear = 0x00000000;
constexpr Argb Black = 0xFF000000;
constexpr Argb Gray = 0xFF808080;
constexpr Argb Red = 0xFFFF0000;
constexpr Argb Olive = 0xFF808000;

// Two 2 by 2 images side by side: red and black on the left, grey and olive on the right.
const char* const TwoImages[] = {
    "4 2 5 1",     "  c None",    "o c #808000", "r c #FF0000",
    "# c #000000", "d c #808080", "r d ",        "#od ",
};

TEST(XpmDecoderTest, SplitsNormalAndDisabledAndClearsTheBackground) {
    // The sheet is 4 wide, so each image gets 2 columns: 0 and 1 for the enabled state, 2 and 3
    // for the disabled one. The last argument names the colour that turns clear, here olive.
    const Picture picture = DecodeXpm(TwoImages, XpmImages::NormalAndDisabled, Rgb{128, 128, 0});
    ASSERT_EQ(picture.size(), (Size{2, 2}));
    EXPECT_EQ(picture.pixels(true).size(), 4u);
    EXPECT_EQ(picture.pixel({0, 0}, true), Red);
    EXPECT_EQ(picture.pixel({1, 0}, true), Clear);
    EXPECT_EQ(picture.pixel({0, 1}, true), Black);
    EXPECT_EQ(picture.pixel({1, 1}, true), Clear);  // olive is the background
    // Pixel 0, 0 of the disabled image is column 2 of the sheet, the first d in its top row.
    EXPECT_EQ(picture.pixel({0, 0}, false), Gray);
    EXPECT_EQ(picture.pixel({1, 0}, false), Clear);
    EXPECT_EQ(picture.pixel({0, 1}, false), Gray);
}

TEST(XpmDecoderTest, OneImageKeepsOliveAndShowsItselfWhenDisabled) {
    // With no background colour given, olive stays opaque, while the XPM colour None is still
    // clear. The picture keeps the full width of 4.
    const Picture picture = DecodeXpm(TwoImages, XpmImages::Single);
    ASSERT_EQ(picture.size(), (Size{4, 2}));
    EXPECT_EQ(picture.pixel({1, 1}, true), Olive);
    EXPECT_EQ(picture.pixel({3, 0}, true), Clear);
    // There is no second image here, so asking for the disabled state must give the same pixels.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(picture.pixel({x, y}, false), picture.pixel({x, y}, true));
}

TEST(PicturesTest, ButtonsAreSixteenOrEighteenSquareWithAClearBackground) {
    struct Case {
        PictureName name;
        int side;
    };
    for (const Case& c :
         {Case{PictureName::MoveLeft, 16}, Case{PictureName::MoveRight, 16},
          Case{PictureName::Put, 16}, Case{PictureName::Rotate, 18}, Case{PictureName::Start, 18},
          Case{PictureName::Close, 18}, Case{PictureName::Help, 18}}) {
        // The loop runs through seven pictures, so each check prints the number of its name to
        // tell which one failed. The top left pixel stands for the background and must be clear in
        // both states.
        const Picture& picture = PictureOf(c.name);
        EXPECT_EQ(picture.size(), (Size{c.side, c.side})) << static_cast<int>(c.name);
        EXPECT_EQ(picture.pixel({0, 0}, true), Clear) << static_cast<int>(c.name);
        EXPECT_EQ(picture.pixel({0, 0}, false), Clear) << static_cast<int>(c.name);
    }
}

TEST(PicturesTest, LeftArrowHasItsOutlineAndItsGreyDisabledTwin) {
    const Picture& arrow = PictureOf(PictureName::MoveLeft);
    EXPECT_EQ(arrow.pixel({7, 1}, true), Black);  // the arrow's tip
    EXPECT_EQ(arrow.pixel({3, 6}, true), Red);
    // The same point as the black tip above, read from the disabled image, where the outline is
    // grey.
    EXPECT_EQ(arrow.pixel({7, 1}, false), Gray);
    // Addresses are compared, not pixels: an equal picture decoded afresh into another object
    // would fail.
    EXPECT_EQ(&PictureOf(PictureName::MoveLeft), &arrow);  // decoded once
}

TEST(PicturesTest, IconIsThirtyTwoSquareWithClearCorners) {
    const Picture& icon = PictureOf(PictureName::ProgramIcon);
    // A wrong size ends the test here, before any pixel is read by position.
    ASSERT_EQ(icon.size(), (Size{32, 32}));
    EXPECT_EQ(icon.pixel({0, 0}, true), Clear);
    EXPECT_EQ(icon.pixel({1, 0}, true), Black);
    EXPECT_EQ(icon.pixel({2, 1}, true), 0xFF00FFFFu);  // the cyan well
}

}  // namespace
}  // namespace zelvor::testing
