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

    // Registers a class whose windows are WindowObjects.
    static void Register(HINSTANCE instance, const WindowClass& windowClass);

protected:
    ~WindowObject() = default;

    // Creates the window; its messages, WM_CREATE included, go to onMessage from then on.
    void create(const char* className, const char* title, DWORD style, Rect place, HWND parent,
                int id = 0);
    virtual LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    LRESULT byDefault(UINT message, WPARAM wParam, LPARAM lParam) {
        return DefWindowProcA(window_, message, wParam, lParam);
    }

    HWND window_ = nullptr;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

}  // namespace zelvor
