// A speed button: a child window that paints its own face, picture and caption, clicks when
// the mouse is released over it, and never takes the keyboard focus. Its parent hears the click
// as WM_COMMAND with BN_CLICKED and the button's id.
#pragma once

#include <windows.h>

#include "game/Platform.h"
#include "win/WindowObject.h"

namespace zelvor {

class SpeedButton final : public WindowObject {
public:
    static void RegisterWindowClass(HINSTANCE instance);

    // Created at its place in the main window, enabled or not as the window starts; its hint
    // goes to the tooltip control given.
    SpeedButton(HWND parent, Button which, HWND tooltips);
    bool enabled() const { return IsWindowEnabled(window_) != FALSE; }
    void setEnabled(bool enabled);
    // Moves the button to its place at the current scale factor.
    void place();

    static constexpr int FirstId = 100;
    static int IdOf(Button which) { return FirstId + static_cast<int>(which); }

private:
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paint(HDC dc, Rect client) override;
    void setDown(bool down);
    bool pointerInside(LPARAM lParam) const;

    Button which_;
    HWND tooltips_;
    // The mouse went down on the button and has not been released.
    bool held_ = false;
    // Drawn pushed in: held, with the pointer over the button.
    bool down_ = false;
};

}  // namespace zelvor
