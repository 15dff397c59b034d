// The window painted control by control in the order the desktop window stacks them, and every
// primitive handed to the page.
#include "web/WebFrontEnd.h"

#include "frontend/Bevels.h"
#include "frontend/MainBevels.h"
#include "frontend/SpeedButtons.h"
#include "web/PageImports.h"

namespace zelvor {
namespace {

std::optional<Button> ButtonAt(Control which) {
    for (int index = 0; index < ButtonCount; ++index)
        if (ControlOf(static_cast<Button>(index)) == which) return static_cast<Button>(index);
    return std::nullopt;
}

}  // namespace

WebFrontEnd::WebFrontEnd() : window_(MainWindowLayout::ClientSize()) {
    behaviour_.emplace(*this, MainWindowLayout::PreviewOrigin());
}

void WebFrontEnd::paintControl(Control which) {
    if (IsBevel(which))
        return PaintBevel(window_, MainWindowLayout::geometry(which), BevelStyle::Lowered);
    if (const std::optional<Button> button = ButtonAt(which)) buttons_.paint(window_, *button);
}

void WebFrontEnd::paintWindow() {
    window_.fillRect(MakeRect({}, window_.size()), Palette::Silver);
    for (int index = 0; index < ControlCount; ++index)
        paintControl(static_cast<Control>(index));
    behaviour_->paint(window_);
    handOver();
}

// A button painted again goes under the later controls that overlap it, as on the desktop: the
// preview's frame shares its bottom row with the figure buttons' top row.
Rect WebFrontEnd::repaintButton(Button which) {
    const Control control = ControlOf(which);
    const Rect caption = buttons_.paint(window_, which);
    const Rect area = MainWindowLayout::geometry(control);
    for (int later = static_cast<int>(control) + 1; later < ControlCount; ++later)
        if (MainWindowLayout::geometry(static_cast<Control>(later)).overlaps(area))
            paintControl(static_cast<Control>(later));
    handOver();
    return caption;
}

void WebFrontEnd::pressButton(Button which, bool down) {
    buttons_.setDown(which, down);
    repaintButton(which);
}

int WebFrontEnd::setCaptionWidth(Button which, int width) {
    buttons_.setCaptionWidth(which, width);
    return repaintButton(which).x - MainWindowLayout::geometry(ControlOf(which)).x;
}

void WebFrontEnd::handOver() {
    const Rect area = window_.takeDrawnArea();
    if (!area.empty()) zelvor_page_painted(area.x, area.y, area.width, area.height);
}

void WebFrontEnd::startTimer(int milliseconds) {
    zelvor_page_start_timer(milliseconds);
}

void WebFrontEnd::stopTimer() {
    zelvor_page_stop_timer();
}

// Only the areas asked for reach the screen, as on the desktop, where the system clips the paint
// to them.
void WebFrontEnd::repaint(const RepaintAreas& areas) {
    behaviour_->paint(window_, areas);
    window_.takeDrawnArea();
    for (const Rect& area : areas.rects())
        zelvor_page_painted(area.x, area.y, area.width, area.height);
}

void WebFrontEnd::setCaption(Counter which, std::string_view text) {
    zelvor_page_set_caption(static_cast<int>(which), text.data(), text.size());
}

void WebFrontEnd::setButtonEnabled(Button which, bool enabled) {
    buttons_.setEnabled(which, enabled);
    zelvor_page_set_button_enabled(static_cast<int>(which), enabled);
    repaintButton(which);
}

void WebFrontEnd::describeNextFigure(std::string_view text) {
    zelvor_page_next_figure(text.data(), text.size());
}

// The page's own announcer has no words for the game's state yet.
void WebFrontEnd::describeGameState(std::string_view) {}

void WebFrontEnd::showGameOver() {
    zelvor_page_show_game_over();
}

void WebFrontEnd::open(Dialog which) {
    zelvor_page_open(static_cast<int>(which));
}

void WebFrontEnd::close() {
    zelvor_page_close();
}

}  // namespace zelvor
