// What the Wine checks of the windows share: a line per check, the message loop run for a while,
// and a window's pixels as the screen shows them.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "frontend/Geometry.h"

namespace zelvor::checks {

inline int failures = 0;

inline void Check(bool holds, const std::string& what) {
    std::printf("%s %s\n", holds ? "ok  " : "FAIL", what.c_str());
    std::fflush(stdout);
    if (!holds) ++failures;
}

inline int Finish() {
    std::printf("%d failed\n", failures);
    return failures == 0 ? 0 : 1;
}

inline Size ClientSize(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

// Runs the message loop for about the time given.
inline void Pump(int milliseconds) {
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    MSG message;
    while (static_cast<int>(end - GetTickCount()) > 0) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(10);
    }
}

// An area's pixels, row by row, without their unused top byte.
struct Pixels {
    Size size;
    std::vector<DWORD> values;
    DWORD at(int x, int y) const { return values[y * size.width + x] & 0xFFFFFF; }
    friend bool operator==(const Pixels&, const Pixels&) = default;
};

// The area of the context, from its top-left corner.
inline Pixels Capture(HDC dc, Point topLeft, Size size) {
    Pixels pixels{size, std::vector<DWORD>(static_cast<std::size_t>(size.width) * size.height)};
    BITMAPINFO info{};
    info.bmiHeader = {
        sizeof(info.bmiHeader), size.width, -size.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(dc);
    const HGDIOBJ before = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, size.width, size.height, dc, topLeft.x, topLeft.y, SRCCOPY);
    GdiFlush();
    std::copy_n(static_cast<const DWORD*>(bits), pixels.values.size(), pixels.values.begin());
    SelectObject(memory, before);
    DeleteDC(memory);
    DeleteObject(bitmap);
    return pixels;
}

// The window's client area as the window's own surface holds it.
inline Pixels CaptureClient(HWND window) {
    HDC dc = GetDC(window);
    const Pixels pixels = Capture(dc, {}, ClientSize(window));
    ReleaseDC(window, dc);
    return pixels;
}

// The window's client area as the screen shows it, whatever covers it.
inline Pixels CaptureScreen(HWND window) {
    POINT corner{0, 0};
    ClientToScreen(window, &corner);
    HDC screen = GetDC(nullptr);
    const Pixels pixels = Capture(screen, {corner.x, corner.y}, ClientSize(window));
    ReleaseDC(nullptr, screen);
    return pixels;
}

}  // namespace zelvor::checks
