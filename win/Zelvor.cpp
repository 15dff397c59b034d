// Zelvor 2.0 on Windows: creates the main window, then the hidden help dialog, and runs the
// message loop until the window is closed.
#include <windows.h>
// The common controls' declarations build on those of windows.h.
#include <commctrl.h>

#include "win/Fonts.h"
#include "win/PictureBitmaps.h"
#include "win/SpeedButton.h"
#include "win/WebLabel.h"
#include "win/Zelvor1.h"
#include "win/Zelvor2.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    const INITCOMMONCONTROLSEX commonControls{sizeof(commonControls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&commonControls);
    zelvor::MakeFonts();
    zelvor::MakePictureBitmaps();
    zelvor::TMorvo1::RegisterWindowClass(instance);
    zelvor::SpeedButton::RegisterWindowClass(instance);
    zelvor::WebLabel::RegisterWindowClass(instance);

    zelvor::TMorvo1 Morvo1;
    zelvor::TMorvo2 Morvo2(instance, Morvo1.handle());
    Morvo1.setHelpDialog(Morvo2);
    ShowWindow(Morvo1.handle(), showCommand);
    UpdateWindow(Morvo1.handle());

    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
