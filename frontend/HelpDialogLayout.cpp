// The help dialog's controls where its form puts them.
#include "frontend/HelpDialogLayout.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace zelvor::HelpDialogLayout {
namespace {

// The key table: key names in one column, what they do in the next, one row per key.
constexpr int KeyColumnLeft = 60;
constexpr int ActionColumnLeft = 189;
constexpr std::array<int, 4> RowTop{8, 21, 34, 48};

// In the order of HelpControl; a label sized to its text has no size here.
constexpr std::array<Rect, HelpControlCount> Controls{{
    {2, 69, 279, 23},  // Bevel2
    {KeyColumnLeft, RowTop[0], 0, 0},
    {KeyColumnLeft, RowTop[1], 0, 0},
    {KeyColumnLeft, RowTop[2], 0, 0},
    {KeyColumnLeft, RowTop[3], 0, 0},
    {ActionColumnLeft, RowTop[0], 0, 0},
    {ActionColumnLeft, RowTop[1], 0, 0},
    {ActionColumnLeft, RowTop[2], 0, 0},
    {ActionColumnLeft, RowTop[3], 0, 0},
    {2, 2, 279, 64},     // Bevel1
    {6, 73, 268, 17},    // Label9 keeps its size, its text centred in it
    {16, 20, 32, 32},    // Image1
    {10, 13, 40, 41},    // Bevel3
    {80, 104, 0, 0},     // Label10
    {0, 96, 281, 33},    // Bevel4
    {0, 136, 281, 33},   // Bevel5
    {80, 144, 0, 0},     // WebLabel1
    {104, 178, 69, 23},  // BitBtn1
}};

}  // namespace

Size ClientSize() {
    return {289, 206};
}

bool SizesToText(HelpControl which) {
    switch (which) {
        case HelpControl::Label1:
        case HelpControl::Label2:
        case HelpControl::Label3:
        case HelpControl::Label4:
        case HelpControl::Label5:
        case HelpControl::Label6:
        case HelpControl::Label7:
        case HelpControl::Label8:
        case HelpControl::Label10:
        case HelpControl::WebLabel1:
            return true;
        default:
            return false;
    }
}

bool IsRaised(HelpControl which) {
    return which == HelpControl::Bevel3;
}

Point FirstPlace(Rect screen, Size framedWindow) {
    return {screen.x + std::max(0, (screen.width - framedWindow.width) / 2),
            screen.y + std::max(0, (screen.height - framedWindow.height) / 2)};
}

Rect geometry(HelpControl which, Size textSize) {
    const Rect placed = Controls[static_cast<std::size_t>(which)];
    if (!SizesToText(which)) return placed;
    // The credit line is centred in its band like the lines above and below it, whatever
    // width its text takes in the face at hand; in the classic face that is the form's place.
    if (which == HelpControl::Label10) {
        const Rect band = Controls[static_cast<std::size_t>(HelpControl::Bevel4)];
        return {band.x + (band.width - textSize.width) / 2, placed.y, textSize.width,
                textSize.height};
    }
    return MakeRect(placed.topLeft(), textSize);
}

}  // namespace zelvor::HelpDialogLayout
