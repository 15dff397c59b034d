// The primary screen, as the window's first showing finds it.
#include "win/Placement.h"

#include <algorithm>

namespace zelvor {

Size FramedSize(Size client, DWORD style) {
    RECT frame{0, 0, client.width, client.height};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

Point CentredOnScreen(Size framed) {
    return {std::max(0, (GetSystemMetrics(SM_CXSCREEN) - framed.width) / 2),
            std::max(0, (GetSystemMetrics(SM_CYSCREEN) - framed.height) / 2)};
}

}  // namespace zelvor
