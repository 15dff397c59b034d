// The browser's primitives for the shared behaviour: the page's timer, labels, buttons and
// dialogs, and the window's pixels in the module's memory.
#pragma once

#include <optional>

#include "frontend/Behaviour.h"
#include "frontend/FrontEnd.h"
#include "frontend/MainWindowLayout.h"
#include "frontend/ButtonFaces.h"
#include "frontend/PixelCanvas.h"

namespace zelvor {

class WebFrontEnd final : public FrontEnd {
public:
    WebFrontEnd();
    WebFrontEnd(const WebFrontEnd&) = delete;
    WebFrontEnd& operator=(const WebFrontEnd&) = delete;

    Behaviour& behaviour() { return *behaviour_; }
    const PixelCanvas& window() const { return window_; }

    // The page's own paint: every cell, and the frames and button faces around them.
    void paintWindow();
    // A speed button held down by the mouse, or let go.
    void pressButton(Button which, bool down);
    // Repaints the button around its caption, which the page measured; returns the caption's
    // left edge within the button.
    int setCaptionWidth(Button which, int width);

    void startTimer(int milliseconds) override;
    void stopTimer() override;
    void repaint(const RepaintAreas& areas) override;
    void setCaption(Counter which, std::string_view text) override;
    void setButtonEnabled(Button which, bool enabled) override;
    void describeNextFigure(std::string_view text) override;
    void describeGameState(std::string_view text) override;
    void showGameOver() override;
    void open(Dialog which) override;
    void close() override;

private:
    void paintControl(Control which);
    Rect repaintButton(Button which);
    void handOver();

    PixelCanvas window_;
    ButtonFaces buttons_;
    // Last: it speaks to the front end as it is made.
    std::optional<Behaviour> behaviour_;
};

}  // namespace zelvor
