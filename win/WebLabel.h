// A label that opens a web address: blue and underlined while the pointer is over it, and a
// click hands the address to the shell.
#pragma once

#include <windows.h>

#include <string_view>

#include "frontend/Geometry.h"

namespace zelvor {

// How the window that shows the opened address comes up.
enum class TWindowShowStyle { swMaximize, swMinimize, swNormal };

class WebLabel {
public:
    static void Register(HINSTANCE instance);

    // Sized to its text at topLeft; its background is the parent's colour.
    WebLabel(HWND parent, Point topLeft, std::string_view text);
    WebLabel(const WebLabel&) = delete;
    WebLabel& operator=(const WebLabel&) = delete;

    HWND handle() const { return window_; }

    bool GotoWebAddress = true;
    // The program's own fixed https address; nothing from outside reaches the shell.
    std::string_view WebAddress;
    TWindowShowStyle WindowShowStyle = TWindowShowStyle::swMaximize;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void paint();
    void setHovered(bool hovered);
    void open() const;

    HWND window_ = nullptr;
    std::string_view text_;
    bool hovered_ = false;
    bool held_ = false;
};

}  // namespace zelvor
