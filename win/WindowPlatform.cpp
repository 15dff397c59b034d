// The game's requests to the outside, carried out on the main window's controls.
#include "win/WindowPlatform.h"

#include <algorithm>
#include <cstddef>

#include "frontend/GlassPainter.h"
#include "frontend/Texts.h"
#include "win/CText.h"
#include "win/MainLabels.h"
#include "win/SpeedButton.h"
#include "win/TickTimer.h"

namespace zelvor {

bool WindowPlatform::tickEnabled() const {
    return controls_.timer.enabled();
}

void WindowPlatform::setTickEnabled(bool enabled) {
    controls_.timer.setEnabled(enabled);
}

void WindowPlatform::setTickLength(int milliseconds) {
    controls_.timer.setInterval(milliseconds);
}

CaptionText WindowPlatform::caption(Counter which) const {
    return captions_[static_cast<std::size_t>(which)];
}

void WindowPlatform::setCaption(Counter which, std::string_view text) {
    CaptionText& caption = captions_[static_cast<std::size_t>(which)];
    const Control label = CounterLabel(which);
    // The old text's area too: a shorter number leaves the rest of the old one to be wiped.
    InvalidateLabel(controls_.window, label, caption.view());
    caption.length = std::min(text.size(), caption.chars.size());
    std::copy_n(text.begin(), caption.length, caption.chars.begin());
    InvalidateLabel(controls_.window, label, caption.view());
}

void WindowPlatform::setButtonEnabled(Button which, bool enabled) {
    controls_.buttons[static_cast<std::size_t>(which)]->setEnabled(enabled);
}

void WindowPlatform::showGameOver() {
    MessageBoxA(controls_.window, CText(Texts::GameOverText).c_str(),
                CText(Texts::GameOverTitle).c_str(), MB_OK | MB_ICONINFORMATION);
}

void WindowPlatform::PaintChanges() {
    controls_.repaint.PaintChanges();
}

void WindowPlatform::forgetShownGlass() {
    controls_.painter.forgetShownGlass();
}

}  // namespace zelvor
