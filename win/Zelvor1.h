// The main window: the glass, the preview, the buttons and labels beside it, and the wiring
// of keys, clicks, ticks and paints to the game.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <optional>

#include "frontend/GlassPainter.h"
#include "game/Game.h"
#include "win/SpeedButton.h"
#include "win/TickTimer.h"
#include "win/WindowObject.h"
#include "win/WindowPlatform.h"

namespace zelvor {

class TMorvo2;

class TMorvo1 final : public WindowObject, public RepaintRequest {
public:
    static void RegisterWindowClass(HINSTANCE instance);

    // Creates the window, centred on the screen, with its controls and the game; not shown yet.
    TMorvo1();

    // Help shows this dialog; it is created after the window, as the program starts.
    void setHelpDialog(TMorvo2& dialog) { helpDialog_ = &dialog; }

    // Draws the cells that changed and the preview before it returns.
    void PaintChanges() override;

private:
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void FormCreate();
    // The window system's paint: every control and every cell.
    void paint(HDC dc, Rect client) override;
    void PaintControls(HDC dc);
    // The letter's button, as a click, when it has one and it is enabled.
    bool ClickAccelerator(WPARAM character);
    void Click(Button which);
    void Timer1Timer();
    void SpeedButton8Click();
    void SpeedButton9Click();

    GlassPainter painter_;
    std::optional<TickTimer> Timer1;
    std::array<std::optional<SpeedButton>, ButtonCount> buttons_;
    std::optional<WindowPlatform> platform_;
    std::optional<Game> game_;
    TMorvo2* helpDialog_ = nullptr;
};

}  // namespace zelvor
