// Where the main window's controls stand: the creation-time arithmetic, done once, as data.
#pragma once

#include <cstdint>

#include "frontend/Geometry.h"

namespace zelvor {

// The main window's controls, in the order the window creates them (later ones on top).
enum class Control : std::uint8_t {
    Label1,  // "Level"
    Label2,  // "Score"
    Label3,  // the level
    Label4,  // the score
    Bevel3,  // the glass frame
    SpeedButton1,
    SpeedButton2,
    SpeedButton3,
    SpeedButton4,
    SpeedButton5,
    SpeedButton6,
    SpeedButton7,
    SpeedButton8,
    Bevel1,  // the level's frame
    Bevel2,  // the score's frame
    SpeedButton9,
    Bevel4,  // the preview's frame
    Label5,  // the title
    Label6,  // the version
};
inline constexpr int ControlCount = 19;

namespace MainWindowLayout {

Size ClientSize();
// The client-area pixel of the preview's top-left cell.
Point PreviewOrigin();

// A label takes the size of its text, which only the front end can measure; every other
// control ignores textSize.
Rect geometry(Control which, Size textSize = {});
bool SizesToText(Control which);

}  // namespace MainWindowLayout
}  // namespace zelvor
