// What only the Windows API itself can show, checked under Wine in the tests and on Windows by
// hand: the bare tick timer on the system timer, ticks inside a message box's loop, the two
// windows' frames and sizes, the window's messages reaching the game and its paints the screen,
// a failed start, and the executable's version record. Exits 0 when all hold.
#include <windows.h>
// The common controls' declarations build on those of windows.h.
#include <commctrl.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/GlassPainter.h"
#include "frontend/Palette.h"
#include "frontend/Texts.h"
#include "glass/GlassGrid.h"
#include "win/Fonts.h"
#include "win/PictureBitmaps.h"
#include "win/SpeedButton.h"
#include "win/StartUp.h"
#include "win/TickTimer.h"
#include "win/Zelvor1.h"
#include "win/Zelvor2.h"

namespace {

using zelvor::TickTimer;

int failures = 0;

void Check(bool holds, const std::string& what) {
    std::printf("%s %s\n", holds ? "ok  " : "FAIL", what.c_str());
    if (!holds) ++failures;
}

double NowMs() {
    LARGE_INTEGER count;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The tick times a window's timer delivered, and what to do at each tick.
struct TickLog {
    std::vector<double> ticks;
    std::function<void()> onTick;
};
TickLog tickLog;

LRESULT CALLBACK ProbeProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == TickTimer::Id) {
        tickLog.ticks.push_back(NowMs());
        if (tickLog.onTick) tickLog.onTick();
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Runs the message loop for a while.
void Pump(double milliseconds) {
    const double end = NowMs() + milliseconds;
    for (double now = NowMs(); now < end; now = NowMs()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now) + 1,
                                  QS_ALLINPUT);
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
    }
}

// The first tick after the given time, in ms after it; -1 if none came.
double FirstTickAfter(double start) {
    for (const double tick : tickLog.ticks)
        if (tick >= start) return tick - start;
    return -1;
}

// Periods are long against the timer's grain and the test's own work, and the margins wide:
// each case tells a new period from a running one by more than half a period.
constexpr int Period = 300;
constexpr double Early = 40;
constexpr double Late = 120;

bool Around(double measured, double expected) {
    return measured >= expected - Early && measured <= expected + Late;
}

// A timer of the probe window, and an empty log.
TickTimer FreshTimer(HWND probe) {
    tickLog = {};
    return TickTimer(probe);
}

std::string Ms(double value) {
    return std::to_string(static_cast<int>(value)) + " ms";
}

void CheckTimer(HWND probe) {
    {
        FreshTimer(probe);
        Pump(Period);
        Check(tickLog.ticks.empty(), "a timer never started makes no calls");
    }
    {
        TickTimer timer = FreshTimer(probe);
        const double start = NowMs();
        timer.start(Period);
        Pump(Period / 2.0);
        timer.stop();
        const double restart = NowMs();
        timer.start(Period);
        Pump(Period * 1.5);
        timer.stop();
        Check(FirstTickAfter(start) >= Period / 2.0, "stopped before its first period, no tick");
        Check(Around(FirstTickAfter(restart), Period),
              "stopped and started again, the next tick comes a full period later: " +
                  Ms(FirstTickAfter(restart)));
        const std::size_t ticks = tickLog.ticks.size();
        Pump(Period * 1.5);
        Check(tickLog.ticks.size() == ticks, "stopped, it makes no calls");
    }
    {
        TickTimer timer = FreshTimer(probe);
        timer.start(Period);
        Pump(Period / 2.0);
        const double change = NowMs();
        timer.start(Period * 2);
        Pump(Period * 2.5);
        timer.stop();
        Check(Around(FirstTickAfter(change), Period * 2),
              "started again while running, a new period of the new length: " +
                  Ms(FirstTickAfter(change)));
    }
}

void CheckTicksInsideAMessageBox(HWND probe) {
    constexpr int TicksToSee = 4;
    constexpr const char* Title = "Ticks go on";
    TickTimer timer = FreshTimer(probe);
    timer.start(Period / 6);
    tickLog.onTick = [&] {
        if (tickLog.ticks.size() != TicksToSee) return;
        // The box belongs to this thread, so it is closed from inside its own loop.
        HWND box = FindWindowA(nullptr, Title);
        if (box != nullptr) PostMessageA(box, WM_COMMAND, IDOK, 0);
    };
    MessageBoxA(probe, "Ticks arrive while this box waits.", Title, MB_OK | MB_ICONINFORMATION);
    timer.stop();
    Check(tickLog.ticks.size() >= TicksToSee,
          "ticks arrive while a message box waits: " + std::to_string(tickLog.ticks.size()));
}

zelvor::Size ClientSize(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

bool HasStyle(HWND window, LONG_PTR style) {
    return (GetWindowLongPtrA(window, GWL_STYLE) & style) == style;
}

// A key message's context bit: Alt was held.
constexpr LPARAM AltHeld = 1 << 29;

void CheckWindows(HINSTANCE instance) {
    zelvor::TMorvo1 main;
    zelvor::TMorvo2 help(instance, main.handle());
    HWND window = main.handle();

    Check(ClientSize(window) == zelvor::Size{348, 338},
          "the main window's client area is 348 by 338");
    Check(HasStyle(window, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX),
          "the main window has a title bar, a system menu and minimise");
    Check(!HasStyle(window, WS_MAXIMIZEBOX) && !HasStyle(window, WS_THICKFRAME),
          "the main window cannot be maximised or sized");
    RECT frame;
    GetWindowRect(window, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    Check(frame.left == (GetSystemMetrics(SM_CXSCREEN) - width) / 2 &&
              frame.top == (GetSystemMetrics(SM_CYSCREEN) - height) / 2,
          "the main window is centred on the screen");
    char title[64] = {};
    GetWindowTextA(window, title, sizeof(title));
    Check(std::string(title) == "Zelvor 2.0", "the main window's caption is \"Zelvor 2.0\"");

    HWND dialog = help.handle();
    Check(!IsWindowVisible(dialog), "the help dialog is created hidden");
    Check(ClientSize(dialog) == zelvor::Size{289, 206},
          "the help dialog's client area is 289 by 206");
    Check(HasStyle(dialog, WS_CAPTION) && !HasStyle(dialog, WS_SYSMENU) &&
              !HasStyle(dialog, WS_THICKFRAME),
          "the help dialog has a fixed frame with a title bar and no buttons in it");
    GetWindowTextA(dialog, title, sizeof(title));
    Check(std::string(title) == "Help", "the help dialog's caption is \"Help\"");

    // The system closes the window after the game has seen the key.
    SendMessageA(window, WM_SYSKEYDOWN, VK_F4, AltHeld);
    Pump(Period);
    const bool closed = !IsWindow(window);
    if (!closed) DestroyWindow(window);
    Check(closed, "Alt+F4 closes the main window");
}

using zelvor::Button;

bool ButtonEnabled(HWND window, Button which) {
    return IsWindowEnabled(GetDlgItem(window, zelvor::SpeedButton::IdOf(which))) != FALSE;
}

constexpr int GlassWidth = zelvor::GlassCols * zelvor::GlassCellSize;
constexpr int GlassHeight = zelvor::GlassRows * zelvor::GlassCellSize;
// An empty cell's navy as a 32-bit DIB holds it, blue in the lowest byte.
constexpr std::uint32_t EmptyPixel =
    zelvor::Palette::Navy.red << 16 | zelvor::Palette::Navy.green << 8 | zelvor::Palette::Navy.blue;

// The glass's cells as the screen shows them: 0 for an empty cell's pixel, 1 for any other.
std::string GlassOnScreen(HWND window) {
    constexpr int Width = GlassWidth;
    constexpr int Height = GlassHeight;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = Width;
    info.bmiHeader.biHeight = -Height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC screen = GetDC(window);
    HDC copy = CreateCompatibleDC(screen);
    const HGDIOBJ before = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, Width, Height, screen, zelvor::GlassOrigin.x, zelvor::GlassOrigin.y,
           SRCCOPY);
    GdiFlush();
    std::string glass(static_cast<std::size_t>(Width) * Height, '0');
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    for (std::size_t i = 0; i < glass.size(); ++i)
        if ((pixels[i] & 0xFFFFFF) != EmptyPixel) glass[i] = '1';
    SelectObject(copy, before);
    DeleteDC(copy);
    ReleaseDC(window, screen);
    DeleteObject(bitmap);
    return glass;
}

// The leftmost column of the glass with anything in it, in pixels; -1 when it is empty.
int LeftmostFilled(const std::string& glass) {
    int leftmost = -1;
    for (std::size_t i = 0; i < glass.size(); ++i) {
        const int x = static_cast<int>(i % GlassWidth);
        if (glass[i] == '1' && (leftmost < 0 || x < leftmost)) leftmost = x;
    }
    return leftmost;
}

// Runs the message loop until the glass shows something other than it did, for at most a while.
std::string PumpUntilGlassChanges(HWND window, const std::string& from, double milliseconds) {
    const double end = NowMs() + milliseconds;
    std::string glass = GlassOnScreen(window);
    while (glass == from && NowMs() < end) {
        Pump(50);
        glass = GlassOnScreen(window);
    }
    return glass;
}

// While a modal loop runs, the probe's ticks find its window by title and answer it.
void AnswerWhenShown(TickTimer& timer, const char* windowClass, const char* title, WPARAM answer,
                     bool& shown) {
    tickLog = {};
    shown = false;
    tickLog.onTick = [=, &shown] {
        HWND window = FindWindowA(windowClass, title);
        if (window == nullptr || !IsWindowVisible(window)) return;
        shown = true;
        PostMessageA(window, WM_COMMAND, answer, 0);
    };
    timer.start(Period / 10);
}

void Click(HWND window, Button which) {
    HWND button = GetDlgItem(window, zelvor::SpeedButton::IdOf(which));
    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
}

// Keys, clicks and the dialogs' answers reach the game, and its paints reach the screen; what the
// game then does is the shared behaviour's, tested on its own.
void CheckWiring(HINSTANCE instance, HWND probe) {
    zelvor::TMorvo1 main;
    zelvor::TMorvo2 help(instance, main.handle());
    main.setHelpDialog(help);
    HWND window = main.handle();
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    const std::string empty = GlassOnScreen(window);

    SendMessageA(window, WM_CHAR, 's', 0);
    Check(!ButtonEnabled(window, Button::Start) && ButtonEnabled(window, Button::Pause),
          "S typed presses Start");
    std::string glass = PumpUntilGlassChanges(window, empty, 3000);
    const int entered = LeftmostFilled(glass);
    Check(entered >= 0, "the first figure is painted on the screen");

    SendMessageA(window, WM_KEYDOWN, VK_LEFT, 0);
    Check(LeftmostFilled(GlassOnScreen(window)) < entered, "Left moves it left on the screen");
    SendMessageA(window, WM_SYSKEYDOWN, VK_RIGHT, AltHeld);
    Check(LeftmostFilled(GlassOnScreen(window)) == entered, "Alt+Right moves it right");

    SendMessageA(window, WM_SYSCHAR, 'p', AltHeld);
    Check(!ButtonEnabled(window, Button::MoveLeft), "Alt+P presses Pause");
    Click(window, Button::Pause);
    Check(ButtonEnabled(window, Button::MoveLeft), "a click on Pause presses it");

    TickTimer timer(probe);
    bool shown = false;
    AnswerWhenShown(timer, nullptr, "Help", IDCANCEL, shown);
    SendMessageA(window, WM_CHAR, 'h', 0);
    timer.stop();
    glass = GlassOnScreen(window);
    Check(shown && IsWindowEnabled(window), "H shows help modally; its Cancel closes it");
    Check(PumpUntilGlassChanges(window, glass, 3000) != glass,
          "the game falls again once help is closed");

    AnswerWhenShown(timer, "#32770", "Confirm", IDNO, shown);
    Click(window, Button::Close);
    timer.stop();
    SendMessageA(window, WM_CHAR, 'p', 0);
    Check(shown && IsWindow(window) && !ButtonEnabled(window, Button::MoveLeft),
          "No to the exit question keeps the game and its keys");

    AnswerWhenShown(timer, "#32770", "Confirm", IDYES, shown);
    SendMessageA(window, WM_CHAR, 'c', 0);
    timer.stop();
    const bool closed = !IsWindow(window);
    // Left open by a failed check, the window would outlive the object its messages go to.
    if (!closed) DestroyWindow(window);
    MSG quit;
    Check(shown && closed && PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE),
          "Yes to it closes the window and ends the message loop");
    tickLog = {};
}

// What a start that fails at some stage leaves out, and how the player is told of it.
struct FailedStart {
    const char* stage;
    const char* missing;
};
constexpr FailedStart FailedStarts[] = {
    // The classes are registered twice.
    {"class", "the window class TMorvo1"},
    {"window", "a window of the class TMorvo1"},
    {"control", "a window of the class ZelvorSpeedButton"},
    {"help", "a window of the class ZelvorLinkLabel"},
};

// Run as a program of its own, since the failure ends it: makes only what the stage allows,
// then the windows.
int StartFailingAt(HINSTANCE instance, std::string_view stage) {
    if (stage == "class") {
        zelvor::PrepareWindows(instance);
        zelvor::PrepareWindows(instance);
    } else if (stage != "window") {
        const INITCOMMONCONTROLSEX commonControls{sizeof(commonControls), ICC_WIN95_CLASSES};
        InitCommonControlsEx(&commonControls);
        zelvor::MakeFonts();
        zelvor::MakePictureBitmaps();
        zelvor::TMorvo1::RegisterWindowClass(instance);
        if (stage == "help") zelvor::SpeedButton::RegisterWindowClass(instance);
    }
    zelvor::TMorvo1 main;
    zelvor::TMorvo2 help(instance, main.handle());
    return 0;
}

struct Outcome {
    DWORD status = 0;
    // The message box's texts, one after another.
    std::string told;
    bool windowShown = false;
};

struct ShownWindow {
    DWORD process;
    bool shown = false;
};

BOOL CALLBACK NoteShownWindow(HWND window, LPARAM found) {
    auto& seek = *reinterpret_cast<ShownWindow*>(found);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char className[32] = {};
    GetClassNameA(window, className, sizeof(className));
    if (process == seek.process && std::string_view(className) == "TMorvo1" &&
        IsWindowVisible(window))
        seek.shown = true;
    return TRUE;
}

BOOL CALLBACK NoteText(HWND control, LPARAM told) {
    char text[256] = {};
    GetWindowTextA(control, text, sizeof(text));
    *reinterpret_cast<std::string*>(told) += std::string(text) + " | ";
    return TRUE;
}

// Starts this program at a failing stage, reads the message box it shows and answers it.
Outcome RunFailingStart(const char* stage) {
    constexpr DWORD Patience = 20000;
    constexpr DWORD Step = 50;
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string command = std::string("\"") + path + "\" " + stage;
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    Outcome outcome;
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return outcome;
    const std::string title(zelvor::Texts::WindowTitle);
    HWND box = nullptr;
    for (DWORD waited = 0; box == nullptr && waited < Patience; waited += Step) {
        if (WaitForSingleObject(process.hProcess, Step) == WAIT_OBJECT_0) break;
        box = FindWindowA("#32770", title.c_str());
    }
    if (box != nullptr) {
        EnumChildWindows(box, NoteText, reinterpret_cast<LPARAM>(&outcome.told));
        ShownWindow main{process.dwProcessId};
        EnumWindows(NoteShownWindow, reinterpret_cast<LPARAM>(&main));
        outcome.windowShown = main.shown;
        PostMessageA(box, WM_COMMAND, IDOK, 0);
    }
    if (WaitForSingleObject(process.hProcess, Patience) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 0);
    GetExitCodeProcess(process.hProcess, &outcome.status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return outcome;
}

void CheckFailedStarts() {
    for (const FailedStart& start : FailedStarts) {
        const Outcome outcome = RunFailingStart(start.stage);
        Check(outcome.status == 1 && outcome.told.find(start.missing) != std::string::npos &&
                  !outcome.windowShown,
              std::string("Windows not making ") + start.missing +
                  ", a message box says so, no window shows and the status is 1: status " +
                  std::to_string(outcome.status) + ", told \"" + outcome.told + "\"");
    }
}

std::string VersionString(const void* record, const char* name) {
    char* value = nullptr;
    UINT length = 0;
    const std::string path = std::string("\\StringFileInfo\\080904E4\\") + name;
    if (!VerQueryValueA(record, path.c_str(), reinterpret_cast<void**>(&value), &length)) return {};
    return std::string(value);
}

void CheckVersionRecord() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    const DWORD size = GetFileVersionInfoSizeA(path, nullptr);
    std::string record(size, '\0');
    Check(size > 0 && GetFileVersionInfoA(path, 0, size, record.data()),
          "the executable has a version record");
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    const bool hasFixed =
        VerQueryValueA(record.data(), "\\", reinterpret_cast<void**>(&fixed), &length);
    Check(hasFixed && fixed->dwFileVersionMS == MAKELONG(0, 2) &&
              fixed->dwFileVersionLS == MAKELONG(4, 2) &&
              fixed->dwProductVersionMS == MAKELONG(0, 2) &&
              fixed->dwProductVersionLS == MAKELONG(4, 2),
          "file and product version 2.0.2.4");
    Check(hasFixed && fixed->dwFileType == VFT_APP, "the record is an application's");
    Check(VersionString(record.data(), "ProductName") == "Zelvor" &&
              VersionString(record.data(), "InternalName") == "Zelvor" &&
              VersionString(record.data(), "OriginalFilename") == "Zelvor",
          "ProductName, InternalName and OriginalFilename are \"Zelvor\", in English (United "
          "Kingdom), code page 1252");
    Check(LoadIconA(GetModuleHandleA(nullptr), "MAINICON") != nullptr,
          "the executable holds the program icon");
}

}  // namespace

int main(int argc, char** argv) {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    if (argc > 1) return StartFailingAt(instance, argv[1]);
    WNDCLASSA probeClass{};
    probeClass.lpfnWndProc = ProbeProcedure;
    probeClass.hInstance = instance;
    probeClass.lpszClassName = "ZelvorTimerProbe";
    RegisterClassA(&probeClass);
    HWND probe = CreateWindowExA(0, probeClass.lpszClassName, "", WS_OVERLAPPED, 0, 0, 10, 10,
                                 nullptr, nullptr, instance, nullptr);

    CheckTimer(probe);
    CheckTicksInsideAMessageBox(probe);
    zelvor::PrepareWindows(instance);
    CheckWindows(instance);
    CheckWiring(instance, probe);
    CheckFailedStarts();
    CheckVersionRecord();
    std::printf("%d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
