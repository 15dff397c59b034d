// The window's creation-time layout: the form's positions, then the steps that align the
// right-hand column to the glass frame.
#include "frontend/MainWindowLayout.h"

#include <array>
#include <cstddef>

namespace zelvor::MainWindowLayout {
namespace {

// Works out the controls' rectangles, the client size and the preview's origin at compile time,
// then answers queries from that one constant. A table indexed by control number is first filled
// with fixed offsets and sizes, and the right-hand column is then derived from the glass frame's
// width. The order of steps matters, since later ones read rectangles that earlier ones have
// completed. Labels store only a corner; their size comes from the caller with each query.
struct Layout {
    std::array<Rect, ControlCount> controls{};
    Size client;
    Point preview;

    constexpr Rect& operator[](Control which) { return controls[static_cast<std::size_t>(which)]; }
};

constexpr Layout Compute() {
    Layout layout;
    // The form's own positions and sizes; labels are sized to their text when placed.
    layout[Control::Label1] = {0, 211, 0, 0};
    layout[Control::Label2] = {0, 246, 0, 0};
    layout[Control::Label3] = {0, 228, 0, 0};
    layout[Control::Label4] = {0, 263, 0, 0};
    layout[Control::SpeedButton1] = {0, 166, 21, 21};
    layout[Control::SpeedButton2] = {0, 166, 21, 21};
    layout[Control::SpeedButton3] = {0, 166, 21, 21};
    layout[Control::SpeedButton4] = {0, 188, 21, 21};
    layout[Control::SpeedButton5] = {0, 44, 62, 20};
    layout[Control::SpeedButton6] = {0, 66, 62, 21};
    layout[Control::SpeedButton7] = {0, 89, 62, 20};
    layout[Control::SpeedButton8] = {0, 287, 62, 21};
    layout[Control::Bevel1] = {0, 225, 0, 18};
    layout[Control::Bevel2] = {0, 260, 0, 17};
    layout[Control::SpeedButton9] = {0, 112, 62, 20};
    layout[Control::Label5] = {0, 0, 0, 0};
    layout[Control::Label6] = {0, 24, 0, 0};

    Rect& glassFrame = layout[Control::Bevel3];
    glassFrame = {1, 2, 274, 330};
    const Rect& start = layout[Control::SpeedButton5];
    // A frame of 274 by 330 and a button 62 wide give a client area of 348 by 338.
    layout.client = {glassFrame.width + 12 + start.width, glassFrame.height + 8};

    const int rightColumn = glassFrame.width + 8;
    Rect& moveLeft = layout[Control::SpeedButton1];
    Rect& rotate = layout[Control::SpeedButton2];
    // Three 21-pixel buttons with one-pixel gaps need 65 pixels, 3 more than the column's 62.
    // Starting 2 to the left puts them at 280, 302 and 324, ending at 345 against the column's
    // 344.
    moveLeft.x = rightColumn - 2;
    rotate.x = moveLeft.right() + 1;
    layout[Control::SpeedButton3].x = rotate.right() + 1;
    layout[Control::SpeedButton4].x = rotate.x;
    for (Control button : {Control::SpeedButton5, Control::SpeedButton6, Control::SpeedButton7,
                           Control::SpeedButton8, Control::SpeedButton9})
        layout[button].x = rightColumn;
    for (Control control :
         {Control::Label1, Control::Label2, Control::Label5, Control::Label6, Control::Bevel1})
        layout[control].x = rightColumn;
    layout[Control::Bevel1].width = start.width;
    layout[Control::Bevel2].x = rightColumn;
    layout[Control::Bevel2].width = start.width;
    layout[Control::Label3].x = layout[Control::Bevel1].x + 4;
    layout[Control::Label4].x = layout[Control::Bevel1].x + 4;

    // Its x must already be set by the loop above. From 282, with 62 / 4 giving 15, the preview
    // starts at 297, 140 and its frame at 293, 136, 4 pixels further out.
    const Rect& help = layout[Control::SpeedButton9];
    const int previewLeft = help.x + help.width / 4;
    layout[Control::Bevel4] = {previewLeft - 4, help.bottom() + 4, 44, 31};
    layout.preview = {previewLeft, help.bottom() + 8};
    return layout;
}

constexpr Layout Computed = Compute();

}  // namespace

Size ClientSize() {
    return Computed.client;
}

Point PreviewOrigin() {
    return Computed.preview;
}

bool SizesToText(Control which) {
    switch (which) {
        case Control::Label1:
        case Control::Label2:
        case Control::Label3:
        case Control::Label4:
        case Control::Label5:
        case Control::Label6:
            return true;
        default:
            return false;
    }
}

Rect geometry(Control which, Size textSize) {
    const Rect placed = Computed.controls[static_cast<std::size_t>(which)];
    // A label's stored size is zero, so a caller that omits textSize gets an empty rectangle at
    // the right corner.
    return SizesToText(which) ? MakeRect(placed.topLeft(), textSize) : placed;
}

}  // namespace zelvor::MainWindowLayout
