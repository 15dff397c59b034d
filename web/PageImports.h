// What the page does for the module: functions of the page's script, imported by name.
#pragma once

#include <cstddef>

extern "C" {

// Ticks: the page calls zelvor_tick once per period until stopped. Starting a started
// timer starts a new period.
void zelvor_page_start_timer(int milliseconds);
void zelvor_page_stop_timer();

void zelvor_page_set_caption(int counter, const char* text, std::size_t length);
void zelvor_page_set_button_enabled(int button, bool enabled);
// The page copies this area of the window's pixels to the screen at its next frame.
void zelvor_page_painted(int x, int y, int width, int height);
// Words for the next figure, for screen readers.
void zelvor_page_next_figure(const char* text, std::size_t length);
// Shows the game-over message and returns when it is answered; the page's ticks, paints
// and clicks keep being served meanwhile.
void zelvor_page_show_game_over();
// Shows help or the exit question; the page reports its answer through zelvor_closed.
void zelvor_page_open(int dialog);
// The player said Yes to the exit question: the page shows that the game has ended.
void zelvor_page_close();
}
