// Level and Score in the window's font in bold, the numbers in the window's font, the title and
// the version in red script.
#include "win/MainLabels.h"

#include "frontend/Texts.h"
#include "win/Fonts.h"
#include "win/GdiCanvas.h"
#include "win/TextDrawing.h"

namespace zelvor {
namespace {

// Each label's font and colour come from one place, used both to measure its text and to draw it,
// so the painted area fits the text. Painting and LabelArea share that measurement.
TextLook LookOf(Control label) {
    switch (label) {
        case Control::Label1:
        case Control::Label2:
            return {FontOf(TextRole::Counter), Palette::Black};
        case Control::Label5:
            return {FontOf(TextRole::Title), Palette::Red};
        case Control::Label6:
            return {FontOf(TextRole::Version), Palette::Red};
        default:
            return {FontOf(TextRole::Window), Palette::Black};
    }
}

Rect Area(HDC dc, Control label, std::string_view text) {
    return MainWindowLayout::geometry(label, TextSize(dc, LookOf(label), text));
}

}  // namespace

Control CounterLabel(Counter which) {
    return which == Counter::Level ? Control::Label3 : Control::Label4;
}

std::string_view FixedLabelText(Control label) {
    switch (label) {
        case Control::Label1:
            return Texts::LevelLabel;
        case Control::Label2:
            return Texts::ScoreLabel;
        case Control::Label5:
            return Texts::Title;
        default:
            // Any control not named above gets the version text, so counter labels must not be
            // passed here.
            return Texts::VersionLabel;
    }
}

void PaintLabel(HDC dc, Control label, std::string_view text) {
    const Rect area = Area(dc, label, text);
    // The silver covers only the area of the new text; what a longer earlier text left outside it
    // stays until painted over.
    GdiCanvas(dc).fillRect(area, Palette::Silver);
    DrawTextIn(dc, area, LookOf(label), text);
}

Rect LabelArea(HWND window, Control label, std::string_view text) {
    // The context is borrowed just to measure with; nothing is drawn.
    HDC dc = GetDC(window);
    const Rect area = Area(dc, label, text);
    ReleaseDC(window, dc);
    return area;
}

}  // namespace zelvor
