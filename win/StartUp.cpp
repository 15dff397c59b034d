// Done once, at the program's start; everything made here lives as long as the program.
#include "win/StartUp.h"

// The common controls' declarations build on those of windows.h.
#include <commctrl.h>

#include "win/Fonts.h"
#include "win/LinkLabel.h"
#include "win/PictureBitmaps.h"
#include "win/Scale.h"
#include "win/SpeedButton.h"
#include "win/Zelvor1.h"

namespace zelvor {

void PrepareWindows(HINSTANCE instance) {
    const INITCOMMONCONTROLSEX commonControls{sizeof(commonControls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&commonControls);
    ScaleForDpi(DpiOf(nullptr));
    MakeFonts();
    MakePictureBitmaps();
    TMorvo1::RegisterWindowClass(instance);
    SpeedButton::RegisterWindowClass(instance);
    LinkLabel::RegisterWindowClass(instance);
}

}  // namespace zelvor
