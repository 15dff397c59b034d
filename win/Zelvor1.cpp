// The main window's creation, its messages turned into the player's input, and its painting.
#include "win/Zelvor1.h"

#include <cstddef>

#include "frontend/MainWindowLayout.h"
#include "frontend/Texts.h"
#include "win/CText.h"
#include "win/Fonts.h"
#include "win/GdiCanvas.h"
#include "win/KeyPressOf.h"
#include "win/MainBevels.h"
#include "win/MainLabels.h"
#include "win/Placement.h"
#include "win/Scale.h"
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

template <typename E>
std::size_t Index(E which) {
    return static_cast<std::size_t>(which);
}

}  // namespace

void TMorvo1::RegisterWindowClass(HINSTANCE instance) {
    Register(instance, {ClassName, LoadCursor(nullptr, IDC_HAND), SilverBrush(),
                        LoadIconA(instance, IconResource)});
}

TMorvo1::TMorvo1() {
    const Size framed = FramedSize(Scaled(MainWindowLayout::ClientSize()), WindowStyle);
    create(ClassName, CText(Texts::WindowTitle).c_str(), WindowStyle,
           MakeRect(CentredOnScreen(framed), framed), nullptr);
}

LRESULT TMorvo1::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            FormCreate();
            return 0;
        case WM_TIMER:
            if (wParam == TickTimer::Id) behaviour_->tick();
            return 0;
        case WM_KEYDOWN:
            if (const NamedKey named = NamedKeyOf(wParam); named != NamedKey::None)
                behaviour_->key({.named = named});
            return 0;
        case WM_SYSKEYDOWN:
            // With Alt held the key still reaches the game; the system then gets it for Alt+F4.
            if (const NamedKey named = NamedKeyOf(wParam); named != NamedKey::None)
                behaviour_->key({.named = named, .alt = true});
            break;
        case WM_CHAR:
            behaviour_->key(Typed(wParam, false));
            return 0;
        case WM_SYSCHAR:
            // Alt and a letter no enabled button answers to is the system menu's.
            if (behaviour_->key(Typed(wParam, true)).taken) return 0;
            break;
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED) {
                const int id = LOWORD(wParam) - SpeedButton::FirstId;
                if (id >= 0 && id < ButtonCount) behaviour_->click(static_cast<Button>(id));
            }
            return 0;
        case WM_DPICHANGED:
            changeDpi(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_SIZE:
            // Restored from the taskbar, the window may be shown without the paint that a
            // modal box's loop would owe it.
            if (wParam == SIZE_RESTORED) repaintAll();
            break;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return byDefault(message, wParam, lParam);
}

// The controls come first: the behaviour sets their states as it is made.
void TMorvo1::FormCreate() {
    Timer1.emplace(window_);
    // Destroyed with the window that owns it.
    const HWND tooltips = MakeTooltips(window_);
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i].emplace(window_, static_cast<Button>(i), tooltips);
    behaviour_.emplace(*this, MainWindowLayout::PreviewOrigin());
    dialogKeys_.emplace(*behaviour_);
}

void TMorvo1::PaintControls(HDC dc) {
    for (int i = 0; i < ControlCount; ++i) {
        const auto control = static_cast<Control>(i);
        if (IsBevel(control))
            PaintMainBevel(dc, control);
        else if (control == CounterLabel(Counter::Level))
            PaintLabel(dc, control, behaviour_->shownCaption(Counter::Level));
        else if (control == CounterLabel(Counter::Score))
            PaintLabel(dc, control, behaviour_->shownCaption(Counter::Score));
        else if (MainWindowLayout::SizesToText(control))
            PaintLabel(dc, control, FixedLabelText(control));
        // The speed buttons are windows of their own.
    }
}

void TMorvo1::paint(HDC dc, Rect) {
    PaintControls(dc);
    GdiCanvas canvas(dc);
    behaviour_->paint(canvas);
}

void TMorvo1::changeDpi(int dpi, const RECT& suggested) {
    if (ScaleForDpi(dpi)) {
        MakeFonts();
        for (std::optional<SpeedButton>& button : buttons_)
            button->place();
        if (helpDialog_ != nullptr) helpDialog_->place();
    }
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    FitClientArea(window_, Scaled(MainWindowLayout::ClientSize()));
    repaintAll();
}

void TMorvo1::repaintAll() {
    RedrawWindow(window_, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void TMorvo1::invalidate(Rect area) {
    if (area.empty()) return;
    const Rect device = Scaled(area);
    const RECT rect{device.x, device.y, device.right(), device.bottom()};
    InvalidateRect(window_, &rect, TRUE);
}

void TMorvo1::startTimer(int milliseconds) {
    Timer1->start(milliseconds);
}

void TMorvo1::stopTimer() {
    Timer1->stop();
}

// Drawn at once on the window, without waiting for WM_PAINT, and only inside the areas the
// behaviour asked for, as a system paint of those areas would be.
void TMorvo1::repaint(const RepaintAreas& areas) {
    HDC dc = GetDC(window_);
    HRGN clip = CreateRectRgn(0, 0, 0, 0);
    for (const Rect& area : areas.rects()) {
        const Rect device = Scaled(area);
        HRGN part = CreateRectRgn(device.x, device.y, device.right(), device.bottom());
        CombineRgn(clip, clip, part, RGN_OR);
        DeleteObject(part);
    }
    SelectClipRgn(dc, clip);
    DeleteObject(clip);
    {
        const ScaledDc scaled(dc);
        GdiCanvas canvas(dc);
        behaviour_->paint(canvas, areas);
    }
    ReleaseDC(window_, dc);
}

void TMorvo1::setCaption(Counter which, std::string_view text) {
    Rect& shown = counterAreas_[Index(which)];
    invalidate(shown);
    shown = LabelArea(window_, CounterLabel(which), text);
    invalidate(shown);
}

void TMorvo1::setButtonEnabled(Button which, bool enabled) {
    buttons_[Index(which)]->setEnabled(enabled);
}

// The preview is painted on the window, not a window of its own: there is nothing to name.
void TMorvo1::describeNextFigure(std::string_view) {}

// The window gives screen readers only what its system controls carry: a button's name.
void TMorvo1::describeGameState(std::string_view) {}

void TMorvo1::showGameOver() {
    MessageBoxA(window_, CText(Texts::GameOverText).c_str(), CText(Texts::GameOverTitle).c_str(),
                MB_OK | MB_ICONINFORMATION);
}

void TMorvo1::open(Dialog which) {
    if (which == Dialog::Help) {
        helpDialog_->ShowModal();
        behaviour_->closed(which, Answer::Cancel);
    } else if (which == Dialog::ExitQuestion) {
        const int answer =
            MessageBoxA(window_, CText(Texts::ExitQuestionText).c_str(),
                        CText(Texts::ExitQuestionTitle).c_str(), MB_YESNO | MB_ICONQUESTION);
        behaviour_->closed(which, answer == IDYES ? Answer::Yes : Answer::No);
    }
}

void TMorvo1::close() {
    DestroyWindow(window_);
}

}  // namespace zelvor
