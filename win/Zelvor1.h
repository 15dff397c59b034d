// The main window: the glass, the preview, the buttons and labels beside it, and the Windows
// side of the shared behaviour: its timer, its paints, its message boxes and the help dialog.
#pragma once

#include <windows.h>

#include <array>
#include <optional>

#include "frontend/Behaviour.h"
#include "frontend/FrontEnd.h"
#include "win/DialogKeyRoute.h"
#include "win/SpeedButton.h"
#include "win/TickTimer.h"
#include "win/WindowObject.h"

namespace zelvor {

class TMorvo2;

class TMorvo1 final : public WindowObject, public FrontEnd {
public:
    static void RegisterWindowClass(HINSTANCE instance);

    // Creates the window, centred on the screen, with its controls and the game; not shown yet.
    // The program ends if any of them cannot be made.
    TMorvo1();

    // Help shows this dialog; it is created after the window, as the program starts.
    void setHelpDialog(TMorvo2& dialog) { helpDialog_ = &dialog; }
    // Tests hurry the game and read its level through this.
    Behaviour& behaviour() { return *behaviour_; }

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
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void FormCreate();
    // The window system's paint: every control and every cell.
    void paint(HDC dc, Rect client) override;
    void PaintControls(HDC dc);
    void invalidate(Rect area);
    // Takes the scale factor of the density, at the top-left corner the system suggests.
    void changeDpi(int dpi, const RECT& suggested);
    // Every pixel of the window and its controls, as after the window is uncovered.
    void repaintAll();

    std::optional<TickTimer> Timer1;
    std::array<std::optional<SpeedButton>, ButtonCount> buttons_;
    // Where each counter's number stands on the window, so that a shorter one wipes it all.
    std::array<Rect, 2> counterAreas_{};
    std::optional<Behaviour> behaviour_;
    std::optional<DialogKeyRoute> dialogKeys_;
    TMorvo2* helpDialog_ = nullptr;
};

}  // namespace zelvor
