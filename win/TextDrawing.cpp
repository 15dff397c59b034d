// DrawText on one line; the text is copied so it ends in a NUL whatever its source.
#include "win/TextDrawing.h"

#include "win/CText.h"
#include "win/GdiCanvas.h"

namespace zelvor {
namespace {

UINT Flags(const TextLook& look) {
    return DT_SINGLELINE | (look.ampersand == Ampersand::Literal ? DT_NOPREFIX : 0);
}

}  // namespace

Size TextSize(HDC dc, const TextLook& look, std::string_view text) {
    const HGDIOBJ before = SelectObject(dc, look.font);
    RECT box{};
    const CText shown(text);
    DrawTextA(dc, shown.c_str(), -1, &box, Flags(look) | DT_CALCRECT);
    SelectObject(dc, before);
    return {box.right - box.left, box.bottom - box.top};
}

void DrawTextIn(HDC dc, Rect box, const TextLook& look, std::string_view text, UINT format) {
    const HGDIOBJ before = SelectObject(dc, look.font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ToColorRef(look.colour));
    RECT area{box.x, box.y, box.right(), box.bottom()};
    const CText shown(text);
    DrawTextA(dc, shown.c_str(), -1, &area, Flags(look) | format);
    SelectObject(dc, before);
}

void DrawCaption(HDC dc, Rect box, const TextLook& look, std::string_view caption, bool enabled) {
    if (enabled) {
        DrawTextIn(dc, box, look, caption, DT_VCENTER);
        return;
    }
    const Rect raised{box.x + 1, box.y + 1, box.width, box.height};
    DrawTextIn(dc, raised, {look.font, Palette::White, look.ampersand}, caption, DT_VCENTER);
    DrawTextIn(dc, box, {look.font, Palette::Gray, look.ampersand}, caption, DT_VCENTER);
}

}  // namespace zelvor
