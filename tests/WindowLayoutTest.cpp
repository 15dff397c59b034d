// The main window's and the help dialog's control tables, against the positions players see.
#include <gtest/gtest.h>

#include "frontend/HelpDialogLayout.h"
#include "frontend/MainWindowLayout.h"

namespace zelvor::testing {
namespace {

// Pairs a control with its expected rectangle, given as x, y, width and height. It is a template
// because the two windows name their controls with different enumerations.
template <typename Which>
struct Placed {
    Which control;
    Rect rect;
};

// These controls have fixed sizes, so geometry is asked without a text size.
TEST(MainWindowLayoutTest, ControlsStandWhereCreationPutsThem) {
    const Placed<Control> table[] = {
        {Control::Bevel3, {1, 2, 274, 330}},         {Control::SpeedButton1, {280, 166, 21, 21}},
        {Control::SpeedButton2, {302, 166, 21, 21}}, {Control::SpeedButton3, {324, 166, 21, 21}},
        {Control::SpeedButton4, {302, 188, 21, 21}}, {Control::SpeedButton5, {282, 44, 62, 20}},
        {Control::SpeedButton6, {282, 66, 62, 21}},  {Control::SpeedButton7, {282, 89, 62, 20}},
        {Control::SpeedButton8, {282, 287, 62, 21}}, {Control::Bevel1, {282, 225, 62, 18}},
        {Control::Bevel2, {282, 260, 62, 17}},       {Control::SpeedButton9, {282, 112, 62, 20}},
        {Control::Bevel4, {293, 136, 44, 31}},
    };
    for (const Placed<Control>& placed : table)
        EXPECT_EQ(MainWindowLayout::geometry(placed.control), placed.rect)
            << static_cast<int>(placed.control);
}

// The text size of 30 by 14 is only a sample. It must come back unchanged as the label's width and
// height, while x and y stay those of the table.
TEST(MainWindowLayoutTest, LabelsKeepTheirCornerAndTakeTheirTextSize) {
    const Placed<Control> table[] = {
        {Control::Label1, {282, 211, 30, 14}}, {Control::Label2, {282, 246, 30, 14}},
        {Control::Label3, {286, 228, 30, 14}}, {Control::Label4, {286, 263, 30, 14}},
        {Control::Label5, {282, 0, 30, 14}},   {Control::Label6, {282, 24, 30, 14}},
    };
    for (const Placed<Control>& placed : table) {
        EXPECT_TRUE(MainWindowLayout::SizesToText(placed.control));
        EXPECT_EQ(MainWindowLayout::geometry(placed.control, {30, 14}), placed.rect)
            << static_cast<int>(placed.control);
    }
    EXPECT_FALSE(MainWindowLayout::SizesToText(Control::Bevel4));
    // A control that does not size to its text must ignore the size passed in and keep its own 44
    // by 31.
    EXPECT_EQ(MainWindowLayout::geometry(Control::Bevel4, {30, 14}), (Rect{293, 136, 44, 31}));
}

TEST(MainWindowLayoutTest, ClientAreaAndPreviewOrigin) {
    // The preview origin lies four pixels in from the corner of Bevel4 at (293, 136), the same
    // inset as the glass has in its frame.
    EXPECT_EQ(MainWindowLayout::ClientSize(), (Size{348, 338}));
    EXPECT_EQ(MainWindowLayout::PreviewOrigin(), (Point{297, 140}));
    // The glass frame leaves three silver pixels around the cells, x 5..270 and y 6..327.
    const Rect frame = MainWindowLayout::geometry(Control::Bevel3);
    // The four pixels are one for the frame's edge and three of silver. Here right() is x plus
    // width, 1 + 274 = 275, one past the last pixel, so 271 is the first column after the cells
    // and 270 their last.
    EXPECT_EQ(frame.x + 4, 5);
    EXPECT_EQ(frame.right() - 4, 271);
}

// One table covers both kinds of control, those with a fixed size and those that take the size of
// their text.
TEST(HelpDialogLayoutTest, ControlsStandWhereTheFormPutsThem) {
    const Placed<HelpControl> table[] = {
        {HelpControl::Bevel2, {2, 69, 279, 23}},    {HelpControl::Bevel1, {2, 2, 279, 64}},
        {HelpControl::Label9, {6, 73, 268, 17}},    {HelpControl::Image1, {16, 20, 32, 32}},
        {HelpControl::Bevel3, {10, 13, 40, 41}},    {HelpControl::Bevel4, {0, 96, 281, 33}},
        {HelpControl::Bevel5, {0, 136, 281, 33}},   {HelpControl::BitBtn1, {104, 178, 69, 23}},
        {HelpControl::Label1, {60, 8, 59, 13}},     {HelpControl::Label2, {60, 21, 67, 13}},
        {HelpControl::Label3, {60, 34, 124, 13}},   {HelpControl::Label4, {60, 48, 53, 13}},
        {HelpControl::Label5, {189, 8, 72, 13}},    {HelpControl::Label6, {189, 21, 78, 13}},
        {HelpControl::Label7, {189, 34, 44, 13}},   {HelpControl::Label8, {189, 48, 56, 13}},
        {HelpControl::Label10, {80, 104, 120, 13}}, {HelpControl::WebLabel1, {80, 144, 115, 13}},
    };
    for (const Placed<HelpControl>& placed : table) {
        // A control that sizes to its text is handed the size the table expects. The others get 1
        // by 1, which would show up in the result if their layout wrongly used it.
        const Size text =
            HelpDialogLayout::SizesToText(placed.control) ? placed.rect.size() : Size{1, 1};
        EXPECT_EQ(HelpDialogLayout::geometry(placed.control, text), placed.rect)
            << static_cast<int>(placed.control);
    }
    EXPECT_EQ(HelpDialogLayout::ClientSize(), (Size{289, 206}));
}

// A face that sets the credit line wider or narrower than the classic 120 pixels keeps it
// centred in its band, 0 to 281, as the copyright line and the link are.
TEST(HelpDialogLayoutTest, CreditLineStaysCentredInItsBandAtAnyWidth) {
    // The left edge is (281 - width) / 2 with the remainder dropped: 120 gives 161 / 2 = 80, and
    // 90 gives 191 / 2 = 95. At 281 the line fills the band and starts at 0. The top stays at 104
    // throughout.
    for (const auto& [width, left] : {std::pair{120, 80}, {173, 54}, {90, 95}, {281, 0}}) {
        EXPECT_EQ(HelpDialogLayout::geometry(HelpControl::Label10, {width, 13}),
                  (Rect{left, 104, width, 13}))
            << width;
    }
}

TEST(HelpDialogLayoutTest, OnlyTheIconFrameIsRaisedAndOnlyTheCopyrightKeepsItsSize) {
    EXPECT_TRUE(HelpDialogLayout::IsRaised(HelpControl::Bevel3));
    for (HelpControl bevel :
         {HelpControl::Bevel1, HelpControl::Bevel2, HelpControl::Bevel4, HelpControl::Bevel5})
        EXPECT_FALSE(HelpDialogLayout::IsRaised(bevel));
    EXPECT_FALSE(HelpDialogLayout::SizesToText(HelpControl::Label9));
    EXPECT_TRUE(HelpDialogLayout::SizesToText(HelpControl::Label10));
    EXPECT_TRUE(HelpDialogLayout::SizesToText(HelpControl::WebLabel1));
}

// The window size is subtracted from the screen size before halving: (1024 - 295) / 2 = 364.
// Halving each first would give 512 - 147 = 365 and fail the first case.
TEST(HelpDialogLayoutTest, FirstShowingIsCentredOnTheScreenButNeverOffItsCorner) {
    struct Case {
        Rect screen;
        Size window;
        Point place;
    };
    // On the second monitor the screen's own x is added, 1920 + (1280 - 295) / 2 = 2412. On the
    // 200 by 100 screen the differences are negative, -95 and -131, and the place is held at the
    // corner so that the window's top left stays visible.
    for (const Case& c : {
             Case{{0, 0, 1024, 768}, {295, 231}, {364, 268}},
             Case{{1920, 0, 1280, 1024}, {295, 231}, {2412, 396}},  // the second monitor
             Case{{0, 0, 200, 100}, {295, 231}, {0, 0}},            // larger than the screen
             Case{{0, 0, 1025, 769}, {296, 232}, {364, 268}},       // halves drop their remainder
         })
        EXPECT_EQ(HelpDialogLayout::FirstPlace(c.screen, c.window), c.place)
            << c.screen.x << "," << c.window.width;
}

}  // namespace
}  // namespace zelvor::testing
