// The pointer's leaving is reported once asked for, so each entry asks again.
#include "win/LinkLabel.h"

#include <shellapi.h>
#include <windowsx.h>

#include "frontend/Palette.h"
#include "win/CText.h"
#include "win/Fonts.h"
#include "win/GdiCanvas.h"
#include "win/Scale.h"
#include "win/TextDrawing.h"

namespace zelvor {
namespace {

constexpr const char* ClassName = "ZelvorLinkLabel";

TextLook LookOf(bool hovered) {
    return hovered ? TextLook{UnderlinedDialogFont(), Palette::Blue}
                   : TextLook{FontOf(TextRole::Dialog), Palette::Black};
}

}  // namespace

void LinkLabel::RegisterWindowClass(HINSTANCE instance) {
    Register(instance, {ClassName, LoadCursor(nullptr, IDC_ARROW)});
}

LinkLabel::LinkLabel(HWND parent, Point topLeft, std::string_view text)
    : topLeft_(topLeft), text_(text) {
    create(ClassName, CText(text).c_str(), WS_CHILD | WS_VISIBLE, {}, parent);
    place();
}

void LinkLabel::place() {
    HDC dc = GetDC(window_);
    const Rect area = Scaled(MakeRect(topLeft_, TextSize(dc, LookOf(false), text_)));
    ReleaseDC(window_, dc);
    MoveWindow(window_, area.x, area.y, area.width, area.height, TRUE);
}

void LinkLabel::setHovered(bool hovered) {
    if (hovered == hovered_) return;
    hovered_ = hovered;
    InvalidateRect(window_, nullptr, FALSE);
}

LRESULT LinkLabel::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MOUSEMOVE:
            if (!hovered_) {
                TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, window_, 0};
                TrackMouseEvent(&track);
            }
            setHovered(true);
            return 0;
        case WM_MOUSELEAVE:
            held_ = false;
            setHovered(false);
            return 0;
        case WM_LBUTTONDOWN:
            held_ = true;
            return 0;
        case WM_LBUTTONUP:
            if (held_ && GotoWebAddress) open();
            held_ = false;
            return 0;
        default:
            return byDefault(message, wParam, lParam);
    }
}

void LinkLabel::paint(HDC dc, Rect client) {
    // Opaque: the label fills its rectangle with the dialog's colour before its text.
    GdiCanvas(dc).fillRect(client, Palette::Peach);
    DrawTextIn(dc, client, LookOf(hovered_), text_);
}

void LinkLabel::open() const {
    // The default action, without an owner, parameters or working directory; a failure shows
    // nothing and leaves the dialog as it is.
    const CText address(WebAddress);
    SHELLEXECUTEINFOA execute{};
    execute.cbSize = sizeof(execute);
    execute.fMask = SEE_MASK_FLAG_NO_UI;
    execute.lpFile = address.c_str();
    // The help dialog's link shows the website maximised.
    execute.nShow = SW_SHOWMAXIMIZED;
    ShellExecuteExA(&execute);
}

}  // namespace zelvor
