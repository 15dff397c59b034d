// DrawText on one line; the text is copied so it ends in a NUL whatever its source.
#include "win/TextDrawing.h"

#include "frontend/CaptionLayers.h"
#include "win/CText.h"
#include "win/GdiCanvas.h"
#include "win/Scale.h"

namespace zelvor {
namespace {

// While it lives, the context draws in device pixels, whatever factor it scaled layout pixels by;
// the fonts are already of the factor's size.
class DevicePixels {
public:
    explicit DevicePixels(HDC dc) : dc_(dc) {
        GetWorldTransform(dc_, &before_);
        factor_ = static_cast<int>(before_.eM11);
        ModifyWorldTransform(dc_, nullptr, MWT_IDENTITY);
    }
    ~DevicePixels() { SetWorldTransform(dc_, &before_); }
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;

    RECT box(Rect area) const {
        const Rect device = Scaled(area, factor_);
        return {device.x, device.y, device.right(), device.bottom()};
    }

private:
    HDC dc_;
    XFORM before_{};
    int factor_ = 1;
};

UINT Flags(const TextLook& look) {
    return DT_SINGLELINE | (look.ampersand == Ampersand::Literal ? DT_NOPREFIX : 0);
}

}  // namespace

Size TextSize(HDC dc, const TextLook& look, std::string_view text) {
    const DevicePixels device(dc);
    const HGDIOBJ before = SelectObject(dc, look.font);
    RECT box{};
    const CText shown(text);
    DrawTextA(dc, shown.c_str(), -1, &box, Flags(look) | DT_CALCRECT);
    SelectObject(dc, before);
    return Unscaled({box.right - box.left, box.bottom - box.top});
}

void DrawTextIn(HDC dc, Rect box, const TextLook& look, std::string_view text, UINT format) {
    const DevicePixels device(dc);
    const HGDIOBJ before = SelectObject(dc, look.font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ToColorRef(look.colour));
    RECT area = device.box(box);
    const CText shown(text);
    DrawTextA(dc, shown.c_str(), -1, &area, Flags(look) | format);
    SelectObject(dc, before);
}

void DrawCaption(HDC dc, Rect box, const TextLook& look, std::string_view caption, bool enabled) {
    for (const CaptionLayer& layer : CaptionLayers(enabled)) {
        const Rect place{box.x + layer.offset.x, box.y + layer.offset.y, box.width, box.height};
        DrawTextIn(dc, place, {look.font, layer.colour, look.ampersand}, caption, DT_VCENTER);
    }
}

}  // namespace zelvor
