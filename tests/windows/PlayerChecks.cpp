// What the player sees that messages alone do not show, checked under Wine: a button's hint
// under the pointer, enabled or not, and the main window whole again after it is minimised and
// restored under each modal box, which the system leaves wholly to paint. Exits 0 when all hold.
#include <windows.h>
// The common controls' declarations build on those of windows.h.
#include <commctrl.h>

#include <string>

#include "frontend/MainWindowLayout.h"
#include "frontend/SpeedButtons.h"
#include "tests/windows/CheckHelpers.h"
#include "win/SpeedButton.h"
#include "win/StartUp.h"
#include "win/Zelvor1.h"
#include "win/Zelvor2.h"

namespace zelvor {
namespace {

using checks::Check;

// Longer than a tooltip's wait before it shows.
constexpr int HintTimeoutMs = 3000;

bool Enabled(HWND window, Button which) {
    return IsWindowEnabled(GetDlgItem(window, SpeedButton::IdOf(which))) != FALSE;
}

// The shown tooltip's text, empty while none shows.
std::string ShownTooltip() {
    HWND tooltips = nullptr;
    while ((tooltips = FindWindowExA(nullptr, tooltips, TOOLTIPS_CLASSA, nullptr)) != nullptr) {
        if (GetWindowThreadProcessId(tooltips, nullptr) != GetCurrentThreadId()) continue;
        if (!IsWindowVisible(tooltips)) continue;
        char text[128] = {};
        TOOLINFOA tool{};
        tool.cbSize = sizeof(tool);
        tool.lpszText = text;
        if (SendMessageA(tooltips, TTM_GETCURRENTTOOLA, 0, reinterpret_cast<LPARAM>(&tool)))
            return text;
    }
    return {};
}

// Rests the pointer on the button's middle, as a player would.
std::string HintUnderPointer(HWND window, Button which) {
    SetCursorPos(0, 0);
    checks::Pump(300);
    const Rect place = MainWindowLayout::geometry(ControlOf(which));
    POINT middle{place.x + place.width / 2, place.y + place.height / 2};
    ClientToScreen(window, &middle);
    // Two moves: a tooltip starts its wait at a move inside the tool.
    SetCursorPos(middle.x - 1, middle.y);
    checks::Pump(50);
    SetCursorPos(middle.x, middle.y);
    std::string shown;
    for (int waited = 0; shown.empty() && waited < HintTimeoutMs; waited += 100) {
        checks::Pump(100);
        shown = ShownTooltip();
    }
    return shown;
}

void CheckHints() {
    TMorvo1 main;
    HWND window = main.handle();
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    SetForegroundWindow(window);
    const struct {
        Button button;
        bool enabled;
        const char* hint;
    } table[] = {
        {Button::Start, true, "Start game"},
        {Button::Pause, false, "Pause game"},
        {Button::MoveLeft, false, "Move left"},
        {Button::Help, true, "Show help"},
    };
    for (const auto& row : table) {
        const std::string shown = HintUnderPointer(window, row.button);
        Check(Enabled(window, row.button) == row.enabled && shown == row.hint,
              std::string("over ") + (row.enabled ? "enabled " : "disabled ") + row.hint +
                  ", the hint shows: \"" + shown + "\"");
    }
    SetCursorPos(0, 0);
    DestroyWindow(window);
}

// While a modal box is open, the checks are made from a thread timer, which every modal loop
// dispatches: the box shows, the window is painted whole and seen, minimised, restored, seen
// again, and the box answered.
struct UnderBox {
    HWND window = nullptr;
    const char* boxTitle = nullptr;
    WPARAM answer = IDOK;
    int ticks = 0;
    checks::Pixels before;
    checks::Pixels after;
    // What the system had left to paint when the restore reached the window.
    bool windowLeftToPaint = false;
    int controlsLeftToPaint = 0;
    int controls = 0;
    // The box over the window's client area, whose own look may change as it is activated.
    RECT boxArea{};
    bool done = false;
};
UnderBox underBox;

constexpr int TickMs = 100;
// Ticks for paints to reach the screen after a showing.
constexpr int SettleTicks = 5;

WNDPROC gameProcedure = nullptr;

BOOL CALLBACK NoteLeftToPaint(HWND control, LPARAM state) {
    auto& under = *reinterpret_cast<UnderBox*>(state);
    RECT client;
    RECT update;
    GetClientRect(control, &client);
    ++under.controls;
    if (GetUpdateRect(control, &update, FALSE) && EqualRect(&update, &client))
        ++under.controlsLeftToPaint;
    return TRUE;
}

// What the system has left to paint when the restore reaches the window, before the window's
// own procedure, which asks for a repaint of its own there, has run.
LRESULT CALLBACK SeeingWhatIsLeftToPaint(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SIZE && wParam == SIZE_RESTORED) {
        RECT client;
        RECT update;
        GetClientRect(window, &client);
        underBox.windowLeftToPaint =
            GetUpdateRect(window, &update, FALSE) && EqualRect(&update, &client);
        EnumChildWindows(window, NoteLeftToPaint, reinterpret_cast<LPARAM>(&underBox));
    }
    return CallWindowProcA(gameProcedure, window, message, wParam, lParam);
}

// The system repaints a restored window anyway: a minimised window has no client area, and the
// area a window gains is left to paint, the window's and every control's whole, before the
// window hears of its new size. That is looked at here; the window's own repaint on restore
// adds nothing under Wine, so the pixels compared afterwards would be whole without it too.
void Restore(UnderBox& state) {
    gameProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
        state.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SeeingWhatIsLeftToPaint)));
    ShowWindow(state.window, SW_RESTORE);
    SetWindowLongPtrA(state.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gameProcedure));
}

void CALLBACK UnderBoxTick(HWND, UINT, UINT_PTR, DWORD) {
    UnderBox& state = underBox;
    HWND box = FindWindowA(nullptr, state.boxTitle);
    if (state.done || box == nullptr) return;
    ++state.ticks;
    if (state.ticks == 1) {
        // What the window shows is first made whole: under the game-over box the preview may
        // still show the figure before the last, which any full paint replaces.
        RedrawWindow(state.window, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    } else if (state.ticks == SettleTicks) {
        state.before = checks::CaptureScreen(state.window);
        GetWindowRect(box, &state.boxArea);
        MapWindowPoints(nullptr, state.window, reinterpret_cast<POINT*>(&state.boxArea), 2);
        ShowWindow(state.window, SW_MINIMIZE);
    } else if (state.ticks == 2 * SettleTicks) {
        Restore(state);
    } else if (state.ticks == 3 * SettleTicks) {
        state.after = checks::CaptureScreen(state.window);
        state.done = true;
        PostMessageA(box, WM_COMMAND, state.answer, 0);
    }
}

// The window's pixels outside the box, before and after, counted where they differ.
void CheckRestoredUnder(const char* what) {
    const checks::Pixels& before = underBox.before;
    const checks::Pixels& after = underBox.after;
    int differing = 0;
    std::string first;
    const bool sameSize = before.size == after.size;
    for (int y = 0; sameSize && y < before.size.height; ++y)
        for (int x = 0; x < before.size.width; ++x) {
            const POINT pixel{x, y};
            if (PtInRect(&underBox.boxArea, pixel) || before.at(x, y) == after.at(x, y)) continue;
            if (differing++ == 0) first = " from " + std::to_string(x) + "," + std::to_string(y);
        }
    Check(underBox.windowLeftToPaint && underBox.controls > 0 &&
              underBox.controlsLeftToPaint == underBox.controls,
          std::string("restored under ") + what + ", the system left the whole window to paint: " +
              (underBox.windowLeftToPaint ? "its client area" : "not its client area") + ", " +
              std::to_string(underBox.controlsLeftToPaint) + " of its " +
              std::to_string(underBox.controls) + " controls");
    Check(underBox.done && sameSize && differing == 0,
          std::string("minimised and restored under ") + what +
              ", the window shows what it showed: " + std::to_string(differing) + " pixels differ" +
              first);
}

void Arm(HWND window, const char* boxTitle, WPARAM answer) {
    underBox = UnderBox{};
    underBox.window = window;
    underBox.boxTitle = boxTitle;
    underBox.answer = answer;
}

void CheckRestoreUnderModalBoxes(HINSTANCE instance) {
    TMorvo1 main;
    TMorvo2 help(instance, main.handle());
    main.setHelpDialog(help);
    HWND window = main.handle();
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    const UINT_PTR timer = SetTimer(nullptr, 0, TickMs, UnderBoxTick);

    SendMessageA(window, WM_CHAR, 's', 0);
    checks::Pump(1000);
    Arm(window, "Help", IDCANCEL);
    SendMessageA(window, WM_CHAR, 'h', 0);
    CheckRestoredUnder("the help dialog");

    // The exit question does not hold the game; a pause keeps the figure where it is.
    SendMessageA(window, WM_CHAR, 'p', 0);
    Arm(window, "Confirm", IDNO);
    SendMessageA(window, WM_CHAR, 'c', 0);
    CheckRestoredUnder("the exit question");
    SendMessageA(window, WM_CHAR, 'p', 0);

    // Every figure dropped where it enters, until the glass is full: the box comes up inside a
    // tick, and the timer answers it.
    Arm(window, "Information", IDOK);
    for (int drops = 0; !underBox.done && drops < 400; ++drops) {
        SendMessageA(window, WM_KEYDOWN, VK_DOWN, 0);
        checks::Pump(150);
    }
    CheckRestoredUnder("the game-over box");

    KillTimer(nullptr, timer);
    DestroyWindow(window);
}

}  // namespace
}  // namespace zelvor

int main() {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    zelvor::PrepareWindows(instance);
    zelvor::CheckHints();
    zelvor::CheckRestoreUnderModalBoxes(instance);
    return zelvor::checks::Finish();
}
