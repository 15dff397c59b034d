// Zelvor 2.0 on Windows: creates the main window, then the hidden help dialog, and runs the
// message loop until the window is closed.
#include <windows.h>

#include "win/StartUp.h"
#include "win/Zelvor1.h"
#include "win/Zelvor2.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    zelvor::PrepareWindows(instance);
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
