// Where the help dialog's controls stand, as data.
#pragma once

#include <cstdint>

#include "frontend/Geometry.h"

namespace zelvor {

// The help dialog's controls, in the order the dialog creates them (later ones on top).
enum class HelpControl : std::uint8_t {
    Bevel2,  // the copyright band
    Label1,  // the key names
    Label2,
    Label3,
    Label4,
    Label5,  // what the keys do
    Label6,
    Label7,
    Label8,
    Bevel1,   // the box of the icon and the key table
    Label9,   // the copyright line
    Image1,   // the program icon
    Bevel3,   // the icon's raised frame
    Label10,  // the credit line
    Bevel4,   // the credit band
    Bevel5,   // the link band
    WebLabel1,
    BitBtn1,  // Cancel
};
inline constexpr int HelpControlCount = 18;

namespace HelpDialogLayout {

Size ClientSize();

// A label sized to its text keeps its top-left corner and takes textSize; every other
// control ignores it.
Rect geometry(HelpControl which, Size textSize = {});
bool SizesToText(HelpControl which);
// The raised frame around the icon; every other bevel is lowered.
bool IsRaised(HelpControl which);

// Where the dialog's first showing puts it: centred on the screen, its frame included, but
// never above or left of the screen's corner.
Point FirstPlace(Rect screen, Size framedWindow);

}  // namespace HelpDialogLayout
}  // namespace zelvor
