// The Windows game at the display density Wine is set to: the factor it takes, the windows'
// sizes, the height of the labels' texts and of the help dialog's key table, and every pixel
// outside text at 2x a square of the 1x window's pixel: against a second window at 1x, or at 1x
// against the same window told it moved to a screen of 192 dpi, and then to screens of every
// density from 120 to 216.
// Usage: zelvor_scale_checks.exe DPI FACTOR. Exits 0 when all hold.
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/HelpDialogLayout.h"
#include "frontend/MainWindowLayout.h"
#include "frontend/Scaling.h"
#include "frontend/SpeedButtons.h"
#include "frontend/Texts.h"
#include "tests/windows/CheckHelpers.h"
#include "win/Fonts.h"
#include "win/MainLabels.h"
#include "win/Scale.h"
#include "win/StartUp.h"
#include "win/TextDrawing.h"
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

// The rows of the area holding a pixel of the text's colour: the height of its ink. The frames
// beside a label are of other colours.
int InkHeight(const checks::Pixels& pixels, Rect area, DWORD ink) {
    int top = area.bottom();
    int bottom = area.y - 1;
    for (int y = area.y; y < area.bottom() && y < pixels.size.height; ++y)
        for (int x = area.x; x < area.right() && x < pixels.size.width; ++x)
            if (pixels.at(x, y) == ink) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return bottom < top ? 0 : bottom - top + 1;
}

// The ink height of the text in the face given, at a character height of the pixels given, as
// GDI draws it on the labels' silver.
int InkHeightAt(std::string_view text, const char* face, int characterHeight, bool bold,
                COLORREF colour) {
    const Size room{40 * characterHeight, 3 * characterHeight};
    BITMAPINFO info{};
    info.bmiHeader = {
        sizeof(info.bmiHeader), room.width, -room.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HFONT font = CreateFontA(-characterHeight, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                             FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH, face);
    const HGDIOBJ oldFont = SelectObject(dc, font);
    RECT box{0, 0, room.width, room.height};
    HBRUSH silver = CreateSolidBrush(RGB(192, 192, 192));
    FillRect(dc, &box, silver);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    const std::string shown(text);
    DrawTextA(dc, shown.c_str(), -1, &box, DT_SINGLELINE | DT_NOPREFIX);
    GdiFlush();
    checks::Pixels pixels{room,
                          std::vector<DWORD>(static_cast<std::size_t>(room.width) * room.height)};
    std::copy_n(static_cast<const DWORD*>(bits), pixels.values.size(), pixels.values.begin());
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(silver);
    DeleteObject(font);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return InkHeight(
        pixels, {0, 0, room.width, room.height},
        static_cast<DWORD>(GetRValue(colour)) << 16 | GetGValue(colour) << 8 | GetBValue(colour));
}

// Each label's text stands as high in the window as its face does at the character height the
// label is set in, times the factor; a font made smaller or larger shows here. The face is the
// one the game found installed.
void CheckTextHeights(HWND window, int factor, const std::string& where) {
    struct LabelText {
        Control label;
        std::string_view text;
        TextRole role;
        int pixels;
        bool bold;
        DWORD colour;
    };
    constexpr DWORD Black = 0x000000;
    constexpr DWORD Red = 0xFF0000;
    const LabelText labels[] = {
        {Control::Label1, "Level", TextRole::Counter, 12, true, Black},
        {Control::Label2, "Score", TextRole::Counter, 12, true, Black},
        {Control::Label3, "1", TextRole::Window, 12, false, Black},
        {Control::Label4, "0", TextRole::Window, 12, false, Black},
        {Control::Label5, "Zelvor", TextRole::Title, 21, true, Red},
        {Control::Label6, "Ver:2.0", TextRole::Version, 15, true, Red},
    };
    const checks::Pixels shown = checks::CaptureClient(window);
    for (const LabelText& label : labels) {
        LOGFONTA font{};
        GetObjectA(FontOf(label.role), sizeof(font), &font);
        const int drawn = InkHeight(
            shown, Scaled(LabelArea(window, label.label, label.text), factor), label.colour);
        const int expected =
            InkHeightAt(label.text, font.lfFaceName, label.pixels * factor, label.bold,
                        RGB(label.colour >> 16, (label.colour >> 8) & 0xFF, label.colour & 0xFF));
        checks::Check(drawn == expected && drawn > 0,
                      where + " \"" + std::string(label.text) + "\" stands " +
                          std::to_string(drawn) + " pixels high, as " + font.lfFaceName + " at " +
                          std::to_string(label.pixels * factor) +
                          " does: " + std::to_string(expected));
    }
}

// The help dialog's key table, shown beside the main window for a moment: the key names and
// the actions stand as high as their faces at their character heights times the factor.
void CheckHelpTextHeights(HWND help, int factor, const std::string& where) {
    struct TableText {
        HelpControl label;
        std::string_view text;
        TextRole role;
        int pixels;
        bool bold;
    };
    // The key names are set bold at 12, not at the form's 9, which looked smaller than the
    // actions beside it; the actions in the dialog's 11. The first and the last row: a text box
    // of the table's font reaches into the row below it.
    const TableText labels[] = {
        {HelpControl::Label1, "Left Arrow", TextRole::KeyName, 12, true},
        {HelpControl::Label4, "Up Arrow", TextRole::KeyName, 12, true},
        {HelpControl::Label5, "move figure left", TextRole::Dialog, 11, false},
        {HelpControl::Label8, "rotate figure", TextRole::Dialog, 11, false},
    };
    ShowWindow(help, SW_SHOWNOACTIVATE);
    UpdateWindow(help);
    checks::Pump(300);
    const checks::Pixels shown = checks::CaptureClient(help);
    HDC dc = GetDC(help);
    for (const TableText& label : labels) {
        LOGFONTA font{};
        GetObjectA(FontOf(label.role), sizeof(font), &font);
        const Size size = TextSize(dc, {FontOf(label.role), Palette::Black}, label.text);
        const int drawn =
            InkHeight(shown, Scaled(HelpDialogLayout::geometry(label.label, size), factor), 0);
        const int expected =
            InkHeightAt(label.text, font.lfFaceName, label.pixels * factor, label.bold, 0);
        checks::Check(drawn == expected && drawn > 0,
                      where + " the help dialog's \"" + std::string(label.text) + "\" stands " +
                          std::to_string(drawn) + " pixels high, as " + font.lfFaceName + " at " +
                          std::to_string(label.pixels * factor) +
                          " does: " + std::to_string(expected));
    }
    ReleaseDC(help, dc);
    ShowWindow(help, SW_HIDE);
}

// Each density as a window moved onto a screen of it gets its factor: whole, the nearest to
// the density over 96, halves up.
void CheckFactorsByDensity(HWND window, HWND help) {
    struct Density {
        int dpi;
        int factor;
    };
    for (const Density density : {Density{120, 1}, Density{144, 2}, Density{168, 2},
                                  Density{192, 2}, Density{216, 2}, Density{96, 1}}) {
        RECT suggested{0, 0, 360 * density.factor, 370 * density.factor};
        SendMessageA(window, WM_DPICHANGED, MAKEWPARAM(density.dpi, density.dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        checks::Pump(100);
        const Size client = checks::ClientSize(window);
        const Size helpClient = checks::ClientSize(help);
        checks::Check(client == Size{348 * density.factor, 338 * density.factor} &&
                          helpClient == Size{289 * density.factor, 206 * density.factor},
                      "moved to " + std::to_string(density.dpi) +
                          " dpi, the windows are drawn at " + std::to_string(density.factor) +
                          "x: the main window " + Text(client) + ", the help dialog " +
                          Text(helpClient));
    }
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
    zelvor::CheckTextHeights(scaled.handle(), factor, "at " + std::to_string(dpi) + " dpi,");
    zelvor::CheckHelpTextHeights(help.handle(), factor, "at " + std::to_string(dpi) + " dpi,");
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
        zelvor::CheckTextHeights(scaled.handle(), 2, "moved to 192 dpi,");
        zelvor::CheckHelpTextHeights(help.handle(), 2, "moved to 192 dpi,");
        zelvor::CheckFactorsByDensity(scaled.handle(), help.handle());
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
