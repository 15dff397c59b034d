// The object rides in the window's user data from the first message on, WM_NCCREATE.
#include "win/WindowObject.h"

#include <cstdint>
#include <string>

#include "win/Failure.h"
#include "win/Scale.h"

namespace zelvor {

// Ties windows to C++ objects through one window procedure shared by every class registered here.
// create() hands the object to Windows, Procedure stores it in the new window and from then on
// passes messages to its onMessage, or to paint for WM_PAINT. The class must be registered before
// create() names it, and the object must stay at its address while the window exists.
void WindowObject::Register(HINSTANCE instance, const WindowClass& windowClass) {
    WNDCLASSA registered{};
    registered.lpfnWndProc = Procedure;
    registered.hInstance = instance;
    registered.hCursor = windowClass.cursor;
    registered.hbrBackground = windowClass.background;
    registered.hIcon = windowClass.icon;
    registered.lpszClassName = windowClass.name;
    if (RegisterClassA(&registered) == 0)
        FailToMake("the window class " + std::string(windowClass.name));
}

void WindowObject::create(const char* className, const char* title, DWORD style, Rect place,
                          HWND parent, int id) {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    // Messages reach onMessage before this returns, so create() belongs in the most derived
    // class's constructor body; Procedure has set window_ by then, and the result serves only the
    // check for failure.
    const HWND made = CreateWindowExA(
        0, className, title, style, place.x, place.y, place.width, place.height, parent,
        reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), instance, this);
    Made(made, "a window of the class " + std::string(className));
}

void WindowObject::paintMessage() {
    PAINTSTRUCT paintStruct;
    HDC dc = BeginPaint(window_, &paintStruct);
    RECT client;
    GetClientRect(window_, &client);
    const ScaledDc scaled(dc);
    // Rounded up so that the edge is covered: 201 device pixels at factor 2 give 101 layout
    // pixels.
    const Size size = Unscaled({client.right, client.bottom});
    paint(dc, {0, 0, size.width, size.height});
    EndPaint(window_, &paintStruct);
}

LRESULT CALLBACK WindowObject::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* object =
            static_cast<WindowObject*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        object->window_ = window;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
    }
    auto* object = reinterpret_cast<WindowObject*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // A top-level window gets WM_GETMINMAXINFO before WM_NCCREATE, when no object is stored yet.
    if (object == nullptr) return DefWindowProcA(window, message, wParam, lParam);
    if (message == WM_PAINT) {
        object->paintMessage();
        return 0;
    }
    return object->onMessage(message, wParam, lParam);
}

}  // namespace zelvor
