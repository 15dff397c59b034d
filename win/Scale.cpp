// One factor for the program: the help dialog follows the main window's density.
#include "win/Scale.h"

#include "frontend/Scaling.h"

namespace zelvor {
namespace {

int factor = 1;

}  // namespace

int ScaleFactor() {
    return factor;
}

bool ScaleForDpi(int dpi) {
    const int wanted = WholeScaleFactor(dpi);
    if (wanted == factor) return false;
    factor = wanted;
    return true;
}

// GetDpiForWindow is Windows 10's; before it, a program aware of the density has one, the
// system's, which the screen reports.
int DpiOf(HWND window) {
    using DpiForWindow = UINT(WINAPI*)(HWND);
    static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
    if (dpiForWindow != nullptr && window != nullptr) return static_cast<int>(dpiForWindow(window));
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

ScaledDc::ScaledDc(HDC dc) : dc_(dc), mode_(SetGraphicsMode(dc, GM_ADVANCED)) {
    GetWorldTransform(dc_, &before_);
    const auto scale = static_cast<FLOAT>(factor);
    const XFORM scaled{scale, 0, 0, scale, 0, 0};
    SetWorldTransform(dc_, &scaled);
    // A picture grows by copying pixels, never by blending neighbours.
    SetStretchBltMode(dc_, COLORONCOLOR);
}

ScaledDc::~ScaledDc() {
    SetWorldTransform(dc_, &before_);
    SetGraphicsMode(dc_, mode_);
}

}  // namespace zelvor
