// A window whose messages go to the C++ object it was created for.
#pragma once

#include <windows.h>

#include "frontend/Geometry.h"

namespace zelvor {

struct WindowClass {
    const char* name;
    HCURSOR cursor;
    HBRUSH background = nullptr;
    HICON icon = nullptr;
};

class WindowObject {
public:
    WindowObject() = default;
    WindowObject(const WindowObject&) = delete;
    WindowObject& operator=(const WindowObject&) = delete;

    HWND handle() const { return window_; }

    // Registers a class whose windows are WindowObjects; the program ends if it cannot.
    static void Register(HINSTANCE instance, const WindowClass& windowClass);

protected:
    ~WindowObject() = default;

    // Creates the window at a place in device pixels, or ends the program; its messages, WM_CREATE
    // included, go to onMessage from then on, and WM_PAINT to paint. Without a background brush the
    // class erases nothing before a paint.
    void create(const char* className, const char* title, DWORD style, Rect place, HWND parent,
                int id = 0);
    virtual LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // Draws the part of the client area that needs it, in layout pixels.
    virtual void paint(HDC dc, Rect client) = 0;
    LRESULT byDefault(UINT message, WPARAM wParam, LPARAM lParam) {
        return DefWindowProcA(window_, message, wParam, lParam);
    }

    HWND window_ = nullptr;

private:
    void paintMessage();
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

}  // namespace zelvor
