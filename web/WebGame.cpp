// The module's entry points, which the page's script calls: start-up, ticks, keys and clicks.
#include <emscripten/emscripten.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "frontend/Accelerators.h"
#include "frontend/Bevels.h"
#include "frontend/HelpDialogLayout.h"
#include "frontend/MainWindowLayout.h"
#include "frontend/Pictures.h"
#include "game/Game.h"
#include "web/PageDescription.h"
#include "web/PixelCanvas.h"
#include "web/WebPlatform.h"

namespace zelvor {
namespace {

PixelCanvas PaintHelpSurface() {
    PixelCanvas surface(HelpDialogLayout::ClientSize());
    surface.fillRect(MakeRect({}, surface.size()), Palette::Peach);
    for (int index = 0; index < HelpControlCount; ++index) {
        const auto control = static_cast<HelpControl>(index);
        const Rect area = HelpDialogLayout::geometry(control);
        if (control == HelpControl::Image1)
            surface.drawPicture(area.topLeft(), PictureOf(PictureName::ProgramIcon), true);
        else if (control == HelpControl::Bevel1 || control == HelpControl::Bevel2 ||
                 control == HelpControl::Bevel3 || control == HelpControl::Bevel4 ||
                 control == HelpControl::Bevel5)
            PaintBevel(
                surface, area,
                HelpDialogLayout::IsRaised(control) ? BevelStyle::Raised : BevelStyle::Lowered);
    }
    return surface;
}

// Everything the page shows, made once at start-up.
struct WebGame {
    WebGame() : window(MainWindowLayout::ClientSize()), platform(window, painter), game(platform) {
        painter.setPreviewOrigin(MainWindowLayout::PreviewOrigin());
        platform.attach(game);
        for (int index = 0; index < ButtonCount; ++index) {
            const auto button = static_cast<Button>(index);
            platform.setButtonEnabled(button, button == Button::Start || button == Button::Close ||
                                                  button == Button::Help);
        }
    }

    PixelCanvas window;
    GlassPainter painter;
    WebPlatform platform;
    Game game;
    bool timerBeforeHelp = false;
};

WebGame* TheGame = nullptr;

}  // namespace
}  // namespace zelvor

using zelvor::TheGame;

extern "C" {

// Makes the game and paints the window; the page has built its controls by then.
EMSCRIPTEN_KEEPALIVE void zelvor_start() {
    TheGame = new zelvor::WebGame();
    TheGame->platform.PaintWindow();
}

EMSCRIPTEN_KEEPALIVE const char* zelvor_description() {
    static const std::string description = zelvor::PageDescription();
    return description.c_str();
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* zelvor_window_pixels() {
    return TheGame->window.pixels();
}

// The page builds the help dialog with this before the game is made.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* zelvor_help_pixels() {
    static const zelvor::PixelCanvas help = zelvor::PaintHelpSurface();
    return help.pixels();
}

// A button held down by the mouse, or let go.
EMSCRIPTEN_KEEPALIVE void zelvor_press_button(int button, bool down) {
    TheGame->platform.PaintButton(static_cast<zelvor::Button>(button), down);
}

// The caption's width in the window's font; returns the caption's left edge in the button.
EMSCRIPTEN_KEEPALIVE int zelvor_caption_width(int button, int width) {
    return TheGame->platform.setCaptionWidth(static_cast<zelvor::Button>(button), width);
}

EMSCRIPTEN_KEEPALIVE const zelvor::Argb* zelvor_picture(int name, bool enabled) {
    return zelvor::PictureOf(static_cast<zelvor::PictureName>(name)).pixels(enabled).data();
}

// A repaint the page asks for: every cell, and the frames.
EMSCRIPTEN_KEEPALIVE void zelvor_paint_window() {
    TheGame->platform.PaintWindow();
}

EMSCRIPTEN_KEEPALIVE void zelvor_tick() {
    TheGame->game.Timer1Timer();
}

EMSCRIPTEN_KEEPALIVE void zelvor_key(int virtualKey) {
    if (TheGame->platform.messageOpen()) return;
    TheGame->game.FormKeyDown(static_cast<std::uint16_t>(virtualKey));
}

// The button a letter presses, if it marks one that is enabled; -1 otherwise.
EMSCRIPTEN_KEEPALIVE int zelvor_button_for_letter(int letter) {
    const std::optional<zelvor::Button> button = zelvor::ButtonForLetter(static_cast<char>(letter));
    if (!button || !TheGame->platform.buttonEnabled(*button)) return -1;
    return static_cast<int>(*button);
}

// A click on one of the seven game buttons; Close and Help are the page's own.
EMSCRIPTEN_KEEPALIVE void zelvor_click(int button) {
    zelvor::Game& game = TheGame->game;
    const zelvor::WebPlatform& platform = TheGame->platform;
    if (platform.messageOpen() || !platform.buttonEnabled(static_cast<zelvor::Button>(button)))
        return;
    switch (static_cast<zelvor::Button>(button)) {
        case zelvor::Button::MoveLeft:
            return game.MoveLeft();
        case zelvor::Button::Rotate:
            return game.Rotate();
        case zelvor::Button::MoveRight:
            return game.MoveRight();
        case zelvor::Button::Put:
            return game.Put();
        case zelvor::Button::Start:
            return game.Start();
        case zelvor::Button::Pause:
            return game.Pause();
        case zelvor::Button::Reset:
            return game.Reset();
        case zelvor::Button::Close:
        case zelvor::Button::Help:
            return;
    }
}

// The help dialog holds the game: no ticks while it is open, then the timer as it was.
EMSCRIPTEN_KEEPALIVE void zelvor_help_opened() {
    TheGame->timerBeforeHelp = TheGame->platform.tickEnabled();
    TheGame->platform.setTickEnabled(false);
}

EMSCRIPTEN_KEEPALIVE void zelvor_help_closed() {
    TheGame->platform.setTickEnabled(TheGame->timerBeforeHelp);
}

// A hidden tab gets about a tick a second: the game pauses, as the Pause button would.
EMSCRIPTEN_KEEPALIVE bool zelvor_pause_if_running() {
    zelvor::WebPlatform& platform = TheGame->platform;
    if (platform.messageOpen() || !platform.tickEnabled() ||
        !platform.buttonEnabled(zelvor::Button::Pause))
        return false;
    TheGame->game.Pause();
    return true;
}

// The player said Yes to the exit question: nothing ticks any more.
EMSCRIPTEN_KEEPALIVE void zelvor_end() {
    TheGame->platform.setTickEnabled(false);
}
}
