// The module's entry points, which the page's script calls: start-up, ticks, keys, clicks and
// dialog answers, each handed to the shared behaviour.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <optional>
#include <string>

#include "frontend/HelpDialogLayout.h"
#include "frontend/HelpDialogSurface.h"
#include "frontend/Pictures.h"
#include "frontend/PixelCanvas.h"
#include "web/PageDescription.h"
#include "web/WebFrontEnd.h"

namespace zelvor {
namespace {

PixelCanvas PaintHelpSurface() {
    PixelCanvas surface(HelpDialogLayout::ClientSize());
    PaintHelpDialogSurface(surface);
    return surface;
}

WebFrontEnd* TheFrontEnd = nullptr;

constexpr int LastCodePoint = 0x10FFFF;

// The page's numbers are checked, since a cast of one out of range would be undefined.
template <typename E>
std::optional<E> Checked(int value, E last) {
    if (value < 0 || value > static_cast<int>(last)) return std::nullopt;
    return static_cast<E>(value);
}

std::optional<Button> CheckedButton(int value) {
    return Checked(value, Button::Help);
}

}  // namespace
}  // namespace zelvor

using zelvor::TheFrontEnd;

extern "C" {

// Makes the game and paints the window; the page has built its controls by then.
EMSCRIPTEN_KEEPALIVE void zelvor_start() {
    delete TheFrontEnd;
    TheFrontEnd = new zelvor::WebFrontEnd();
    TheFrontEnd->paintWindow();
}

EMSCRIPTEN_KEEPALIVE const char* zelvor_description() {
    static const std::string description = zelvor::PageDescription();
    return description.c_str();
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* zelvor_window_pixels() {
    return TheFrontEnd->window().pixels();
}

// The page builds the help dialog with this before the game is made.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* zelvor_help_pixels() {
    static const zelvor::PixelCanvas help = zelvor::PaintHelpSurface();
    return help.pixels();
}

// A button held down by the mouse, or let go.
EMSCRIPTEN_KEEPALIVE void zelvor_press_button(int button, bool down) {
    if (const auto which = zelvor::CheckedButton(button)) TheFrontEnd->pressButton(*which, down);
}

// The caption's width in the window's font; returns the caption's left edge in the button.
EMSCRIPTEN_KEEPALIVE int zelvor_caption_width(int button, int width) {
    const auto which = zelvor::CheckedButton(button);
    return which ? TheFrontEnd->setCaptionWidth(*which, width) : 0;
}

EMSCRIPTEN_KEEPALIVE const zelvor::Argb* zelvor_picture(int name, bool enabled) {
    const auto which = zelvor::Checked(name, zelvor::PictureName::ProgramIcon);
    return which ? zelvor::PictureOf(*which).pixels(enabled).data() : nullptr;
}

// A repaint the page asks for: every cell, and the frames.
EMSCRIPTEN_KEEPALIVE void zelvor_paint_window() {
    TheFrontEnd->paintWindow();
}

EMSCRIPTEN_KEEPALIVE void zelvor_tick() {
    TheFrontEnd->behaviour().tick();
}

// A key press as the page read it: a named key or the character typed. Returns
// zelvor::KeyNotTaken, zelvor::KeyTaken, or the answer that closes the open dialog.
EMSCRIPTEN_KEEPALIVE int zelvor_key(int named, int character, bool alt, bool control) {
    const auto key = zelvor::Checked(named, zelvor::NamedKey::Escape);
    if (!key || character < 0 || character > zelvor::LastCodePoint) return zelvor::KeyNotTaken;
    const zelvor::KeyResult result = TheFrontEnd->behaviour().key(
        {.named = *key, .character = char32_t(character), .alt = alt, .control = control});
    if (!result.taken) return zelvor::KeyNotTaken;
    return result.answer ? static_cast<int>(*result.answer) : zelvor::KeyTaken;
}

EMSCRIPTEN_KEEPALIVE void zelvor_click(int button) {
    if (const auto which = zelvor::CheckedButton(button)) TheFrontEnd->behaviour().click(*which);
}

// The page closed help or the exit question with this answer.
EMSCRIPTEN_KEEPALIVE void zelvor_closed(int dialog, int answer) {
    const auto which = zelvor::Checked(dialog, zelvor::Dialog::GameOver);
    const auto given = zelvor::Checked(answer, zelvor::Answer::Cancel);
    if (which && given) TheFrontEnd->behaviour().closed(*which, *given);
}

// A hidden tab gets about a tick a second.
EMSCRIPTEN_KEEPALIVE void zelvor_pause_while_hidden() {
    TheFrontEnd->behaviour().pauseWhileHidden();
}
}
