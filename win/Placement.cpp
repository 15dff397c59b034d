// The primary screen, as the window's first showing finds it.
#include "win/Placement.h"

#include <algorithm>

namespace zelvor {

Size FramedSize(Size client, DWORD style) {
    RECT frame{0, 0, client.width, client.height};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// Measured on the window itself, whose frame may be of another density than the screen's.
void FitClientArea(HWND window, Size client) {
    RECT frame;
    RECT inside;
    GetWindowRect(window, &frame);
    GetClientRect(window, &inside);
    const int width = client.width + (frame.right - frame.left) - inside.right;
    const int height = client.height + (frame.bottom - frame.top) - inside.bottom;
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Point CentredOnScreen(Size framed) {
    return {std::max(0, (GetSystemMetrics(SM_CXSCREEN) - framed.width) / 2),
            std::max(0, (GetSystemMetrics(SM_CYSCREEN) - framed.height) / 2)};
}

}  // namespace zelvor
