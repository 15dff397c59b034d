// Input as the player gives it, through the system's own queue: keys typed, clicks at a point,
// and the message loop run until the game has taken them.
#pragma once

#include <windows.h>

#include <vector>

#include "frontend/Geometry.h"

namespace zelvor::checks {

// Runs the message loop until it has been idle for a little while.
inline void Settle() {
    MSG message;
    for (int idle = 0; idle < 3;) {
        if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
            idle = 0;
        } else {
            ++idle;
            Sleep(5);
        }
    }
}

// Handles what is queued now, and what that queues.
inline void Drain() {
    MSG message;
    for (int round = 0; round < 2; ++round) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(1);
    }
}

inline void DropQuit() {
    MSG quit;
    while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

inline void Input(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

inline INPUT KeyInput(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// A key typed as the player types it, with Shift or Alt held if given; not waited for.
inline void Type(WORD key, WORD modifier = 0) {
    std::vector<INPUT> inputs;
    if (modifier != 0) inputs.push_back(KeyInput(modifier, false));
    inputs.push_back(KeyInput(key, false));
    inputs.push_back(KeyInput(key, true));
    if (modifier != 0) inputs.push_back(KeyInput(modifier, true));
    Input(inputs);
}

inline INPUT MouseInput(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

// A click of the left button at a point of the screen; the pointer then leaves the windows so
// that no tooltip covers them.
inline void ClickAt(POINT screen) {
    SetCursorPos(screen.x, screen.y);
    Input({MouseInput(MOUSEEVENTF_LEFTDOWN), MouseInput(MOUSEEVENTF_LEFTUP)});
}

inline POINT MiddleOn(HWND window, Rect place) {
    POINT middle{place.x + place.width / 2, place.y + place.height / 2};
    ClientToScreen(window, &middle);
    return middle;
}

inline POINT MiddleOf(HWND control) {
    RECT area;
    GetWindowRect(control, &area);
    return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

}  // namespace zelvor::checks
