// The help dialog on the system's dialog manager, which gives Enter and Space their stock
// meaning; Esc and the Cancel button's letter are the shared behaviour's.
#include "win/Zelvor2.h"

#include <commctrl.h>

#include <cstddef>

#include "frontend/HelpDialogLayout.h"
#include "frontend/HelpDialogSurface.h"
#include "frontend/Pictures.h"
#include "frontend/SpeedButtonFace.h"
#include "frontend/Texts.h"
#include "win/CText.h"
#include "win/Failure.h"
#include "win/Fonts.h"
#include "win/GdiCanvas.h"
#include "win/Placement.h"
#include "win/Scale.h"
#include "win/TextDrawing.h"
#include "win/Tooltips.h"

namespace zelvor {
namespace {

// The dotted focus frame inside the Cancel button's edges.
constexpr int FocusInset = 3;
// A fixed dialog frame with a title bar and no buttons in it.
constexpr DWORD DialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION;

// A dialog with no controls; they are created from the layout once the dialog exists.
struct EmptyDialogTemplate {
    // The control count is zero, so no item records need to follow. With no WS_VISIBLE in the
    // style, the dialog stays hidden until ShowModal.
    DLGTEMPLATE dialog{DialogStyle, 0, 0, 0, 0, 0, 0};
    // The dialog manager reads these three words straight after the header, so their order and
    // adjacency matter. Each zero is an absent entry: no menu, the standard dialog class, an empty
    // title. A font entry would follow only if the style had DS_SETFONT.
    WORD menu = 0;
    WORD windowClass = 0;
    WORD title = 0;
};

// Made on the first call and kept for the life of the process, because the dialog manager goes on
// using the handle after WM_CTLCOLORDLG returns it.
HBRUSH PeachBrush() {
    static const HBRUSH brush = CreateSolidBrush(ToColorRef(Palette::Peach));
    return brush;
}

// The layout is in unscaled units and MoveWindow wants device pixels, hence Scaled. The move asks
// for no repaint, since place() invalidates the whole dialog at its end.
void PlaceControl(HWND control, HelpControl which) {
    const Rect place = Scaled(HelpDialogLayout::geometry(which));
    MoveWindow(control, place.x, place.y, place.width, place.height, FALSE);
}

// Draws both columns in one pass, measuring each text first because the layout's answer depends on
// its size. Row 2, for example, uses the controls two after Label1 and two after Label5, so the
// labels of each column must stay consecutive in HelpControl, in the order of Texts::KeyTable.
void PaintKeyTable(HDC dc) {
    const TextLook keys{FontOf(TextRole::KeyName), Palette::Black};
    const TextLook actions{FontOf(TextRole::Dialog), Palette::Black};
    for (std::size_t row = 0; row < Texts::KeyTable.size(); ++row) {
        const Texts::KeyRow& text = Texts::KeyTable[row];
        const auto keyLabel = static_cast<HelpControl>(static_cast<int>(HelpControl::Label1) + row);
        const auto actionLabel =
            static_cast<HelpControl>(static_cast<int>(HelpControl::Label5) + row);
        DrawTextIn(dc, HelpDialogLayout::geometry(keyLabel, TextSize(dc, keys, text.key)), keys,
                   text.key);
        DrawTextIn(dc, HelpDialogLayout::geometry(actionLabel, TextSize(dc, actions, text.action)),
                   actions, text.action);
    }
}

}  // namespace

// WM_INITDIALOG arrives while the create call is still running, so Procedure sets dialog_ and
// FormCreate builds the controls before this constructor returns. The object's address travels as
// the creation parameter and is kept by the window, so the object must stay where it is.
TMorvo2::TMorvo2(HINSTANCE instance, HWND owner) {
    static const EmptyDialogTemplate empty;
    Made(CreateDialogIndirectParamA(instance, &empty.dialog, owner, Procedure,
                                    reinterpret_cast<LPARAM>(this)),
         "the help dialog");
}

INT_PTR CALLBACK TMorvo2::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* form = reinterpret_cast<TMorvo2*>(lParam);
        form->dialog_ = dialog;
        // Later messages carry no creation parameter, so the pointer is kept in the dialog's user
        // slot.
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    }
    auto* form = reinterpret_cast<TMorvo2*>(GetWindowLongPtrA(dialog, DWLP_USER));
    // Some messages come before WM_INITDIALOG, when the slot is still zero; FALSE leaves them to
    // the dialog manager.
    if (form == nullptr) return FALSE;
    return form->onMessage(message, wParam, lParam);
}

INT_PTR TMorvo2::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            FormCreate();
            // The focus is given at each showing.
            return FALSE;
        case WM_CTLCOLORDLG:
            // For this message the brush itself is the return value, not a TRUE or FALSE. The
            // dialog's background is erased with it before FormPaint draws, which is why FormPaint
            // fills no background.
            return reinterpret_cast<INT_PTR>(PeachBrush());
        case WM_PAINT:
            FormPaint();
            return TRUE;
        case WM_DRAWITEM:
            PaintCancel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_COMMAND:
            // Esc, the letter and Cancel send IDCANCEL; Enter on the focused owner-drawn button
            // sends IDOK.
            if (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDOK) modalResult_ = IDCANCEL;
            // Nothing is hidden or destroyed here. The loop in ShowModal sees the new modalResult_
            // as soon as the current message has been handled, and does the closing.
            return TRUE;
        default:
            return FALSE;
    }
}

void TMorvo2::FormCreate() {
    SetWindowTextA(dialog_, CText(Texts::HelpTitle).c_str());

    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog_, GWLP_HINSTANCE));
    WebLabel1.emplace(dialog_, HelpDialogLayout::geometry(HelpControl::WebLabel1).topLeft(),
                      Texts::LinkText);
    WebLabel1->WebAddress = Texts::WebsiteAddress;
    // The button takes IDCANCEL as its identifier, so a click sends the same command as Esc. It
    // starts with no size; place() gives it one.
    BitBtn1 = Made(CreateWindowExA(0, WC_BUTTONA, CText(Texts::CancelCaption).c_str(),
                                   WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 0, 0, 0, 0,
                                   dialog_, reinterpret_cast<HMENU>(IDCANCEL), instance, nullptr),
                   "the help dialog's Cancel button");
    AddTooltip(MakeTooltips(dialog_), BitBtn1, Texts::CancelHint);
    place();
}

// Needs both controls to exist, so FormCreate calls it last. It can be run again to lay everything
// out at a changed scale factor.
void TMorvo2::place() {
    FitClientArea(dialog_, Scaled(HelpDialogLayout::ClientSize()));
    WebLabel1->place();
    PlaceControl(BitBtn1, HelpControl::BitBtn1);
    SendMessageA(BitBtn1, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(TextRole::Dialog)), FALSE);
    InvalidateRect(dialog_, nullptr, TRUE);
}

void TMorvo2::FormPaint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog_, &paint);
    const ScaledDc scaled(dc);
    GdiCanvas canvas(dc);
    PaintHelpDialogSurface(canvas);
    const TextLook text{FontOf(TextRole::Dialog), Palette::Black};
    PaintKeyTable(dc);
    DrawTextIn(dc, HelpDialogLayout::geometry(HelpControl::Label9), text, Texts::CopyrightLine,
               DT_CENTER);
    DrawTextIn(
        dc, HelpDialogLayout::geometry(HelpControl::Label10, TextSize(dc, text, Texts::CreditLine)),
        text, Texts::CreditLine, DT_CENTER | DT_VCENTER);
    // The link and the button are windows of their own.
    EndPaint(dialog_, &paint);
}

void TMorvo2::PaintCancel(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    const ScaledDc scaled(dc);
    // The system gives the button's rectangle in device pixels, but the drawing below works in
    // layout units. At a scale factor of 2, a button of 150 by 50 pixels becomes a face of 75 by
    // 25.
    const Size size =
        Unscaled({item.rcItem.right - item.rcItem.left, item.rcItem.bottom - item.rcItem.top});
    const RECT face{0, 0, size.width, size.height};
    const TextLook look{FontOf(TextRole::Dialog), Palette::Black, Ampersand::MarksAccelerator};
    ButtonLook state;
    state.picture = &PictureOf(PictureName::Close);
    // Measured before the face is painted, because PaintSpeedButton takes the width in its state
    // and returns the box where the caption goes.
    state.captionWidth = TextSize(dc, look, Texts::CancelCaption).width;
    state.down = (item.itemState & ODS_SELECTED) != 0;
    GdiCanvas canvas(dc);
    const Rect captionBox = PaintSpeedButton(
        canvas, {face.left, face.top, face.right - face.left, face.bottom - face.top}, state);
    DrawCaption(dc, captionBox, look, Texts::CancelCaption, true);
    if ((item.itemState & ODS_FOCUS) != 0) {
        RECT focus = face;
        InflateRect(&focus, -FocusInset, -FocusInset);
        // The dotted frame keeps one device pixel's dots; only its place scales.
        focus = {focus.left * ScaleFactor(), focus.top * ScaleFactor(), focus.right * ScaleFactor(),
                 focus.bottom * ScaleFactor()};
        // The rectangle is already in device pixels, so the scaling must be off or it would apply
        // twice. At factor 2 the 75 by 25 face gives a frame from 6, 6 to 144, 44. This has to
        // remain the last drawing step, since anything after it would come out unscaled.
        ModifyWorldTransform(dc, nullptr, MWT_IDENTITY);
        DrawFocusRect(dc, &focus);
    }
}

// Measures the outer frame, title bar included, so the dialog must already have been sized by
// place().
void TMorvo2::CentreOnScreen() {
    RECT frame;
    GetWindowRect(dialog_, &frame);
    const Point place = CentredOnScreen({frame.right - frame.left, frame.bottom - frame.top});
    SetWindowPos(dialog_, nullptr, place.x, place.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int TMorvo2::ShowModal() {
    if (!shownBefore_) CentreOnScreen();
    shownBefore_ = true;
    HWND owner = GetWindow(dialog_, GW_OWNER);
    EnableWindow(owner, FALSE);
    ShowWindow(dialog_, SW_SHOW);
    SendMessageA(dialog_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(BitBtn1), TRUE);

    modalResult_ = 0;
    MSG message;
    while (modalResult_ == 0) {
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got <= 0) {
            // The program is ending: the outer loop must see the quit message too.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        // The dialog's keys go the way of every dialog's, before the dialog manager's.
        if (CallMsgFilterA(&message, MSGF_DIALOGBOX) || IsDialogMessageA(dialog_, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    // The owner is enabled before the dialog hides, so that it, not another program, becomes
    // the active window.
    EnableWindow(owner, TRUE);
    ShowWindow(dialog_, SW_HIDE);
    return modalResult_ == 0 ? IDCANCEL : modalResult_;
}

}  // namespace zelvor
