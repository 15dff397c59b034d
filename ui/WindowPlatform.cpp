// Each request of the game, answered by a control of the main window.
#include "ui/WindowPlatform.h"

#include <QMessageBox>

#include "frontend/GlassPainter.h"
#include "ui/Messages.h"
#include "ui/SpeedButton.h"
#include "ui/TickTimer.h"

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

QLabel& WindowPlatform::label(Counter which) const {
    return which == Counter::Level ? controls_.levelLabel : controls_.scoreLabel;
}

CaptionText WindowPlatform::caption(Counter which) const {
    const QString text = label(which).text();
    CaptionText caption;
    caption.length = std::min(static_cast<std::size_t>(text.size()), caption.chars.size());
    for (std::size_t i = 0; i < caption.length; ++i)
        caption.chars[i] = static_cast<char>(text.at(static_cast<qsizetype>(i)).toLatin1());
    return caption;
}

void WindowPlatform::setCaption(Counter which, std::string_view text) {
    QLabel& target = label(which);
    // The captions are numbers, and the window's face draws every digit equally wide: only a
    // caption of another length changes the label's width.
    const bool widthChanges = target.text().size() != static_cast<qsizetype>(text.size());
    target.setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    if (widthChanges) target.adjustSize();
}

void WindowPlatform::setButtonEnabled(Button which, bool enabled) {
    controls_.buttons[static_cast<std::size_t>(which)]->setEnabled(enabled);
}

void WindowPlatform::showGameOver() {
    ShowGameOverMessage(&controls_.window);
}

void WindowPlatform::PaintChanges() {
    controls_.repaint.PaintChanges();
}

void WindowPlatform::forgetShownGlass() {
    controls_.painter.forgetShownGlass();
}

}  // namespace zelvor
