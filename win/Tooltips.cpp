// Each control is a tool of its own, found by its window, or an area of its parent; the tooltip
// watches the mouse of the window it is given.
#include "win/Tooltips.h"

#include <commctrl.h>

#include "win/CText.h"
#include "win/Failure.h"

namespace zelvor {

HWND MakeTooltips(HWND owner) {
    return Made(
        CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, nullptr, nullptr),
        "the tooltips");
}

void AddAreaTooltip(HWND tooltips, HWND owner, UINT_PTR id, Rect area, std::string_view hint) {
    CText text(hint);
    TOOLINFOA tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = owner;
    tool.uId = id;
    tool.rect = {area.x, area.y, area.right(), area.bottom()};
    tool.lpszText = text.data();
    SendMessageA(tooltips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void MoveAreaTooltip(HWND tooltips, HWND owner, UINT_PTR id, Rect area) {
    TOOLINFOA tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = owner;
    tool.uId = id;
    tool.rect = {area.x, area.y, area.right(), area.bottom()};
    SendMessageA(tooltips, TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&tool));
}

void AddTooltip(HWND tooltips, HWND control, std::string_view hint) {
    CText text(hint);
    TOOLINFOA tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text.data();
    SendMessageA(tooltips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace zelvor
