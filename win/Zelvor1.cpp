// The main window's creation, its message handling and its painting.
#include "win/Zelvor1.h"

#include <cstddef>

#include "frontend/Accelerators.h"
#include "frontend/MainWindowLayout.h"
#include "frontend/Texts.h"
#include "win/CText.h"
#include "win/GdiCanvas.h"
#include "win/MainBevels.h"
#include "win/MainLabels.h"
#include "win/Placement.h"
#include "win/Tooltips.h"
#include "win/Zelvor2.h"

namespace zelvor {
namespace {

constexpr const char* ClassName = "TMorvo1";
// A fixed frame with a title bar, the system menu and minimise: no maximise, no sizing.
constexpr DWORD WindowStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr const char* IconResource = "MAINICON";

// Silver like the window; made once, kept for the program's life.
HBRUSH SilverBrush() {
    static const HBRUSH brush = CreateSolidBrush(ToColorRef(Palette::Silver));
    return brush;
}

}  // namespace

void TMorvo1::RegisterWindowClass(HINSTANCE instance) {
    Register(instance, {ClassName, LoadCursor(nullptr, IDC_HAND), SilverBrush(),
                        LoadIconA(instance, IconResource)});
}

TMorvo1::TMorvo1() {
    const Size framed = FramedSize(MainWindowLayout::ClientSize(), WindowStyle);
    create(ClassName, CText(Texts::WindowTitle).c_str(), WindowStyle,
           MakeRect(CentredOnScreen(framed), framed), nullptr);
}

LRESULT TMorvo1::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            FormCreate();
            return 0;
        case WM_TIMER:
            // A tick already queued when the timer stopped is not delivered.
            if (wParam == TickTimer::Id && Timer1->enabled()) Timer1Timer();
            return 0;
        case WM_KEYDOWN:
            game_->FormKeyDown(static_cast<std::uint16_t>(wParam));
            return 0;
        case WM_SYSKEYDOWN:
            // With Alt held the key still reaches the game; the system then gets it for Alt+F4.
            game_->FormKeyDown(static_cast<std::uint16_t>(wParam));
            break;
        case WM_CHAR:
            ClickAccelerator(wParam);
            return 0;
        case WM_SYSCHAR:
            if (ClickAccelerator(wParam)) return 0;
            break;
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED) {
                const int id = LOWORD(wParam) - SpeedButton::FirstId;
                if (id >= 0 && id < ButtonCount) Click(static_cast<Button>(id));
            }
            return 0;
        case WM_DESTROY:
            Timer1->setEnabled(false);
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return byDefault(message, wParam, lParam);
}

void TMorvo1::FormCreate() {
    painter_.forgetShownGlass();
    painter_.FullRepaint = true;
    painter_.setPreviewOrigin(MainWindowLayout::PreviewOrigin());
    Timer1.emplace(window_);
    // Destroyed with the window that owns it.
    const HWND tooltips = MakeTooltips(window_);
    WindowControls controls{window_, *Timer1, {}, *this, painter_};
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const auto which = static_cast<Button>(i);
        buttons_[i].emplace(window_, which, tooltips);
        controls.buttons[i] = &*buttons_[i];
    }
    platform_.emplace(controls);
    for (const Button which : {Button::MoveLeft, Button::Rotate, Button::MoveRight, Button::Put,
                               Button::Pause, Button::Reset})
        platform_->setButtonEnabled(which, false);
    game_.emplace(*platform_);
}

void TMorvo1::PaintControls(HDC dc) {
    for (int i = 0; i < ControlCount; ++i) {
        const auto control = static_cast<Control>(i);
        if (IsBevel(control))
            PaintMainBevel(dc, control);
        else if (control == CounterLabel(Counter::Level))
            PaintLabel(dc, control, platform_->caption(Counter::Level).view());
        else if (control == CounterLabel(Counter::Score))
            PaintLabel(dc, control, platform_->caption(Counter::Score).view());
        else if (MainWindowLayout::SizesToText(control))
            PaintLabel(dc, control, FixedLabelText(control));
        // The speed buttons are windows of their own.
    }
}

void TMorvo1::paint(HDC dc, Rect) {
    PaintControls(dc);
    GdiCanvas canvas(dc);
    painter_.FormPaint(canvas, *game_);
}

void TMorvo1::PaintChanges() {
    HDC dc = GetDC(window_);
    GdiCanvas canvas(dc);
    painter_.FullRepaint = false;
    painter_.FormPaint(canvas, *game_);
    painter_.FullRepaint = true;
    ReleaseDC(window_, dc);
}

bool TMorvo1::ClickAccelerator(WPARAM character) {
    if (character > 0x7F) return false;
    const std::optional<Button> which = ButtonForLetter(static_cast<char>(character));
    if (!which || !buttons_[static_cast<std::size_t>(*which)]->enabled()) return false;
    Click(*which);
    return true;
}

void TMorvo1::Timer1Timer() {
    game_->Timer1Timer();
}

void TMorvo1::Click(Button which) {
    switch (which) {
        case Button::MoveLeft:
            game_->MoveLeft();
            break;
        case Button::Rotate:
            game_->Rotate();
            break;
        case Button::MoveRight:
            game_->MoveRight();
            break;
        case Button::Put:
            game_->Put();
            break;
        case Button::Start:
            game_->Start();
            break;
        case Button::Pause:
            game_->Pause();
            break;
        case Button::Reset:
            game_->Reset();
            break;
        case Button::Close:
            SpeedButton8Click();
            break;
        case Button::Help:
            SpeedButton9Click();
            break;
    }
}

void TMorvo1::SpeedButton8Click() {
    const int answer =
        MessageBoxA(window_, CText(Texts::ExitQuestionText).c_str(),
                    CText(Texts::ExitQuestionTitle).c_str(), MB_YESNO | MB_ICONQUESTION);
    if (answer == IDYES) DestroyWindow(window_);
}

void TMorvo1::SpeedButton9Click() {
    const bool wasEnabled = Timer1->enabled();
    Timer1->setEnabled(false);
    helpDialog_->ShowModal();
    Timer1->setEnabled(wasEnabled);
}

}  // namespace zelvor
