// The captions' accelerator letters and the words for the next figure.
#include <gtest/gtest.h>

#include "frontend/Accelerators.h"
#include "frontend/Descriptions.h"
#include "tests/KnownWords.h"

namespace zelvor::testing {
namespace {

// Checks three lookups against fixed expectations: a key to its button, a caption to its marked
// letter, and a shape and colour to the words for the next figure. The first two give nullopt when
// nothing matches.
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
    // The ampersand marks a letter in a caption but is no key itself.
    for (char key : {'A', 'x', 'T', ' ', '&', '1', '\0'})
        EXPECT_EQ(ButtonForLetter(key), std::nullopt) << int{key};
}

TEST(AcceleratorTest, CaptionMarksItsLetterWithAnAmpersand) {
    EXPECT_EQ(AcceleratorOf("&Cancel"), 'C');
    // The letter comes back in upper case, though the caption has a small s.
    EXPECT_EQ(AcceleratorOf("Re&set"), 'S');
    EXPECT_EQ(AcceleratorOf("Put"), std::nullopt);
    EXPECT_EQ(AcceleratorOf(""), std::nullopt);
    EXPECT_EQ(AcceleratorOf("Trailing&"), std::nullopt);
}

// Every shape with every colour: a swapped pair of names in either table shows here.
TEST(DescriptionTest, NextFigureIsNamedByShapeAndColour) {
    // Shapes count from 0 and colours from 1, which makes 49 pairs.
    for (int shape = 0; shape < 7; ++shape)
        for (int colour = 1; colour <= 7; ++colour)
            EXPECT_EQ(NextFigureDescription(static_cast<std::uint8_t>(shape),
                                            static_cast<ColorCode>(colour))
                          .view(),
                      NextFigureWords(shape, colour));
    // One phrase is spelled out, so the test does not rest on NextFigureWords alone.
    EXPECT_EQ(NextFigureDescription(1, 7).view(),
              "Next figure: three in a row, one below the left end, yellow");
}

}  // namespace
}  // namespace zelvor::testing
