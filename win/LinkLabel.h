// A label that opens a web address: blue and underlined while the pointer is over it, and a
// click hands the address to the shell.
#pragma once

#include <windows.h>

#include <string_view>

#include "frontend/Geometry.h"
#include "win/WindowObject.h"

namespace zelvor {

class LinkLabel final : public WindowObject {
public:
    static void RegisterWindowClass(HINSTANCE instance);

    // Sized to its text at topLeft; its background is the parent's colour.
    LinkLabel(HWND parent, Point topLeft, std::string_view text);
    // Moves and sizes the label at the current scale factor.
    void place();
    bool GotoWebAddress = true;
    // The program's own fixed https address; nothing from outside reaches the shell.
    std::string_view WebAddress;

private:
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paint(HDC dc, Rect client) override;
    void setHovered(bool hovered);
    void open() const;

    Point topLeft_;
    std::string_view text_;
    bool hovered_ = false;
    bool held_ = false;
};

}  // namespace zelvor
