// The captions' accelerator letters and the words for the next figure.
#include <gtest/gtest.h>

#include "frontend/Accelerators.h"
#include "frontend/Descriptions.h"

namespace zelvor::testing {
namespace {

// Checks the texts that stand for buttons and figures: letters are looked up in either case,
// captions give up the letter behind their ampersand, and a figure's shape and colour become
// words. A key or caption without an accelerator gives an empty optional, not some default button
// or letter.
TEST(AcceleratorTest, EachMarkedLetterPressesItsButtonInEitherCase) {
    struct Case {
        char letter;
        Button button;
    };
    for (const Case& c :
         {Case{'S', Button::Start}, Case{'p', Button::Pause}, Case{'R', Button::Reset},
          Case{'c', Button::Close}, Case{'h', Button::Help}, Case{'s', Button::Start}}) {
        EXPECT_EQ(ButtonForLetter(c.letter), c.button) << c.letter;
    }
}

TEST(AcceleratorTest, OtherKeysPressNothing) {
    // The key is printed as a number, because a blank or a zero character would not be readable in
    // the message.
    for (char key : {'A', 'x', 'T', ' ', '&', '1', '\0'})
        EXPECT_EQ(ButtonForLetter(key), std::nullopt) << int{key};
}

TEST(AcceleratorTest, CaptionMarksItsLetterWithAnAmpersand) {
    EXPECT_EQ(AcceleratorOf("&Cancel"), 'C');
    // The letter comes back in upper case even when the caption has it in lower case.
    EXPECT_EQ(AcceleratorOf("Re&set"), 'S');
    EXPECT_EQ(AcceleratorOf("Put"), std::nullopt);
    EXPECT_EQ(AcceleratorOf(""), std::nullopt);
    // An ampersand at the very end has no letter behind it, so it marks nothing.
    EXPECT_EQ(AcceleratorOf("Trailing&"), std::nullopt);
}

TEST(DescriptionTest, NextFigureIsNamedByShapeAndColour) {
    // The shape comes first and the colour second.
    EXPECT_EQ(NextFigureDescription(5, 6).view(), "Next figure: four in a row, aqua");
    EXPECT_EQ(NextFigureDescription(6, 1).view(), "Next figure: a square, silver");
    EXPECT_EQ(NextFigureDescription(1, 7).view(),
              "Next figure: three in a row, one below the left end, yellow");
}

}  // namespace
}  // namespace zelvor::testing
