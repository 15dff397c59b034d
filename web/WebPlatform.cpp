// The tick timer's rules kept here, so the page's timer only starts and stops.
#include "web/WebPlatform.h"

#include <algorithm>
#include <cstddef>

#include "frontend/Bevels.h"
#include "frontend/Descriptions.h"
#include "frontend/MainWindowLayout.h"
#include "frontend/SpeedButtons.h"
#include "game/Game.h"
#include "web/PageImports.h"

namespace zelvor {

// Keeps the tick, caption and button state on this side and calls the page when it changes.
// Painting draws into the shared window canvas first, and handOver then passes the drawn area to
// the page. The glass is painted from the attached game, so attach must come before PaintChanges
// or PaintWindow.
void WebPlatform::setTickEnabled(bool enabled) {
    if (enabled == tickEnabled_) return;
    tickEnabled_ = enabled;
    if (enabled)
        zelvor_page_start_timer(tickLength_);
    else
        zelvor_page_stop_timer();
}

void WebPlatform::setTickLength(int milliseconds) {
    if (milliseconds == tickLength_) return;
    tickLength_ = milliseconds;
    // A running timer is started again with the new length; a stopped one keeps the length for the
    // next setTickEnabled(true).
    if (tickEnabled_) zelvor_page_start_timer(tickLength_);
}

CaptionText WebPlatform::caption(Counter which) const {
    return captions_[static_cast<std::size_t>(which)];
}

void WebPlatform::setCaption(Counter which, std::string_view text) {
    CaptionText& caption = captions_[static_cast<std::size_t>(which)];
    // Text beyond the array's capacity is cut, and the page gets the same cut text that caption()
    // returns. The length travels with it, as no NUL is added.
    caption.length = std::min(text.size(), caption.chars.size());
    std::copy_n(text.begin(), caption.length, caption.chars.begin());
    zelvor_page_set_caption(static_cast<int>(which), caption.chars.data(), caption.length);
}

void WebPlatform::setButtonEnabled(Button which, bool enabled) {
    // The state is set before repaintButton, which paints the face from it.
    buttons_.setEnabled(which, enabled);
    zelvor_page_set_button_enabled(static_cast<int>(which), enabled);
    repaintButton(which);
}

bool WebPlatform::buttonEnabled(Button which) const {
    return buttons_.enabled(which);
}

void WebPlatform::showGameOver() {
    // The flag is up just for the length of the page's call, so input arriving during it can be
    // told apart.
    messageOpen_ = true;
    zelvor_page_show_game_over();
    messageOpen_ = false;
}

void WebPlatform::handOver() {
    const Rect area = window_.takeDrawnArea();
    if (!area.empty()) zelvor_page_painted(area.x, area.y, area.width, area.height);
}

void WebPlatform::paintGlass() {
    // Asked before FormPaint, while the preview still counts as changed.
    const bool newNextFigure = !painter_.changedPreviewArea(*game_).empty();
    painter_.FormPaint(window_, *game_);
    handOver();
    if (!newNextFigure) return;
    const DescriptionText next = NextFigureDescription(game_->NextShape(), game_->NextColor());
    zelvor_page_next_figure(next.chars.data(), next.length);
}

void WebPlatform::PaintChanges() {
    // Full repainting is off for this one paint and back on afterwards, so PaintWindow draws the
    // whole glass.
    painter_.FullRepaint = false;
    paintGlass();
    painter_.FullRepaint = true;
}

void WebPlatform::PaintWindow() {
    // The fill covers the whole canvas, so it has to come before the frames, buttons and glass.
    window_.fillRect(MakeRect({}, window_.size()), Palette::Silver);
    for (Control frame : {Control::Bevel3, Control::Bevel1, Control::Bevel2, Control::Bevel4})
        PaintBevel(window_, MainWindowLayout::geometry(frame), BevelStyle::Lowered);
    for (int index = 0; index < ButtonCount; ++index)
        buttons_.paint(window_, static_cast<Button>(index));
    paintGlass();
}

Rect WebPlatform::repaintButton(Button which) {
    const Rect caption = buttons_.paint(window_, which);
    handOver();
    return caption;
}

void WebPlatform::PaintButton(Button which, bool down) {
    buttons_.setDown(which, down);
    repaintButton(which);
}

int WebPlatform::setCaptionWidth(Button which, int width) {
    buttons_.setCaptionWidth(which, width);
    // The caption's left edge is in window coordinates: 110 in a button that starts at 100 gives
    // 10.
    return repaintButton(which).x - MainWindowLayout::geometry(ControlOf(which)).x;
}

}  // namespace zelvor
