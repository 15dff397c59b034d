// The button keeps the mouse while it is held, so a release anywhere ends the press and only a
// release over the button clicks it.
#include "win/SpeedButton.h"

#include <windowsx.h>

#include <cstddef>
#include <string_view>

#include "frontend/SpeedButtonFace.h"
#include "frontend/SpeedButtons.h"
#include "frontend/Texts.h"
#include "win/CText.h"
#include "win/Fonts.h"
#include "win/GdiCanvas.h"
#include "win/MainBevels.h"
#include "win/Scale.h"
#include "win/TextDrawing.h"
#include "win/Tooltips.h"

namespace zelvor {
namespace {

// Runs a push button as a child window. Mouse messages set held_, the press itself, and down_, how
// the button looks; a change of down_ only invalidates, and the next WM_PAINT draws from it. A
// finished click goes to the parent by id. The class must be registered before a button is
// constructed, and place() has to follow a change of the scale factor, since window and tooltip
// area are kept in device pixels.
constexpr const char* ClassName = "ZelvorSpeedButton";

const Texts::ButtonText& TextOf(Button which) {
    return Texts::Buttons[static_cast<std::size_t>(which)];
}

// Screen readers read a window's text: the caption, or the hint of a picture-only button.
std::string_view AccessibleName(Button which) {
    const Texts::ButtonText& text = TextOf(which);
    return text.caption.empty() ? text.hint : text.caption;
}

}  // namespace

void SpeedButton::RegisterWindowClass(HINSTANCE instance) {
    Register(instance, {ClassName, LoadCursor(nullptr, IDC_HAND)});
}

SpeedButton::SpeedButton(HWND parent, Button which, HWND tooltips)
    : which_(which), tooltips_(tooltips) {
    const Rect place = Scaled(MainWindowLayout::geometry(ControlOf(which)));
    create(ClassName, CText(AccessibleName(which)).c_str(), WS_CHILD | WS_VISIBLE, place, parent,
           IdOf(which));
    // The button's own tool while it is enabled, its parent's area while it is not.
    AddTooltip(tooltips, window_, ShownHint(which, true));
    AddAreaTooltip(tooltips, parent, IdOf(which), place, ShownHint(which, false));
}

void SpeedButton::place() {
    const Rect place = Scaled(MainWindowLayout::geometry(ControlOf(which_)));
    MoveWindow(window_, place.x, place.y, place.width, place.height, TRUE);
    // The tool tied to the window follows it by itself; the parent's area is a fixed rectangle and
    // would stay at the old place.
    MoveAreaTooltip(tooltips_, GetParent(window_), IdOf(which_), place);
}

void SpeedButton::setEnabled(bool enabled) {
    if (enabled == this->enabled()) return;
    EnableWindow(window_, enabled ? TRUE : FALSE);
    InvalidateRect(window_, nullptr, FALSE);
}

bool SpeedButton::pointerInside(LPARAM lParam) const {
    RECT client;
    GetClientRect(window_, &client);
    // With the mouse captured the pointer can be left of or above the client area, so the
    // coordinates are read signed: -1 taken unsigned would be 65535. PtInRect leaves out the right
    // and bottom edges: in a client 50 wide, x = 49 is inside, 50 is not.
    const POINT pointer{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    return PtInRect(&client, pointer) != FALSE;
}

void SpeedButton::setDown(bool down) {
    if (down == down_) return;
    down_ = down;
    InvalidateRect(window_, nullptr, FALSE);
}

LRESULT SpeedButton::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            held_ = true;
            SetCapture(window_);
            setDown(true);
            return 0;
        case WM_MOUSEMOVE:
            if (held_) setDown(pointerInside(lParam));
            return 0;
        case WM_LBUTTONUP: {
            if (!held_) return 0;
            const bool click = pointerInside(lParam);
            // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED back here before it
            // returns.
            held_ = false;
            setDown(false);
            ReleaseCapture();
            // Sent last: the parent handles the click before SendMessageA returns and may open a
            // modal box meanwhile, so the press must be over by then.
            if (click)
                SendMessageA(GetParent(window_), WM_COMMAND, MAKEWPARAM(IdOf(which_), BN_CLICKED),
                             reinterpret_cast<LPARAM>(window_));
            return 0;
        }
        // Also comes when another window takes the mouse; the button would otherwise stay pushed
        // in with no release to come.
        case WM_CAPTURECHANGED:
            held_ = false;
            setDown(false);
            return 0;
        case WM_ENABLE:
            // Giving up the mouse brings WM_CAPTURECHANGED, which ends the press without a click.
            if (wParam == FALSE && held_) ReleaseCapture();
            return 0;
        default:
            return byDefault(message, wParam, lParam);
    }
}

void SpeedButton::paint(HDC dc, Rect client) {
    const std::optional<PictureName> picture = PictureOfButton(which_);
    const std::string_view caption = TextOf(which_).caption;
    const TextLook look{FontOf(TextRole::Window), Palette::Black, Ampersand::MarksAccelerator};
    ButtonLook state;
    state.picture = picture ? &PictureOf(*picture) : nullptr;
    // Measured with the look it is drawn with, so the accelerator's '&' adds no width.
    state.captionWidth = caption.empty() ? 0 : TextSize(dc, look, caption).width;
    state.enabled = enabled();
    state.down = down_;
    GdiCanvas canvas(dc);
    const Rect captionBox = PaintSpeedButton(canvas, client, state);
    if (!caption.empty()) DrawCaption(dc, captionBox, look, caption, state.enabled);
    PaintLaterBevels(dc, ControlOf(which_));
}

}  // namespace zelvor
