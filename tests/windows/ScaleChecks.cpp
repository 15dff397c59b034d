// The Windows game at the display density Wine is set to: the factor it takes, the windows'
// sizes, and every pixel outside text at 2x a square of the 1x window's pixel: against a second
// window at 1x, or at 1x against the same window told it moved to a screen of 192 dpi.
// Usage: zelvor_scale_checks.exe DPI FACTOR. Exits 0 when all hold.
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/MainWindowLayout.h"
#include "frontend/Scaling.h"
#include "frontend/SpeedButtons.h"
#include "frontend/Texts.h"
#include "tests/windows/CheckHelpers.h"
#include "win/Fonts.h"
#include "win/MainLabels.h"
#include "win/Scale.h"
#include "win/StartUp.h"
#include "win/Zelvor1.h"
#include "win/Zelvor2.h"

namespace zelvor {
namespace {

std::string Text(zelvor::Size size) {
    return std::to_string(size.width) + " by " + std::to_string(size.height);
}

// The areas of the main window, in layout pixels, where text is drawn: the labels as wide as
// the window measures them at the current factor, and the buttons with captions; and the
// preview.
void AddTextAreas(HWND window, std::vector<zelvor::Rect>& areas) {
    using zelvor::Control;
    for (const Control label : {Control::Label1, Control::Label2, Control::Label3, Control::Label4,
                                Control::Label5, Control::Label6}) {
        const std::string_view text = label == zelvor::CounterLabel(zelvor::Counter::Level) ||
                                              label == zelvor::CounterLabel(zelvor::Counter::Score)
                                          ? "0"
                                          : zelvor::FixedLabelText(label);
        areas.push_back(zelvor::LabelArea(window, label, text));
    }
    for (std::size_t i = 0; i < zelvor::Texts::Buttons.size(); ++i)
        if (!zelvor::Texts::Buttons[i].caption.empty())
            areas.push_back(zelvor::MainWindowLayout::geometry(
                zelvor::ControlOf(static_cast<zelvor::Button>(i))));
    // Not text, but each window's game previews a figure of its own drawing.
    areas.push_back(zelvor::MainWindowLayout::geometry(zelvor::Control::Bevel4));
}

bool InAny(const std::vector<zelvor::Rect>& areas, int x, int y) {
    for (const zelvor::Rect& area : areas)
        if (x >= area.x && x < area.right() && y >= area.y && y < area.bottom()) return true;
    return false;
}

// Every pixel of the big picture outside the areas is a square of the small one's.
void CheckDoubled(const checks::Pixels& big, const checks::Pixels& small,
                  const std::vector<Rect>& text, const std::string& where) {
    constexpr int Factor = 2;
    int wrong = 0;
    std::string first;
    for (int y = 0; y < small.size.height; ++y)
        for (int x = 0; x < small.size.width; ++x) {
            if (InAny(text, x, y)) continue;
            for (int dy = 0; dy < Factor; ++dy)
                for (int dx = 0; dx < Factor; ++dx)
                    if (big.at(x * Factor + dx, y * Factor + dy) != small.at(x, y) && wrong++ == 0)
                        first = " from " + std::to_string(x) + "," + std::to_string(y);
        }
    checks::Check(
        big.size == Size{small.size.width * Factor, small.size.height * Factor} && wrong == 0,
        where + " every pixel is a square of the 1x window's pixel: " + std::to_string(wrong) +
            " wrong" + first);
}

}  // namespace
}  // namespace zelvor

int main(int argc, char** argv) {
    using namespace zelvor::checks;
    if (argc != 3) return 2;
    const int dpi = std::atoi(argv[1]);
    const int factor = std::atoi(argv[2]);
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    zelvor::PrepareWindows(instance);
    Check(zelvor::DpiOf(nullptr) == dpi, "the system's density is " + std::to_string(dpi) + ": " +
                                             std::to_string(zelvor::DpiOf(nullptr)));
    Check(zelvor::ScaleFactor() == factor, "the windows are drawn at " + std::to_string(factor) +
                                               "x: " + std::to_string(zelvor::ScaleFactor()));

    zelvor::TMorvo1 scaled;
    zelvor::TMorvo2 help(instance, scaled.handle());
    scaled.setHelpDialog(help);
    Check(ClientSize(scaled.handle()) == zelvor::Size{348 * factor, 338 * factor},
          "the main window's client area is " + zelvor::Text(ClientSize(scaled.handle())));
    Check(ClientSize(help.handle()) == zelvor::Size{289 * factor, 206 * factor},
          "the help dialog's client area is " + zelvor::Text(ClientSize(help.handle())));
    ShowWindow(scaled.handle(), SW_SHOWNORMAL);
    UpdateWindow(scaled.handle());
    Pump(400);
    if (factor == 1) {
        // Moved to a screen of twice the density, the same window grows where Windows suggests.
        const zelvor::checks::Pixels small = CaptureClient(scaled.handle());
        std::vector<zelvor::Rect> text;
        zelvor::AddTextAreas(scaled.handle(), text);
        constexpr int Doubled = 2 * zelvor::BaseDpi;
        RECT suggested{20, 30, 20 + 2 * 360, 30 + 2 * 370};
        SendMessageA(scaled.handle(), WM_DPICHANGED, MAKEWPARAM(Doubled, Doubled),
                     reinterpret_cast<LPARAM>(&suggested));
        Pump(400);
        RECT frame;
        GetWindowRect(scaled.handle(), &frame);
        Check(frame.left == 20 && frame.top == 30,
              "moved to 192 dpi, the window stands where suggested: " + std::to_string(frame.left) +
                  "," + std::to_string(frame.top));
        Check(ClientSize(scaled.handle()) == zelvor::Size{696, 676},
              "moved to 192 dpi, its client area is " + zelvor::Text(ClientSize(scaled.handle())));
        Check(ClientSize(help.handle()) == zelvor::Size{578, 412},
              "moved to 192 dpi, the help dialog's client area is " +
                  zelvor::Text(ClientSize(help.handle())));
        zelvor::AddTextAreas(scaled.handle(), text);
        zelvor::CheckDoubled(CaptureClient(scaled.handle()), small, text,
                             "moved to 192 dpi, outside text");
        return Finish();
    }

    const Pixels big = CaptureClient(scaled.handle());
    std::vector<zelvor::Rect> text;
    zelvor::AddTextAreas(scaled.handle(), text);

    // The same window at 1x, beside it in the same process.
    zelvor::ScaleForDpi(zelvor::BaseDpi);
    zelvor::MakeFonts();
    zelvor::TMorvo1 plain;
    ShowWindow(plain.handle(), SW_SHOWNORMAL);
    UpdateWindow(plain.handle());
    Pump(400);
    zelvor::AddTextAreas(plain.handle(), text);
    zelvor::CheckDoubled(big, CaptureClient(plain.handle()), text, "outside text");
    return Finish();
}
