// What only the Windows API itself can show, checked under Wine in the tests and on Windows by
// hand: the bare tick timer on the system timer, ticks inside a message box's loop, the two
// windows' frames and sizes, and the executable's version record. Exits 0 when all hold.
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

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

void CheckWindows(HINSTANCE instance) {
    zelvor::PrepareWindows(instance);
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
    DestroyWindow(window);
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

int main() {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA probeClass{};
    probeClass.lpfnWndProc = ProbeProcedure;
    probeClass.hInstance = instance;
    probeClass.lpszClassName = "ZelvorTimerProbe";
    RegisterClassA(&probeClass);
    HWND probe = CreateWindowExA(0, probeClass.lpszClassName, "", WS_OVERLAPPED, 0, 0, 10, 10,
                                 nullptr, nullptr, instance, nullptr);

    CheckTimer(probe);
    CheckTicksInsideAMessageBox(probe);
    CheckWindows(instance);
    CheckVersionRecord();
    std::printf("%d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
